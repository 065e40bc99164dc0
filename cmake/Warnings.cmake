# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# zumel_warnings: the compiler warnings every target of the project is built with. Each target
# links it PRIVATE, so that the flags reach the project's own sources and no one else's.
add_library(zumel_warnings INTERFACE)
target_compile_options(zumel_warnings INTERFACE -Wall -Wextra -Wpedantic)
