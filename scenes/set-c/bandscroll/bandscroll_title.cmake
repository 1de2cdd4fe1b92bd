# The build of one band-scroller title: its four scroll texts written from
# the title's own words and checked against the scroll charset, the 16 x 16
# font in a 992-wide strip, the 320 x 38 paletted logo lettered with the
# group's name, the title's 27909-byte tune, a data library and the program.
#
#   bandscroll_title(NUMBER nnn GROUP "..." GAME "..." CREW "..." "..." GREETS "..."
#                    LOGO_STYLE style)
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(BANDSCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(BANDSCROLL_CHARSET " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ()!':,.-ijklmnop/><abcd+~")
function(bandscroll_title)
  cmake_parse_arguments(B "" "NUMBER;GROUP;GAME;GREETS;LOGO_STYLE" "CREW" ${ARGN})
  set(name remake-${B_NUMBER})
  set(p r${B_NUMBER})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  list(GET B_CREW 0 cracker)
  list(GET B_CREW 1 coder)
  set(lines
    "${B_GROUP} PRESENTS ${B_GAME}, CRACKED BY ${cracker} - THIS IS REMAKE-${B_NUMBER}, THE BAND SCROLLER OF ${B_GROUP} ...     "
    "CODE BY ${coder}, MUSIC COMPOSED FOR REMAKE-${B_NUMBER}, LOGO BY ${cracker} ...     "
    "GREETINGS FLY OUT TO ${B_GREETS} ...     "
    "PRESS THE LEFT MOUSE BUTTON TO START ${B_GAME}! ${B_GROUP} (${B_NUMBER}) ...     ")
  set(data)
  foreach(k 0 1 2 3)
    list(GET lines ${k} line)
    file(WRITE ${gen}/line${k}.src "${line}\n")
    remake_text(OUTPUT line${k}.txt SOURCE ${gen}/line${k}.src ARGS --charset "${BANDSCROLL_CHARSET}")
    list(APPEND data ${p}_line${k} ${gen}/line${k}.txt)
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel16 ARGS --charset "${BANDSCROLL_CHARSET}" --blank-missing --layout strip)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    ARGS --text "${B_GROUP}" --scale 1x2 --style ${B_LOGO_STYLE} --bevel --outline 000000 --size 320x38
         --format indexed --max-colours 15)
  scene_title_tune(${p}_tune TITLE ${name} SIZE 27909)
  set(N ${B_NUMBER})
  scene_title_targets(${name} ${p} FAMILY bandscroll TEMPLATES ${BANDSCROLL_TEMPLATES}
    DATA ${data} ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_tune ${${p}_tune_SC68})
endfunction()
