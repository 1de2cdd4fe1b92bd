# The build of one bubble trainer title: its checked pages in the menu charset,
# the 8 x 7 font of 51 glyphs, the 288 x 25 bubble sheet with its palette, the
# copper list (a number table), the start-up dialog's picture and jingle, a
# data library and the program. The scene is silent.
#
#   bubblemenu_title(NUMBER nnn PAGES n MAX m,... DEFAULTS d,... MINIMUMS n,... ON o,... LAST_ROW r
#                    ROW_ORIGIN 60|70 [COUNTER] [SLIDE_FROM y] [Q_LEAVES] PICTURE_TEXT line...)
# COUNTER: counters written "%03d" (else "%02d "). SLIDE_FROM: the picture
# slides in from that offset and out before leaving. Sources in
# data/titles/remake-nnn/: pages.txt ('~' ending a line, '@' a page) and
# copper.txt (13 lines "line r g b").
set(BUBBLEMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(bubblemenu_title)
  cmake_parse_arguments(M "COUNTER;Q_LEAVES" "NUMBER;PAGES;MAX;DEFAULTS;MINIMUMS;ON;LAST_ROW;ROW_ORIGIN;SLIDE_FROM" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${BUBBLEMENU_TEMPLATES}/bubblemenu_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-file ${charset} --controls "~@" --end none)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-file ${charset} --blank-missing --pad 0,0,0,1 --layout strip)
  remake_picture(OUTPUT sheet.idx PALETTE sheet.pal ARGS --kind bubbles --size 288x25 --frame 32x25 --format indexed --max-colours 15)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000010,103080,000010 OUTPUT picture.bmp BARS 6
    BAR_HEIGHT 9 BACKGROUND 000000 TEXT ${M_PICTURE_TEXT})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/copper.txt)
  file(STRINGS ${src}/copper.txt rows)
  set(COPPER)
  foreach(row ${rows})
    string(REGEX REPLACE "[ \t]+" ", " row "${row}")
    string(APPEND COPPER "{${row}}, ")
  endforeach()
  set(N ${M_NUMBER})
  set(PAGES ${M_PAGES})
  foreach(v MAX DEFAULTS MINIMUMS ON)
    string(REPLACE "," ", " ${v} "${M_${v}}")
  endforeach()
  string(REGEX MATCHALL "," commas "${M_MAX}")
  list(LENGTH commas OPTION_COUNT)
  math(EXPR OPTION_COUNT "${OPTION_COUNT} + 1")
  set(LAST_ROW ${M_LAST_ROW})
  set(ROW_ORIGIN ${M_ROW_ORIGIN})
  set(FORM BUBBLE_FORM)
  if(M_COUNTER)
    set(FORM BUBBLE_COUNTER_FORM)
  endif()
  set(SLIDES 0)
  set(SLIDE_FROM 74)
  if(M_SLIDE_FROM)
    set(SLIDES 1)
    set(SLIDE_FROM ${M_SLIDE_FROM})
  endif()
  set(Q_LEAVES 0)
  if(M_Q_LEAVES)
    set(Q_LEAVES 1)
  endif()
  configure_file(${BUBBLEMENU_TEMPLATES}/bubblemenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BUBBLEMENU_TEMPLATES}/bubblemenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_bubblemenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_sheet ${gen}/sheet.idx ${p}_sheet_palette ${gen}/sheet.pal
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_bubblemenu)
endfunction()
