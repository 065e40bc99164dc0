# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# zumel_hardening: the hardening a Debian package is expected to carry, the flags
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives on amd64: strong stack
# protector, checked libc calls (_FORTIFY_SOURCE), full RELRO with immediate binding, a
# position-independent executable, and the stack-clash and control-flow (CET) protection that
# Debian 12's dpkg does not add yet and later ones do. The sanitizer build keeps its own
# instrumentation instead: the two get in each other's way (_FORTIFY_SOURCE hides calls from
# AddressSanitizer), so there the library is empty.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_library(zumel_hardening INTERFACE)
if(NOT ZUMEL_SANITIZE)
  target_compile_options(zumel_hardening INTERFACE
    -fstack-protector-strong -fstack-clash-protection -fcf-protection
    -Wformat -Werror=format-security -Wdate-time)
  # The checked calls need the optimiser's object sizes; without it glibc only warns.
  target_compile_definitions(zumel_hardening INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  target_link_options(zumel_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
  set_target_properties(zumel_hardening PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()

# zumel_harden_folders(FOLDER...): links zumel_hardening into every target that compiles code
# in the folders and the folders under them, those that Qt makes there included (the program's
# embedded pictures). Called once the folders are added: a target added to a product folder is
# hardened without anyone having to remember it, and no list of targets goes stale when one is
# added, renamed or moved between product folders.
function(zumel_harden_folders)
  set(folders ${ARGN})
  list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_link_libraries(${target} PRIVATE zumel_hardening)
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
