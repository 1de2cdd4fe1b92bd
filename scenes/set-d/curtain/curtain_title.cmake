# The build of one curtain title: four pages (16 lines of exactly 40
# characters, 32 to 126), the 8 x 8 font, the 16 colours of the picture's
# palette (entry 1 the colour that changes while the picture is lowered,
# AA9933), the 320 x 256 picture drawn in them, the 32 x 10 plate lettered
# with PLATE_TEXT, its XM module of the size it plays, a data library and the program.
#
#   curtain_title(NUMBER nnn MODULE_SIZE bytes COLOURS RRGGBB,... PLATE_TEXT text [SCENE_OF NNN])
# Sources in data/titles/remake-nnn/: pages.txt and module.txt. SCENE_OF: the
# title shows another title's scene with its own pages: that title's module and
# the picture drawn from its number (the colours and plate text given alike).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CURTAIN_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(curtain_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;COLOURS;PLATE_TEXT;SCENE_OF" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(scene_src ${src})
  set(seed ${M_NUMBER})
  if(M_SCENE_OF)
    set(scene_src ${CMAKE_SOURCE_DIR}/data/titles/remake-${M_SCENE_OF})
    set(seed ${M_SCENE_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --width 40 --lines 16 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_colours(OUTPUT palette.rgb ARGS --stops ${M_COLOURS} --count 16 --format rgb)
  remake_picture(OUTPUT picture.idx USE_PALETTE palette.rgb
    ARGS --kind landscape --size 320x256 --format indexed --colours ${M_COLOURS} --seed ${seed})
  remake_logo(OUTPUT plate.idx PALETTE plate.pal FONT brimel8
    ARGS --text ${M_PLATE_TEXT} --style chrome --size 32x10 --format indexed --max-colours 7)
  remake_module(OUTPUT module.xm SOURCE ${scene_src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY curtain TEMPLATES ${CURTAIN_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/palette.rgb ${p}_plate ${gen}/plate.idx ${p}_plate_palette ${gen}/plate.pal
         ${p}_module ${gen}/module.xm)
endfunction()
