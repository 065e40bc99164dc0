# SPDX-FileCopyrightText: 2026 Zumel developers
#
# SPDX-License-Identifier: MIT

# zumel_embed_svg_renders(TARGET NAME SVG SIDE...): renders SVG square at build time at each SIDE
# in pixels and embeds the pictures in TARGET as the resources :/NAME/SIDE.rgba, raw premultiplied
# RGBA rows (cmake/render_svg.cpp). The program shows them without decoding anything, so that no
# SVG or image format plugin is loaded, and the SVG stays the pictures' one source.
add_executable(render_svg ${CMAKE_CURRENT_LIST_DIR}/render_svg.cpp)
target_link_libraries(render_svg PRIVATE Qt6::Svg zumel_warnings)
set_target_properties(render_svg PROPERTIES AUTOMOC OFF)

function(zumel_embed_svg_renders target name svg)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(pictures ${ARGN})
  list(TRANSFORM pictures PREPEND ${folder}/)
  list(TRANSFORM pictures APPEND .rgba)
  add_custom_command(OUTPUT ${pictures}
                     COMMAND render_svg ${svg} ${folder} ${ARGN}
                     DEPENDS render_svg ${svg}
                     COMMENT "Rendering the ${name} pictures from ${svg}"
                     VERBATIM)
  # Stored as they are, so that a picture is read in place: no inflating, no copy.
  qt_add_resources(${target} ${name} PREFIX /${name} BASE ${folder} FILES ${pictures}
                   OPTIONS -no-compress)
endfunction()
