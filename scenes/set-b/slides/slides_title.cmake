# The build of one title slide: its 320 x 75 picture with its palette, the
# checked title text (18 lines, each ended by "~") in the 8 x 8 title font,
# the 16 x 16 flyer strip and the checked flyer text (one line of its length),
# the path (data/titles/remake-NNN/path.txt), the 40 line colours, its music
# (an XM module written from module.txt, or an SC68 tune of the tune kit), the
# start-up dialog's picture and jingle, a data library and the program.
#
#   slides_title(NUMBER 110 MUSIC XM|SC68 TUNE_SIZE bytes FLYER_LENGTH n
#                LINE_COLOURS "0x0RGB,..." LOGO_TEXT "..." LOGO_STYLE ... PICTURE_TEXT "..." "..."
#                [FORM SCROLLER BAR_COLOURS "0x0RGB,..." SCROLL_LENGTH n] [PATH_OF remake-MMM])
# FORM SCROLLER: the reworked slide with the bottom scroller: 59 bar colours,
# a scroll text (scroll.txt, one line of its length in the title charset) and
# the flyers' 16 x 16 glyphs stacked upright in a 16 x 544 strip of their own
# 34-character charset.
# Sources in data/titles/remake-NNN/: title.txt, flyer.txt, path.txt and (XM) module.txt;
# a title whose flyers ride another's path reads path.txt from that title's
# folder (PATH_OF).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SLIDES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(slides_title)
  cmake_parse_arguments(V "" "NUMBER;MUSIC;TUNE_SIZE;FLYER_LENGTH;LINE_COLOURS;LOGO_TEXT;LOGO_STYLE;FORM;BAR_COLOURS;SCROLL_LENGTH;PATH_OF"
    "PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  # The title charset holds a ';', which a CMake list would split: it is kept in a file.
  set(title_charset ${SLIDES_TEMPLATES}/title_charset.txt)
  set(flyer_charset "abcdefghijklmnopqrstuvwxyz1234567890,.:()'`!$%&*= /?- ")

  remake_text(OUTPUT title.txt SOURCE ${src}/title.txt ARGS --charset-file ${title_charset} --controls "~")
  set(FORM SLIDES_FORM_SLIDE)
  set(BAR_COLOURS 0)
  set(SCROLL_LENGTH 0)
  set(STRIP_SIZE "SLIDES_STRIP_W * SLIDES_STRIP_H")
  set(scroll_data)
  set(SCROLLER_DATA "")
  set(BAR_TABLE nullptr)
  set(SCROLL_TEXT nullptr)
  if(V_FORM STREQUAL "SCROLLER")
    set(flyer_charset "? abcdefghijklmnopqrstuvwxyz*,-./:")
    set(FORM SLIDES_FORM_SCROLLER)
    set(BAR_COLOURS ${V_BAR_COLOURS})
    set(SCROLL_LENGTH ${V_SCROLL_LENGTH})
    set(STRIP_SIZE "SLIDES_VSTRIP_W * SLIDES_VSTRIP_H")
    set(SCROLLER_DATA "const unsigned short BAR_COLOURS[SLIDES_BAR_COLOURS] = {${V_BAR_COLOURS}};\nstatic_assert(R${V_NUMBER}_SCROLL_SIZE == ${V_SCROLL_LENGTH}, \"the scroll text's length\");")
    set(BAR_TABLE BAR_COLOURS)
    set(SCROLL_TEXT "(const char*)r${V_NUMBER}_scroll")
    remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
      ARGS --width ${V_SCROLL_LENGTH} --lines 1 --charset-file ${title_charset} --end none)
    set(scroll_data ${p}_scroll ${gen}/scroll.txt)
  endif()
  remake_text(OUTPUT flyer.txt SOURCE ${src}/flyer.txt
    ARGS --width ${V_FLYER_LENGTH} --lines 1 --charset "${flyer_charset}" --end none)
  remake_font(OUTPUT title_font.bin FONT brimel8 ARGS --charset-file ${title_charset} --layout strip)
  if(V_FORM STREQUAL "SCROLLER")
    remake_font(OUTPUT strip.bin FONT brimel8 ARGS --charset "${flyer_charset}" --cell 14x14 --pad 0,0,2,2 --layout glyphs)
  else()
    remake_font(OUTPUT strip.bin FONT brimel8
      ARGS --charset "${flyer_charset}      " --cell 14x14 --pad 0,0,2,2 --layout strip)
  endif()
  remake_logo(OUTPUT picture.idx FONT brimel16 PALETTE picture.pal
    ARGS --text ${V_LOGO_TEXT} --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 320x75
         --copper 000022,224466,000022 --copper-bars 5 --copper-height 6 --format indexed --max-colours 64)
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_LOGO_STYLE} COPPER 000033,224466,000033 TEXT ${V_PICTURE_TEXT})
  if(V_MUSIC STREQUAL "XM")
    scene_title_module(TITLE ${name})
    set(tune ${gen}/module.xm)
    set(MUSIC SLIDES_XM)
  else()
    remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${V_TUNE_SIZE})
    set(tune ${${p}_tune_SC68})
    set(MUSIC SLIDES_SC68)
  endif()

  set(path_src ${src}/path.txt)
  if(V_PATH_OF)
    set(path_src ${CMAKE_SOURCE_DIR}/data/titles/${V_PATH_OF}/path.txt)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path_src})
  remake_note_title_data(table path.txt ${path_src})
  file(READ ${path_src} PATH)
  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  set(FLYER_LENGTH ${V_FLYER_LENGTH})
  set(LINE_COLOURS ${V_LINE_COLOURS})
  configure_file(${SLIDES_TEMPLATES}/slides_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SLIDES_TEMPLATES}/slides_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_slides)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal ${p}_title_font ${gen}/title_font.bin
         ${p}_title_text ${gen}/title.txt ${p}_strip ${gen}/strip.bin ${p}_flyer ${gen}/flyer.txt
         ${p}_tune ${tune} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp ${scroll_data}
    RESOURCE BITMAP 0x68 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_slides)
endfunction()
