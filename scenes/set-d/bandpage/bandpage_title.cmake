# The build of one banded-screen title: its texts (a header, 12 body lines and
# a footer of exactly 40 characters, 32 to 126, '~' starting a blank body
# line), the 8 x 8 font, the 320 x 61 paletted logo, its XM module of the size
# it plays, a data library and the program.
#
#   bandpage_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT line...)
# Sources in data/titles/remake-nnn/: texts.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(BANDPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(bandpage_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE" "LOGO_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT texts.txt SOURCE ${src}/texts.txt ARGS --charset-range 32-126 --width 40 --lines 14 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    TEXT ${M_LOGO_TEXT} ARGS --style chrome --bevel --outline 002000 --size 320x61 --format indexed --max-colours 15)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY bandpage TEMPLATES ${BANDPAGE_TEMPLATES}
    DATA ${p}_texts ${gen}/texts.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm)
endfunction()
