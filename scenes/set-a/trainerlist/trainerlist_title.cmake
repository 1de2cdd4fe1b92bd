# The build of one trainer list title: its checked option page and scroll
# text, the 12 x 16 font strip and its palette, its own tune, a data library
# (so the scene tests can load the title's data) and the program.
#
#   list_title(NUMBER 037 TUNE_SIZE bytes SCROLL_LENGTH n FONT_COLOURS C,C,...)
# Sources in data/titles/remake-NNN/: page.txt (12 lines of 40 characters:
# the heading, ten options with their words at columns 32 to 34, the start
# line) and scroll.txt (one line of SCROLL_LENGTH - 1 characters, 'a' pauses).
set(LIST_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(list_title)
  cmake_parse_arguments(S "" "NUMBER;TUNE_SIZE;SCROLL_LENGTH;FONT_COLOURS" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  math(EXPR scroll_chars "${S_SCROLL_LENGTH} - 1")

  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --width 40 --lines 12 --charset-range 32-91 --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${scroll_chars} --lines 1 --charset-range 32-91 --controls a)
  # Glyphs 12 wide in 16-pixel cells: body 1, lit edge 2, dark edge 3.
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-range 32-91 --scale 2 --cell 12x16 --bevel 2,3 --pad 0,0,4,0 --layout strip)
  remake_colours(OUTPUT palette.bin ARGS --stops ${S_FONT_COLOURS} --count 4 --format rgb)
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${S_TUNE_SIZE})

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  configure_file(${LIST_TEMPLATES}/trainerlist_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${LIST_TEMPLATES}/trainerlist_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_trainerlist)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_palette ${gen}/palette.bin)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_trainerlist)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
