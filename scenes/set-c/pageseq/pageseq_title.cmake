# The build of one page-sequence title: its checked pages (characters 32 to
# 125, '~' ending a line, '@' a page), the 8 x 8 font in a 752-wide strip, the
# 640 x 220 paletted logo lettered with the title's own words, the start-up
# dialog's picture and jingle, a data library and the program.
#
#   pageseq_title(NUMBER nnn HOLDS h,h,... LOGO_TEXT line... LOGO_STYLE style
#                 [LOGO_SCALE n] [LOGO_COPPER c,c,c] [FONT_STYLE ...] DIALOG_TEXT line...)
# FONT_STYLE: the cell styles of the title's own font (remake-fontgen).
# One hold time a page (in units of 0.4 x the step). Source in
# data/titles/remake-nnn/: pages.txt (one text line a source line, each ended
# by '~'; a line holding only '@' ends a page).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PAGESEQ_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(pageseq_title)
  cmake_parse_arguments(S "" "NUMBER;HOLDS;LOGO_STYLE;LOGO_SCALE;LOGO_COPPER" "LOGO_TEXT;DIALOG_TEXT;FONT_STYLE" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT S_LOGO_SCALE)
    set(S_LOGO_SCALE 3)
  endif()

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-125 --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-125 ${S_FONT_STYLE} --layout strip)
  set(copper)
  if(S_LOGO_COPPER)
    set(copper --copper ${S_LOGO_COPPER} --copper-bars 12 --copper-height 4)
  endif()
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    TEXT ${S_LOGO_TEXT} ARGS --scale ${S_LOGO_SCALE} --line-gap 8 --style ${S_LOGO_STYLE} --bevel --outline 000000
         --shadow 000022 --shadow-offset 4,4 ${copper} --size 640x220 --format indexed --max-colours 64)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${S_LOGO_STYLE} COPPER 000033,3344AA,000033 TEXT ${S_DIALOG_TEXT})

  string(REPLACE "," ";" holds "${S_HOLDS}")
  list(LENGTH holds PAGES)
  string(REPLACE "," ".0f, " HOLD_TIMES "${S_HOLDS}.0f")
  set(N ${S_NUMBER})
  scene_title_targets(${name} ${p} FAMILY pageseq TEMPLATES ${PAGESEQ_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
