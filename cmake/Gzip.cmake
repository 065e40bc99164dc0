# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# zumel_gzip(TARGET FILE): a target, built by default, that compresses FILE into FILE.gz beside
# it the way Debian installs manual pages and changelogs: maximum compression, and no name or
# time stamp inside, so that the same input always gives the same bytes.
function(zumel_gzip target file)
  add_custom_command(OUTPUT ${file}.gz
                     COMMAND gzip -9 -n -k -f ${file}
                     DEPENDS ${file}
                     COMMENT "Compressing ${file}"
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()
