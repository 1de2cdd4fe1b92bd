# The build of one bouncing-logo title: its three checked pages (characters
# 32 to 123), the 8 x 8 font, the 320 x 60 logo and 40 x 12 emblem with their
# 16-colour palettes, its XM module of the size it plays, the start-up dialog's
# picture and jingle, a data library and the program.
#
#   bouncelogo_title(NUMBER nnn MODULE_SIZE bytes LOGO_TEXT "..." EMBLEM_TEXT "..." PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: page0.txt .. page2.txt ('~' ending a line, '@' the page) and module.txt.
set(BOUNCELOGO_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(bouncelogo_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;LOGO_TEXT;EMBLEM_TEXT" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(page_files)
  foreach(k 0 1 2)
    remake_text(OUTPUT page${k}.txt SOURCE ${src}/page${k}.txt ARGS --charset-range 32-123 --controls "~@" --end none)
    list(APPEND page_files ${p}_page${k} ${gen}/page${k}.txt)
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-123 --layout strip)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    ARGS --text ${M_LOGO_TEXT} --scale 2x2 --style copper --bevel --outline 000000 --size 320x60 --format indexed --max-colours 15)
  remake_logo(OUTPUT emblem.idx PALETTE emblem.pal FONT brimel8
    ARGS --text ${M_EMBLEM_TEXT} --style gold --outline 000000 --size 40x12 --format indexed --max-colours 15)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE copper COPPER 100000,602010,100000 OUTLINE 000000 BARS 6 BAR_HEIGHT 9
    BACKGROUND 000000 TEXT ${M_PICTURE_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${BOUNCELOGO_TEMPLATES}/bouncelogo_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BOUNCELOGO_TEMPLATES}/bouncelogo_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_bouncelogo)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${page_files} ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_emblem ${gen}/emblem.idx ${p}_emblem_palette ${gen}/emblem.pal ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_bouncelogo)
endfunction()
