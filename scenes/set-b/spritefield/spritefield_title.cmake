# The build of one sprite field title: its checked texts (lines of exactly 40
# characters from data/titles/remake-NNN/textK.txt, each text ended by '@'),
# the 8 x 8 font strip, the ball sheet (data/fonts/ballsheet16.font), the
# family's tune (remake-116's) of three songs whose replay reads the song
# number at byte 194, the start-up
# dialog's picture and jingle, a data library and the program.
#
#   spritefield_title(NUMBER 116 TEXTS n CELL_ROWS rows ROW_PIXELS 320|512
#                     UPLOAD WxH [TEXT_TOP y] PICTURE_TEXT "..." "...")
# TEXT_TOP: the page's first line at y below the scene area's top (22 unless given).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SPRITEFIELD_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(spritefield_title)
  cmake_parse_arguments(V "" "NUMBER;TEXTS;CELL_ROWS;ROW_PIXELS;UPLOAD;TEXT_TOP" "PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  # Texts use the letter O for zero: the glyph of '0' marks an empty cell.
  set(data)
  set(texts "")
  set(checks "")
  math(EXPR last "${V_TEXTS} - 1")
  foreach(k RANGE ${last})
    remake_text(OUTPUT text${k}.txt SOURCE ${src}/text${k}.txt
      ARGS --width 40 --charset " 123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" --end "@")
    list(APPEND data ${p}_text${k} ${gen}/text${k}.txt)
    string(APPEND texts "{(const char*)${p}_text${k}, (int)R${V_NUMBER}_TEXT${k}_SIZE}, ")
    string(APPEND checks "static_assert(R${V_NUMBER}_TEXT${k}_SIZE / SPRITEFIELD_COLUMNS <= ${V_CELL_ROWS}, \"text ${k} fits the grid\");\n")
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ   " --layout strip)
  remake_font(OUTPUT sheet.bin FONT ballsheet16 ARGS --charset "B" --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000000,223344,000000 TEXT ${V_PICTURE_TEXT})
  remake_tune(${p}_tune CHIP ym SEED remake-116 TITLE "remake-116" SIZE 20139 SONG_BYTE_AT 194)

  string(REPLACE "x" ";" upload "${V_UPLOAD}")
  list(GET upload 0 UPLOAD_W)
  list(GET upload 1 UPLOAD_H)
  set(N ${V_NUMBER})
  set(TEXT_COUNT ${V_TEXTS})
  set(CELL_ROWS ${V_CELL_ROWS})
  set(TEXT_TOP 22)
  if(DEFINED V_TEXT_TOP)
    set(TEXT_TOP ${V_TEXT_TOP})
  endif()
  set(ROW_PIXELS ${V_ROW_PIXELS})
  set(TEXTS "${texts}")
  set(TEXT_CHECKS "${checks}")
  configure_file(${SPRITEFIELD_TEMPLATES}/spritefield_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SPRITEFIELD_TEMPLATES}/spritefield_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_spritefield)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${data} ${p}_font ${gen}/font.bin ${p}_sheet ${gen}/sheet.bin
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    WRITABLE ${p}_tune ${${p}_tune_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_spritefield)
endfunction()
