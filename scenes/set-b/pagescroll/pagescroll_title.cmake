# The build of one picture-pages title: its 224 x 145 picture of 16 colour
# numbers, its bright and dark 12-bit colour sets, the 8 x 5 page font of the
# family's charset, 8 checked pages of 10 lines of 28 characters, its XM module
# (written from data/titles/remake-NNN/module.txt), a data library and the program.
#
#   pagescroll_title(NUMBER 123 MODULE_SIZE bytes BRIGHT 0xRGB,... DARK 0xRGB,...
#                    PICTURE_COLOURS RRGGBB,... SEED n)
# BRIGHT and DARK hold 16 colours each; colour 15's red is C in the bright set
# and 0 in the dark one (the fades end there), and no component of the dark
# set is above colour 0's red (the fade to black ends with colour 0).
# Sources in data/titles/remake-NNN/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PAGESCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(pagescroll_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;BRIGHT;DARK;PICTURE_COLOURS;SEED" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 28 --lines 10 --charset-range 32-92 --end none)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-file ${PAGESCROLL_TEMPLATES}/pagescroll_charset.txt
    --cell 8x5 --layout strip)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind plasma --size 224x145 --format indexed --max-colours 16 --colours ${V_PICTURE_COLOURS} --seed ${V_SEED})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)

  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 TEXT ${V_NUMBER} WATER)
  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(BRIGHT ${V_BRIGHT})
  set(DARK ${V_DARK})
  configure_file(${PAGESCROLL_TEMPLATES}/pagescroll_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PAGESCROLL_TEMPLATES}/pagescroll_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_pagescroll)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx ${p}_module ${gen}/module.xm
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_pagescroll)
endfunction()
