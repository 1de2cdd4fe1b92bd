# The build of one rolling-letter title: its three checked pages (14 lines of
# up to 76 characters, '~' after each line and '@' after each page), the 8 x 8
# font of the characters 32 to 143 side by side (those the font lacks blank),
# the 640 x 52 logo lettered with its name, the film of a tile turning in 30
# frames of 80 x 24, its XM module of the size it plays, the picture start-up
# dialog (picture 0x68), a data library and the program.
#
#   rollgrid_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT "..." STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: pages.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(ROLLGRID_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(rollgrid_title)
  cmake_parse_arguments(T "" "NUMBER;MODULE_SIZE;LOGO_TEXT;STYLE;COPPER" "" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --lines 14 --charset-range 32-126 --line-end "~" --page-end "@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-143 --blank-missing --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${T_LOGO_TEXT} --scale 3x3 --style ${T_STYLE} --bevel --outline 000022 --size 640x52
         --format indexed --max-colours 32)
  remake_picture(OUTPUT film.idx PALETTE film.pal
    ARGS --kind spintiles --size 80x720 --frame 80x24 --colours 000000,FFFFFF --format indexed --max-colours 2)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${T_STYLE} COPPER ${T_COPPER} TEXT "R" "${T_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${T_NUMBER})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY rollgrid TEMPLATES ${ROLLGRID_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_palette ${gen}/logo.pal ${p}_film ${gen}/film.idx ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
