# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# Every library the project builds against, looked up once here; the folders link the targets.
# A product-only build (-DBUILD_TESTING=OFF) looks up only what the program is built with, so
# that it configures where nothing but the product's build packages is installed.

# Qt: Svg only renders the window icon's pictures at build time (app/).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg)
# The toolkit asks Qt's platform plugin for its Wayland objects through the native interface,
# whose header is among Qt's private ones (Debian's qt6-base-private-dev).
if(NOT TARGET Qt6::GuiPrivate)
  message(FATAL_ERROR "Qt's private headers are missing: install qt6-base-private-dev")
endif()

find_package(PkgConfig REQUIRED)
# The display check's connections: an X server and a Wayland compositor.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
# The Wayland protocols the program speaks beside Qt, generated from their descriptions.
pkg_check_modules(WAYLAND_PROTOCOLS REQUIRED wayland-protocols)
pkg_check_modules(WAYLAND_SCANNER REQUIRED wayland-scanner)
include(${CMAKE_CURRENT_LIST_DIR}/WaylandProtocols.cmake)

if(BUILD_TESTING)
  # Qt Test builds the tests and the benchmark of user actions.
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  # The end-to-end tests' screen-reader listener on the accessibility bus.
  pkg_check_modules(ATSPI REQUIRED IMPORTED_TARGET atspi-2 gio-2.0)
  # The start-up benchmark, which watches the X server's drawing through the Damage extension.
  pkg_check_modules(XDAMAGE REQUIRED IMPORTED_TARGET x11 xdamage xfixes)
endif()
