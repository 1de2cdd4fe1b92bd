# The build of one fading-window option menu title: its checked page and scroll
# text, the 8 x 7 font in 16-pixel cells (characters 32 to 90), the one-bit
# picture (the title's name in large letters), the sprite and stencil (digit
# texts), its XM module of the size it plays, a data library and the program.
#
#   fadewindow_title(NUMBER nnn MAX m,... DEFAULTS d,... MODULE_SIZE bytes PICTURE_TEXT "...")
# Sources in data/titles/remake-nnn/: page.txt ('~' ending a line, '@' the
# page), scroll.txt, sprite.txt (5 lines of 23 '0'/'1'), stencil.txt (7 lines
# of 320 '0'/'1') and module.txt.
set(FADEWINDOW_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fadewindow_title)
  cmake_parse_arguments(M "" "NUMBER;MAX;DEFAULTS;MODULE_SIZE;PICTURE_TEXT" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-90 --controls "~^@" --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset-range 32-90 --end none)
  remake_text(OUTPUT sprite.txt SOURCE ${src}/sprite.txt ARGS --width 23 --lines 5 --charset 01 --end none)
  remake_text(OUTPUT stencil.txt SOURCE ${src}/stencil.txt ARGS --width 320 --lines 7 --charset 01 --end none)
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-range 32-90 --pad 0,0,8,1 --layout strip)
  remake_logo(OUTPUT picture.idx FONT brimel16
    ARGS --text ${M_PICTURE_TEXT} --scale 3x6 --style chrome --size 320x256 --format indexed --max-colours 2)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  string(REPLACE "," ", " MAX "${M_MAX}")
  string(REPLACE "," ", " DEFAULTS "${M_DEFAULTS}")
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${FADEWINDOW_TEMPLATES}/fadewindow_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FADEWINDOW_TEMPLATES}/fadewindow_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data STATIC ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fadewindow)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_scroll ${gen}/scroll.txt ${p}_sprite ${gen}/sprite.txt
         ${p}_stencil ${gen}/stencil.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_module ${gen}/module.xm)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fadewindow)
endfunction()
