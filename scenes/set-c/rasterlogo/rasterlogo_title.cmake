# The build of one bouncing-logo-over-rasters title: the two logo parts
# (352 x 79 and 133 x 79, paletted), its bounce arc, its raster colours from
# gradient stops (12-bit colours, the gradient run up and back down), the
# 32 x 24 font of characters 32 to 91 side by side, the checked scroll text,
# its SC68 tune of the size it plays, a data library and the program.
#
#   rasterlogo_title(NUMBER nnn TUNE_SIZE bytes CHIP ym|paula RASTERS count RASTER_STOPS c,c,...
#                    LOGO1_TEXT "..." LOGO2_TEXT "..." LOGO_STYLE style SCROLL_COLOURS r,g,b ...)
# SCROLL_COLOURS: the scroll palette from entry 0 (transparent) on: 1 the
# letters, 2 their outline, 3 their shadow.
# Sources in data/titles/remake-nnn/: scroll.txt (one line) and bounce.txt (180 rows of the arc).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(RASTERLOGO_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(rasterlogo_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;CHIP;RASTERS;RASTER_STOPS;LOGO1_TEXT;LOGO2_TEXT;LOGO_STYLE"
    "SCROLL_COLOURS" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --lines 1 --charset-range 32-91)
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-range 32-91 --blank-missing --scale 3 --pad 3,0,5,0 --outline 2 --shadow 1,1,3 --layout strip)
  remake_logo(OUTPUT logo1.idx PALETTE logo1.pal FONT brimel16
    ARGS --text ${M_LOGO1_TEXT} --scale 2x2 --fixed --style ${M_LOGO_STYLE} --bevel --outline 000000 --size 352x79
         --format indexed --max-colours 15)
  remake_logo(OUTPUT logo2.idx PALETTE logo2.pal FONT brimel16
    ARGS --text ${M_LOGO2_TEXT} --scale 2x2 --style gold --outline 000000 --size 133x79 --format indexed --max-colours 15)
  remake_colours(OUTPUT rasters.bin ARGS --stops ${M_RASTER_STOPS} --count ${M_RASTERS} --mirror --format amiga)
  remake_tune(${p}_tune CHIP ${M_CHIP} SEED ${name} TITLE "${name}" SIZE ${M_TUNE_SIZE})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/bounce.txt)
  file(READ ${src}/bounce.txt BOUNCE)

  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  set(RASTERS ${M_RASTERS})
  string(REPLACE ";" "," SCROLL_COLOURS "${M_SCROLL_COLOURS}")
  scene_title_targets(${name} ${p} FAMILY rasterlogo TEMPLATES ${RASTERLOGO_TEMPLATES}
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_logo1 ${gen}/logo1.idx
         ${p}_logo1_palette ${gen}/logo1.pal ${p}_logo2 ${gen}/logo2.idx ${p}_logo2_palette ${gen}/logo2.pal
         ${p}_rasters ${gen}/rasters.bin ${p}_tune ${${p}_tune_SC68})
endfunction()
