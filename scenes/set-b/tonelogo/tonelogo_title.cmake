# The build of one two-tone logo title: its checked scroll text (one line),
# the 8 x 5 font of 96 glyphs side by side, its lettering (vertices and
# polygon list), its XM module (written from data/titles/remake-NNN/module.txt),
# the start-up dialog's picture and jingle, a data library and the program.
#
#   tonelogo_title(NUMBER 101 SCROLL_LENGTH n MODULE_SIZE bytes PICTURE_TEXT "..." "...")
# SCROLL_LENGTH is the text's length constant: its characters plus one.
# Sources in data/titles/remake-NNN/: scroll.txt, vertices.txt, polygons.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TONELOGO_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(tonelogo_title)
  cmake_parse_arguments(T "" "NUMBER;SCROLL_LENGTH;MODULE_SIZE" "PICTURE_TEXT" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  math(EXPR characters "${T_SCROLL_LENGTH} - 1")
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width ${characters} --lines 1 --charset-range 32-126)
  # Glyph = code - 32 for the codes 32 to 127; the last cell stays blank.
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-range 32-127 --blank-missing --cell 8x5
    --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 000000,003366,660022,000000 TEXT ${T_PICTURE_TEXT})
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/vertices.txt ${src}/polygons.txt)
  file(READ ${src}/vertices.txt VERTICES)
  file(READ ${src}/polygons.txt POLYGONS)

  set(N ${T_NUMBER})
  set(SCROLL_LENGTH ${T_SCROLL_LENGTH})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  configure_file(${TONELOGO_TEMPLATES}/tonelogo_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TONELOGO_TEMPLATES}/tonelogo_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_tonelogo)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_tonelogo)
endfunction()
