# The build of one music-synchronised title: the two animations (remake-picgen),
# the flight tables (remake-pathgen), the 32x32 font, its checked scroll text,
# its tune packed from data/titles/remake-NNN/tune.score (whose replay code
# keeps the cues after "EQU2"), a data library and the program.
#
#   synccube_title(NUMBER 080 SCROLL_LENGTH n TUNE_SIZE bytes
#                  A_COLOURS c,c,... B_COLOURS c,c,...)
# Sources in data/titles/remake-NNN/: scroll.txt (one line of SCROLL_LENGTH
# characters of 32..91, with the pause character 'a') and tune.score.
set(SYNCCUBE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(synccube_title)
  cmake_parse_arguments(S "" "NUMBER;SCROLL_LENGTH;TUNE_SIZE;A_COLOURS;B_COLOURS" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${S_SCROLL_LENGTH} --lines 1 --charset-range 32-91 --controls a)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --bold --cell 32x32 --outline 4 --layout strip)
  # Each animation is one tall picture whose slices are its frames.
  remake_picture(OUTPUT anim_a.idx PALETTE anim_a.pal
    ARGS --kind plasma --size 320x960 --format indexed --max-colours 64 --colours ${S_A_COLOURS})
  remake_picture(OUTPUT anim_b.rgba ARGS --kind plasma --size 160x800 --format rgba --colours ${S_B_COLOURS})
  add_custom_command(OUTPUT ${gen}/path.bin ${gen}/depths.bin
    COMMAND remake-pathgen --path ${gen}/path.bin --depth ${gen}/depths.bin
    DEPENDS remake-pathgen COMMENT "Drawing the flight tables of ${name}")
  remake_tune_from_score(${p}_tune SCORE ${src}/tune.score CHIP ym)

  set(N ${S_NUMBER})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  configure_file(${SYNCCUBE_TEMPLATES}/synccube_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SYNCCUBE_TEMPLATES}/synccube_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_synccube)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_anim_a ${gen}/anim_a.idx ${p}_anim_a_palette ${gen}/anim_a.pal ${p}_anim_b ${gen}/anim_b.rgba
         ${p}_path ${gen}/path.bin ${p}_depths ${gen}/depths.bin ${p}_font ${gen}/font.bin
         ${p}_scroll ${gen}/scroll.txt ${p}_tune ${${p}_tune_SC68})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_synccube)
endfunction()
