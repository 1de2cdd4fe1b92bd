# The build of one wave-page title: its checked pages (a row a source line
# ended by "~", a page ended by a line "^"), the 8 x 7 font of 59 glyphs side
# by side (values 1 the letter, 2 its shadow), the 31 x 16 sprite with its
# palette, the logo tables, its XM module (written from
# data/titles/remake-NNN/module.txt), the start-up dialog's picture and
# jingle, a data library and the program.
#
#   spritevec_title(NUMBER 095 PAGES 7 MODULE_SIZE bytes OBJECT remake-095
#                   SPRITE_TEXT "PHR" [SPRITE_STYLE ...] [FONT_STYLE ...]
#                   [MODULE_OF remake-NNN] [DIALOG_OF remake-NNN]
#                   [WIDE_WAVE] TEXT_COLOURS r,g,b ... PICTURE_TEXT "..." "...")
# WIDE_WAVE: the motion script whose wave grows wider and moves more slowly.
# TEXT_COLOURS: palette entry 15 (unused), then seven colours for each colour set.
# OBJECT: the title whose data folder holds the logo tables (vertices.txt, polygons.txt).
# SPRITE_STYLE: the sprite's lettering style (default gold, outlined in dark brown);
# FONT_STYLE: the font's cell styles after its 8 x 7 cells (default the shadow).
# MODULE_OF, DIALOG_OF: the title whose module, or whose start-up picture and
# jingle, this one plays and shows (default its own).
# Sources in data/titles/remake-NNN/: pages.txt, rowsets.txt (26 a page), module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SPRITEVEC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(spritevec_title)
  cmake_parse_arguments(T "WIDE_WAVE" "NUMBER;PAGES;MODULE_SIZE;OBJECT;SPRITE_TEXT;MODULE_OF;DIALOG_OF"
    "TEXT_COLOURS;PICTURE_TEXT;SPRITE_STYLE;FONT_STYLE" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(object ${CMAKE_SOURCE_DIR}/data/titles/${T_OBJECT})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  scene_defaults(T MODULE_OF ${name} DIALOG_OF ${name})
  if(NOT T_SPRITE_STYLE)
    set(T_SPRITE_STYLE --style gold --outline 301000)
  endif()
  if(NOT T_FONT_STYLE)
    set(T_FONT_STYLE --shadow 1,1,2)
  endif()

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-90 --controls "~^")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-90 --cell 8x7 ${T_FONT_STYLE} --layout strip)
  remake_logo(OUTPUT sprite.idx FONT brimel8 PALETTE sprite.pal
    ARGS --text ${T_SPRITE_TEXT} ${T_SPRITE_STYLE} --size 31x16 --format indexed --max-colours 15)
  scene_dialog_picture(${p} TITLE ${T_DIALOG_OF} STYLE ice COPPER 000000,442288,000000 TEXT ${T_PICTURE_TEXT})
  remake_module(OUTPUT ${gen}/module.xm SOURCE ${CMAKE_SOURCE_DIR}/data/titles/${T_MODULE_OF}/module.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${object}/vertices.txt ${object}/polygons.txt ${src}/rowsets.txt)
  file(READ ${object}/vertices.txt VERTICES)
  file(READ ${object}/polygons.txt POLYGONS)
  file(READ ${src}/rowsets.txt ROW_SETS)

  set(N ${T_NUMBER})
  math(EXPR NUMBER "1${T_NUMBER} - 1000")
  set(PAGES ${T_PAGES})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  set(SCRIPT SPRITEVEC_SCRIPT)
  if(T_WIDE_WAVE)
    set(SCRIPT SPRITEVEC_WIDE_SCRIPT)
  endif()
  string(REPLACE ";" "," TEXT_COLOURS "${T_TEXT_COLOURS}")
  configure_file(${SPRITEVEC_TEMPLATES}/spritevec_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SPRITEVEC_TEMPLATES}/spritevec_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_spritevec)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_sprite ${gen}/sprite.idx
         ${p}_sprite_palette ${gen}/sprite.pal ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_spritevec)
endfunction()
