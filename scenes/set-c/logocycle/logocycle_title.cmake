# The build of one logo-cycle title: its three logos (the title's name and
# words of its own in large letters, 320 x 68 with 16 colours each), the bob
# (data/titles/remake-nnn/bob.txt), the 8 x 16 scroller font and the 8 x 8
# typer font, the 45 gradient colours, the checked scroll text (one line of
# its length) and typer pages (18 pages of 11 lines of 35), the bob paths,
# its XM module of the size it plays, the start-up dialog's picture and
# jingle, a data library and the program.
#
#   logocycle_title(NUMBER nnn MODULE_SIZE bytes SCROLL_LENGTH n
#                   LOGO_TEXTS "..." "..." "..." GRADIENT RRGGBB,RRGGBB,...)
# Sources in data/titles/remake-nnn/: scroll.txt, pages.txt, bob.txt,
# x_table.txt (452 values), y_table.txt (180 values) and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(LOGOCYCLE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(logocycle_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;SCROLL_LENGTH;GRADIENT" "LOGO_TEXTS" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${M_SCROLL_LENGTH} --lines 1 --charset-range 32-91 --end none)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 35 --lines 11 --charset-range 32-126 --end none)
  remake_text(OUTPUT bob.txt SOURCE ${src}/bob.txt ARGS --width 16 --lines 16 --charset 0123 --end none)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 ARGS --charset-range 32-91 --scale 1x2 --layout strip)
  remake_font(OUTPUT typer_font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing --layout strip)
  remake_colours(OUTPUT gradient.bin ARGS --stops ${M_GRADIENT} --count 45 --format amiga)
  set(styles chrome fire ice)
  set(logo_data)
  set(i 0)
  foreach(text ${M_LOGO_TEXTS})
    list(GET styles ${i} style)
    remake_logo(OUTPUT logo${i}.idx FONT brimel16 PALETTE logo${i}.pal
      ARGS --text ${text} --scale 2x4 --style ${style} --bevel --outline 000000 --size 320x68
           --format indexed --max-colours 16)
    list(APPEND logo_data ${p}_logo${i} ${gen}/logo${i}.idx ${p}_palette${i} ${gen}/logo${i}.pal)
    math(EXPR i "${i} + 1")
  endforeach()
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 220011,884466,220011 TEXT "R" "${M_NUMBER}")
  scene_title_module(TITLE ${name})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/x_table.txt ${src}/y_table.txt)
  file(READ ${src}/x_table.txt X_TABLE)
  file(READ ${src}/y_table.txt Y_TABLE)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  set(SCROLL_LENGTH ${M_SCROLL_LENGTH})
  configure_file(${LOGOCYCLE_TEMPLATES}/logocycle_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${LOGOCYCLE_TEMPLATES}/logocycle_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_logocycle)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_pages ${gen}/pages.txt ${p}_bob ${gen}/bob.txt
         ${p}_scroll_font ${gen}/scroll_font.bin ${p}_typer_font ${gen}/typer_font.bin ${p}_gradient ${gen}/gradient.bin
         ${logo_data} ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_logocycle)
endfunction()
