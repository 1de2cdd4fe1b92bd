# The build of one typewriter title: its five checked pages (13 lines each,
# up to 40 characters, '~' after each line and '@' after each page), the
# 8 x 8 font of the characters 32 to 127 side by side, the 320 x 100 picture
# lettered with its name in a palette whose first colour is the grey-blue
# background, its XM module of the size it plays, the picture start-up
# dialog, a data library and the program.
#
#   typepages_title(NUMBER nnn MODULE_SIZE bytes PICTURE_TEXT "..." STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: pages.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TYPEPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(typepages_title)
  cmake_parse_arguments(T "" "NUMBER;MODULE_SIZE;PICTURE_TEXT;STYLE;COPPER" "" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --lines 13 --charset-range 32-126 --line-end "~" --page-end "@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing --layout strip)
  remake_colours(OUTPUT picture.pal
    ARGS --stops 47476B,202040,4040A0,8080E0,E0E0FF,FFFFFF,000000 --count 16 --format rgb)
  remake_logo(OUTPUT picture.idx FONT brimel16 USE_PALETTE picture.pal
    ARGS --text ${T_PICTURE_TEXT} --scale 2x4 --style ${T_STYLE} --outline 000000 --size 320x100 --format indexed)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${T_STYLE} COPPER ${T_COPPER} TEXT "R" "${T_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${T_NUMBER})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY typepages TEMPLATES ${TYPEPAGES_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/picture.pal ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
