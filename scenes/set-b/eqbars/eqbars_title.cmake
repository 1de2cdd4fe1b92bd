# The build of one equalizer screen: its 320 x 90 picture and plate
# (remake-picgen), the 16x16 and 8x8 fonts, its checked scroll texts and star
# classes, the start-up dialog's picture and jingle, its tune composed by the
# tune kit (whose replay code keeps one byte a voice behind "EQU2", 28 bytes
# apart, set while the voice strikes), a data library and the program.
#
#   eqbars_title(NUMBER 084 BIG_LENGTH n SMALL_LENGTH n TUNE_SIZE bytes
#                SKY c,c PICTURE_TEXT "..." "...")
# Sources in data/titles/remake-NNN/: big.txt and small.txt (one line each of
# characters 32..91) and stars.txt (125 classes, digits 1 to 3).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(EQBARS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(eqbars_title)
  cmake_parse_arguments(E "" "NUMBER;BIG_LENGTH;SMALL_LENGTH;TUNE_SIZE;SKY" "PICTURE_TEXT" ${ARGN})
  set(name remake-${E_NUMBER})
  set(p r${E_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT big.txt SOURCE ${src}/big.txt ARGS --width ${E_BIG_LENGTH} --lines 1 --charset-range 32-91)
  remake_text(OUTPUT small.txt SOURCE ${src}/small.txt ARGS --width ${E_SMALL_LENGTH} --lines 1 --charset-range 32-91)
  remake_text(OUTPUT stars.txt SOURCE ${src}/stars.txt ARGS --width 125 --lines 1 --charset "123")
  remake_font(OUTPUT big_font.bin FONT brimel16 ARGS --charset-range 32-91 --blank-missing --cell 16x16 --layout strip)
  remake_font(OUTPUT small_font.bin FONT brimel8
    ARGS --charset-range 32-91 --pad 0,0,8,0 --shadow 1,1,13 --layout strip)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 320x90 --format indexed --max-colours 32 --colours ${E_SKY})
  remake_picture(OUTPUT plate.idx PALETTE plate.pal
    ARGS --kind bands --size 320x54 --format indexed --max-colours 2 --colours 111122,111122)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,223366,000011 TEXT ${E_PICTURE_TEXT})
  remake_tune(${p}_tune CHIP paula SEED ${name} TITLE "${name}" SIZE ${E_TUNE_SIZE} MARKER EQU2 voice 1 28)

  set(N ${E_NUMBER})
  set(BIG_LENGTH ${E_BIG_LENGTH})
  set(SMALL_LENGTH ${E_SMALL_LENGTH})
  set(TUNE_SIZE ${E_TUNE_SIZE})
  configure_file(${EQBARS_TEMPLATES}/eqbars_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${EQBARS_TEMPLATES}/eqbars_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_eqbars)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.idx ${p}_plate ${gen}/plate.idx ${p}_big_font ${gen}/big_font.bin
         ${p}_small_font ${gen}/small_font.bin ${p}_big_text ${gen}/big.txt ${p}_small_text ${gen}/small.txt
         ${p}_stars ${gen}/stars.txt ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_eqbars)
endfunction()
