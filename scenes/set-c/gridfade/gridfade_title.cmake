# The build of the spinning-grid title: its checked list of 98 text entries
# (20 characters 32 to 96 each), the 16 x 16 font, the 320 x 55 logo of 16
# colour numbers and its palette, the outline object (vertices and edge
# pairs), the start-up dialog's picture and jingle, its XM module of the size
# it plays, a data library and the program.
#
#   gridfade_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT "..." DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: lines.txt, outline.txt (a line "vertices"
# with 40 "x, y, z" triples, a line "edges" with 112 "a, b" pairs) and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(GRIDFADE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(gridfade_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;LOGO_TEXT" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt ARGS --width 20 --lines 98 --charset-range 32-96 --end none)
  remake_font(OUTPUT font.bin FONT brimel16 ARGS --charset-range 32-96 --blank-missing --layout glyphs)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${M_LOGO_TEXT} --scale 2x2 --style ice --outline 000044 --size 320x55 --format indexed --max-colours 16)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000022,2222AA,000022 TEXT ${M_DIALOG_TEXT})
  file(STRINGS ${src}/outline.txt outline)
  list(GET outline 1 OUTLINE_VERTICES)
  list(GET outline 3 OUTLINE_EDGES)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/outline.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${GRIDFADE_TEMPLATES}/gridfade_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${GRIDFADE_TEMPLATES}/gridfade_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_gridfade)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_lines ${gen}/lines.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_gridfade)
endfunction()
