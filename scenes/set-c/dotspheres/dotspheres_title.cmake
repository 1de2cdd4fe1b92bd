# The build of one dot-spheres title: its two checked pages (each ended by a
# zero byte), the tag, the 8 x 6 font (characters 32 to 126, glyph after glyph),
# its XM module of the size it plays, the start-up dialog's picture (bitmap
# 0x68) and jingle, a data library and the program.
#
#   dotspheres_title(NUMBER nnn MODULE_SIZE bytes TAG "8 chars" PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: page0.txt, page1.txt ('~' ending a line
# that fades in, '@' one shown at once) and module.txt.
set(DOTSPHERES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(dotspheres_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;TAG" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  foreach(k 0 1)
    remake_text(OUTPUT page${k}.txt SOURCE ${src}/page${k}.txt ARGS --charset-range 32-126)
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-range 32-126 --layout glyphs)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE rainbow COPPER 110408,331122,110408 OUTPUT picture.bmp OUTLINE 000000
    BARS 4 BAR_HEIGHT 26 NO_BACKGROUND TEXT ${M_PICTURE_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  set(TAG ${M_TAG})
  configure_file(${DOTSPHERES_TEMPLATES}/dotspheres_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${DOTSPHERES_TEMPLATES}/dotspheres_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_dotspheres)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page0 ${gen}/page0.txt ${p}_page1 ${gen}/page1.txt ${p}_font ${gen}/font.bin
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x68 ${p}_picture)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_dotspheres)
endfunction()
