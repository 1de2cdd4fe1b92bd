# Helpers the title templates share.
#
#   scene_title_tune(NAME p_tune TITLE remake-NNN SIZE bytes [SHORT])
# The title's tune composed from its own name; SHORT: the tune is too small for
# the full YM routine and is made with the short looping one.
#
#   scene_colour_bytes(OUT "RRGGBB,RRGGBB,...")
# The colours as C initialisers of 3 bytes each ("0xRR, 0xGG, 0xBB, ...").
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
