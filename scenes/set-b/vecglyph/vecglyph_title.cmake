# The build of one flying-shape title: its checked text screens (windowed and
# full screen), the 16x16 font, the family's 42 x 5 logo, its XM module (written from
# data/titles/remake-NNN/module.txt), a data library and the program.
#
#   vecglyph_title(NUMBER 103 LINES 15|14 SHAPE r,g,b GLYPHS r,g,b
#                  LINES_FROM first|bottom MODULE_SIZE bytes [ONE_TEXT_SET])
# LINES_FROM: the edges are drawn from their first endpoint, or from the one
# with the larger y. Sources in data/titles/remake-NNN/: window.txt and
# fullscreen.txt (LINES lines of 20 characters) and module.txt. ONE_TEXT_SET:
# the title prints its window text in full screen too (no fullscreen.txt).
set(VECGLYPH_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(vecglyph_title)
  cmake_parse_arguments(V "ONE_TEXT_SET" "NUMBER;LINES;SHAPE;GLYPHS;LINES_FROM;MODULE_SIZE" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  foreach(set window fullscreen)
    set(text ${src}/${set}.txt)
    if(V_ONE_TEXT_SET)
      set(text ${src}/window.txt)
    endif()
    remake_text(OUTPUT ${set}.txt SOURCE ${text}
      ARGS --width 20 --lines ${V_LINES} --charset-range 32-91 --end none)
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --scale 2 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel8
    ARGS --text VOLTAGE --cell 6x5 --fixed --size 42x5 --fill FFFFFF --format indexed)
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")

  set(N ${V_NUMBER})
  set(LINES ${V_LINES})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(SHAPE_RGB ${V_SHAPE})
  set(GLYPH_RGB ${V_GLYPHS})
  if(V_LINES_FROM STREQUAL "bottom")
    set(LINE_ORDER GFX_LINE_DESCENDING)
  else()
    set(LINE_ORDER GFX_LINE_PLAIN)
  endif()
  configure_file(${VECGLYPH_TEMPLATES}/vecglyph_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${VECGLYPH_TEMPLATES}/vecglyph_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_vecglyph)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_window_text ${gen}/window.txt ${p}_fullscreen_text ${gen}/fullscreen.txt ${p}_font ${gen}/font.bin
         ${p}_logo ${gen}/logo.idx ${p}_module ${gen}/module.xm)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_vecglyph)
endfunction()
