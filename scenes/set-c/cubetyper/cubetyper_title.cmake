# The build of the entering-cube title: its six checked pages (12 lines of 18
# characters), the 8 x 8 font of characters 32 to 125, the 320 x 67 logo of
# eight colour numbers lettered with the title's name, the start-up dialog's
# picture and jingle, its XM module of the size it plays, a data library and
# the program.
#
#   cubetyper_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT "..." DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CUBETYPER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(cubetyper_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;LOGO_TEXT" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 18 --lines 12 --charset-range 32-125 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-125 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16
    ARGS --text ${M_LOGO_TEXT} --scale 2x2 --style chrome --outline 114433 --size 320x67 --format indexed --max-colours 8)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 001108,447766,001108 TEXT ${M_DIALOG_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${CUBETYPER_TEMPLATES}/cubetyper_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${CUBETYPER_TEMPLATES}/cubetyper_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_cubetyper)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_cubetyper)
endfunction()
