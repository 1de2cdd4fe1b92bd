# The build of one fading-pages title: its checked pages (six pages of lines
# of up to 80 characters, each line ended by "~", a page's last line holding
# "@"), the 8 x 8 font of the characters 32 to 125, the one-colour 640 x 84
# logo with its palette, its SC68 tune of the size it plays, the start-up
# dialog's picture and jingle, a data library and the program.
#
#   fadepages_title(NUMBER nnn TUNE_SIZE bytes LOGO_TEXT "..." LOGO_COLOUR RRGGBB PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FADEPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fadepages_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;LOGO_TEXT;LOGO_COLOUR" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-125 --controls "~")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-125 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${M_LOGO_TEXT} --scale 3x5 --fill ${M_LOGO_COLOUR} --size 640x84 --format indexed --max-colours 2)
  scene_dialog_picture(${p} TITLE ${name} STYLE fire COPPER 220011,884466,220011 TEXT ${M_PICTURE_TEXT})
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE})
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  configure_file(${FADEPAGES_TEMPLATES}/fadepages_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FADEPAGES_TEMPLATES}/fadepages_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fadepages)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_palette ${gen}/logo.pal
         ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fadepages)
endfunction()
