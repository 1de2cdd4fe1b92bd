# The build of one mosaic title: its four 22 x 18 cell pictures, each one
# character of CELLS lettered in the 8 x 8 font doubled, the order the cells
# appear in (remake-mosaicgen), its three checked pages (30 lines of 41
# characters, '~' after each line and '@' after each page), the 8 x 8 font of
# the characters 32 to 91 side by side, its XM module of the size it plays,
# the picture start-up dialog, a data library and the program.
#
#   mosaic_title(NUMBER nnn MODULE_SIZE bytes CELLS c c c c SEED s)
# Sources in data/titles/remake-nnn/: pages.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(MOSAIC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(mosaic_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;SEED" "CELLS" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 41 --lines 30 --charset-range 32-90 --line-end "~" --page-end "@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --blank-missing --layout strip)
  set(maps)
  set(i 0)
  foreach(c ${M_CELLS})
    remake_logo(OUTPUT map${i}.idx FONT brimel8
      ARGS --text ${c} --scale 2 --fill FFFFFF --size 22x18 --format indexed --max-colours 2)
    list(APPEND maps ${p}_map${i} ${gen}/map${i}.idx)
    math(EXPR i "${i} + 1")
  endforeach()
  add_custom_command(OUTPUT ${gen}/order.bin
    COMMAND remake-mosaicgen --columns 22 --rows 18 --seed ${M_SEED} --output ${gen}/order.bin
    DEPENDS remake-mosaicgen COMMENT "Drawing the cell order of ${name}")
  scene_dialog_picture(${p} TITLE ${name} STYLE rainbow COPPER 442233,664451,442233 TEXT "R" "${M_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY mosaic TEMPLATES ${MOSAIC_TEMPLATES}
    DATA ${maps} ${p}_order ${gen}/order.bin ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
