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
# STARS grid|none|one: the sixteen-star grid (unless given), no stars, or one
# large star. QUITS_AT_ONCE: Enter or Escape end the program after the frame
# and a left press at once, without a zoom-out. WHITE_TEXT: every glyph white.
# TEXT_FADES: the page fades in with the zoom-in and out with the zoom-out.
# PAGE_LINES: 25 lines (the last ended by "@") unless given; any other count
# ends every line by "~" and the page by a line "@". WINDOWED_PAGE_TOP: the
# page's top when windowed (16 unless given). SMALL_LOGO: a 32 x 5 logo at x
# 560 in the fading page's colours (else 150 x 8 at x 338).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TEXTWRITER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(textwriter_title)
  cmake_parse_arguments(T "ON_OFF;QUITS_AT_ONCE;WHITE_TEXT;TEXT_FADES;SMALL_LOGO"
    "NUMBER;OPTIONS;STATE_X;TUNE_SIZE;LOGO_TEXT;MUSIC;STARS;PAGE_LINES;WINDOWED_PAGE_TOP" "PICTURE_TEXT" ${ARGN})
  scene_defaults(T MUSIC sc68 STARS grid PAGE_LINES 25 WINDOWED_PAGE_TOP 16)
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  if(T_PAGE_LINES EQUAL 25)
    remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --width 81 --lines 25 --charset-range 32-126 --controls "~@")
    math(EXPR PAGE_SIZE "25 * 81 + 1")
  else()
    math(EXPR source_lines "${T_PAGE_LINES} + 1")
    remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --lines ${source_lines} --charset-range 32-126 --controls "~@")
    math(EXPR PAGE_SIZE "${T_PAGE_LINES} * 81 + 2")
  endif()
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-249 --blank-missing --layout strip)
  if(T_SMALL_LOGO)
    # The fading page's six logo colours.
    remake_colours(OUTPUT logo.pal ARGS --stops 000055,444466,555577,667799,9999BB,DDEEFF --count 6 --format rgb)
    remake_logo(OUTPUT logo.idx FONT brimel8 USE_PALETTE logo.pal
      ARGS --text ${T_LOGO_TEXT} --cell 8x5 --fixed --fill DDEEFF,444466 --size 32x5 --format indexed)
    set(LOGO "32, 5, 560, TEXTWRITER_STAR_LOGO_PALETTE, 6")
    set(LOGO_BYTES 160)
  else()
    # The logo's colours are entries 1 to 7 of the family's palette.
    remake_colours(OUTPUT logo.pal
      ARGS --stops 000055,FFEEBB,FFCC99,DDAA77,BB8855,996633,774411,552200 --count 8 --format rgb)
    remake_logo(OUTPUT logo.idx FONT brimel8 USE_PALETTE logo.pal
      ARGS --text ${T_LOGO_TEXT} --fill FFEEBB,552200 --size 150x8 --format indexed)
    set(LOGO "150, 8, 338, TEXTWRITER_PALETTE, 13")
    set(LOGO_BYTES 1200)
  endif()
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
  string(TOUPPER ${T_STARS} stars)
  string(REPLACE "GRID" "STAR_GRID" stars ${stars})
  string(REPLACE "NONE" "NO_STARS" stars ${stars})
  string(REPLACE "ONE" "ONE_STAR" stars ${stars})
  set(STARS TEXTWRITER_${stars})
  foreach(flag QUITS_AT_ONCE WHITE_TEXT TEXT_FADES)
    set(${flag} 0)
    if(T_${flag})
      set(${flag} 1)
    endif()
  endforeach()
  set(PAGE_LINES ${T_PAGE_LINES})
  set(WINDOWED_PAGE_TOP ${T_WINDOWED_PAGE_TOP})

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
  configure_file(${TEXTWRITER_TEMPLATES}/textwriter_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TEXTWRITER_TEMPLATES}/textwriter_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_textwriter)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${tune}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_textwriter)
endfunction()
