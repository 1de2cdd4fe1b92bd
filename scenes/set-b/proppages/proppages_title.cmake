# The build of one proportional page title: its checked pages (lines ended by
# "~", each page by its page-end character on a line of its own), the 6-row
# proportional font with its width table, the 352 x 97 logo with its palette,
# the start-up dialog's picture and jingle, the family's XM module (written
# from data/titles/remake-081/module.txt), a data library and the program.
#
#   proppages_title(NUMBER 081 PAGES n PAGE_END @|^ MODULE_SIZE bytes
#                   LOGO_TEXT "..." LOGO_STYLE chrome|gold|... PICTURE_TEXT "..." "..."
#                   [SHADOW_DROP pixels])
# Sources in data/titles/remake-NNN/: pages.txt. SHADOW_DROP:
# how far below the pages their shadow lies (4 unless given; 2 right always).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PROPPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(proppages_title)
  cmake_parse_arguments(V "" "NUMBER;PAGES;PAGE_END;MODULE_SIZE;LOGO_TEXT;LOGO_STYLE;SHADOW_DROP" "PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  # The glyphs are codes 32 to 91; '^' (94) may only end a page.
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-91 --controls "~${V_PAGE_END}")
  remake_font(OUTPUT font.bin FONT brimel6 WIDTHS widths.bin ARGS --charset-range 32-91 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --scale 2 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 352x97
         --copper 000022,223355,000022 --copper-bars 6 --copper-height 8 --background 000011
         --format indexed --max-colours 64)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_LOGO_STYLE} COPPER 000011,223355,000011 TEXT ${V_PICTURE_TEXT})
  scene_title_module(TITLE remake-081)

  set(N ${V_NUMBER})
  set(PAGES ${V_PAGES})
  set(PAGE_END ${V_PAGE_END})
  set(SHADOW_DROP 4)
  if(DEFINED V_SHADOW_DROP)
    set(SHADOW_DROP ${V_SHADOW_DROP})
  endif()
  set(MODULE_SIZE ${V_MODULE_SIZE})
  configure_file(${PROPPAGES_TEMPLATES}/proppages_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PROPPAGES_TEMPLATES}/proppages_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_proppages)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_widths ${gen}/widths.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_proppages)
endfunction()
