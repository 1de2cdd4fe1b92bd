# The build of one typed-pages title: its four checked pages ('~' starting a
# line, '@' ending a page, at most 23 characters a line), the four-colour
# 8 x 8 font of characters 32 to 123, the start-up dialog's picture and
# jingle, its XM module of the size it plays, a data library and the program.
#
#   typefade_title(NUMBER nnn MODULE_SIZE bytes DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TYPEFADE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(typefade_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-123 --controls "~@")
  # White letters with a green shadow: font values 3 and 4.
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-123 --blank-missing --map 1=3 --shadow 1,1,4 --layout strip)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000033,006644,000033 TEXT ${M_DIALOG_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${TYPEFADE_TEMPLATES}/typefade_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TYPEFADE_TEMPLATES}/typefade_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_typefade)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_typefade)
endfunction()
