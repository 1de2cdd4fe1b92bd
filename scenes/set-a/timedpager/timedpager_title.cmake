# The build of one timed pager title: its checked pages, option pages and
# scroll text, the page font (8 x 8, or 8 x 7, characters 32 to 126), its own 352 x 83 logo and
# tune, a data library (so the scene tests can load every title's data) and
# the program.
#
#   timed_title(NUMBER 013 LAYOUT 013|014|019|032 GLYPH_HEIGHT 8|7 [PAGES 3] [MENU_LINES 19]
#               SCROLL_LENGTH n SCROLL_CODES "^~" TUNE_SIZE bytes [TUNE_SEED seed] LOGO_TEXT "..." LOGO_STYLE style
#               [MUSIC SC68|XM|NONE] [MEMBER ns::ROW LAYOUT_ROW ns::ROW MEMBER_LIBRARY library] [FONT_STYLE ...])
# (FONT_STYLE: the cell styles of the title's own page font; the tune is
# composed from the title's name unless another seed is given, for a tune that
# fits its size; an XM member plays data/titles/remake-NNN/module.txt
# written as an XM module of TUNE_SIZE bytes; a silent member has no tune. MEMBER
# and LAYOUT_ROW name table rows kept in another family's folder, whose library
# (with a header named as the library) holds them.)
# Sources in data/titles/remake-NNN/: pages.txt (PAGES pages of 10 lines of 88
# characters; '~' in column 0 a blank line, '^' ends a line), menu.txt (two
# option pages of MENU_LINES lines, the same codes) and scroll.txt (one line of
# SCROLL_LENGTH - 1 characters with the member's SCROLL_CODES). The member's
# table row is TIMED_MEMBER_NNN (timedpager_titles.cpp).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TIMED_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(timed_title)
  cmake_parse_arguments(S "" "NUMBER;LAYOUT;LAYOUT_ROW;MEMBER;MEMBER_LIBRARY;MUSIC;GLYPH_HEIGHT;PAGES;MENU_LINES;TUNE_SEED;SCROLL_LENGTH;SCROLL_CODES;TUNE_SIZE;LOGO_TEXT;LOGO_STYLE" "FONT_STYLE" ${ARGN})
  scene_defaults(S PAGES 3 TUNE_SEED remake-${S_NUMBER} MUSIC SC68 MEMBER timedpager::TIMED_MEMBER_${S_NUMBER}
    LAYOUT_ROW timedpager::TIMED_LAYOUT_${S_LAYOUT} MENU_LINES 19)
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  math(EXPR scroll_chars "${S_SCROLL_LENGTH} - 1")

  set(text_rules --width 88 --charset-range 32-91 --controls "~^" --end none)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS ${text_rules} --lines 10)
  remake_text(OUTPUT menu.txt SOURCE ${src}/menu.txt ARGS ${text_rules} --lines ${S_MENU_LINES})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${scroll_chars} --lines 1 --charset-range 32-91 --controls "${S_SCROLL_CODES}")
  # The texts use characters 32 to 91; the option words of some members also
  # need lower case, so the sheet runs to 126.
  if(S_GLYPH_HEIGHT EQUAL 7)
    remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-range 32-126 ${S_FONT_STYLE} --pad 0,0,0,1 --layout glyphs)
  else()
    remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 ${S_FONT_STYLE} --layout glyphs)
  endif()
  remake_logo(OUTPUT logo.rgba FONT brimel16
    ARGS --text ${S_LOGO_TEXT} --cell 30x44 --style ${S_LOGO_STYLE} --bevel --outline 000000
         --shadow 000000 --shadow-offset 3,3 --size 352x83 --format rgba)
  set(music_data)
  set(MODULE nullptr)
  set(MODULE_SIZE 0)
  set(MODULE_CHECK true)
  set(MEMBER_HEADER timedpager.h)
  if(S_MEMBER_LIBRARY)
    string(REGEX REPLACE "^scene_" "" MEMBER_HEADER ${S_MEMBER_LIBRARY})
    set(MEMBER_HEADER ${MEMBER_HEADER}.h)
  endif()
  if(S_MUSIC STREQUAL "SC68")
    remake_tune(${p}_tune CHIP ym SEED ${S_TUNE_SEED} TITLE "${name}" SIZE ${S_TUNE_SIZE})
    set(main_template timedpager_main.cpp.in)
  elseif(S_MUSIC STREQUAL "XM")
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    set(music_data ${p}_module ${gen}/module.xm)
    set(MODULE ${p}_module)
    set(MODULE_SIZE "(int)R${S_NUMBER}_MODULE_SIZE")
    set(MODULE_CHECK "R${S_NUMBER}_MODULE_SIZE == ${S_TUNE_SIZE}")
    set(main_template timedpager_main_other.cpp.in)
  else()
    set(main_template timedpager_main_other.cpp.in)
  endif()

  set(N ${S_NUMBER})
  set(LAYOUT ${S_LAYOUT_ROW})
  set(MEMBER ${S_MEMBER})
  set(MUSIC ${S_MUSIC})
  set(PAGES ${S_PAGES})
  set(MENU_LINES ${S_MENU_LINES})
  set(GLYPH_BYTES 8*${S_GLYPH_HEIGHT})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  configure_file(${TIMED_TEMPLATES}/timedpager_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TIMED_TEMPLATES}/${main_template} ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_timedpager ${S_MEMBER_LIBRARY})
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_menu ${gen}/menu.txt ${p}_scroll ${gen}/scroll.txt
         ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.rgba ${music_data})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_timedpager)
  if(S_MUSIC STREQUAL "SC68")
    remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
  endif()
endfunction()
