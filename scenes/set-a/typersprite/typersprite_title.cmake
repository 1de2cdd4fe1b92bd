# The build of one typer and sprite member: its three checked pages, the 8x8
# font, its sprite sheet, colours and animation strings, its tune, a data
# library (so the scene tests can load every member's data) and the program.
#
#   typersprite_title(NUMBER 040 TUNE_SIZE 7537 | SILENT [SHORT_TUNE] [FRAME_LOCKED]
#                     [DATA_OF remake-NNN]
#                     [PALETTE RRGGBB,... (16) ANIMATION_1 1,2,... ANIMATION_2 ...] [FONT_STYLE ...])
# FONT_STYLE: the cell styles of the member's own font.
# Sources in data/titles/remake-NNN/ (or DATA_OF's, the member whose pages and
# sprite this one shows): page1.txt to page3.txt (lines of at most 78
# characters; '@' toggles inverse printing), sprite.txt (9 frames of 38 rows of
# 16 hexadecimal colour indices) and sprite_colours.txt (the 16 colours and the
# two animation strings, a line each, unless PALETTE and the ANIMATIONs are
# given). SHORT_TUNE: the tune is too small for
# the full YM routine and is made with the short looping one. SILENT: the
# member has no tune and starts none.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TYPERSPRITE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(typersprite_title)
  cmake_parse_arguments(S "SHORT_TUNE;FRAME_LOCKED;SILENT" "NUMBER;TUNE_SIZE;DATA_OF;PALETTE;ANIMATION_1;ANIMATION_2"
    "FONT_STYLE" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  scene_defaults(S DATA_OF ${name})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${S_DATA_OF})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT S_PALETTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/sprite_colours.txt)
    file(STRINGS ${src}/sprite_colours.txt colour_lines REGEX "^[0-9a-fA-F,]+$")
    list(GET colour_lines 0 S_PALETTE)
    list(GET colour_lines 1 S_ANIMATION_1)
    list(GET colour_lines 2 S_ANIMATION_2)
  endif()

  # Each line ends with '~', the page with '^'.
  foreach(n 1 2 3)
    remake_text(OUTPUT page${n}.txt SOURCE ${src}/page${n}.txt
      ARGS --charset-range 32-93,95-125 --line-end ~ --end ^)
  endforeach()
  remake_text(OUTPUT sprite.txt SOURCE ${src}/sprite.txt
    ARGS --width 16 --lines 38 --charset 0123456789abcdef --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 ${S_FONT_STYLE} --layout glyphs)
  set(short)
  if(S_SHORT_TUNE)
    set(short SHORT)
  endif()
  if(NOT S_SILENT)
    scene_title_tune(${p}_tune TITLE ${name} SIZE ${S_TUNE_SIZE} ${short})
  endif()

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  set(SILENT 0)
  if(S_SILENT)
    set(SILENT 1)
  endif()
  set(FRAME_LOCKED 0)
  set(START_CHARS 6)
  if(S_FRAME_LOCKED)
    set(FRAME_LOCKED 1)
    set(START_CHARS 5)
  endif()
  string(REPLACE "," ";" palette "${S_PALETTE}")
  string(REPLACE "," ";" animation_1 "${S_ANIMATION_1}")
  string(REPLACE "," ";" animation_2 "${S_ANIMATION_2}")
  scene_colour_bytes(PALETTE_TABLE "${S_PALETTE}")
  list(LENGTH palette colours)
  if(NOT colours EQUAL 16)
    message(FATAL_ERROR "${name}: the sprite needs 16 colours, not ${colours}")
  endif()
  string(REPLACE "," ", " ANIMATION_1 "${S_ANIMATION_1}")
  string(REPLACE "," ", " ANIMATION_2 "${S_ANIMATION_2}")
  list(LENGTH animation_1 LENGTH_1)
  list(LENGTH animation_2 LENGTH_2)
  configure_file(${TYPERSPRITE_DIR}/typersprite_data.cpp.in ${gen}/data.cpp @ONLY)
  if(S_SILENT)
    configure_file(${TYPERSPRITE_DIR}/typersprite_silent_main.cpp.in ${gen}/main.cpp @ONLY)
  else()
    configure_file(${TYPERSPRITE_DIR}/typersprite_main.cpp.in ${gen}/main.cpp @ONLY)
  endif()
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_typersprite)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page1 ${gen}/page1.txt ${p}_page2 ${gen}/page2.txt ${p}_page3 ${gen}/page3.txt
         ${p}_sprite ${gen}/sprite.txt ${p}_font ${gen}/font.bin)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_typersprite)
  if(NOT S_SILENT)
    remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
  endif()
endfunction()
