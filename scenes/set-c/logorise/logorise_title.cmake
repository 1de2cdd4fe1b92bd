# The build of one rising-logo title: the 320 x 200 picture drawn by code and
# the 320 x 50 logo lettered with its name in the picture's palette, the
# 16 x 17 scroll font of the characters 32 to 90 side by side with its own
# palette, the checked scroll text of exactly 462 characters, its SC68 tune of
# the size it plays, the picture start-up dialog, a data library and the program.
#
#   logorise_title(NUMBER nnn TUNE_SIZE bytes LOGO_TEXT "..." STYLE style COPPER c,c,c
#                  PICTURE_COLOURS c,c,c FONT_COLOURS c,c,c)
# Source in data/titles/remake-nnn/: scroll.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(LOGORISE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(logorise_title)
  cmake_parse_arguments(T "" "NUMBER;TUNE_SIZE;LOGO_TEXT;STYLE;COPPER;PICTURE_COLOURS;FONT_COLOURS" "" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 462 --lines 1 --charset-range 32-90)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 320x200 --colours ${T_PICTURE_COLOURS} --format indexed --max-colours 32)
  remake_logo(OUTPUT logo.idx FONT brimel16 USE_PALETTE picture.pal
    ARGS --text ${T_LOGO_TEXT} --scale 2x3 --style ${T_STYLE} --outline 000000 --size 320x50 --at 0,1
         --format indexed)
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset-range 32-90 --blank-missing --pad 0,0,0,1 --bevel 3,2 --layout strip --format index)
  remake_colours(OUTPUT font.pal ARGS --stops 000000,${T_FONT_COLOURS} --count 4 --format rgb)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${T_TUNE_SIZE})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${T_STYLE} COPPER ${T_COPPER} TEXT "R" "${T_NUMBER}")
  set(N ${T_NUMBER})
  set(TUNE_SIZE ${T_TUNE_SIZE})
  scene_title_targets(${name} ${p} FAMILY logorise TEMPLATES ${LOGORISE_TEMPLATES}
    DATA ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal ${p}_logo ${gen}/logo.idx
         ${p}_font ${gen}/font.bin ${p}_font_palette ${gen}/font.pal ${p}_text ${gen}/scroll.txt
         ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
