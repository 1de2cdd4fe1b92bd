# The build of one option-menu title: its checked pages in the menu charset,
# the 8 x 7 font of 51 glyphs, the logo with its four greys (when it has one),
# its XM module (written from data/titles/remake-NNN/module.txt, the size the
# title plays checked), the start-up dialog's picture and jingle, a data
# library (so the scene tests can load every title's data) and the program.
#
#   optmenu_title(NUMBER nnn PAGES n MAX m,m,... DEFAULTS d,d,... LAST_ROW r
#                 GLYPHS BLUE|RED STARS FALLING|DRIFTING STAR_COUNT n
#                 MODULE_SIZE bytes [LOGO_TEXT "..." LOGO_STYLE style] [DELETE_ROW r]
#                 PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt (the pages, '~' ending each line
# and '@' each page) and module.txt.
set(OPTMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(optmenu_title)
  cmake_parse_arguments(M "" "NUMBER;PAGES;MAX;DEFAULTS;LAST_ROW;GLYPHS;STARS;STAR_COUNT;MODULE_SIZE;LOGO_TEXT;LOGO_STYLE;DELETE_ROW"
    "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${OPTMENU_TEMPLATES}/optmenu_charset.txt)

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-file ${charset} --controls "~@" --end none)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-file ${charset} --blank-missing --pad 0,0,0,1 --layout strip)
  set(logo_files)
  set(LOGO nullptr)
  set(LOGO_PALETTE nullptr)
  set(LOGO_COLOURS 0)
  set(UPLOAD_ROWS 264)
  if(M_LOGO_TEXT)
    remake_colours(OUTPUT logo_greys.pal ARGS --stops 000000,404040,808080,B0B0B0,F0F0F0 --count 5 --format rgb)
    remake_logo(OUTPUT logo.idx FONT brimel16 USE_PALETTE logo_greys.pal
      ARGS --text ${M_LOGO_TEXT} --style ${M_LOGO_STYLE} --bevel --outline 000000 --size 106x29 --format indexed)
    set(logo_files ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo_greys.pal)
    set(LOGO ${p}_logo)
    set(LOGO_PALETTE ${p}_logo_palette)
    set(LOGO_COLOURS "(int)(R${M_NUMBER}_LOGO_PALETTE_SIZE / 3)")
    set(UPLOAD_ROWS 285)
  endif()
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(picture)
  foreach(line ${M_PICTURE_TEXT})
    list(APPEND picture --text ${line})
  endforeach()
  remake_logo(OUTPUT picture.bmp FONT brimel16
    ARGS ${picture} --style chrome --bevel --outline 000040 --copper 000010,3050A0,000010 --copper-bars 6
         --copper-height 8 --background 000000 --size 75x110 --format bmp)
  remake_jingle(${p}_jingle SEED ${name}-dialog TITLE "${name}" SIZE 601)

  set(N ${M_NUMBER})
  set(PAGES ${M_PAGES})
  string(REPLACE "," ", " MAX "${M_MAX}")
  string(REPLACE "," ", " DEFAULTS "${M_DEFAULTS}")
  string(REGEX MATCHALL "," commas "${M_MAX}")
  list(LENGTH commas OPTION_COUNT)
  math(EXPR OPTION_COUNT "${OPTION_COUNT} + 1")
  set(LAST_ROW ${M_LAST_ROW})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  if(M_GLYPHS STREQUAL "RED")
    set(GLYPHS "GLYPHS_RED, {51, 136}")
  else()
    set(GLYPHS "GLYPHS_BLUE, {34, 170}")
  endif()
  set(STARS STARS_${M_STARS})
  set(STAR_COUNT ${M_STAR_COUNT})
  math(EXPR STAR_SEED "${M_NUMBER}")
  set(DELETE_ROW -1)
  if(DEFINED M_DELETE_ROW)
    set(DELETE_ROW ${M_DELETE_ROW})
  endif()
  configure_file(${OPTMENU_TEMPLATES}/optmenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${OPTMENU_TEMPLATES}/optmenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data STATIC ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_optmenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${logo_files} ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_optmenu)
endfunction()
