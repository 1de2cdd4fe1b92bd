# The build of one typed-window demo title: its eight checked pages (9 lines of
# 20 characters each), the 8 x 16 font of 90 glyphs in the page charset's
# order, the 320 x 106 picture with its palette, its SC68 tune of the size it
# plays, a data library and the program.
#
#   typevector_title(NUMBER nnn PAGES n TUNE_SIZE bytes DISSOLVE_STEP k FULL WxH
#                    [PICTURE_COLOURS c,c,... (a picture that fades in with the text)])
# Sources in data/titles/remake-nnn/: pages.txt (9 lines of 20 characters a page).
set(TYPEVECTOR_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(typevector_title)
  cmake_parse_arguments(M "" "NUMBER;PAGES;TUNE_SIZE;DISSOLVE_STEP;PICTURE_COLOURS;FULL" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${TYPEVECTOR_TEMPLATES}/typevector_charset.txt)
  math(EXPR lines "${M_PAGES} * 9")
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 20 --lines ${lines} --charset-file ${charset} --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --blank-missing --scale 1x2 --layout strip)
  set(picture_files)
  set(PICTURE nullptr)
  set(PALETTE nullptr)
  set(PALETTE_COLOURS 0)
  set(FADES 0)
  set(PICTURE_CHECK "true")
  if(M_PICTURE_COLOURS)
    remake_picture(OUTPUT picture.idx PALETTE picture.pal
      ARGS --kind landscape --size 320x106 --format indexed --max-colours 31 --colours ${M_PICTURE_COLOURS}
           --horizon 60 --seed ${M_NUMBER})
    set(picture_files ${p}_picture ${gen}/picture.idx ${p}_palette ${gen}/picture.pal)
    set(PICTURE ${p}_picture)
    set(PALETTE ${p}_palette)
    set(PALETTE_COLOURS "(int)(R${M_NUMBER}_PALETTE_SIZE / 3)")
    set(FADES 1)
    set(PICTURE_CHECK "R${M_NUMBER}_PICTURE_SIZE == 320 * 106 && R${M_NUMBER}_PALETTE_SIZE % 3 == 0")
  endif()
  string(REPLACE "x" ", " FULL "${M_FULL}")
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${M_TUNE_SIZE})
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  set(PAGES ${M_PAGES})
  set(DISSOLVE_STEP ${M_DISSOLVE_STEP})
  configure_file(${TYPEVECTOR_TEMPLATES}/typevector_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TYPEVECTOR_TEMPLATES}/typevector_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_typevector)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${picture_files} ${p}_tune ${${p}_tune_SC68})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_typevector)
endfunction()
