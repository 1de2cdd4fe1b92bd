# The build of one still-picture title: its picture (the title's name in
# large letters over raster bars, one palette index a byte) of its size, or
# three such pictures with their own palettes, its XM module of the size it
# plays, the start-up dialog's picture and jingle, a data library and the
# program.
#
#   stills_title(NUMBER nnn WIDTH 320|640 [ROWS 256] COLOURS n BACKGROUND grey MODULE_SIZE bytes
#                LOGO_TEXT line... SCALE WxH COPPER c,c,c STYLE style
#                [FORM ONE|THREE|CURTAIN] [REGION_ROWS rows] [QUAD WxH] [FULL_QUAD WxH] [QUAD_DY rows]
#                [FULL_SCREEN WxH] [TOP_IN_FULL_SCREEN]
#                [SECOND_ROWS rows SECOND_TEXT line... SECOND_SCALE WxH SECOND_COPPER c,c,c]
#                [THIRD_ROWS rows THIRD_TEXT line... THIRD_SCALE WxH THIRD_COPPER c,c,c])
# BACKGROUND: the clear colour's grey level, 0 to 1. The quad is 640 x 512 in a
# window and 750 x 600 on an 800 x 600 screen unless given; REGION_ROWS (the
# rows uploaded and shown) defaults to ROWS. FORM THREE takes the second and
# third pictures, drawn in the style of the first.
# Sources in data/titles/remake-nnn/: module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(STILLS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})

# One picture of WIDTH x rows with the given lines, into OUT.idx and OUT.pal.
function(_stills_picture out width rows colours scale style copper)
  set(lines)
  foreach(line ${ARGN})
    list(APPEND lines --text ${line})
  endforeach()
  remake_logo(OUTPUT ${out}.idx FONT brimel16 PALETTE ${out}.pal
    ARGS ${lines} --scale ${scale} --line-gap 8 --style ${style} --bevel --outline 000000 --copper ${copper}
         --copper-bars 5 --copper-height 10 --size ${width}x${rows} --format indexed --max-colours ${colours})
endfunction()

function(_stills_size out_w out_h value default)
  if(NOT value)
    set(value ${default})
  endif()
  string(REPLACE "x" ";" wh ${value})
  list(GET wh 0 w)
  list(GET wh 1 h)
  set(${out_w} ${w} PARENT_SCOPE)
  set(${out_h} ${h} PARENT_SCOPE)
endfunction()

function(stills_title)
  cmake_parse_arguments(M "TOP_IN_FULL_SCREEN"
    "NUMBER;WIDTH;ROWS;COLOURS;BACKGROUND;MODULE_SIZE;COPPER;STYLE;SCALE;FORM;REGION_ROWS;QUAD;FULL_QUAD;QUAD_DY;FULL_SCREEN;SECOND_ROWS;SECOND_SCALE;SECOND_COPPER;THIRD_ROWS;THIRD_SCALE;THIRD_COPPER"
    "LOGO_TEXT;SECOND_TEXT;THIRD_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT M_ROWS)
    set(M_ROWS 256)
  endif()
  if(NOT M_FORM)
    set(M_FORM ONE)
  endif()
  _stills_picture(picture ${M_WIDTH} ${M_ROWS} ${M_COLOURS} ${M_SCALE} ${M_STYLE} ${M_COPPER} ${M_LOGO_TEXT})
  set(pictures ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal)
  set(MORE_PICTURES "")
  set(PICTURE_CHECKS "")
  if(M_FORM STREQUAL "THREE")
    _stills_picture(second ${M_WIDTH} ${M_SECOND_ROWS} ${M_COLOURS} ${M_SECOND_SCALE} ${M_STYLE} ${M_SECOND_COPPER}
      ${M_SECOND_TEXT})
    _stills_picture(third ${M_WIDTH} ${M_THIRD_ROWS} ${M_COLOURS} ${M_THIRD_SCALE} ${M_STYLE} ${M_THIRD_COPPER}
      ${M_THIRD_TEXT})
    list(APPEND pictures ${p}_second ${gen}/second.idx ${p}_second_palette ${gen}/second.pal
                         ${p}_third ${gen}/third.idx ${p}_third_palette ${gen}/third.pal)
    set(MORE_PICTURES ", {${p}_second, ${p}_second_palette, (int)(R${M_NUMBER}_SECOND_PALETTE_SIZE / 3), ${M_SECOND_ROWS}}, {${p}_third, ${p}_third_palette, (int)(R${M_NUMBER}_THIRD_PALETTE_SIZE / 3), ${M_THIRD_ROWS}}")
    set(PICTURE_CHECKS "static_assert(R${M_NUMBER}_SECOND_SIZE == ${M_WIDTH} * ${M_SECOND_ROWS}, \"the second picture\");\nstatic_assert(R${M_NUMBER}_THIRD_SIZE == ${M_WIDTH} * ${M_THIRD_ROWS}, \"the third picture\");")
  endif()
  scene_dialog_picture(${p} TITLE ${name} STYLE ${M_STYLE} COPPER ${M_COPPER} TEXT "R" "${M_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${M_NUMBER})
  set(WIDTH ${M_WIDTH})
  set(ROWS ${M_ROWS})
  set(COLOURS ${M_COLOURS})
  set(BACKGROUND ${M_BACKGROUND})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  set(FORM STILLS_${M_FORM})
  set(REGION_ROWS ${M_REGION_ROWS})
  if(NOT REGION_ROWS)
    set(REGION_ROWS ${M_ROWS})
  endif()
  _stills_size(QUAD_W QUAD_H "${M_QUAD}" 640x512)
  _stills_size(FULL_QUAD_W FULL_QUAD_H "${M_FULL_QUAD}" 750x600)
  _stills_size(FULL_W FULL_H "${M_FULL_SCREEN}" 800x600)
  set(QUAD_DY 0)
  if(M_QUAD_DY)
    set(QUAD_DY ${M_QUAD_DY})
  endif()
  set(TOP_IN_FULL_SCREEN 0)
  if(M_TOP_IN_FULL_SCREEN)
    set(TOP_IN_FULL_SCREEN 1)
  endif()
  scene_title_targets(${name} ${p} FAMILY stills TEMPLATES ${STILLS_TEMPLATES}
    DATA ${pictures} ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
endfunction()
