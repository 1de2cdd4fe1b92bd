# The build of one flying-letter typer: its checked pages (six, or PAGES, of
# 15 lines of 30 characters, back to back), the 8 x 8 font of the characters
# 32 to 90 in 16-pixel cells, the 32 x 150 picture in the picture palette, its
# SC68 tune of the size it plays (none with SILENT), the start-up dialog's
# picture and jingle, a data library and the program.
#
#   flyletters_title(NUMBER nnn [TUNE_SIZE bytes | SILENT] [PAGES n] PICTURE_TEXT line... [DIALOG_TEXT line...]
#                    [FONT_STYLE ...])
# PICTURE_TEXT: the letters of the 32 x 150 picture, one line each (up to four).
# FONT_STYLE: the cell styles of the title's font (remake-fontgen), none by default.
# Sources in data/titles/remake-nnn/: pages.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FLYLETTERS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(flyletters_title)
  cmake_parse_arguments(M "SILENT" "NUMBER;TUNE_SIZE;PAGES" "PICTURE_TEXT;DIALOG_TEXT;FONT_STYLE" ${ARGN})
  scene_defaults(M PAGES 6)
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 30 --lines 15 --charset-range 32-90 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90 ${M_FONT_STYLE} --pad 0,0,8,0 --layout strip)
  # The picture palette of the scene, for the lettering to be drawn in.
  remake_colours(OUTPUT picture.pal
    ARGS --stops 000044,222266,444488,6666AA,9999DD,CCCCFF,FFFFFF,000000 --count 8 --format rgb)
  set(lines)
  foreach(line ${M_PICTURE_TEXT})
    list(APPEND lines --text ${line})
  endforeach()
  remake_logo(OUTPUT picture.idx FONT brimel16 USE_PALETTE picture.pal
    ARGS ${lines} --scale 2x2 --style ice --outline 000000 --size 32x150 --format indexed)
  set(dialog_text ${M_DIALOG_TEXT})
  if(NOT dialog_text)
    set(dialog_text "R" "${M_NUMBER}")
  endif()
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000022,4444AA,000022 TEXT ${dialog_text})
  set(tune_data)
  if(M_SILENT)
    set(TUNE "nullptr, 0")
    set(TUNE_SIZE 0)
  else()
    scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE})
    set(tune_data ${p}_tune ${${p}_tune_SC68})
    set(TUNE "r${M_NUMBER}_tune, (int)R${M_NUMBER}_TUNE_SIZE")
    set(TUNE_SIZE ${M_TUNE_SIZE})
  endif()
  set(N ${M_NUMBER})
  set(PAGES ${M_PAGES})
  scene_title_targets(${name} ${p} FAMILY flyletters TEMPLATES ${FLYLETTERS_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${tune_data} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
