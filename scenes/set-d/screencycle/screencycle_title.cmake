# The build of one screen-cycle title: its eight pages (11 lines of exactly 34
# characters, a line starting with '~' left blank), the 16 x 10 font slots in
# palette indexes (character code = slot), the 320 x 78 paletted logo, its XM
# module of the size it plays, a data library and the program.
#
#   screencycle_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
set(SCREENCYCLE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(screencycle_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE" "LOGO_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --width 34 --lines 11 --end none)
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-range 0-139 --blank-missing --pad 0,1,8,1 --shadow 1,1,2 --bevel 7,3 --layout strip)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    TEXT ${M_LOGO_TEXT} ARGS --style chrome --bevel --outline 000040 --size 320x78 --format indexed --max-colours 15)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${SCREENCYCLE_TEMPLATES}/screencycle_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SCREENCYCLE_TEMPLATES}/screencycle_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_screencycle)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_module ${gen}/module.xm)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_screencycle)
endfunction()
