# The build of one motion-vector title: its three checked copper texts, the
# 29-line option panel, the information page, the 16 x 16 letter and copper
# glyphs, the 8 x 6 panel and page glyphs, the 320 x 5 credit band, its SC68
# tune of the tune kit, a data library (so the scene tests can load every
# member's data) and the program.
#
#   motionvec_title(NUMBER 087 TUNE_SIZE bytes [TUNE_SEED seed] COPPER_LENGTHS a b c
#                   PANEL_GLYPHS MENU|PAGE FIRST_OPTION_LINE n [REPRINT_ALL] [FAST_MOTION]
#                   MENU_TOP windowed full PAGE_LINES n WORD "six letters"
#                   BAND_TEXT "..." OPTIONS value:minimum:maximum|blank ...)
# An option with maximum 0 is an on/off option, a blank one a line of text
# between options that reacts to nothing; the leave line follows them.
# FAST_MOTION: the drop-in, the stars and the credit band follow frame_speed
# whatever fast_frame says, the object and the letters move 1.5 times as fast,
# the star levels rise twice as fast and the page fades at 2.5 a step.
# TUNE_SEED (the title's name when not given) picks the tune the kit composes.
# Sources in data/titles/remake-NNN/: copper1.txt to copper3.txt (one line
# each), panel.txt (29 lines of 40 characters) and page.txt (PAGE_LINES lines
# of 52 characters).
set(MOTIONVEC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(MOTIONVEC_COPPER_CHARSET "abcdefghijklmnopqrstuvwxyz0123456789:?!@(),-. ")
set(MOTIONVEC_MENU_CHARSET "abcdefghijklmnopqrstuvwxyz0123456789.:! ")
set(MOTIONVEC_PAGE_CHARSET "abcdefghijklmnopqrstuvwxyz0123456789.,!()/: ?-+=@")
function(motionvec_title)
  cmake_parse_arguments(V "REPRINT_ALL;FAST_MOTION"
    "NUMBER;TUNE_SIZE;TUNE_SEED;PANEL_GLYPHS;FIRST_OPTION_LINE;PAGE_LINES;WORD;BAND_TEXT"
    "COPPER_LENGTHS;MENU_TOP;OPTIONS" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  set(embedded)
  foreach(i 1 2 3)
    math(EXPR at "${i} - 1")
    list(GET V_COPPER_LENGTHS ${at} length)
    remake_text(OUTPUT copper${i}.txt SOURCE ${src}/copper${i}.txt
      ARGS --width ${length} --lines 1 --charset ${MOTIONVEC_COPPER_CHARSET})
    list(APPEND embedded ${p}_copper${i} ${gen}/copper${i}.txt)
  endforeach()
  if(V_PANEL_GLYPHS STREQUAL "MENU")
    set(panel_charset ${MOTIONVEC_MENU_CHARSET})
  else()
    set(panel_charset ${MOTIONVEC_PAGE_CHARSET})
  endif()
  remake_text(OUTPUT panel.txt SOURCE ${src}/panel.txt ARGS --width 40 --lines 29 --charset ${panel_charset})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt
    ARGS --width 52 --lines ${V_PAGE_LINES} --charset ${MOTIONVEC_PAGE_CHARSET})
  remake_font(OUTPUT menu_glyphs.bin FONT brimel6 ARGS --charset ${MOTIONVEC_MENU_CHARSET} --layout strip)
  remake_font(OUTPUT page_glyphs.bin FONT brimel6 ARGS --charset ${MOTIONVEC_PAGE_CHARSET} --layout strip)
  # The capitals stand for the letters of the lower-case charset.
  string(TOUPPER ${MOTIONVEC_COPPER_CHARSET} capitals)
  remake_font(OUTPUT letter_glyphs.bin FONT brimel16 ARGS --charset ${capitals} --blank-missing --layout strip)
  remake_logo(OUTPUT band.idx FONT brimel6 PALETTE band.pal ARGS --text ${V_BAND_TEXT} --size 320x5 --format indexed)
  if(NOT V_TUNE_SEED)
    set(V_TUNE_SEED ${name})
  endif()
  remake_tune(${p}_tune CHIP ym SEED ${V_TUNE_SEED} TITLE "${name}" SIZE ${V_TUNE_SIZE})

  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  list(GET V_COPPER_LENGTHS 0 L1)
  list(GET V_COPPER_LENGTHS 1 L2)
  list(GET V_COPPER_LENGTHS 2 L3)
  list(GET V_MENU_TOP 0 MENU_TOP)
  list(GET V_MENU_TOP 1 MENU_TOP_FULL)
  set(FIRST_LINE ${V_FIRST_OPTION_LINE})
  set(PAGE_LINES ${V_PAGE_LINES})
  set(WORD ${V_WORD})
  set(REPRINT 0)
  if(V_REPRINT_ALL)
    set(REPRINT 1)
  endif()
  set(PACING "0, 1.0f, 1.0f, 2.0f")
  if(V_FAST_MOTION)
    set(PACING "1, 1.5f, 2.0f, 2.5f")
  endif()
  if(V_PANEL_GLYPHS STREQUAL "MENU")
    set(PANEL_SHEET r${V_NUMBER}_menu_glyphs)
    set(PANEL_PITCH 320)
    set(PANEL_CHARSET MV_MENU_CHARSET)
    set(PANEL_ABSENT 39)
  else()
    set(PANEL_SHEET r${V_NUMBER}_page_glyphs)
    set(PANEL_PITCH 392)
    set(PANEL_CHARSET MV_PAGE_CHARSET)
    set(PANEL_ABSENT 48)
  endif()
  list(LENGTH V_OPTIONS OPTION_COUNT)
  set(OPTIONS "")
  foreach(o ${V_OPTIONS})
    if(o STREQUAL "blank")
      string(APPEND OPTIONS "{0u, 0u, 0u, 1u}, ")
    else()
      string(REPLACE ":" "u, " row ${o})
      string(APPEND OPTIONS "{${row}u, 0u}, ")
    endif()
  endforeach()
  configure_file(${MOTIONVEC_TEMPLATES}/motionvec_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${MOTIONVEC_TEMPLATES}/motionvec_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_motionvec)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${embedded} ${p}_panel ${gen}/panel.txt ${p}_page ${gen}/page.txt
         ${p}_menu_glyphs ${gen}/menu_glyphs.bin ${p}_page_glyphs ${gen}/page_glyphs.bin
         ${p}_letter_glyphs ${gen}/letter_glyphs.bin ${p}_band ${gen}/band.idx ${p}_tune ${${p}_tune_SC68})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_motionvec)
endfunction()
