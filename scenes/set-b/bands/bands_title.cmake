# The build of one frame-bands title: its two pictures with their palettes,
# the 8 x 8 text font (space to "Z") with its colours, the 704 x 13 logo mask,
# the 32 x 10 scroll font with its two palettes, its checked pages (5 pages of
# 12 lines, each line ended by "~") and scroll text, its XM module (written
# from data/titles/remake-NNN/module.txt), a data library and the program.
#
#   bands_title(NUMBER 119 MODULE_SIZE bytes TEXT_COLOURS RRGGBB,RRGGBB,RRGGBB
#               SCROLL_COLOURS RRGGBB x 8 LOGO_TEXT "..." SEED n)
# Sources in data/titles/remake-NNN/: pages.txt, scroll.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(BANDS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(bands_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;TEXT_COLOURS;SCROLL_COLOURS;LOGO_TEXT;SEED" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --lines 12 --charset-range 32-90 --controls @ --line-end ~
    --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --lines 1 --charset-range 32-90)
  remake_picture(OUTPUT picture_a.idx PALETTE palette_a.pal
    ARGS --kind landscape --size 320x131 --format indexed --max-colours 32 --seed ${V_SEED})
  remake_picture(OUTPUT picture_b.idx PALETTE palette_b.pal
    ARGS --kind plasma --size 62x132 --format indexed --max-colours 16 --seed ${V_SEED})
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90 --bevel 2,3 --layout strip)
  remake_logo(OUTPUT logo_mask.idx FONT brimel8
    ARGS --text ${V_LOGO_TEXT} --scale 8x1 --cell 64x13 --size 704x13 --fill FFFFFF --format indexed --max-colours 2)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 ARGS --charset-range 32-90 --scale 4x1 --cell 32x10 --bevel 2,3
    --layout strip)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)

  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 TEXT ${V_NUMBER})
  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  scene_colour_bytes(TEXT_RGB "000000,${V_TEXT_COLOURS}")
  scene_colour_bytes(SCROLL_RGB "${V_SCROLL_COLOURS}")
  configure_file(${BANDS_TEMPLATES}/bands_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BANDS_TEMPLATES}/bands_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_bands)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_picture_a ${gen}/picture_a.idx
         ${p}_palette_a ${gen}/palette_a.pal ${p}_picture_b ${gen}/picture_b.idx ${p}_palette_b ${gen}/palette_b.pal
         ${p}_font ${gen}/font.bin ${p}_logo_mask ${gen}/logo_mask.idx ${p}_scroll_font ${gen}/scroll_font.bin
         ${p}_module ${gen}/module.xm
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_bands)
endfunction()
