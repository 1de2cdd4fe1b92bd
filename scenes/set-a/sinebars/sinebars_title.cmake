# The build of one sine-bar title: its checked pages, font, logo, colour lists
# and tune, a data library (so the scene tests can load every title's data)
# and the program.
#
#   sinebars_title(NUMBER 041 TUNE_SIZE bytes LOGO_TEXT "..."
#                  SEGMENT_STOPS C,C,... BAR_A_STOPS C,C,... BAR_B_STOPS C,C,...)
# Sources in data/titles/remake-NNN/: pages.txt (5 pages of 10 lines of 40
# characters). The title's record and its program are made from the family's
# templates beside this file.
set(SINEBARS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(sinebars_title)
  cmake_parse_arguments(S "" "NUMBER;TUNE_SIZE;LOGO_TEXT;SEGMENT_STOPS;BAR_A_STOPS;BAR_B_STOPS" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 40 --lines 10 --charset-range 32-126 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  # Narrow lettering: it stays inside the columns that every wobbling gradient
  # row reaches (about 40 to 265), so no logo pixel is ever left unfilled.
  remake_logo(OUTPUT logo.idx FONT brimel16
    ARGS --text ${S_LOGO_TEXT} --scale 1x2 --bold --gap 2 --fill FFFFFF --size 320x44 --format indexed)
  remake_colours(OUTPUT segments.rgb ARGS --stops ${S_SEGMENT_STOPS} --count 59 --format rgb)
  remake_colours(OUTPUT bars_a.rgb ARGS --stops ${S_BAR_A_STOPS} --count 54 --format rgb)
  remake_colours(OUTPUT bars_b.rgb ARGS --stops ${S_BAR_B_STOPS} --count 54 --format rgb)
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${S_TUNE_SIZE})

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  configure_file(${SINEBARS_TEMPLATES}/sinebars_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SINEBARS_TEMPLATES}/sinebars_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_sinebars)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_segments ${gen}/segments.rgb ${p}_bars_a ${gen}/bars_a.rgb ${p}_bars_b ${gen}/bars_b.rgb)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_sinebars)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
