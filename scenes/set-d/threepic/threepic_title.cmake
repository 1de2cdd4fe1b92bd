# The build of one three-picture title: three pages (11 lines of exactly 20
# characters, 32 to 126), the 8 x 8 font, the 320 x 72 header (a logo
# lettered with HEADER_TEXT), the 320 x 168 middle picture and the 320 x 256
# outro picture, each with its own palette, its XM module of the size it
# plays, a data library and the program. The middle picture is a landscape
# under a black sky, which is left transparent for the typed pages behind it;
# GROUND is its ground colour, COLOURS the outro's.
#
#   threepic_title(NUMBER nnn MODULE_SIZE bytes HEADER_TEXT text GROUND RRGGBB COLOURS RRGGBB,...)
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(THREEPIC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(threepic_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;HEADER_TEXT;GROUND;COLOURS" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --width 20 --lines 11 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_logo(OUTPUT header.idx PALETTE header.pal FONT brimel16
    ARGS --text ${M_HEADER_TEXT} --style ice --bevel --outline 000022 --size 320x72 --format indexed --max-colours 15)
  remake_picture(OUTPUT middle.idx PALETTE middle.pal
    ARGS --kind landscape --size 320x168 --horizon 132 --format indexed --max-colours 15
         --colours 000000,000000,${M_GROUND} --seed ${M_NUMBER})
  remake_picture(OUTPUT outro.idx PALETTE outro.pal
    ARGS --kind plasma --size 320x256 --format indexed --max-colours 31 --colours ${M_COLOURS} --seed ${M_NUMBER})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY threepic TEMPLATES ${THREEPIC_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_header ${gen}/header.idx
         ${p}_header_palette ${gen}/header.pal ${p}_middle ${gen}/middle.idx ${p}_middle_palette ${gen}/middle.pal
         ${p}_outro ${gen}/outro.idx ${p}_outro_palette ${gen}/outro.pal ${p}_module ${gen}/module.xm)
endfunction()
