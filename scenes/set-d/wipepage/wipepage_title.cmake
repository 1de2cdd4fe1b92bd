# The build of one wiped-page title: its checked pages, font and paletted
# pictures, a data library (so the scene tests can load every title's data)
# and the program. The members are silent.
#
#   wipepage_title(NUMBER nnn LINES n PAGES n BASE_ROW row,full INPUT BUTTONS|LEFT|LEFT_F1_F2|TWO_PAGES
#                  [ONE_PICTURE [FULL_PICTURE rows,start]] [BLUE_CLEAR] LOGO_TEXT "..." LOGO_STYLE style
#                  [FONT font] [FONT_ARGS ...])
# FONT and FONT_ARGS draw the 8 x 8 font (default brimel8 as it is).
# Sources in data/titles/remake-nnn/: text.txt (PAGES pages of LINES lines of
# 40 characters). ONE_PICTURE: one 112-row picture holds the logo and, below
# its 90 rows, the strip; else a 90-row logo and a 22-row strip picture.
set(WIPEPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(wipepage_title)
  cmake_parse_arguments(S "ONE_PICTURE;BLUE_CLEAR" "NUMBER;LINES;PAGES;BASE_ROW;INPUT;FULL_PICTURE;LOGO_TEXT;LOGO_STYLE;FONT"
    "FONT_ARGS" ${ARGN})
  scene_defaults(S FONT brimel8)
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt
    ARGS --width 40 --lines ${S_LINES} --charset-range 32-126 --end none)
  remake_font(OUTPUT font.bin FONT ${S_FONT} ARGS --charset-range 32-126 ${S_FONT_ARGS} --layout glyphs)
  # One picture: the logo over its top 90 rows and the copper bar of the strip
  # on rows 90 to 111 (the bar sits in the middle of a 202-row canvas, whose
  # rows from 112 on are not read); the two-picture members take rows 90 to
  # 111 as their strip picture, so both share one palette.
  set(copper --copper 203060,60A0E0,E0F0FF,60A0E0,203060 --copper-bars 1 --copper-height 22)
  remake_logo(OUTPUT picture.idx FONT brimel16 PALETTE picture.pal
    ARGS --text ${S_LOGO_TEXT} --scale 1x2 --at 40,20 --style ${S_LOGO_STYLE} --bevel --outline 000000
         ${copper} --size 320x202 --format indexed --max-colours 64)
  set(PICTURE_DATA_ROWS 112)
  set(STRIP "${p}_picture + 90 * 320")
  if(S_ONE_PICTURE)
    set(STRIP nullptr)
  endif()
  set(FULL_PICTURE "90, 0")
  if(S_FULL_PICTURE)
    string(REPLACE "," ", " FULL_PICTURE "${S_FULL_PICTURE}")
  endif()
  set(N ${S_NUMBER})
  set(LINES ${S_LINES})
  set(PAGES ${S_PAGES})
  string(REPLACE "," ", " BASE_ROW "${S_BASE_ROW}")
  set(INPUT ${S_INPUT})
  set(BLUE_CLEAR 0)
  if(S_BLUE_CLEAR)
    set(BLUE_CLEAR 1)
  endif()
  configure_file(${WIPEPAGE_TEMPLATES}/wipepage_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${WIPEPAGE_TEMPLATES}/wipepage_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_wipepage)
  remake_embed(${name}-data HEADER ${p}_data DATA ${p}_text ${gen}/text.txt ${p}_font ${gen}/font.bin
    ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_wipepage)
endfunction()
