# The build of one flip-cell title: its checked pages (lines ended by "~",
# each page by a line "#"), the 320 x 64 top picture, the 40 x 7 corner
# picture and the 352 x 52 intro logo with their palettes, the cell sheet
# (data/fonts/flipcell16.font), the 12 x 10 font, the start-up dialog's picture
# and jingle, its XM module (written from data/titles/remake-NNN/module.txt),
# a data library and the program.
#
#   tiles_title(NUMBER 121 PAGES n [PAUSE] MODULE_SIZE bytes CELL_COLOURS "RRGGBB,RRGGBB,RRGGBB"
#               LOGO_TEXT "..." CORNER_TEXT "..." LOGO_STYLE chrome|gold|... PICTURE_TEXT "..." "...")
# LOGO_TEXT: the lettering of the top picture and the intro logo; CORNER_TEXT:
# the 40 x 7 corner picture's.
# PAUSE: '@' in a page pauses the typer for 6.4 s and starts a new line.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TILES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(tiles_title)
  cmake_parse_arguments(V "PAUSE" "NUMBER;PAGES;MODULE_SIZE;CELL_COLOURS;LOGO_TEXT;CORNER_TEXT;LOGO_STYLE" "PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset "abcdefghijklmnopqrstuvwxyz.?!-:()0123456789 +'=,  ")
  set(controls "~H#")
  if(V_PAUSE)
    set(controls "~H#@")
  endif()

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset "${charset}" --controls "${controls}")
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset "${charset}" --cell 12x10 --bevel 2,3 --pad 0,0,4,0 --layout strip)
  remake_font(OUTPUT cells.bin FONT flipcell16 ARGS --charset "ABCDEFGHIJKLMNO" --layout strip)
  remake_logo(OUTPUT top.idx FONT brimel16 PALETTE top.pal
    ARGS --text ${V_LOGO_TEXT} --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 320x64
         --copper 000011,112244,000011 --copper-bars 4 --copper-height 6 --format indexed --max-colours 48)
  remake_logo(OUTPUT corner.idx FONT brimel6 PALETTE corner.pal
    ARGS --text ${V_CORNER_TEXT} --fill CCBBAA --size 40x7 --format indexed)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --scale 2x1 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 352x52
         --format indexed --max-colours 48)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_LOGO_STYLE} COPPER 000000,223344,000000 TEXT ${V_PICTURE_TEXT})
  scene_title_module(TITLE ${name})

  scene_colour_bytes(CELL_COLOURS "${V_CELL_COLOURS}")
  set(N ${V_NUMBER})
  set(PAGES ${V_PAGES})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(PAUSE_CHAR 0)
  if(V_PAUSE)
    set(PAUSE_CHAR "'@'")
  endif()
  configure_file(${TILES_TEMPLATES}/tiles_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TILES_TEMPLATES}/tiles_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_tiles)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_cells ${gen}/cells.bin
         ${p}_top ${gen}/top.idx ${p}_top_palette ${gen}/top.pal ${p}_corner ${gen}/corner.idx
         ${p}_corner_palette ${gen}/corner.pal ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_tiles)
endfunction()
