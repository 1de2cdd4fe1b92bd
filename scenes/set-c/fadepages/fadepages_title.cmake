# The build of one fading-pages title: its checked pages (lines of up to 80
# characters, each line ended by "~", a page's last line holding "@"), the
# 8 x 8 font of the characters 32 to 125, the one-colour 640-wide logo with
# its palette, its tune (SC68 of the size it plays by default, an XM module of
# that size, or a Future Composer 1.4 module), the start-up dialog's picture
# and jingle, a data library and the program.
#
#   fadepages_title(NUMBER nnn TUNE_SIZE bytes LOGO_TEXT "..." LOGO_COLOUR RRGGBB PICTURE_TEXT line...
#                   [PAGES n] [LOGO_ROWS rows STRIP_ROWS rows STRIP_TOP y STRIP_HEIGHT h] [TUNE SC68|XM|FC14])
# Defaults: 6 pages, an 84-row logo shown 168 high 140 rows below the page top.
# Sources in data/titles/remake-nnn/: pages.txt; module.txt (XM) or tune.txt (FC14).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FADEPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fadepages_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;LOGO_TEXT;LOGO_COLOUR;PAGES;LOGO_ROWS;STRIP_ROWS;STRIP_TOP;STRIP_HEIGHT;TUNE"
    "PICTURE_TEXT" ${ARGN})
  scene_defaults(M PAGES 6 LOGO_ROWS 84 STRIP_ROWS 84 STRIP_TOP 140 STRIP_HEIGHT 168 TUNE SC68)
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-125 --controls "~")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-125 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${M_LOGO_TEXT} --scale 3x5 --fill ${M_LOGO_COLOUR} --size 640x${M_LOGO_ROWS} --format indexed --max-colours 2)
  scene_dialog_picture(${p} TITLE ${name} STYLE fire COPPER 220011,884466,220011 TEXT ${M_PICTURE_TEXT})
  if(M_TUNE STREQUAL "SC68")
    scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE})
    set(tune_file ${${p}_tune_SC68})
  elseif(M_TUNE STREQUAL "XM")
    scene_title_module(TITLE ${name})
    set(tune_file ${gen}/module.xm)
  elseif(M_TUNE STREQUAL "FC14")
    add_custom_command(OUTPUT ${gen}/tune.fc COMMAND fc-writer ${src}/tune.txt ${gen}/tune.fc
      DEPENDS fc-writer ${src}/tune.txt COMMENT "fc-writer ${name}")
    set(tune_file ${gen}/tune.fc)
    set(M_TUNE_SIZE 0)
  else()
    message(FATAL_ERROR "fadepages_title(${M_NUMBER}): TUNE is SC68, XM or FC14")
  endif()
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  set(TUNE_KIND FADEPAGES_${M_TUNE})
  foreach(v PAGES LOGO_ROWS STRIP_ROWS STRIP_TOP STRIP_HEIGHT)
    set(${v} ${M_${v}})
  endforeach()
  scene_title_targets(${name} ${p} FAMILY fadepages TEMPLATES ${FADEPAGES_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_palette ${gen}/logo.pal
         ${p}_tune ${tune_file} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
