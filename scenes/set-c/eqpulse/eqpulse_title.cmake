# The build of one colour-cycle title: the logo of its picture (the title's
# name in large letters, a mask of 320 x 72), the 16 x 16 font (characters 32
# to 90 and "{"), the checked scroll text (one line of 6361 characters), its
# SC68 tune of the size it plays whose replay raises four flags behind "EQU3"
# on the strikes of its four voices, the start-up dialog's picture and
# jingle, a data library and the program.
#
#   eqpulse_title(NUMBER nnn TUNE_SIZE bytes LOGO_TEXT "..." STRIPE_WIDTH pixels)
# Sources in data/titles/remake-nnn/: scroll.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(EQPULSE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(eqpulse_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;LOGO_TEXT;STRIPE_WIDTH" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 6361 --lines 1 --charset-range 32-90,123)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90,123 --scale 2 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16
    ARGS --text ${M_LOGO_TEXT} --scale 2x4 --fill FFFFFF --size 320x72 --format indexed --max-colours 2)
  scene_dialog_picture(${p} TITLE ${name} STYLE rainbow COPPER 000055,AA33CC,000055 TEXT "R" "${M_NUMBER}")
  remake_tune(${p}_tune CHIP paula SEED ${name} TITLE "${name}" SIZE ${M_TUNE_SIZE} MARKER EQU3 sticky 0 1)
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  set(STRIPE_WIDTH ${M_STRIPE_WIDTH})
  configure_file(${EQPULSE_TEMPLATES}/eqpulse_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${EQPULSE_TEMPLATES}/eqpulse_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_eqpulse)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_eqpulse)
endfunction()
