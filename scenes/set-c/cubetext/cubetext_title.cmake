# The build of the cube over typed pages: its two checked pages (lines of the
# scene's charset, each ended by '~', each page by '@'; page 0 of 21 lines of
# at most 70 characters, page 1 of 9 of at most 77), the 8 x 8 font of the
# charset (86 cells, the last blank), the 640 x 62 logo lettered with the
# title's name, the start-up dialog's picture and jingle, its XM module of the
# size it plays, a data library and the program.
#
#   cubetext_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT "..." DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CUBETEXT_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(cubetext_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;LOGO_TEXT" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${CUBETEXT_TEMPLATES}/cubetext_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-file ${charset} --controls "~")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --blank-missing --layout strip --pitch 688)
  remake_logo(OUTPUT logo.idx FONT brimel16
    ARGS --text ${M_LOGO_TEXT} --scale 2x2 --style chrome --size 640x62 --format indexed --max-colours 8)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 110022,993399,110022 TEXT ${M_DIALOG_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY cubetext TEMPLATES ${CUBETEXT_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
