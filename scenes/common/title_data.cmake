# Helpers the title templates share.
#
#   scene_title_tune(NAME p_tune TITLE remake-NNN SIZE bytes [SHORT])
# The title's tune composed from its own name; SHORT: the tune is too small for
# the full YM routine and is made with the short looping one.
#
#   scene_dialog_picture(NAME p TITLE remake-NNN STYLE ice|fire|... COPPER c,c,c TEXT "..." "..." [WATER])
# The picture start-up dialog's 75 x 110 bitmap (80 x 110 for the water
# dialog; dialog.bmp, lettered with the lines) and its 601-byte jingle
# composed from the title's name; sets NAME_jingle_SC68 in the caller's scope.
#
#   scene_colour_bytes(OUT "RRGGBB,RRGGBB,...")
# The colours as C initialisers of 3 bytes each ("0xRR, 0xGG, 0xBB, ...").
#
#   scene_title_module(TITLE remake-NNN)
# The XM module written from data/titles/remake-NNN/module.txt (the title's
# own, or the one it shares), module.xm in the current build folder.
#
#   scene_title_targets(remake-NNN rNNN FAMILY family TEMPLATES dir DATA ... [RESOURCE ...])
# The title's data library remake-NNN-data, from the family's template
# family_data.cpp.in configured with the caller's values and the DATA and
# RESOURCE items embedded (remake_embed, header rNNN_data), linked with
# scene_family; and its program remake-NNN from family_main.cpp.in.
function(scene_title_tune name)
  cmake_parse_arguments(T "SHORT" "TITLE;SIZE" "" ${ARGN})
  if(T_SHORT)
    remake_jingle(${name} SEED ${T_TITLE} TITLE "${T_TITLE}" CHIP ym VARIATIONS 4 SIZE ${T_SIZE})
  else()
    remake_tune(${name} CHIP ym SEED ${T_TITLE} TITLE "${T_TITLE}" SIZE ${T_SIZE})
  endif()
  set(${name}_SC68 ${${name}_SC68} PARENT_SCOPE)
endfunction()

function(scene_colour_bytes out colours)
  string(REPLACE "," ";" list "${colours}")
  set(table "")
  foreach(c ${list})
    string(SUBSTRING ${c} 0 2 r)
    string(SUBSTRING ${c} 2 2 g)
    string(SUBSTRING ${c} 4 2 b)
    string(APPEND table "0x${r}, 0x${g}, 0x${b}, ")
  endforeach()
  set(${out} "${table}" PARENT_SCOPE)
endfunction()

# scene_defaults(PREFIX KEY VALUE ...): PREFIX_KEY = VALUE in the caller's
# scope for each key the caller's arguments did not give.
function(scene_defaults prefix)
  set(args ${ARGN})
  list(LENGTH args n)
  math(EXPR last "${n} - 2")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET args ${i} key)
    list(GET args ${j} value)
    if(NOT DEFINED ${prefix}_${key})
      set(${prefix}_${key} ${value} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# scene_font_default(PREFIX FONT ARGS...): PREFIX_FONT = FONT and
# PREFIX_FONT_ARGS = ARGS in the caller's scope when the caller gave no font.
function(scene_font_default prefix font)
  if(NOT ${prefix}_FONT)
    set(${prefix}_FONT ${font} PARENT_SCOPE)
    set(${prefix}_FONT_ARGS ${ARGN} PARENT_SCOPE)
  endif()
endfunction()

function(scene_dialog_picture name)
  cmake_parse_arguments(D "WATER;NO_BACKGROUND" "TITLE;STYLE;COPPER;OUTPUT;OUTLINE;BARS;BAR_HEIGHT;BACKGROUND" "TEXT" ${ARGN})
  set(lines)
  foreach(line ${D_TEXT})
    list(APPEND lines --text ${line})
  endforeach()
  set(size 75x110)
  if(D_WATER)
    set(size 80x110)
  endif()
  scene_defaults(D OUTPUT dialog.bmp OUTLINE 000040 BARS 8 BAR_HEIGHT 6 BACKGROUND 000011)
  set(background --background ${D_BACKGROUND})
  if(D_NO_BACKGROUND)
    set(background)
  endif()
  remake_logo(OUTPUT ${D_OUTPUT} FONT brimel16
    ARGS ${lines} --style ${D_STYLE} --bevel --outline ${D_OUTLINE} --copper ${D_COPPER} --copper-bars ${D_BARS}
         --copper-height ${D_BAR_HEIGHT} ${background} --size ${size} --format bmp)
  remake_jingle(${name}_jingle SEED ${D_TITLE}-dialog TITLE "${D_TITLE}" SIZE 601)
  set(${name}_jingle_SC68 ${${name}_jingle_SC68} PARENT_SCOPE)
endfunction()

function(scene_title_module)
  cmake_parse_arguments(M "" "TITLE" "" ${ARGN})
  remake_module(OUTPUT module.xm SOURCE ${CMAKE_SOURCE_DIR}/data/titles/${M_TITLE}/module.txt)
endfunction()

function(scene_title_targets name p)
  cmake_parse_arguments(_STT "" "FAMILY;TEMPLATES" "" ${ARGN})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  configure_file(${_STT_TEMPLATES}/${_STT_FAMILY}_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${_STT_TEMPLATES}/${_STT_FAMILY}_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_${_STT_FAMILY})
  remake_embed(${name}-data HEADER ${p}_data ${_STT_UNPARSED_ARGUMENTS})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_${_STT_FAMILY})
endfunction()
