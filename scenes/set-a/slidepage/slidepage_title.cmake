# The build of one slide-page title: its checked texts, the family's fonts and
# logo drawn from the glyph art (every title of the family shows the same logo
# and palette), its tune composed from its own seed, a data library (so the
# scene tests can load every title's data) and the program.
#
#   slidepage_title(NUMBER 001 PAGES 8 SCROLL_LENGTH 103 WOBBLE_RESET 1
#                   [SIDMON_MODULE_SIZE bytes])
# Sources in data/titles/remake-NNN/: pages.txt (PAGES lines of 30 characters)
# and scroll.txt (one line of SCROLL_LENGTH - 1 characters). The SidMon music
# screens share one module (data/titles/remake-065/module.txt, sidmon-writer)
# and one 320 x 51 logo. The title's record and its program are made from the family's
# templates beside this file.
set(SLIDEPAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(slidepage_title)
  cmake_parse_arguments(S "" "NUMBER;PAGES;SCROLL_LENGTH;WOBBLE_RESET;SIDMON_MODULE_SIZE" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  math(EXPR scroll_chars "${S_SCROLL_LENGTH} - 1")

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 30 --charset-file ${SLIDEPAGE_DIR}/slidepage_page_charset.txt --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${scroll_chars} --lines 1 --charset-file ${SLIDEPAGE_DIR}/slidepage_scroll_charset.txt)
  remake_font(OUTPUT page_font.bin FONT brimel8
    ARGS --charset-file ${SLIDEPAGE_DIR}/slidepage_page_charset.txt --layout glyphs)
  remake_font(OUTPUT scroll_font.bin FONT brimel8
    ARGS --charset-file ${SLIDEPAGE_DIR}/slidepage_scroll_charset.txt --bold --cell 16x12 --layout glyphs)
  set(music_data)
  if(S_SIDMON_MODULE_SIZE)
    remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
      ARGS --text TRACKERS --cell 22x36 --style gold --bevel --outline 000000
           --shadow 000000 --shadow-offset 3,3 --size 320x51 --format indexed --max-colours 32)
    set(module ${CMAKE_SOURCE_DIR}/data/titles/remake-065/module.txt)
    add_custom_command(OUTPUT ${gen}/module.sid COMMAND sidmon-writer ${module} ${gen}/module.sid
      DEPENDS sidmon-writer ${module} COMMENT "sidmon-writer ${name}")
    set(music_data ${p}_module ${gen}/module.sid)
    set(LOGO_ROWS 51)
    set(SIDMON_RECORD "const slidepage::SidmonScreen sidmon = {r${S_NUMBER}_module, ${S_SIDMON_MODULE_SIZE}};")
    set(SIDMON_CHECK "static_assert(R${S_NUMBER}_MODULE_SIZE == ${S_SIDMON_MODULE_SIZE}, \"remake-${S_NUMBER} plays a SidMon module of ${S_SIDMON_MODULE_SIZE} bytes\");")
    set(SIDMON_POINTER "&sidmon")
    set(main_template slidepage_sidmon_main.cpp.in)
  else()
    remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
      ARGS --text IVERORAD --cell 26x40 --style chrome --bevel --outline 000000
           --shadow 000000 --shadow-offset 3,3 --size 320x56 --format indexed --max-colours 32)
    remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE 27249)
    set(LOGO_ROWS 56)
    set(SIDMON_RECORD "")
    set(SIDMON_CHECK "")
    set(SIDMON_POINTER "nullptr")
    set(main_template slidepage_main.cpp.in)
  endif()

  set(N ${S_NUMBER})
  set(PAGES ${S_PAGES})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  set(WOBBLE_RESET ${S_WOBBLE_RESET})
  set(PAGE_LIST "")
  math(EXPR last "${S_PAGES} - 1")
  foreach(i RANGE ${last})
    if(i GREATER 0)
      string(APPEND PAGE_LIST ", ")
    endif()
    string(APPEND PAGE_LIST "line(${i})")
  endforeach()
  configure_file(${SLIDEPAGE_DIR}/slidepage_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SLIDEPAGE_DIR}/${main_template} ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_slidepage)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt
         ${p}_page_font ${gen}/page_font.bin ${p}_scroll_font ${gen}/scroll_font.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${music_data})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_slidepage)
  if(NOT S_SIDMON_MODULE_SIZE)
    remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
  endif()
endfunction()
