# The build of one intro sequence title: its picture (drawn, then packed with
# the title's tag), the logo and the ball, one colour table for all three, the
# 16 x 16 stencil font, the checked pages, its XM module, the dialog's picture
# and jingle, a data library and the program.
#
#   intro_title(NUMBER 056 TAG QZWC PICTURE_COLOURS RRGGBB,... LOGO_TEXT "..."
#               DIALOG_TEXT A B C)
# Sources in data/titles/remake-NNN/: pages.txt (10 lines, one a page: '~'
# starts a new line, '@' ends the page) and music.txt (the module's
# description for xm-writer).
set(INTRO_DIR ${CMAKE_CURRENT_LIST_DIR})
function(intro_title)
  cmake_parse_arguments(I "" "NUMBER;TAG;PICTURE_COLOURS;LOGO_TEXT" "DIALOG_TEXT" ${ARGN})
  set(name remake-${I_NUMBER})
  set(p r${I_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,/:'?!1234567890 ")

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --lines 10 --charset ${charset} --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset ${charset} --scale 2 --layout strip)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 640x512 --format indexed --max-colours 128 --colours ${I_PICTURE_COLOURS})
  remake_pack(OUTPUT picture.pp INPUT ${gen}/picture.idx TAG ${I_TAG})
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${I_LOGO_TEXT} --scale 3 --style gold --bevel --outline 000000 --size 640x136
         --format indexed --max-colours 64)
  remake_module(OUTPUT music.xm SOURCE ${src}/music.txt)
  set(dialog)
  foreach(line ${I_DIALOG_TEXT})
    list(APPEND dialog --text ${line})
  endforeach()
  remake_logo(OUTPUT dialog.bmp FONT brimel16
    ARGS ${dialog} --style fire --bevel --outline 200000 --copper 301000,C06020,301000
         --copper-bars 5 --copper-height 22 --size 75x110 --format bmp)
  remake_jingle(${p}_jingle SEED ${name} TITLE "${name}" SIZE 601)

  set(N ${I_NUMBER})
  set(TAG ${I_TAG})
  configure_file(${INTRO_DIR}/intro_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${INTRO_DIR}/intro_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_intro)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin
         ${p}_picture ${gen}/picture.pp ${p}_picture_palette ${gen}/picture.pal
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/music.xm)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_intro)
  remake_embed(${name} HEADER ${p}_dialog
    DATA ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x68 ${p}_dialog_picture)
endfunction()
