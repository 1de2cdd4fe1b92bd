# The build of one trainer-page title: its checked page (25 lines of 80
# characters, each ended by "~", the last by "@"), the 8 x 8 font of 218 glyphs
# side by side (from the space on; the codes past the printable ones are
# blank), the 150 x 8 logo in the family's palette, its SC68 tune from the
# tune kit, the start-up dialog's picture and jingle, a data library and the
# program.
#
#   textwriter_title(NUMBER 105 OPTIONS 3 STATE_X 496 TUNE_SIZE bytes LOGO_TEXT "..."
#                    PICTURE_TEXT "..." "..." [MUSIC sc68|xm|none] [ON_OFF] [NO_STARS])
# Sources in data/titles/remake-NNN/: page.txt, and module.txt for MUSIC xm
# (an XM module of TUNE_SIZE bytes; sc68, a tune of the tune kit, unless
# given). ON_OFF: the state texts are "On " and "Off" (else "Yep" and "No!").
# NO_STARS: no star grid, and Enter or Escape end the program after the frame
# and a left press at once, without a zoom-out.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TEXTWRITER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(textwriter_title)
  cmake_parse_arguments(T "ON_OFF;NO_STARS" "NUMBER;OPTIONS;STATE_X;TUNE_SIZE;LOGO_TEXT;MUSIC" "PICTURE_TEXT" ${ARGN})
  if(NOT T_MUSIC)
    set(T_MUSIC sc68)
  endif()
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --width 81 --lines 25 --charset-range 32-126 --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-249 --blank-missing --layout strip)
  # The logo's colours are entries 1 to 7 of the family's palette.
  remake_colours(OUTPUT logo.pal
    ARGS --stops 000055,FFEEBB,FFCC99,DDAA77,BB8855,996633,774411,552200 --count 8 --format rgb)
  remake_logo(OUTPUT logo.idx FONT brimel8 USE_PALETTE logo.pal
    ARGS --text ${T_LOGO_TEXT} --fill FFEEBB,552200 --size 150x8 --format indexed)
  scene_dialog_picture(${p} TITLE ${name} STYLE gold COPPER 000055,5555aa,000055 TEXT ${T_PICTURE_TEXT})
  set(tune)
  if(T_MUSIC STREQUAL "sc68")
    remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${T_TUNE_SIZE})
    set(tune ${p}_tune ${${p}_tune_SC68})
    set(MUSIC TEXTWRITER_SC68_TUNE)
  elseif(T_MUSIC STREQUAL "xm")
    scene_title_module(TITLE ${name})
    set(tune ${p}_tune ${gen}/module.xm)
    set(MUSIC TEXTWRITER_XM_MODULE)
  else()
    set(MUSIC TEXTWRITER_NO_MUSIC)
  endif()
  if(T_ON_OFF)
    set(STATE_ON "On ")
    set(STATE_OFF "Off")
  else()
    set(STATE_ON "Yep")
    set(STATE_OFF "No!")
  endif()
  if(T_NO_STARS)
    set(STAR_GRID 0)
  else()
    set(STAR_GRID 1)
  endif()

  set(N ${T_NUMBER})
  set(OPTIONS ${T_OPTIONS})
  set(STATE_X ${T_STATE_X})
  set(TUNE_SIZE 0)
  set(TUNE nullptr)
  set(TUNE_CHECK "")
  if(tune)
    set(TUNE_SIZE ${T_TUNE_SIZE})
    set(TUNE ${p}_tune)
    set(TUNE_CHECK "static_assert(R${N}_TUNE_SIZE == ${TUNE_SIZE}, \"remake-${N} plays a tune of ${TUNE_SIZE} bytes\");")
  endif()
  math(EXPR QUITS_AT_ONCE "1 - ${STAR_GRID}")
  configure_file(${TEXTWRITER_TEMPLATES}/textwriter_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TEXTWRITER_TEMPLATES}/textwriter_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data STATIC ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_textwriter)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${tune}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_textwriter)
endfunction()
