# The build of one zooming-wireframe title: its two checked scroll texts (one
# line each, characters 32 to 90), the 16 x 20 font of 59 glyphs side by side,
# the start-up dialog's picture and jingle, its XM module (written from
# data/titles/remake-NNN/module.txt), a data library and the program.
#
#   zoomvec_title(NUMBER 159 CREDITS_LENGTH n GREETINGS_LENGTH n MODULE_SIZE bytes
#                 PICTURE_TEXT "..." "...")
# Sources in data/titles/remake-NNN/: credits.txt, greetings.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(ZOOMVEC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(zoomvec_title)
  cmake_parse_arguments(Z "" "NUMBER;CREDITS_LENGTH;GREETINGS_LENGTH;MODULE_SIZE" "PICTURE_TEXT" ${ARGN})
  set(name remake-${Z_NUMBER})
  set(p r${Z_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT credits.txt SOURCE ${src}/credits.txt ARGS --width ${Z_CREDITS_LENGTH} --lines 1 --charset-range 32-90)
  remake_text(OUTPUT greetings.txt SOURCE ${src}/greetings.txt ARGS --width ${Z_GREETINGS_LENGTH} --lines 1 --charset-range 32-90)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90 --scale 2 --cell 16x20 --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 000000,002060,000000 OUTPUT picture.bmp
    BACKGROUND 000000 TEXT ${Z_PICTURE_TEXT})
  scene_title_module(TITLE ${name})

  set(N ${Z_NUMBER})
  set(CREDITS_LENGTH ${Z_CREDITS_LENGTH})
  set(GREETINGS_LENGTH ${Z_GREETINGS_LENGTH})
  set(MODULE_SIZE ${Z_MODULE_SIZE})
  configure_file(${ZOOMVEC_TEMPLATES}/zoomvec_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${ZOOMVEC_TEMPLATES}/zoomvec_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_zoomvec)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_credits ${gen}/credits.txt ${p}_greetings ${gen}/greetings.txt ${p}_font ${gen}/font.bin
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_zoomvec)
endfunction()
