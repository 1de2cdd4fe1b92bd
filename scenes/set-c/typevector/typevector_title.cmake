# The build of one typed-window demo title: its eight checked pages (9 lines of
# 20 characters each), the 8 x 16 font of 90 glyphs in the page charset's
# order, the 320 x 106 picture with its palette, its SC68 tune of the size it
# plays, a data library and the program.
#
#   typevector_title(NUMBER nnn TUNE_SIZE bytes DISSOLVE_STEP k PICTURE_COLOURS c,c,...)
# Sources in data/titles/remake-nnn/: pages.txt (72 lines of 20 characters).
set(TYPEVECTOR_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(typevector_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;DISSOLVE_STEP;PICTURE_COLOURS" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${TYPEVECTOR_TEMPLATES}/typevector_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 20 --lines 72 --charset-file ${charset} --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --blank-missing --scale 1x2 --layout strip)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 320x106 --format indexed --max-colours 31 --colours ${M_PICTURE_COLOURS}
         --horizon 60 --seed ${M_NUMBER})
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${M_TUNE_SIZE})
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  set(DISSOLVE_STEP ${M_DISSOLVE_STEP})
  configure_file(${TYPEVECTOR_TEMPLATES}/typevector_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TYPEVECTOR_TEMPLATES}/typevector_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data STATIC ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_typevector)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/picture.pal ${p}_tune ${${p}_tune_SC68})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_typevector)
endfunction()
