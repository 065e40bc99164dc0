# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# ZUMEL_SANITIZE: builds everything with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer; any finding stops the program with a report on stderr.
option(ZUMEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZUMEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  add_library(lsan_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp)
  # Every program made from here on carries the suppressions.
  link_libraries(lsan_suppressions)
endif()
