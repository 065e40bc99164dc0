# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# zumel_wayland_protocol(TARGET XML): generates the client header and code of the Wayland
# protocol described in XML (a path under wayland-protocols' folder, e.g.
# staging/xdg-activation/xdg-activation-v1.xml) and builds them into TARGET. The header is
# included by its protocol's name: #include "xdg-activation-v1-client-protocol.h".
# The generated code is C: its interfaces' definitions would have no external linkage in C++.
enable_language(C)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)

function(zumel_wayland_protocol target xml)
  get_filename_component(name ${xml} NAME_WE)
  set(source ${WAYLAND_PROTOCOLS_DIR}/${xml})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  set(header ${folder}/${name}-client-protocol.h)
  set(code ${folder}/${name}-protocol.c)
  add_custom_command(
    OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${WAYLAND_SCANNER} client-header ${source} ${header}
    COMMAND ${WAYLAND_SCANNER} private-code ${source} ${code}
    DEPENDS ${source}
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
