# The build of one XOR-layer title: its fixed shape and ten animation frames
# (lettering masks drawn by the logo generator), the 352 x 49 picture with its
# palette, the object and path tables, the 16-column glyph cells, its checked
# pages (13 pages of 11 lines of 44 characters, a line a source line), its XM
# module (written from data/titles/remake-NNN/module.txt), the start-up
# dialog's picture and jingle, a data library and the program.
#
#   xorpages_title(NUMBER 074 TICK_LIMIT 3 MODULE_SIZE bytes SHAPE_TEXT "..." FRAME_TEXT "..."
#                  PICTURE_TEXT "..." DIALOG_TEXT "..." "..." [OBJECT_OF remake-MMM] [MODULE_OF remake-MMM])
# Sources in data/titles/remake-NNN/: vertices.txt, records.txt, path1.txt to
# path3.txt, pages.txt, module.txt; a title that turns another's object takes
# vertices.txt and records.txt from that title's folder (OBJECT_OF), one that
# plays another's module its module.txt (MODULE_OF).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(XORPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(xorpages_title)
  cmake_parse_arguments(T "" "NUMBER;TICK_LIMIT;MODULE_SIZE;SHAPE_TEXT;FRAME_TEXT;PICTURE_TEXT;OBJECT_OF;MODULE_OF" "DIALOG_TEXT" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 44 --lines 11 --charset-range 65-90,48-57,46,44,33,39,43,35,58,32)
  # The cells in the order of the charset "A..Z0..9.,!'+#: ", 8 x 8 glyphs in 16 x 9 cells.
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 65-90,48-57,46,44,33,39,43,35,58,32
    --pad 0,0,8,1 --layout strip)
  remake_logo(OUTPUT shape.idx FONT brimel16 ARGS --text ${T_SHAPE_TEXT} --scale 6 --fill FFFFFF --size 352x282
    --format indexed --max-colours 2)
  set(frame_data)
  foreach(k RANGE 9)
    math(EXPR x "12 + 24 * ${k}")
    math(EXPR y "30 + (${k} % 5) * 6")
    remake_logo(OUTPUT frame${k}.idx FONT brimel16 ARGS --text ${T_FRAME_TEXT} --scale 5 --fill FFFFFF --size 352x141
      --at ${x},${y} --format indexed --max-colours 2)
    list(APPEND frame_data ${p}_frame${k} ${gen}/frame${k}.idx)
  endforeach()
  remake_logo(OUTPUT picture.idx FONT brimel16 PALETTE picture.pal
    ARGS --text ${T_PICTURE_TEXT} --style copper --bevel --outline 200010 --size 352x49 --format indexed --max-colours 32)
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 000022,000066,000022 TEXT ${T_DIALOG_TEXT})
  set(module_src ${src})
  if(T_MODULE_OF)
    set(module_src ${CMAKE_SOURCE_DIR}/data/titles/${T_MODULE_OF})
  endif()
  remake_module(OUTPUT module.xm SOURCE ${module_src}/module.txt)
  set(object_src ${src})
  if(T_OBJECT_OF)
    set(object_src ${CMAKE_SOURCE_DIR}/data/titles/${T_OBJECT_OF})
  endif()
  foreach(table vertices records)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${object_src}/${table}.txt)
    remake_note_title_data(table ${table}.txt ${object_src}/${table}.txt)
  endforeach()
  foreach(table path1 path2 path3)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/${table}.txt)
  endforeach()
  file(READ ${object_src}/vertices.txt VERTICES)
  file(READ ${object_src}/records.txt RECORDS)
  file(READ ${src}/path1.txt PATH_1)
  file(READ ${src}/path2.txt PATH_2)
  file(READ ${src}/path3.txt PATH_3)

  set(N ${T_NUMBER})
  math(EXPR NUMBER "1${T_NUMBER} - 1000")
  set(TICK_LIMIT ${T_TICK_LIMIT})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  configure_file(${XORPAGES_TEMPLATES}/xorpages_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${XORPAGES_TEMPLATES}/xorpages_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_xorpages)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_shape ${gen}/shape.idx ${frame_data}
         ${p}_picture ${gen}/picture.idx ${p}_picture_palette ${gen}/picture.pal ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_xorpages)
endfunction()
