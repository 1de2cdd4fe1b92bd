# The build of one jittering-pages title: its eleven checked pages (6 lines of
# exactly 14 characters each, back to back), the 16 x 13 font of the 47
# characters of font_charset.txt side by side with its own palette, the
# 320 x 246 picture drawn by code, its XM module of the size it plays, the
# picture start-up dialog, a data library and the program.
#
#   jitterpages_title(NUMBER nnn MODULE_SIZE bytes STYLE style COPPER c,c,c
#                     PICTURE_COLOURS c,c,c FONT_COLOURS c,c)
# Sources in data/titles/remake-nnn/: pages.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(JITTERPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(jitterpages_title)
  cmake_parse_arguments(T "" "NUMBER;MODULE_SIZE;STYLE;COPPER;PICTURE_COLOURS;FONT_COLOURS" "" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 14 --lines 6 --charset-file ${JITTERPAGES_TEMPLATES}/text_charset.txt)
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset-file ${JITTERPAGES_TEMPLATES}/font_charset.txt --blank-missing --cell 16x13 --outline 2
         --layout strip --format index)
  remake_colours(OUTPUT font.pal ARGS --stops 000000,${T_FONT_COLOURS} --count 3 --format rgb)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind plasma --size 320x246 --colours ${T_PICTURE_COLOURS} --format indexed --max-colours 32 --seed ${T_NUMBER})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${T_STYLE} COPPER ${T_COPPER} TEXT "R" "${T_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${T_NUMBER})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY jitterpages TEMPLATES ${JITTERPAGES_TEMPLATES}
    DATA ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal ${p}_font ${gen}/font.bin
         ${p}_font_palette ${gen}/font.pal ${p}_pages ${gen}/pages.txt ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
