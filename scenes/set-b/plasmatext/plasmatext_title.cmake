# The build of one copper-plasma screen: its logo, the bar, plasma and band
# colour lists (remake-colours), the plasma wave, page paths and dissolve
# patterns (remake-plasmaart), the 32 x 64 scroll font and 16 x 16 text font
# in the scene's charsets, its checked scroll text and pages, the start-up
# dialog's picture and jingle, its XM module (written from
# data/titles/remake-NNN/module.txt), a data library and the program.
#
#   plasmatext_title(NUMBER 142 SCROLL_LENGTH n MODULE_SIZE bytes LOGO_TEXT "..."
#                    BARS c,c,... PLASMA c,c,... BANDS "c,c,..." x4 DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-NNN/: scroll.txt (one line, "#" = next plasma
# mode), pages.txt (9 pages of 7 lines of 19 characters) and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PLASMATEXT_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(plasmatext_title)
  cmake_parse_arguments(P "" "NUMBER;SCROLL_LENGTH;MODULE_SIZE;LOGO_TEXT;BARS;PLASMA" "BANDS;DIALOG_TEXT" ${ARGN})
  set(name remake-${P_NUMBER})
  set(p r${P_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(scroll_charset "aABCDEFGHIJKLMNOPQrRSTUVWXyYZ/0123456789.!$%@<?*\"' ")
  set(text_charset "aABCDEFGHIJKLMNOPQrRSTUVWXyYZ/0123456789.!()<>?*\"' p")

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${P_SCROLL_LENGTH} --lines 1 --charset ${scroll_charset} --controls "#")
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 19 --lines 7 --charset ${text_charset} --end none)
  remake_font(OUTPUT scroll_font.bin FONT brimel16
    ARGS --charset ${scroll_charset} --blank-missing --scale 2x4 --layout strip)
  remake_font(OUTPUT text_font.bin FONT brimel16
    ARGS --charset ${text_charset} --blank-missing --cell 16x16 --layout strip --pitch 960)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${P_LOGO_TEXT} --scale 2x2 --style copper --outline 000000 --size 368x50 --format indexed
         --max-colours 32 --palette-format amiga)
  remake_colours(OUTPUT bars.bin ARGS --stops ${P_BARS} --count 270 --format amiga)
  remake_colours(OUTPUT plasma.bin ARGS --stops ${P_PLASMA} --count 4098 --format amiga)
  set(bands)
  set(k 0)
  foreach(stops ${P_BANDS})
    remake_colours(OUTPUT band${k}.bin ARGS --stops ${stops} --count 371 --format amiga)
    list(APPEND bands ${p}_band${k} ${gen}/band${k}.bin)
    math(EXPR k "${k} + 1")
  endforeach()
  add_custom_command(OUTPUT ${gen}/wave.bin ${gen}/paths.bin ${gen}/dissolve.bin
    COMMAND remake-plasmaart --wave ${gen}/wave.bin --paths ${gen}/paths.bin --dissolve ${gen}/dissolve.bin
    DEPENDS remake-plasmaart COMMENT "Drawing the plasma wave, page paths and dissolve of ${name}")
  scene_dialog_picture(${p} TITLE ${name} STYLE fire COPPER 000011,553311,000011 TEXT ${P_DIALOG_TEXT})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)

  set(N ${P_NUMBER})
  set(SCROLL_LENGTH ${P_SCROLL_LENGTH})
  set(MODULE_SIZE ${P_MODULE_SIZE})
  configure_file(${PLASMATEXT_TEMPLATES}/plasmatext_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PLASMATEXT_TEMPLATES}/plasmatext_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_plasmatext)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${p}_bars ${gen}/bars.bin
         ${p}_plasma ${gen}/plasma.bin ${bands} ${p}_wave ${gen}/wave.bin ${p}_paths ${gen}/paths.bin
         ${p}_dissolve ${gen}/dissolve.bin ${p}_scroll_font ${gen}/scroll_font.bin ${p}_text_font ${gen}/text_font.bin
         ${p}_scroll ${gen}/scroll.txt ${p}_pages ${gen}/pages.txt ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_plasmatext)
endfunction()
