# The build of the red two-page trainer: its 8 x 13 font of the title's
# charset, its two checked pages (14 lines of 40 characters each), its tune
# (composed from its name, with its start value at byte 220 of the file and
# written into the program as writable data), a data library and the program.
#
#   redpage_title(NUMBER 072 TUNE_SIZE bytes)
# Sources in data/titles/remake-NNN/: pages.txt.
set(REDPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(redpage_title)
  cmake_parse_arguments(V "" "NUMBER;TUNE_SIZE" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 40 --lines 14 --charset-range 32-90 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${REDPAGE_TEMPLATES}/redpage_charset.txt
    --pad 0,2,0,3 --layout glyphs)
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${V_TUNE_SIZE} START_VALUE_AT 220)

  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  configure_file(${REDPAGE_TEMPLATES}/redpage_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${REDPAGE_TEMPLATES}/redpage_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_redpage)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin WRITABLE ${p}_tune ${${p}_tune_SC68})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_redpage)
endfunction()
