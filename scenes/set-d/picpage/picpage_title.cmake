# The build of one picture-page title: three pages (25 lines of exactly 33
# characters, 32 to 126), the 8 x 8 font, the 640 x 256 paletted picture, its
# XM module of the size it plays, a data library and the program.
#
#   picpage_title(NUMBER nnn MODULE_SIZE bytes COLOURS RRGGBB,RRGGBB,...)
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PICPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(picpage_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;COLOURS" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --width 33 --lines 25 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 640x256 --format indexed --max-colours 15 --colours ${M_COLOURS} --seed ${M_NUMBER})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY picpage TEMPLATES ${PICPAGE_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/picture.pal ${p}_module ${gen}/module.xm)
endfunction()
