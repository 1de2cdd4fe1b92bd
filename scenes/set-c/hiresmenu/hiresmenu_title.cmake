# The build of one high-resolution option menu title: its checked page, the
# 8 x 8 font of 86 glyphs in the menu's own order, the two markers (a digit
# text), the start-up dialog's picture and jingle, a data library and the
# program. The member is silent.
#
#   hiresmenu_title(NUMBER nnn MAX m,... DEFAULTS d,... MINIMUMS n,... LAST_ROW r TEXT_ROWS 230|220
#                   MARKER_X x [MODULE_SIZE bytes] [FONT_STYLE ...] PICTURE_TEXT line...)
# MODULE_SIZE: an XM module from data/titles/remake-nnn/module.txt; else silent.
# FONT_STYLE: the cell styles of the title's own font.
# Sources in data/titles/remake-nnn/: page.txt ('%' ending a line, '@' the
# page) and markers.txt (8 lines of 16 digits: the left marker, then the right).
set(HIRESMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(hiresmenu_title)
  cmake_parse_arguments(M "" "NUMBER;MAX;DEFAULTS;MINIMUMS;LAST_ROW;TEXT_ROWS;MARKER_X;MODULE_SIZE" "PICTURE_TEXT;FONT_STYLE" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-126 --end none)
  remake_text(OUTPUT markers.txt SOURCE ${src}/markers.txt ARGS --width 16 --lines 8 --charset 01 --end none)
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-file ${HIRESMENU_TEMPLATES}/hiresmenu_glyphs.txt --blank-missing ${M_FONT_STYLE} --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 001030,2060C0,001030 OUTPUT picture.bmp BARS 5
    BAR_HEIGHT 22 NO_BACKGROUND TEXT ${M_PICTURE_TEXT})
  set(music_files)
  set(MODULE nullptr)
  set(MODULE_SIZE 0)
  set(MODULE_CHECK true)
  if(M_MODULE_SIZE)
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    set(music_files ${p}_module ${gen}/module.xm)
    set(MODULE ${p}_module)
    set(MODULE_SIZE "(int)R${M_NUMBER}_MODULE_SIZE")
    set(MODULE_CHECK "R${M_NUMBER}_MODULE_SIZE == ${M_MODULE_SIZE}")
  endif()
  string(REGEX MATCHALL "," commas "${M_MAX}")
  list(LENGTH commas OPTION_COUNT)
  math(EXPR OPTION_COUNT "${OPTION_COUNT} + 1")
  set(LAST_ROW ${M_LAST_ROW})
  set(TEXT_ROWS ${M_TEXT_ROWS})
  set(MARKER_X ${M_MARKER_X})
  set(N ${M_NUMBER})
  string(REPLACE "," ", " MAX "${M_MAX}")
  string(REPLACE "," ", " DEFAULTS "${M_DEFAULTS}")
  string(REPLACE "," ", " MINIMUMS "${M_MINIMUMS}")
  configure_file(${HIRESMENU_TEMPLATES}/hiresmenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${HIRESMENU_TEMPLATES}/hiresmenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_hiresmenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_markers ${gen}/markers.txt ${p}_font ${gen}/font.bin
         ${music_files} ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_hiresmenu)
endfunction()
