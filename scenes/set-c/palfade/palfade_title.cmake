# The build of one palette-fade title: its 224 x 145 logo lettered with its
# name in the 16 colours of the start set, the picture-pages font (8 x 5
# glyphs of the family's charset), 8 checked pages of 10 lines of 28
# characters, its XM module of the size it plays, the picture start-up
# dialog, a data library and the program.
#
#   palfade_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PALFADE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(PALFADE_CHARSET ${CMAKE_SOURCE_DIR}/scenes/set-b/pagescroll/pagescroll_charset.txt)
function(palfade_title)
  cmake_parse_arguments(F "" "NUMBER;MODULE_SIZE" "LOGO_TEXT" ${ARGN})
  set(name remake-${F_NUMBER})
  set(p r${F_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 28 --lines 10 --charset-file ${PALFADE_CHARSET} --controls " " --end none)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-file ${PALFADE_CHARSET} --cell 8x5 --layout strip)
  # The start set in 8-bit form, so that the logo's colour numbers are its entries.
  remake_colours(OUTPUT start.pal
    ARGS --stops EEEEDD,FFDD22,EECC00,DDBB11,CCAA11,BB8811,886611,664411,332211,DDCCBB,BBAA99,998888,776655,553322,442200,000000
         --count 16 --format rgb)
  remake_logo(OUTPUT logo.idx FONT brimel16 USE_PALETTE start.pal
    TEXT ${F_LOGO_TEXT} ARGS --scale 2x3 --line-gap 6 --style fire --outline 442200 --size 224x145 --format indexed)
  scene_dialog_picture(${p} TITLE ${name} STYLE fire COPPER 442200,FFDD22,442200 TEXT "R" "${F_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${F_NUMBER})
  set(MODULE_SIZE ${F_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY palfade TEMPLATES ${PALFADE_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
