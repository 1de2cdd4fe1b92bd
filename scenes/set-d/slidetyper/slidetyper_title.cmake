# The build of one sliding-logo title: five pages (11 lines of exactly 40
# characters, 32 to 126), the 8 x 8 font, the 320 x 52 paletted logo, its XM
# module of the size it plays, a data library and the program.
#
#   slidetyper_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SLIDETYPER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(slidetyper_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE" "LOGO_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --width 40 --lines 11 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    TEXT ${M_LOGO_TEXT} ARGS --style fire --bevel --outline 110033 --size 320x52 --format indexed --max-colours 15)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY slidetyper TEMPLATES ${SLIDETYPER_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm)
endfunction()
