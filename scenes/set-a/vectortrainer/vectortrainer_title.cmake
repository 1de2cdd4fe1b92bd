# The build of a vector trainer title: its picture of six logo frames as a PNG,
# the checked trainer page, the 8x8 font in 16-pixel cells, the small logo,
# the two colour-line tables, its Paula tune for the looping sc68 host, the
# start-up dialog's picture, a data library (for the scene tests) and the
# program.
#
#   vectortrainer_title(NUMBER 028 TUNE_SIZE 23161 LOGO_TEXT "..." SMALL_TEXT "...")
# Sources in data/titles/remake-NNN/: page.txt (16 lines of 40 characters,
# space to 'Z'; the option words go at column 33 of lines 7 to 9).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(VECTORTRAINER_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vectortrainer_title)
  cmake_parse_arguments(S "" "NUMBER;TUNE_SIZE;LOGO_TEXT;SMALL_TEXT" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt
    ARGS --width 40 --lines 16 --charset-range 32-90 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90 --pad 0,0,8,0 --layout strip)
  # Three rows of two frames: each row's line of lettering falls into both of
  # its 448-pixel frames, a little to the side of the one before. The picture
  # is kept as the logo generator's PNG.
  add_custom_command(OUTPUT ${gen}/picture.rgba ${gen}/picture.png
    COMMAND remake-logogen --font ${CMAKE_SOURCE_DIR}/data/fonts/brimel16.font --output ${gen}/picture.rgba
      --preview ${gen}/picture.png
      --text "${S_LOGO_TEXT}    ${S_LOGO_TEXT}" --text "${S_LOGO_TEXT}     ${S_LOGO_TEXT} "
      --text " ${S_LOGO_TEXT}    ${S_LOGO_TEXT}  " --scale 4x4 --line-gap 128 --at 0,64 --style gold
      --bevel --outline 402000 --shadow 000000 --shadow-offset 4,4 --background 000033
      --size 896x576 --format rgba
    DEPENDS remake-logogen ${CMAKE_SOURCE_DIR}/data/fonts/brimel16.font
    COMMENT "Generating picture.png"
    VERBATIM)
  remake_logo(OUTPUT small_logo.idx FONT brimel8 PALETTE small_logo.pal
    ARGS --text "${S_SMALL_TEXT}" --style fire --outline 000000 --size 128x45 --format indexed --max-colours 8)
  remake_logo(OUTPUT dialog_picture.bmp FONT brimel16
    ARGS --text ${S_NUMBER} --style gold --bevel --outline 000040 --shadow 000000 --shadow-offset 2,2
         --copper 102060,4080C0,102060 --copper-bars 6 --copper-height 18 --size 75x110 --format bmp)
  remake_colours(OUTPUT lines_1.bin ARGS --stops 333300,FFFF00,FF8000,FF0000,8000FF,0080FF,00FFFF,333300
    --count 232 --format amiga)
  remake_colours(OUTPUT lines_2.bin ARGS --stops 222200,FFFF00,00FF00,00FFFF,222200 --count 174 --format amiga)
  remake_tune(${p}_tune CHIP paula SEED ${name} TITLE "${name}" SIZE ${S_TUNE_SIZE})

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  configure_file(${VECTORTRAINER_DIR}/vectortrainer_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${VECTORTRAINER_DIR}/vectortrainer_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_vectortrainer)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.png ${p}_page ${gen}/page.txt ${p}_font ${gen}/font.bin
         ${p}_small_logo ${gen}/small_logo.idx ${p}_small_palette ${gen}/small_logo.pal
         ${p}_lines_1 ${gen}/lines_1.bin ${p}_lines_2 ${gen}/lines_2.bin)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_vectortrainer)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68}
    ${p}_dialog_picture ${gen}/dialog_picture.bmp RESOURCE BITMAP 0x67 ${p}_dialog_picture)
endfunction()
