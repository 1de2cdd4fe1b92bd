# The build of one checkerboard title: its checked text lines (exactly 39
# characters each), the 8 x 8 font of text_charset.txt's 40 characters side
# by side, the 320 x 41 logo lettered with its name, the 157 fill colours
# from violet through magenta and red to orange, its 40 stars, its SC68 tune
# of the size it plays, the picture start-up dialog, a data library and the
# program.
#
#   xorfill_title(NUMBER nnn TUNE_SIZE bytes LOGO_TEXT "..." STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: text.txt and stars.txt (one star a
# line: y, x and layer).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(XORFILL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(xorfill_title)
  cmake_parse_arguments(T "" "NUMBER;TUNE_SIZE;LOGO_TEXT;STYLE;COPPER" "" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt
    ARGS --width 39 --charset-file ${XORFILL_TEMPLATES}/text_charset.txt)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${XORFILL_TEMPLATES}/font_charset.txt --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${T_LOGO_TEXT} --scale 2x2 --style ${T_STYLE} --bevel --outline 000000 --size 320x41
         --format indexed --max-colours 32)
  remake_colours(OUTPUT fill.rgb ARGS --stops 3300FF,FF00FF,FF0000,FFCC00 --count 157 --format rgb)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${T_TUNE_SIZE})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${T_STYLE} COPPER ${T_COPPER} TEXT "R" "${T_NUMBER}")
  file(STRINGS ${src}/stars.txt star_lines REGEX "^[0-9]")
  set(STARS "")
  foreach(line ${star_lines})
    string(REGEX REPLACE "^([0-9]+) +([0-9]+) +([1-3])$" "{\\1, \\2, \\3}, " star "${line}")
    string(APPEND STARS "${star}")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/stars.txt)
  set(N ${T_NUMBER})
  set(TUNE_SIZE ${T_TUNE_SIZE})
  scene_title_targets(${name} ${p} FAMILY xorfill TEMPLATES ${XORFILL_TEMPLATES}
    DATA ${p}_logo ${gen}/logo.idx ${p}_palette ${gen}/logo.pal ${p}_font ${gen}/font.bin ${p}_text ${gen}/text.txt
         ${p}_fill ${gen}/fill.rgb ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
