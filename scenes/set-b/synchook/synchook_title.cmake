# The build of one meter screen: the 16x16 and 6x8 fonts, its checked wave,
# floor and typer texts, the gauge animation, floor map, dissolve masks and
# label path (remake-meterart), the two tiny labels, its tune composed by the
# tune kit (whose replay code keeps, behind "EQUA", a byte whose bit v is set
# while voice v strikes), a data library and the program.
#
#   synchook_title(NUMBER 064 TUNE_SIZE bytes FRAME_RESET SCENE_RESET_...
#                  WAVE_STEPS n WAVE_INCREMENT f WAVE_K f [DATA_OF remake-NNN])
# Sources in data/titles/remake-NNN/ (or DATA_OF's, the title whose texts,
# labels and tune this one carries): wave.txt (one line of 10258 characters of
# 32..91 and ']'), floor.txt (224 characters with the controls a | < >),
# typer.txt (38 lines of 19 characters) and labels.txt (the upper and the lower
# label, a line each).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SYNCHOOK_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(synchook_title)
  cmake_parse_arguments(S "" "NUMBER;TUNE_SIZE;FRAME_RESET;WAVE_STEPS;WAVE_INCREMENT;WAVE_K;DATA_OF" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  scene_defaults(S DATA_OF ${name})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${S_DATA_OF})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/labels.txt)
  file(STRINGS ${src}/labels.txt labels)
  list(GET labels 0 S_UPPER)
  list(GET labels 1 S_LOWER)

  remake_text(OUTPUT wave.txt SOURCE ${src}/wave.txt ARGS --width 10258 --lines 1 --charset-range 32-91,93)
  remake_text(OUTPUT floor.txt SOURCE ${src}/floor.txt ARGS --width 224 --lines 1 --charset-range 32-91 --controls "a|")
  remake_text(OUTPUT typer.txt SOURCE ${src}/typer.txt ARGS --width 19 --lines 38 --charset-range 32-91 --end none)
  remake_font(OUTPUT big_font.bin FONT brimel16 ARGS --charset-range 32-91 --blank-missing --cell 16x16 --layout strip)
  remake_font(OUTPUT small_font.bin FONT brimel6 ARGS --charset-range 32-91 --blank-missing --pad 0,1,8,1 --layout strip)
  remake_logo(OUTPUT upper.idx FONT brimel6 ARGS --text ${S_UPPER} --fixed --size 320x5 --at 0,0 --fill FFFFFF --format indexed)
  remake_logo(OUTPUT lower.idx FONT brimel6 ARGS --text ${S_LOWER} --fixed --size 320x5 --at 0,0 --fill FFFFFF --format indexed)
  add_custom_command(OUTPUT ${gen}/sprite.bin ${gen}/floor_map.bin ${gen}/masks.bin ${gen}/path.bin
    COMMAND remake-meterart --sprite ${gen}/sprite.bin --floor ${gen}/floor_map.bin --masks ${gen}/masks.bin
            --path ${gen}/path.bin
    DEPENDS remake-meterart COMMENT "Drawing the gauge, floor, masks and label path of ${name}")
  remake_tune(${p}_tune CHIP paula SEED ${S_DATA_OF} TITLE "${S_DATA_OF}" SIZE ${S_TUNE_SIZE} LOAD 0x28EB8 MARKER EQUA mask 1 1)

  set(N ${S_NUMBER})
  foreach(v TUNE_SIZE FRAME_RESET WAVE_STEPS WAVE_INCREMENT WAVE_K)
    set(${v} ${S_${v}})
  endforeach()
  configure_file(${SYNCHOOK_TEMPLATES}/synchook_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SYNCHOOK_TEMPLATES}/synchook_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_synchook)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_big_font ${gen}/big_font.bin ${p}_small_font ${gen}/small_font.bin ${p}_wave ${gen}/wave.txt
         ${p}_floor_text ${gen}/floor.txt ${p}_typer ${gen}/typer.txt ${p}_sprite ${gen}/sprite.bin
         ${p}_floor_map ${gen}/floor_map.bin ${p}_masks ${gen}/masks.bin ${p}_path ${gen}/path.bin
         ${p}_upper_label ${gen}/upper.idx ${p}_lower_label ${gen}/lower.idx ${p}_tune ${${p}_tune_SC68})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_synchook)
endfunction()
