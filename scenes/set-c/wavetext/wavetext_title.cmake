# The build of one wave-text title: its checked pages (10 lines of exactly 32
# characters each, characters 32 to 126, no line marks), the 8 x 7 font of
# characters 32 to 127 in one strip, the 320 x 29 paletted logo lettered with
# the title's words, its 82-colour row ramp, the start-up dialog's picture and
# jingle, its SC68 tune, a data library and the program.
#
#   wavetext_title(NUMBER nnn PAGES n MODES c,l;c,l;... [ENDS] WAVE_TURNS a,b
#                  RAMP c,c,... TUNE_SIZE bytes LOGO_TEXT "..." STYLE style DIALOG_TEXT line...)
# ENDS: the title ends after the fade-out of its last page, with black above
# and below the scene. Source in data/titles/remake-nnn/pages.txt (one text
# line a source line).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(WAVETEXT_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(wavetext_title)
  cmake_parse_arguments(S "ENDS" "NUMBER;PAGES;WAVE_TURNS;RAMP;TUNE_SIZE;STYLE" "MODES;LOGO_TEXT;DIALOG_TEXT" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 32 --lines 10 --charset-range 32-126)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing --cell 8x7 --layout strip)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    TEXT ${S_LOGO_TEXT} ARGS --style ${S_STYLE} --bevel --outline 000000 --size 320x29 --format indexed --max-colours 32)
  remake_colours(OUTPUT ramp.bin ARGS --stops ${S_RAMP} --count 82 --format rgb)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${S_STYLE} COPPER 111133,6688CC,111133 TEXT ${S_DIALOG_TEXT})
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${S_TUNE_SIZE})

  set(MODES)
  set(MODE_COUNT 0)
  foreach(m ${S_MODES})
    string(APPEND MODES "{${m}}, ")
    math(EXPR MODE_COUNT "${MODE_COUNT} + 1")
  endforeach()
  set(ENDS 0)
  if(S_ENDS)
    set(ENDS 1)
  endif()
  set(N ${S_NUMBER})
  set(PAGES ${S_PAGES})
  set(WAVE_TURNS ${S_WAVE_TURNS})
  scene_title_targets(${name} ${p} FAMILY wavetext TEMPLATES ${WAVETEXT_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_ramp ${gen}/ramp.bin ${p}_tune ${${p}_tune_SC68}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
