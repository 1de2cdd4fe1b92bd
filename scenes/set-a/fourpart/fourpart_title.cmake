# The build of one four-part demo title: its checked pages and scroll text,
# the 8 x 6 and 16 x 23 fonts with the large font's row colours, the three
# logos, its XM module (the parts wait for its orders and rows), the water
# dialog's picture and jingle, a data library and the program.
#
#   fourpart_title(NUMBER 009 LOGO1_TEXT a b LOGO2_TEXT a b LOGO3_TEXT a
#                  ROW_COLOURS RRGGBB,... DIALOG_TEXT a b c)
# Sources in data/titles/remake-NNN/: pages.txt (4 pages of 10 lines of 40),
# grid_pages.txt (8 pages of 5 lines of 20), closing.txt (3 pages of 20 lines
# of 40), scroll.txt (one line of 255 characters) and music.txt (the module's
# description for xm-writer).
set(FOURPART_DIR ${CMAKE_CURRENT_LIST_DIR})
function(fourpart_title)
  cmake_parse_arguments(F "" "NUMBER;ROW_COLOURS;LOGO3_TEXT" "LOGO1_TEXT;LOGO2_TEXT;DIALOG_TEXT" ${ARGN})
  set(name remake-${F_NUMBER})
  set(p r${F_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(small " ABCDEFGHIJKLMNOPQRSTUVWXYZ!+0123456789(),.'-")
  set(large "ABCDEFGHIJKLMNOPQRSTUVWXYZ[]+*-0123456789#$%@")

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 40 --lines 10 --charset ${small} --end none)
  remake_text(OUTPUT grid_pages.txt SOURCE ${src}/grid_pages.txt
    ARGS --width 20 --lines 5 --charset "${large} " --end none)
  remake_text(OUTPUT closing.txt SOURCE ${src}/closing.txt ARGS --width 40 --lines 20 --charset ${small} --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 255 --lines 1 --charset ${small})
  remake_font(OUTPUT small_font.bin FONT brimel6 ARGS --charset ${small} --layout strip)
  remake_font(OUTPUT large_font.bin FONT brimel8 ARGS --charset ${large} --scale 2x3 --cell 16x23 --layout strip)
  remake_colours(OUTPUT row_colours.bin ARGS --stops ${F_ROW_COLOURS} --count 23 --format rgb)
  set(l1)
  foreach(line ${F_LOGO1_TEXT})
    list(APPEND l1 --text ${line})
  endforeach()
  set(l2)
  foreach(line ${F_LOGO2_TEXT})
    list(APPEND l2 --text ${line})
  endforeach()
  remake_logo(OUTPUT logo1.idx FONT brimel16 PALETTE logo1.pal
    ARGS ${l1} --scale 2 --style chrome --bevel --outline 000000 --size 192x122 --format indexed --max-colours 32)
  remake_logo(OUTPUT logo2.idx FONT brimel16 PALETTE logo2.pal
    ARGS ${l2} --scale 2 --style fire --bevel --outline 200000 --size 320x173 --format indexed --max-colours 32)
  remake_logo(OUTPUT logo3.idx FONT brimel6 PALETTE logo3.pal
    ARGS --text ${F_LOGO3_TEXT} --style gold --size 24x12 --format indexed --max-colours 16)
  remake_module(OUTPUT music.xm SOURCE ${src}/music.txt)
  set(dialog)
  foreach(line ${F_DIALOG_TEXT})
    list(APPEND dialog --text ${line})
  endforeach()
  remake_logo(OUTPUT dialog.bmp FONT brimel16
    ARGS ${dialog} --style ice --bevel --outline 000040 --copper 102060,4080C0,102060
         --copper-bars 6 --copper-height 18 --size 80x110 --format bmp)
  remake_jingle(${p}_jingle SEED ${name} TITLE "${name}" SIZE 601)

  set(N ${F_NUMBER})
  configure_file(${FOURPART_DIR}/fourpart_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FOURPART_DIR}/fourpart_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fourpart)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_grid_pages ${gen}/grid_pages.txt ${p}_closing ${gen}/closing.txt
         ${p}_scroll ${gen}/scroll.txt ${p}_small_font ${gen}/small_font.bin ${p}_large_font ${gen}/large_font.bin
         ${p}_row_colours ${gen}/row_colours.bin
         ${p}_logo1 ${gen}/logo1.idx ${p}_logo1_palette ${gen}/logo1.pal
         ${p}_logo2 ${gen}/logo2.idx ${p}_logo2_palette ${gen}/logo2.pal
         ${p}_logo3 ${gen}/logo3.idx ${p}_logo3_palette ${gen}/logo3.pal
         ${p}_module ${gen}/music.xm)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fourpart)
  remake_embed(${name} HEADER ${p}_dialog
    DATA ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)
endfunction()
