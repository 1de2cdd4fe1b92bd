# The build of one band-scroller title: its four checked scroll texts, the
# 16 x 16 font in a 992-wide strip drawn with the title's own style values, the
# 320 x 38 paletted logo lettered with the group's name, the title's 27909-byte
# tune, a data library and the program.
#
#   bandscroll_title(NUMBER nnn GROUP "..." LOGO_STYLE style [FONT_STYLE ...])
# Sources in data/titles/remake-nnn/: line0.txt to line3.txt, one scroll text
# a file on one line (its trailing blanks are the gap before it starts again).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(BANDSCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(BANDSCROLL_CHARSET " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ()!':,.-ijklmnop/><abcd+~")
function(bandscroll_title)
  cmake_parse_arguments(B "" "NUMBER;GROUP;LOGO_STYLE" "FONT_STYLE" ${ARGN})
  set(name remake-${B_NUMBER})
  set(p r${B_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(data)
  foreach(k 0 1 2 3)
    remake_text(OUTPUT line${k}.txt SOURCE ${src}/line${k}.txt ARGS --lines 1 --charset "${BANDSCROLL_CHARSET}")
    list(APPEND data ${p}_line${k} ${gen}/line${k}.txt)
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel16 ARGS --charset "${BANDSCROLL_CHARSET}" --blank-missing ${B_FONT_STYLE}
    --layout strip)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    ARGS --text "${B_GROUP}" --scale 1x2 --style ${B_LOGO_STYLE} --bevel --outline 000000 --size 320x38
         --format indexed --max-colours 15)
  scene_title_tune(${p}_tune TITLE ${name} SIZE 27909)
  set(N ${B_NUMBER})
  scene_title_targets(${name} ${p} FAMILY bandscroll TEMPLATES ${BANDSCROLL_TEMPLATES}
    DATA ${data} ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_tune ${${p}_tune_SC68})
endfunction()
