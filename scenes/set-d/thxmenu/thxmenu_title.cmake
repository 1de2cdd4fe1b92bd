# The build of one THX menu title: its checked pages and scroll text, the
# 8 x 8 page font (characters 32 to 90) and scroll font (32 to 127, the last blank) side by
# side in strips, its 320 x 104 picture with a palette of up to 32 colours,
# its THX module of the size it plays, the start-up dialog's picture, a data
# library (so the scene tests can load the title's data) and the program.
#
#   thxmenu_title(NUMBER nnn TUNE_SIZE bytes PICTURE_TEXT "..." PICTURE_STYLE style DIALOG_TEXT line...)
# Sources in data/titles/remake-nnn/: pages.txt (the menu page and the
# information page, 13 lines of 80 characters each), scroll.txt (one line of
# 972 characters with one '@') and tune.txt (the THX module's description).
set(THXMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(thxmenu_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;PICTURE_TEXT;PICTURE_STYLE" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 80 --lines 13 --charset-range 32-90 --line-end "~" --page-end "@")
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 972 --lines 1 --charset-range 32-126)
  remake_font(OUTPUT page_font.bin FONT brimel8 ARGS --charset-range 32-90 --layout strip)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 ARGS --blank-missing --charset-range 32-127 --layout strip)
  remake_logo(OUTPUT picture.idx PALETTE picture.pal FONT brimel16
    ARGS --text ${M_PICTURE_TEXT} --cell 28x40 --style ${M_PICTURE_STYLE} --bevel --outline 000000
         --copper 000010,203080,000010 --copper-bars 6 --copper-height 8 --background 000000
         --size 320x104 --format indexed --max-colours 32)
  add_custom_command(OUTPUT ${gen}/tune.thx
    COMMAND thx-writer ${src}/tune.txt ${gen}/tune.thx
    DEPENDS thx-writer ${src}/tune.txt COMMENT "thx-writer ${name}")
  set(picture)
  foreach(line ${M_DIALOG_TEXT})
    list(APPEND picture --text ${line})
  endforeach()
  remake_logo(OUTPUT dialog.bmp FONT brimel16
    ARGS ${picture} --style ${M_PICTURE_STYLE} --bevel --outline 000040 --copper 000010,203080,000010 --copper-bars 6
         --copper-height 9 --background 000000 --size 75x110 --format bmp)
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  configure_file(${THXMENU_TEMPLATES}/thxmenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${THXMENU_TEMPLATES}/thxmenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_thxmenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_page_font ${gen}/page_font.bin
         ${p}_scroll_font ${gen}/scroll_font.bin ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal
         ${p}_tune ${gen}/tune.thx ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_thxmenu)
endfunction()
