# The build of one framed-page title: its checked page (23 lines of up to 66
# characters, '~' ending a line and '@' the page) and scroll text, the 8 x 8
# font of characters 32 to 127, the start-up dialog's picture and jingle, its
# SC68 tune of the size it plays, a data library and the program.
#
#   artpage_title(NUMBER nnn SCROLL_LENGTH n TUNE_SIZE bytes DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: page.txt and scroll.txt (one line of
# SCROLL_LENGTH characters).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(ARTPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(artpage_title)
  cmake_parse_arguments(M "" "NUMBER;SCROLL_LENGTH;TUNE_SIZE" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-126 --controls "~@")
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width ${M_SCROLL_LENGTH} --lines 1 --charset-range 32-126)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000022,0044AA,000022 TEXT ${M_DIALOG_TEXT})
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE})
  set(N ${M_NUMBER})
  set(SCROLL_LENGTH ${M_SCROLL_LENGTH})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  scene_title_targets(${name} ${p} FAMILY artpage TEMPLATES ${ARTPAGE_TEMPLATES}
    DATA ${p}_page ${gen}/page.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
