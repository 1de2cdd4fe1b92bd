# The build of one pulsing-bar trainer title: its two checked pages (characters
# 32 to 90), the 8 x 7 font in colour numbers, the 31 x 16 emblem with its
# palette, its XM module of the size it plays, the start-up dialog's picture
# and jingle, a data library and the program. The colour sets, the lines' sets
# and the copper list are in the title's data template.
#
#   pulsebar_title(NUMBER nnn MODULE_SIZE bytes EMBLEM_TEXT "..." PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt ('~' ending a line, '^' a page) and module.txt.
set(PULSEBAR_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(pulsebar_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;EMBLEM_TEXT" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-90 --controls "~^" --end none)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-range 32-90 --pad 0,0,0,1 --bevel 2,3 --layout strip)
  remake_logo(OUTPUT emblem.idx PALETTE emblem.pal FONT brimel8
    ARGS --text ${M_EMBLEM_TEXT} --style chrome --outline 000040 --size 31x16 --format indexed --max-colours 7)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE rainbow COPPER 100020,6030C0,100020 BARS 6 BAR_HEIGHT 9
    BACKGROUND 000000 TEXT ${M_PICTURE_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${PULSEBAR_TEMPLATES}/pulsebar_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PULSEBAR_TEMPLATES}/pulsebar_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_pulsebar)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_emblem ${gen}/emblem.idx ${p}_emblem_palette ${gen}/emblem.pal
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_pulsebar)
endfunction()
