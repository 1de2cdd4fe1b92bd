# The build of one flying-dot picture: its 640 x 256 one-bit picture lettered
# with the title's name, its XM module of the size it plays, the picture
# start-up dialog, a data library and the program.
#
#   dotbuild_title(NUMBER nnn MODULE_SIZE bytes PICTURE_TEXT line... SCALE WxH)
# Sources in data/titles/remake-nnn/: module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(DOTBUILD_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(dotbuild_title)
  cmake_parse_arguments(D "" "NUMBER;MODULE_SIZE;SCALE" "PICTURE_TEXT" ${ARGN})
  set(name remake-${D_NUMBER})
  set(p r${D_NUMBER})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(lines)
  foreach(line ${D_PICTURE_TEXT})
    list(APPEND lines --text ${line})
  endforeach()
  remake_logo(OUTPUT picture.idx FONT brimel16
    ARGS ${lines} --scale ${D_SCALE} --line-gap 8 --style chrome --outline 000000 --size 640x256 --format indexed
         --max-colours 2)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 334455,DDEEFF,334455 TEXT "R" "${D_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${D_NUMBER})
  set(MODULE_SIZE ${D_MODULE_SIZE})
  scene_title_targets(${name} ${p} FAMILY dotbuild TEMPLATES ${DOTBUILD_TEMPLATES}
    DATA ${p}_picture ${gen}/picture.idx ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
