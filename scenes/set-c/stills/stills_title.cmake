# The build of one still-picture title: its picture (the title's name in
# large letters over raster bars, one palette index a byte) of its width, its
# XM module of the size it plays, the start-up dialog's picture and jingle, a
# data library and the program.
#
#   stills_title(NUMBER nnn WIDTH 320|640 COLOURS n BACKGROUND grey MODULE_SIZE bytes
#                LOGO_TEXT line... SCALE WxH COPPER c,c,c STYLE style)
# BACKGROUND: the clear colour's grey level, 0 to 1.
# Sources in data/titles/remake-nnn/: module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(STILLS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(stills_title)
  cmake_parse_arguments(M "" "NUMBER;WIDTH;COLOURS;BACKGROUND;MODULE_SIZE;COPPER;STYLE;SCALE" "LOGO_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(lines)
  foreach(line ${M_LOGO_TEXT})
    list(APPEND lines --text ${line})
  endforeach()
  remake_logo(OUTPUT picture.idx FONT brimel16 PALETTE picture.pal
    ARGS ${lines} --scale ${M_SCALE} --line-gap 8 --style ${M_STYLE} --bevel --outline 000000 --copper ${M_COPPER}
         --copper-bars 5 --copper-height 10 --size ${M_WIDTH}x256 --format indexed --max-colours ${M_COLOURS})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${M_STYLE} COPPER ${M_COPPER} TEXT "R" "${M_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${M_NUMBER})
  set(WIDTH ${M_WIDTH})
  set(COLOURS ${M_COLOURS})
  set(BACKGROUND ${M_BACKGROUND})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${STILLS_TEMPLATES}/stills_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${STILLS_TEMPLATES}/stills_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_stills)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_stills)
endfunction()
