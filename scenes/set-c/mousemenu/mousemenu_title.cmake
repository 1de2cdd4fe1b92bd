# The build of one mouse trainer menu title: its two checked pages
# (characters 32 to 126, '~' ending a line, '@' a page; the menu page with its
# option rows, each ended by its "NAH" at the state column, and the leave row;
# the information page), the 8 x 8 font in a 768-wide strip drawn with the
# title's own style values, the start-up dialog's picture and jingle, the tune
# when the title has one, a data library and the program.
#
#   mousemenu_title(NUMBER nnn ROWS rows FIRST_LINE line STATE_COLUMN 35|34
#                   FADE 2|4 [TUNE_SIZE bytes [SHORT_TUNE]] DIALOG_TEXT line...
#                   [FONT_STYLE ...])
# SHORT_TUNE: a tune too small for the full routine, made with the short looping one.
# ROWS counts the leave row. Source in data/titles/remake-nnn/: pages.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(MOUSEMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})

function(mousemenu_title)
  cmake_parse_arguments(M "SHORT_TUNE" "NUMBER;ROWS;FIRST_LINE;STATE_COLUMN;FADE;TUNE_SIZE" "DIALOG_TEXT;FONT_STYLE" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing ${M_FONT_STYLE} --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000044,4466CC,000044 TEXT ${M_DIALOG_TEXT})

  set(N ${M_NUMBER})
  set(ROWS ${M_ROWS})
  set(FIRST_LINE ${M_FIRST_LINE})
  math(EXPR STATE_OFFSET "${M_STATE_COLUMN} * 8")
  set(FADE ${M_FADE})
  set(tune)
  if(M_TUNE_SIZE)
    set(short)
    if(M_SHORT_TUNE)
      set(short SHORT)
    endif()
    scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE} ${short})
    set(tune ${p}_tune ${${p}_tune_SC68})
    set(TUNE "r${N}_tune, (int)R${N}_TUNE_SIZE")
  else()
    set(TUNE "nullptr, 0")
  endif()
  scene_title_targets(${name} ${p} FAMILY mousemenu TEMPLATES ${MOUSEMENU_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${tune}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
