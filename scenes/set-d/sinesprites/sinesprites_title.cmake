# The build of one sine-sprite title: its scroll text (one line of its stored
# length), the 16 x 16 scroll font in strip palette indexes, the 320 x 256
# picture (a landscape under a black sky, which stays transparent so the
# scroller shows behind it), the 26 x 22 sprite, its XM module of the size it
# plays, a data library and the program.
#
#   sinesprites_title(NUMBER nnn MODULE_SIZE bytes SCROLL_LENGTH n GROUND RRGGBB)
# Sources in data/titles/remake-nnn/: scroll.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SINESPRITES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(sinesprites_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;SCROLL_LENGTH;GROUND" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --charset-file ${SINESPRITES_TEMPLATES}/scroll_charset.txt --width ${M_SCROLL_LENGTH} --end none)
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset-file ${SINESPRITES_TEMPLATES}/scroll_charset.txt --blank-missing --shadow 1,1,2 --bevel 7,3 --layout strip --pitch 960)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 320x256 --horizon 200 --format indexed --max-colours 15
         --colours 000000,000000,${M_GROUND} --seed ${M_NUMBER})
  remake_picture(OUTPUT sprite.idx PALETTE sprite.pal
    ARGS --kind bubbles --size 26x22 --frame 26x22 --format indexed --max-colours 15)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  set(SCROLL_LENGTH ${M_SCROLL_LENGTH})
  scene_title_targets(${name} ${p} FAMILY sinesprites TEMPLATES ${SINESPRITES_TEMPLATES}
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/picture.pal ${p}_sprite ${gen}/sprite.idx ${p}_sprite_palette ${gen}/sprite.pal
         ${p}_module ${gen}/module.xm)
endfunction()
