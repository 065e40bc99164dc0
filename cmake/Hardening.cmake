# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# zumel_harden(TARGET...): builds the targets with the hardening a Debian package is expected to
# carry, the flags `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives on amd64:
# strong stack protector, checked libc calls (_FORTIFY_SOURCE), full RELRO with immediate
# binding, a position-independent executable, and the stack-clash and control-flow (CET)
# protection that Debian 12's dpkg does not add yet and later ones do. The sanitizer build keeps
# its own instrumentation instead: the two get in each other's way (_FORTIFY_SOURCE hides calls
# from AddressSanitizer).
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

function(zumel_harden)
  if(ZUMEL_SANITIZE)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE
      -fstack-protector-strong -fstack-clash-protection -fcf-protection
      -Wformat -Werror=format-security -Wdate-time)
    # The checked calls need the optimiser's object sizes; without it glibc only warns.
    target_compile_definitions(${target} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endforeach()
endfunction()
