# The build of one vector-logo title: its checked pages (a line of 40
# characters a source line), its 32 x 6 emblem, and the family's shared data
# from data/titles/remake-086 (the logo's vertices.txt and edges.txt, the XM
# module's module.txt), the 472 x 12 font strip, the start-up dialog's picture
# and jingle (the first title's), a data library and the program.
#
#   vecobj_title(NUMBER 086 PAGES 8 EMBLEM_TEXT "CRK")
# Sources in data/titles/remake-NNN/: pages.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(VECOBJ_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(vecobj_title)
  cmake_parse_arguments(T "" "NUMBER;PAGES;EMBLEM_TEXT" "" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(shared ${CMAKE_SOURCE_DIR}/data/titles/remake-086)
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  math(EXPR lines "${T_PAGES} * 10")
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 40 --lines ${lines} --charset-range 32-90)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90 --pad 0,2,0,2 --layout strip)
  remake_logo(OUTPUT emblem.idx FONT brimel6 ARGS --text ${T_EMBLEM_TEXT} --fill FFFFFF --size 32x6 --format indexed
    --max-colours 2)
  scene_dialog_picture(${p} TITLE remake-086 STYLE rainbow COPPER 000000,dd0000,000000 TEXT "HEX" "INTRO")
  remake_module(OUTPUT ${gen}/module.xm SOURCE ${shared}/module.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shared}/vertices.txt ${shared}/edges.txt)
  file(READ ${shared}/vertices.txt VERTICES)
  file(READ ${shared}/edges.txt EDGES)

  set(N ${T_NUMBER})
  set(PAGES ${T_PAGES})
  configure_file(${VECOBJ_TEMPLATES}/vecobj_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${VECOBJ_TEMPLATES}/vecobj_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_vecobj)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_emblem ${gen}/emblem.idx ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_vecobj)
endfunction()
