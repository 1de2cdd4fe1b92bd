# The build of one rainbow page typer: its checked pages and scroll text, the
# title's own 16x12 font, its tune composed from its own seed, a data library (so
# the scene tests can load every member's data) and the program.
#
#   rainbowtyper_title(NUMBER 017 PAGES 16 SCROLL_LENGTH 579 TUNE_SIZE 29389
#                      REVEAL_SEED 17 [CENTRE 40,48] [SHORT_TUNE] [FONT_STYLE ...])
# FONT_STYLE: the cell styles of the title's own font (remake-fontgen), on its
# 16 x 12 cells.
# SHORT_TUNE: the tune is too small for the full YM routine and is made with
# the short looping one.
# Sources in data/titles/remake-NNN/: pages.txt (PAGES pages of 10 lines of 15
# characters) and scroll.txt (one line of SCROLL_LENGTH characters).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(RAINBOWTYPER_DIR ${CMAKE_CURRENT_LIST_DIR})

function(rainbowtyper_title)
  cmake_parse_arguments(S "SHORT_TUNE" "NUMBER;PAGES;SCROLL_LENGTH;TUNE_SIZE;REVEAL_SEED;CENTRE" "FONT_STYLE" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${RAINBOWTYPER_DIR}/rainbowtyper_charset.txt)
  if(NOT S_CENTRE)
    set(S_CENTRE 40,48)
  endif()

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 15 --lines 10 --charset-file ${charset} --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${S_SCROLL_LENGTH} --lines 1 --charset-file ${charset})
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-file ${charset} --bold --cell 16x12 ${S_FONT_STYLE} --layout glyphs)
  set(short)
  if(S_SHORT_TUNE)
    set(short SHORT)
  endif()
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${S_TUNE_SIZE} ${short})

  set(N ${S_NUMBER})
  set(PAGES ${S_PAGES})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  set(REVEAL_SEED ${S_REVEAL_SEED})
  set(CENTRE ${S_CENTRE})
  set(PAGE_LIST "nullptr")
  math(EXPR last "${S_PAGES} - 1")
  foreach(i RANGE ${last})
    string(APPEND PAGE_LIST ", page(${i})")
  endforeach()
  string(APPEND PAGE_LIST ", nullptr")
  configure_file(${RAINBOWTYPER_DIR}/rainbowtyper_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${RAINBOWTYPER_DIR}/rainbowtyper_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_rainbowtyper)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_rainbowtyper)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
