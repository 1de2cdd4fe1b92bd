# The build of one trainer-menu title: its ten checked menu lines, its scroll
# text, the 8 x 8 menu font with its shadow, the 320 x 60 logo with its
# palette, the start-up dialog's picture and jingle, its music (an SC68 tune of
# the tune kit, or that tune rendered and encoded as the MP3 beside the
# program), a data library (so the scene tests can load every member's data)
# and the program.
#
#   vumenu_title(NUMBER 083 [SEVEN_STATES] [SHAPE] [ALWAYS_SPEED] [NO_LOGO]
#                MUSIC SC68|MP3|NONE [TUNE_SIZE bytes] [TUNE_SEED seed] SCROLL_LENGTH n
#                TEXT r,g,b SHADOW r,g,b LOGO_TEXT "..." LOGO_STYLE chrome|gold|...
#                PICTURE_TEXT "..." "..." [FONT_STYLE ...]
#                OPTIONS column:start:modulus ...)
# An option with modulus 0 is an on/off option ("YEP"/"NAP"). TUNE_SEED (the
# title's name when not given) picks the tune the kit composes.
# Sources in data/titles/remake-NNN/: lines.txt (10 lines of 40 characters)
# and scroll.txt (one line of SCROLL_LENGTH characters).
find_program(LAME_PROGRAM lame REQUIRED)
set(VUMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(vumenu_title)
  cmake_parse_arguments(V "SEVEN_STATES;SHAPE;ALWAYS_SPEED;NO_LOGO"
    "NUMBER;MUSIC;TUNE_SIZE;TUNE_SEED;SCROLL_LENGTH;TEXT;SHADOW;LOGO_TEXT;LOGO_STYLE" "OPTIONS;PICTURE_TEXT;FONT_STYLE"
    ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt ARGS --width 40 --lines 10 --charset-range 32-91)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width ${V_SCROLL_LENGTH} --lines 1 --charset-range 32-90)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 ${V_FONT_STYLE} --shadow 1,1,2 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --cell 16x18 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 320x60
         --format indexed --max-colours 32)
  remake_logo(OUTPUT picture.bmp FONT brimel16
    TEXT ${V_PICTURE_TEXT} ARGS --style ${V_LOGO_STYLE} --bevel --outline 000040 --copper 000000,404040,000000
         --copper-bars 8 --copper-height 6 --background 000000 --size 75x110 --format bmp)
  remake_jingle(${p}_jingle SEED ${name}-dialog TITLE "${name}" SIZE 601)
  set(tune_data)
  if(NOT V_TUNE_SEED)
    set(V_TUNE_SEED ${name})
  endif()
  if(V_MUSIC STREQUAL "SC68" OR V_MUSIC STREQUAL "MP3")
    remake_tune(${p}_tune CHIP ym SEED ${V_TUNE_SEED} TITLE "${name}" SIZE ${V_TUNE_SIZE})
    set(tune_data ${p}_tune ${${p}_tune_SC68})
  endif()
  if(V_MUSIC STREQUAL "MP3")
    # The stream: the tune rendered for a minute and encoded; it loops.
    set(wav ${gen}/${name}.wav)
    set(mp3 ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.mp3)
    add_custom_command(OUTPUT ${mp3}
      COMMAND render-sc68 ${${p}_tune_SC68} ${wav} --seconds 60 > /dev/null
      COMMAND ${LAME_PROGRAM} --quiet -b 128 ${wav} ${mp3}
      DEPENDS render-sc68 ${${p}_tune_SC68} COMMENT "Encoding the stream of ${name}")
    add_custom_target(${name}-mp3 DEPENDS ${mp3})
    install(FILES ${mp3} DESTINATION bin)
  endif()

  set(N ${V_NUMBER})
  set(SEVEN 0)
  set(SHAPE 0)
  set(ALWAYS 0)
  set(LOGO "r${V_NUMBER}_logo")
  if(V_SEVEN_STATES)
    set(SEVEN 1)
  endif()
  if(V_SHAPE)
    set(SHAPE 1)
  endif()
  if(V_ALWAYS_SPEED)
    set(ALWAYS 1)
  endif()
  if(V_NO_LOGO)
    set(LOGO nullptr)
  endif()
  set(MUSIC VUMENU_SILENT)
  set(TUNE nullptr)
  set(TUNE_SIZE 0)
  if(V_MUSIC STREQUAL "SC68")
    set(MUSIC VUMENU_SC68)
    set(TUNE r${V_NUMBER}_tune)
    set(TUNE_SIZE ${V_TUNE_SIZE})
  elseif(V_MUSIC STREQUAL "MP3")
    set(MUSIC VUMENU_MP3)
  endif()
  list(LENGTH V_OPTIONS OPTION_COUNT)
  set(OPTIONS "")
  foreach(o ${V_OPTIONS})
    string(REPLACE ":" "u, " row ${o})
    string(APPEND OPTIONS "{${row}u}, ")
  endforeach()
  set(SCROLL_LENGTH ${V_SCROLL_LENGTH})
  set(TEXT_RGB ${V_TEXT})
  set(SHADOW_RGB ${V_SHADOW})
  configure_file(${VUMENU_TEMPLATES}/vumenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${VUMENU_TEMPLATES}/vumenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_vumenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_lines ${gen}/lines.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${tune_data}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_vumenu)
  if(V_MUSIC STREQUAL "MP3")
    add_dependencies(${name} ${name}-mp3)
    install(TARGETS ${name} RUNTIME DESTINATION bin)
  endif()
endfunction()
