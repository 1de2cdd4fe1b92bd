# The build of one fading-picture title: the scroll text ('^' a pause, one
# line), the 32 x 32 font for codes 30 to 90, the 320 x 256 title picture, the
# 320 x 225 main picture in 16 colours whose entries 2..7 cycle (COLOURS, 16
# of them), the 16 x 16 ball (digits 0 to 3), its XM module of the size it
# plays, a data library and the program.
#
#   fadebobs_title(NUMBER nnn MODULE_SIZE bytes COLOURS RRGGBB,...)
# Sources in data/titles/remake-nnn/: scroll.txt, ball.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FADEBOBS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fadebobs_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;COLOURS" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset-range 32-90 --controls "^" --end none)
  remake_text(OUTPUT ball.txt SOURCE ${src}/ball.txt ARGS --charset 0123 --width 16 --lines 16 --end none)
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset-range 30-90 --blank-missing --scale 2 --shadow 2,2,2 --bevel 7,3 --layout strip --pitch 1952)
  remake_picture(OUTPUT title.idx PALETTE title.pal
    ARGS --kind plasma --size 320x256 --format indexed --max-colours 31 --colours 2040c0,c04080,f0c040 --seed ${M_NUMBER})
  remake_colours(OUTPUT main.rgb ARGS --stops ${M_COLOURS} --count 16 --format rgb)
  remake_picture(OUTPUT main.idx USE_PALETTE main.rgb
    ARGS --kind bands --size 320x225 --format indexed --colours ${M_COLOURS} --seed ${M_NUMBER})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY fadebobs TEMPLATES ${FADEBOBS_TEMPLATES}
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_ball ${gen}/ball.txt ${p}_font ${gen}/font.bin
         ${p}_title ${gen}/title.idx ${p}_title_palette ${gen}/title.pal ${p}_main ${gen}/main.idx
         ${p}_main_palette ${gen}/main.rgb ${p}_module ${gen}/module.xm)
endfunction()
