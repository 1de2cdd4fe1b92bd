# The build of one line-coloured trainer page title: its checked page
# (characters 32 to 91), the 8 x 8 font in three colour values, the 320 x 200
# picture with its palette, its XM module of the size it plays, the start-up
# dialog's picture and jingle, a data library and the program. The colour sets
# and their lines are in the title's data template.
#
#   colourlines_title(NUMBER nnn MODULE_SIZE bytes PICTURE_COLOURS c,c,... PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: page.txt and module.txt.
set(COLOURLINES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(colourlines_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;PICTURE_COLOURS" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-91 --controls "~^@" --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --bevel 2,3 --layout strip)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind plasma --size 320x200 --format indexed --max-colours 31 --colours ${M_PICTURE_COLOURS} --seed ${M_NUMBER})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE gold COPPER 000010,205080,000010 BARS 6 BAR_HEIGHT 9
    BACKGROUND 000000 TEXT ${M_PICTURE_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${COLOURLINES_TEMPLATES}/colourlines_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${COLOURLINES_TEMPLATES}/colourlines_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_colourlines)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_colourlines)
endfunction()
