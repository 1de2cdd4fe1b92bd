# The build of a logo scroll title: its logo, the 32 x 32 scroller font and the
# 8 x 8 typer font with their colours, its checked scroll text and typer
# pages, its tune, a data library (for the scene tests) and the program.
#
#   logoscroll_title(NUMBER 025 TUNE_SIZE 32289 SCROLL_LENGTH 1418 LOGO_TEXT "..."
#                    BIG_PALETTE RRGGBB,... SMALL_PALETTE RRGGBB,...)
# Sources in data/titles/remake-NNN/: scroll.txt (one line of SCROLL_LENGTH
# characters, space to '[') and pages.txt (three pages of 17 lines of 28).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(LOGOSCROLL_DIR ${CMAKE_CURRENT_LIST_DIR})

function(logoscroll_title)
  cmake_parse_arguments(S "" "NUMBER;TUNE_SIZE;SCROLL_LENGTH;LOGO_TEXT;BIG_PALETTE;SMALL_PALETTE" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${S_SCROLL_LENGTH} --lines 1 --charset-range 32-91)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 28 --lines 17 --charset-range 32-126 --end none)
  remake_font(OUTPUT big_font.bin FONT brimel8
    ARGS --charset-range 32-91 --scale 4x4 --bevel 2,3 --layout strip)
  remake_font(OUTPUT small_font.bin FONT brimel8 ARGS --charset-range 32-126 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${S_LOGO_TEXT} --scale 2x2 --style chrome --bevel --outline 000000 --shadow 000000
         --shadow-offset 4,4 --size 640x152 --format indexed --max-colours 32)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${S_TUNE_SIZE})

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  scene_colour_bytes(BIG_PALETTE "${S_BIG_PALETTE}")
  scene_colour_bytes(SMALL_PALETTE "${S_SMALL_PALETTE}")
  configure_file(${LOGOSCROLL_DIR}/logoscroll_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${LOGOSCROLL_DIR}/logoscroll_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_logoscroll)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_pages ${gen}/pages.txt ${p}_big_font ${gen}/big_font.bin
         ${p}_small_font ${gen}/small_font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_logoscroll)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
