# The build of one vector dots title: its checked text and scroll text, the
# 8 x 8 and 16 x 14 fonts, the logo strip, the cube colour ramps (one a grid
# column), its XM module, the dialog's picture and jingle, a data library and
# the program.
#
#   vecdots_title(NUMBER 062 SCROLL_LENGTH 123 LOGO_TEXT L O G O
#                 RAMPS RRGGBB ... (11 colours) DIALOG_TEXT A B C
#                 [MODULE_SIZE bytes] [MUSIC_OF NNN]
#                 [SCREEN_HOLD ticks] [FADE_PLOTS_DOTS] [SPACE RELEASE|PRESS|IGNORED]
#                 [ALWAYS_INSIDE_OUT])
# Sources in data/titles/remake-NNN/: text.txt (lines of at most 36 characters,
# '~' ends a line, '^' makes its dots start from one point, '@' ends the text),
# scroll.txt (one line of SCROLL_LENGTH characters) and music.txt (the module's
# description for xm-writer; MUSIC_OF takes another title's). SCREEN_HOLD holds
# every finished screen of 27 lines so many 0.02 s and then forms the next;
# FADE_PLOTS_DOTS, SPACE and ALWAYS_INSIDE_OUT are the member's differences of
# VecdotsMember.
set(VECDOTS_DIR ${CMAKE_CURRENT_LIST_DIR})
function(vecdots_title)
  cmake_parse_arguments(V "FADE_PLOTS_DOTS;ALWAYS_INSIDE_OUT" "NUMBER;SCROLL_LENGTH;MODULE_SIZE;MUSIC_OF;SCREEN_HOLD;SPACE"
    "LOGO_TEXT;RAMPS;DIALOG_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt ARGS --charset-range 32-90 --controls "~^@")
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${V_SCROLL_LENGTH} --lines 1 --charset-range 32-90)
  remake_font(OUTPUT text_font.bin FONT brimel8 ARGS --charset-range 32-91 --layout strip)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 ARGS --charset-range 32-90 --scale 2 --cell 16x14 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    TEXT ${V_LOGO_TEXT} ARGS --cell 24x20 --style chrome --bevel --outline 000000 --size 32x181
         --format indexed --max-colours 32)
  set(ramps)
  set(ramp_data)
  set(i 0)
  foreach(colour ${V_RAMPS})
    remake_colours(OUTPUT ramp${i}.bin ARGS --stops 000000,${colour},FFFFFF --count 50 --format amiga)
    list(APPEND ramp_data ${p}_ramp${i} ${gen}/ramp${i}.bin)
    math(EXPR i "${i} + 1")
  endforeach()
  if(NOT i EQUAL 11)
    message(FATAL_ERROR "vecdots_title(${V_NUMBER}): RAMPS takes 11 colours, one a grid column")
  endif()
  set(music ${src}/music.txt)
  if(V_MUSIC_OF)
    set(music ${CMAKE_SOURCE_DIR}/data/titles/remake-${V_MUSIC_OF}/music.txt)
  endif()
  remake_module(OUTPUT music.xm SOURCE ${music})
  set(dialog)
  foreach(line ${V_DIALOG_TEXT})
    list(APPEND dialog --text ${line})
  endforeach()
  remake_logo(OUTPUT dialog.bmp FONT brimel16
    ARGS ${dialog} --style chrome --bevel --outline 000040 --copper 102060,4080C0,102060
         --copper-bars 6 --copper-height 18 --size 75x110 --format bmp)
  remake_jingle(${p}_jingle SEED ${name} TITLE "${name}" SIZE 601)

  set(N ${V_NUMBER})
  set(SCROLL_LENGTH ${V_SCROLL_LENGTH})
  set(MODULE_CHECK "")
  if(V_MODULE_SIZE)
    set(MODULE_CHECK "static_assert(R${V_NUMBER}_MODULE_SIZE == ${V_MODULE_SIZE}, \"remake-${V_NUMBER} plays a module of ${V_MODULE_SIZE} bytes\");")
  endif()
  if(NOT V_SCREEN_HOLD)
    set(V_SCREEN_HOLD 0)
  endif()
  if(NOT V_SPACE)
    set(V_SPACE RELEASE)
  endif()
  set(MEMBER "{${V_SCREEN_HOLD}, ")
  if(V_FADE_PLOTS_DOTS)
    string(APPEND MEMBER "1, ")
  else()
    string(APPEND MEMBER "0, ")
  endif()
  string(APPEND MEMBER "vecdots::SPACE_${V_SPACE}, ")
  if(V_ALWAYS_INSIDE_OUT)
    string(APPEND MEMBER "1}")
  else()
    string(APPEND MEMBER "0}")
  endif()
  configure_file(${VECDOTS_DIR}/vecdots_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${VECDOTS_DIR}/vecdots_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_vecdots)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_text ${gen}/text.txt ${p}_scroll ${gen}/scroll.txt
         ${p}_text_font ${gen}/text_font.bin ${p}_scroll_font ${gen}/scroll_font.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_module ${gen}/music.xm ${ramp_data})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_vecdots)
  remake_embed(${name} HEADER ${p}_dialog
    DATA ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)
endfunction()
