# The build of one pager title: its checked pages, header lines and option
# pages, its own 8 x 7 page font, logo and tune, a data library
# (so the scene tests can load every title's data) and the program.
#
#   pager_title(NUMBER 012 PAGES 3 TUNE_SIZE bytes [MENU_PAGES 2] LOGO_TEXT "..."
#               LOGO_SIZE 320x31 LOGO_FORMAT indexed|rgba LOGO_STYLE style [LOGO_AT x,y]
#               [FONT_STYLE ...])
# (TUNE_SIZE 0: a silent member, no tune)
# Sources in data/titles/remake-NNN/: pages.txt (PAGES pages of 10 lines of 88
# characters, a '~' ending a line early, the rest of its slot skipped),
# header.txt (9 lines) and menu.txt (MENU_PAGES option pages of 19 lines, 2
# unless given). LOGO_AT: where the lettering
# stands on the logo's canvas (centred unless given). FONT_STYLE: the cell
# styles of the title's own page font (remake-fontgen). The member's table row is
# PAGER_MEMBER_NNN (pager_titles.cpp).
set(PAGER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(pager_title)
  cmake_parse_arguments(S "" "NUMBER;PAGES;TUNE_SIZE;MENU_PAGES;LOGO_TEXT;LOGO_SIZE;LOGO_FORMAT;LOGO_STYLE;LOGO_CELL;LOGO_AT"
    "FONT_STYLE" ${ARGN})
  if(NOT S_MENU_PAGES)
    set(S_MENU_PAGES 2)
  endif()
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  set(text_rules --width 88 --charset-range 32-91 --end none)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS ${text_rules} --lines 10 --controls "~")
  remake_text(OUTPUT header.txt SOURCE ${src}/header.txt ARGS ${text_rules} --lines 9)
  remake_text(OUTPUT menu.txt SOURCE ${src}/menu.txt ARGS ${text_rules} --lines 19)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-range 32-91 ${S_FONT_STYLE} --pad 0,0,0,1 --layout glyphs)
  string(REPLACE "x" ";" logo_size ${S_LOGO_SIZE})
  list(GET logo_size 0 LOGO_WIDTH)
  list(GET logo_size 1 LOGO_HEIGHT)
  set(logo_args --text ${S_LOGO_TEXT} --cell ${S_LOGO_CELL} --style ${S_LOGO_STYLE} --bevel --outline 000000
      --size ${S_LOGO_SIZE})
  if(S_LOGO_AT)
    list(APPEND logo_args --at ${S_LOGO_AT})
  endif()
  if(S_LOGO_FORMAT STREQUAL "indexed")
    remake_logo(OUTPUT logo.bin FONT brimel16 PALETTE logo.pal ARGS ${logo_args} --format indexed --max-colours 32)
    set(LOGO_PALETTE ${p}_logo_palette)
    set(LOGO_PALETTE_ENTRIES "(int)(R${S_NUMBER}_LOGO_PALETTE_SIZE / 3)")
    set(palette_data ${p}_logo_palette ${gen}/logo.pal)
  else()
    remake_logo(OUTPUT logo.bin FONT brimel16 ARGS ${logo_args} --format rgba)
    set(LOGO_PALETTE nullptr)
    set(LOGO_PALETTE_ENTRIES 0)
    set(palette_data)
  endif()
  if(S_TUNE_SIZE GREATER 0)
    remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${S_TUNE_SIZE})
    set(main_template pager_main.cpp.in)
  else()
    set(main_template pager_main_silent.cpp.in)
  endif()

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  set(PAGES ${S_PAGES})
  set(MENU_PAGES ${S_MENU_PAGES})
  configure_file(${PAGER_TEMPLATES}/pager_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PAGER_TEMPLATES}/${main_template} ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_pager)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_header ${gen}/header.txt ${p}_menu ${gen}/menu.txt
         ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.bin ${palette_data})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_pager)
  if(S_TUNE_SIZE GREATER 0)
    remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
  endif()
endfunction()
