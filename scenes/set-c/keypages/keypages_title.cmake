# The build of a colour-keyed page title: its 16 checked pages (6 lines of 30
# characters of the family's charset), the 8 x 9 font, picture A (320 x 69)
# and picture B (320 x 165) with their palettes and the 16-frame sprite (48 x
# 50 a frame, one after another) with a 16-colour palette a frame, its hue
# turning from frame to frame (drawn by remake-picgen and remake-colours), the
# start-up dialog's picture and jingle, its XM module of the size it plays, a
# data library and the program.
#
#   keypages_title(NUMBER nnn MODULE_SIZE bytes COLOURS_A c,c COLOURS_B c,c
#                  HOLES_A rects HOLES_B rects SPRITE_HUES c,c,... DIALOG_TEXT "..." "...")
# COLOURS_A / COLOURS_B: each picture's frame and hole colours; a red of EE, DD
# or CC under a glyph picks the second, third or fourth shade of the text.
# SPRITE_HUES: 16 colours, frame k's palette runs from black through hue k to white.
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(KEYPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(keypages_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;COLOURS_A;COLOURS_B;HOLES_A;HOLES_B;SPRITE_HUES" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${KEYPAGES_TEMPLATES}/keypages_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 30 --lines 6 --charset-file ${charset} --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --pad 0,0,0,1 --layout strip)
  remake_picture(OUTPUT picture_a.idx PALETTE palette_a.pal
    ARGS --kind holes --size 320x69 --format indexed --colours ${M_COLOURS_A} --holes ${M_HOLES_A})
  remake_picture(OUTPUT picture_b.idx PALETTE palette_b.pal
    ARGS --kind holes --size 320x165 --format indexed --colours ${M_COLOURS_B} --holes ${M_HOLES_B})
  string(REPLACE "," ";" hues "${M_SPRITE_HUES}")
  set(palette_files)
  set(SPRITE_PALETTES "")
  set(k 0)
  foreach(hue ${hues})
    remake_colours(OUTPUT sprite${k}.pal ARGS --stops 000000,${hue},FFFFFF --count 16 --format rgb)
    list(APPEND palette_files ${p}_sprite_palette${k} ${gen}/sprite${k}.pal)
    string(APPEND SPRITE_PALETTES "${p}_sprite_palette${k}, ")
    math(EXPR k "${k} + 1")
  endforeach()
  remake_picture(OUTPUT sprite.idx USE_PALETTE sprite0.pal
    ARGS --kind saucer --size 48x800 --frame 48x50 --columns 1 --format indexed)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 220022,CC66CC,220022 TEXT ${M_DIALOG_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY keypages TEMPLATES ${KEYPAGES_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture_a ${gen}/picture_a.idx
         ${p}_palette_a ${gen}/palette_a.pal ${p}_picture_b ${gen}/picture_b.idx ${p}_palette_b ${gen}/palette_b.pal
         ${p}_sprite ${gen}/sprite.idx ${palette_files} ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
