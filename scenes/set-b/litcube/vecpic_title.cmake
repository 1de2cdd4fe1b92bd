# The build of one picture-logo cube title: its checked pages, the 8x8 font
# sheet, the 320 x 40 logo in the family's 16-colour palette, the start-up
# dialog's picture and jingle, its XM module (written from
# data/titles/remake-NNN/module.txt), a data library and the program.
#
#   vecpic_title(NUMBER 104 MODULE_SIZE bytes LOGO_TEXT "..." PICTURE_TEXT "..." "..."
#                [RED_SKY])
# Sources in data/titles/remake-NNN/: pages.txt (3 pages of 11 lines of 40
# characters) and module.txt. RED_SKY: a red sky fades in above the band with
# logo and text, the text is pale blue-grey, the cube nearly black, and every
# step follows the speed factor whatever the fast flag says.
set(VECPIC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
# The logo's palette: dark red (index 0 transparent) up to pale pink.
set(VECPIC_LOGO_PALETTE
  110000,110000,221111,332222,443333,554444,664455,775566,886677,997788,AA8899,BB88AA,CC99BB,DDAACC,EEBBCC,FFCCDD)
function(vecpic_title)
  cmake_parse_arguments(V "RED_SKY" "NUMBER;MODULE_SIZE;LOGO_TEXT" "PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 40 --lines 11 --charset-range 32-126 --end none)
  # 95 glyphs from the space on, sheet bytes 1 where set; the 96th glyph blank.
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout strip --pitch 768)
  remake_colours(OUTPUT logo.pal ARGS --stops ${VECPIC_LOGO_PALETTE} --count 16 --format rgb)
  remake_logo(OUTPUT logo.idx FONT brimel16 USE_PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --cell 20x36 --bold --fill FFCCDD,AA8899,443333 --outline 221111
         --size 320x40 --format indexed)
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 110000,551122,110000 OUTPUT picture.bmp
    BACKGROUND 110000 TEXT ${V_PICTURE_TEXT})
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")

  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  if(V_RED_SKY)
    set(RAMP VECPIC_DARK_RAMP)
    set(INK "221, 221, 238")
    set(RED_SKY 1)
    set(STEPS_BY_SPEED 1)
  else()
    set(RAMP VECPIC_RAMP)
    set(INK "255, 255, 255")
    set(RED_SKY 0)
    set(STEPS_BY_SPEED 0)
  endif()
  configure_file(${VECPIC_TEMPLATES}/vecpic_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${VECPIC_TEMPLATES}/vecpic_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_litcube)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_litcube)
endfunction()
