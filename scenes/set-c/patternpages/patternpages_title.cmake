# The build of a pattern-revealed page title: its six checked pages (lines of
# the family's charset, each ended by '~', each page by a NUL written {0}),
# the 8-row font in cells of 16 columns (the family's charset, 80 cells), the
# 216 x 103 logo lettered with the title's name, of up to 15 colour numbers
# with its palette, the 400 x 256 dissolve pattern (32 blocks of 8 rows, each
# thinner; drawn by remake-picgen), the start-up dialog's picture and jingle,
# its XM module of the size it plays, a data library and the program.
#
#   patternpages_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT "..." "..." DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PATTERNPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(patternpages_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE" "LOGO_TEXT;DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${PATTERNPAGES_TEMPLATES}/patternpages_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-file ${charset} --controls "~" --codes --end none)
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-file ${charset} --blank-missing --pad 0,0,8,0 --layout strip --pitch 1280)
  remake_logo(OUTPUT logo.idx PALETTE palette.pal FONT brimel16
    TEXT ${M_LOGO_TEXT} ARGS --style chrome --outline 112244 --size 216x103 --format indexed --max-colours 15)
  remake_picture(OUTPUT pattern.idx ARGS --kind dissolve --size 400x256 --tile 8 --format indexed --colours 000000,FFFFFF)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 001133,DDDDDD,001133 TEXT ${M_DIALOG_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY patternpages TEMPLATES ${PATTERNPAGES_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_palette ${gen}/palette.pal
         ${p}_pattern ${gen}/pattern.idx ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
