# The build of one scrolling-backdrop title: its checked page and scroll text,
# the 16x16 and 48x52 fonts, the logo, backdrop and foreground pictures, its
# tune, a data library and the program.
#
#   backdrop_title(NUMBER 007 SCROLL_LENGTH 656 LOGO_TEXT "..." LOGO_STYLE s
#                  BACKDROP_TEXT "..." COPPER c,c,... PILLAR_TEXT a b c)
# Sources in data/titles/remake-NNN/: page.txt (8 lines of 20 characters) and
# scroll.txt (one line of SCROLL_LENGTH characters). The title's record and its
# program are made from the family's templates beside this file.
set(BACKDROP_DIR ${CMAKE_CURRENT_LIST_DIR})
function(backdrop_title)
  cmake_parse_arguments(B "" "NUMBER;SCROLL_LENGTH;LOGO_TEXT;LOGO_STYLE;BACKDROP_TEXT;COPPER" "PILLAR_TEXT" ${ARGN})
  set(name remake-${B_NUMBER})
  set(p r${B_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --width 20 --lines 8 --charset-range 32-90 --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${B_SCROLL_LENGTH} --lines 1 --charset-range 32-90)
  remake_font(OUTPUT page_font.bin FONT brimel8 ARGS --charset-range 32-90 --scale 2 --layout glyphs)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 ARGS --charset-range 32-90 --bold --cell 48x52 --layout glyphs)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${B_LOGO_TEXT} --cell 26x40 --style ${B_LOGO_STYLE} --bevel --outline 000000
         --size 320x54 --format indexed --max-colours 16)
  remake_logo(OUTPUT backdrop.idx FONT brimel16 PALETTE backdrop.pal
    ARGS --text ${B_BACKDROP_TEXT} --cell 36x124 --at 8,128 --style ice --outline 102040 --copper ${B_COPPER}
         --copper-bars 6 --copper-height 18 --background 000010 --size 384x255 --format indexed --max-colours 200)
  set(pillar)
  foreach(line ${B_PILLAR_TEXT})
    list(APPEND pillar --text ${line})
  endforeach()
  remake_logo(OUTPUT foreground.rgba FONT brimel16
    ARGS ${pillar} --cell 24x36 --style gold --outline 301000 --background FFFF22 --size 30x160 --format rgba)
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE 29427)

  set(N ${B_NUMBER})
  set(SCROLL_LENGTH ${B_SCROLL_LENGTH})
  set(TUNE_SIZE 29427)
  configure_file(${BACKDROP_DIR}/backdrop_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BACKDROP_DIR}/backdrop_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_backdrop)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_scroll ${gen}/scroll.txt
         ${p}_page_font ${gen}/page_font.bin ${p}_scroll_font ${gen}/scroll_font.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_backdrop ${gen}/backdrop.idx ${p}_backdrop_palette ${gen}/backdrop.pal
         ${p}_foreground ${gen}/foreground.rgba)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_backdrop)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
