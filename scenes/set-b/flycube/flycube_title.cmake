# The build of one flying cube title: its checked scroll text (one line, with
# the pause marks "a" and "b"), the 32 x 50 font of 41 glyphs side by side in
# palette indexes, the 16 x 8 tag, its sine path and cube palette, its XM
# module (written from data/titles/remake-NNN/module.txt), the start-up
# dialog's picture and jingle, a data library and the program.
#
#   flycube_title(NUMBER 112 SCROLL_LENGTH n MODULE_SIZE bytes TAG "12"
#                 SCROLL_COLOURS r,g,b,... PICTURE_TEXT "..." "...")
# SCROLL_LENGTH is the text's length constant: its characters plus one;
# SCROLL_COLOURS the scroll palette from index 0 (transparent) on: 1 the
# letters, 2 their outline, 3 their shadow.
# Sources in data/titles/remake-NNN/: scroll.txt, sine.txt (1019 words),
# palette.txt (48 RGB triples), module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FLYCUBE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(flycube_title)
  cmake_parse_arguments(T "" "NUMBER;SCROLL_LENGTH;MODULE_SIZE;TAG" "SCROLL_COLOURS;PICTURE_TEXT" ${ARGN})
  set(name remake-${T_NUMBER})
  set(p r${T_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  math(EXPR characters "${T_SCROLL_LENGTH} - 1")
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${characters} --lines 1 --charset-range 65-90,46,33,93,94,48-57,32,97-98)
  # The cells of the charset "A..Z.!]^1234567890 ": "]" drawn as a dash, "^" as a plus.
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset-range 65-90,46,33,45,43,49-57,48,32 --scale 2 --pad 0,9,0,9 --outline 2 --shadow 2,2,3
         --layout strip)
  remake_font(OUTPUT tag.bin FONT brimel8 ARGS --charset ${T_TAG} --layout strip --format bits)
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 000011,00a0a0,a0a000,a000a0,000011 TEXT ${T_PICTURE_TEXT})
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/sine.txt ${src}/palette.txt)
  file(READ ${src}/sine.txt SINE)
  file(READ ${src}/palette.txt PALETTE)

  set(N ${T_NUMBER})
  set(SCROLL_LENGTH ${T_SCROLL_LENGTH})
  set(MODULE_SIZE ${T_MODULE_SIZE})
  string(REPLACE ";" "," SCROLL_COLOURS "${T_SCROLL_COLOURS}")
  configure_file(${FLYCUBE_TEMPLATES}/flycube_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FLYCUBE_TEMPLATES}/flycube_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_flycube)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_tag ${gen}/tag.bin ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_flycube)
endfunction()
