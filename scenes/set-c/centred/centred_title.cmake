# The build of one centred-pages title: its checked pages ('~' ending a line,
# '@' a page; 4 pages of 9 lines in the cycling form, one page in the others),
# the 8 x 8 font in one strip (characters 32 to 127, 127 blank, or 32 to 90 in the
# single-page swinging forms), the start-up dialog's picture and jingle, a
# data library and the program.
#
#   centred_title(NUMBER nnn FORM cycle|swing_half|swing|still|letterbox
#                 [CLEAR r,g,b] STYLE style DIALOG_TEXT line... [FONT_STYLE ...])
# FONT_STYLE: the cell styles of the title's own font (remake-fontgen).
# Source in data/titles/remake-nnn/pages.txt (one text line a source line,
# each ended by '~'; a line holding only '@' ends a page).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CENTRED_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(centred_title)
  cmake_parse_arguments(S "" "NUMBER;FORM;CLEAR;STYLE" "DIALOG_TEXT;FONT_STYLE" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  scene_defaults(S CLEAR 17,17,51)
  set(TEXT 187,204,221)
  set(range 32-126)
  set(font_range 32-127)
  set(FONT_W 768)
  if(S_FORM STREQUAL "cycle")
    set(FORM FORM_CYCLE)
  elseif(S_FORM STREQUAL "swing_half")
    set(FORM FORM_SWING_HALF)
  elseif(S_FORM STREQUAL "swing")
    set(FORM FORM_SWING)
  elseif(S_FORM STREQUAL "still")
    set(FORM FORM_STILL)
  elseif(S_FORM STREQUAL "letterbox")
    set(FORM FORM_LETTERBOX)
    set(TEXT 170,170,221)
    set(S_CLEAR 17,34,68)
  else()
    message(FATAL_ERROR "${name}: unknown form ${S_FORM}")
  endif()
  if(S_FORM MATCHES "^swing")
    set(range 32-90)
    set(font_range 32-90)
    set(FONT_W 472)
  endif()
  set(CLEAR ${S_CLEAR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --charset-range ${range} --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range ${font_range} --blank-missing ${S_FONT_STYLE} --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${S_STYLE} COPPER 111133,BBCCDD,111133 TEXT ${S_DIALOG_TEXT})

  set(N ${S_NUMBER})
  scene_title_targets(${name} ${p} FAMILY centred TEMPLATES ${CENTRED_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
