# The build of the fading-picture title: its 640 x 255 picture and palette
# (drawn by remake-picgen), the 16 x 16 font of characters 32 to 91, its
# checked scroll text (410 characters 32 to 89), its bounce table, the water
# dialog's picture and jingle, its XM module of the size it plays, a data
# library and the program.
#
#   fadepic_title(NUMBER nnn MODULE_SIZE bytes PICTURE_COLOURS RRGGBB,... SEED n DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: scroll.txt, bounce.txt (156 integers
# separated by commas) and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FADEPIC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fadepic_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;PICTURE_COLOURS;SEED" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 410 --lines 1 --charset-range 32-89)
  remake_font(OUTPUT font.bin FONT brimel16 ARGS --charset-range 32-91 --blank-missing --layout strip)
  remake_picture(OUTPUT picture.idx PALETTE palette.bin
    ARGS --kind landscape --size 640x255 --format indexed --max-colours 64 --colours ${M_PICTURE_COLOURS} --seed ${M_SEED})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE fire COPPER 110000,BB0000,110000 TEXT ${M_DIALOG_TEXT} WATER)
  file(READ ${src}/bounce.txt BOUNCE)
  string(STRIP "${BOUNCE}" BOUNCE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/bounce.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${FADEPIC_TEMPLATES}/fadepic_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FADEPIC_TEMPLATES}/fadepic_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fadepic)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/palette.bin ${p}_font ${gen}/font.bin
         ${p}_scroll ${gen}/scroll.txt ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fadepic)
endfunction()
