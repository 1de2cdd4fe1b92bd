# The build of one wall of scrollers: its nineteen line texts (one line of
# the source a scroller, joined with '~'), the 8 x 8 font of A to Z and the
# space side by side, the 320 x 70 picture lettered with its name, its SC68
# tune of the size it plays, the picture start-up dialog, a data library and
# the program.
#
#   scrollwall_title(NUMBER nnn TUNE_SIZE bytes PICTURE_TEXT "..." STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: lines.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SCROLLWALL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(scrollwall_title)
  cmake_parse_arguments(W "" "NUMBER;TUNE_SIZE;PICTURE_TEXT;STYLE;COPPER" "" ${ARGN})
  set(name remake-${W_NUMBER})
  set(p r${W_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt
    ARGS --lines 19 --charset-file ${SCROLLWALL_TEMPLATES}/charset.txt --line-end "~")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${SCROLLWALL_TEMPLATES}/charset.txt --layout strip)
  remake_logo(OUTPUT picture.idx FONT brimel16 PALETTE picture.pal
    ARGS --text ${W_PICTURE_TEXT} --scale 1x3 --style ${W_STYLE} --bevel --outline 000000 --copper ${W_COPPER}
         --copper-bars 4 --copper-height 6 --size 320x70 --format indexed --max-colours 32)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${W_STYLE} COPPER ${W_COPPER} TEXT "R" "${W_NUMBER}")
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${W_TUNE_SIZE})
  set(N ${W_NUMBER})
  set(TUNE_SIZE ${W_TUNE_SIZE})
  scene_title_targets(${name} ${p} FAMILY scrollwall TEMPLATES ${SCROLLWALL_TEMPLATES}
    DATA ${p}_lines ${gen}/lines.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/picture.pal ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
