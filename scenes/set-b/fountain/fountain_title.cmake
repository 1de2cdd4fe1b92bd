# The build of one particle fountain: its 208 x 14 logo with its palette, the
# 8 x 8 page font (characters 32 to 129, those the font lacks blank), its four
# pages (their lines joined by "~"), its tune (composed from
# its name), the 64 fountain colours as 8 ramps from the given bright colours
# (the first grey), a data library and the program.
#
#   fountain_title(NUMBER 125 TUNE_SIZE bytes RAMPS 0xRGB,... (8) RANDOM s1,s2,out
#                  LOGO_TEXT "..." LOGO_STYLE style)
# Sources in data/titles/remake-NNN/: page0.txt to page3.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FOUNTAIN_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fountain_title)
  cmake_parse_arguments(V "" "NUMBER;TUNE_SIZE;RAMPS;RANDOM;LOGO_TEXT;LOGO_STYLE" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  set(page_data)
  foreach(k 0 1 2 3)
    remake_text(OUTPUT page${k}.txt SOURCE ${src}/page${k}.txt ARGS --charset-range 32-126 --line-end ~)
    list(APPEND page_data ${p}_page${k} ${gen}/page${k}.txt)
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-129 --blank-missing --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel8 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --style ${V_LOGO_STYLE} --size 208x14 --format indexed --max-colours 16)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${V_TUNE_SIZE})

  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 TEXT ${V_NUMBER})
  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  set(RAMPS ${V_RAMPS})
  set(RANDOM ${V_RANDOM})
  configure_file(${FOUNTAIN_TEMPLATES}/fountain_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FOUNTAIN_TEMPLATES}/fountain_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fountain)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${page_data} ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_tune ${${p}_tune_SC68}
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fountain)
endfunction()
