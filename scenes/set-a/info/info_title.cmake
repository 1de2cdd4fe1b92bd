# The build of one info-screen title: its checked text page, font, logo and
# tune, a data library (so the scene tests can load every title's data) and
# the program.
#
#   info_title(NUMBER 045 LAYOUT 045|047|049 TUNE_SIZE bytes LINES n COLUMNS n
#              LOGO_TEXT "..." LOGO_STYLE style)
# Sources in data/titles/remake-NNN/: text.txt (LINES lines of COLUMNS
# characters). The title's record and its program are made from the family's
# templates beside this file.
set(INFO_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(info_title)
  cmake_parse_arguments(S "" "NUMBER;LAYOUT;TUNE_SIZE;LINES;COLUMNS;LOGO_TEXT;LOGO_STYLE" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt
    ARGS --width ${S_COLUMNS} --lines ${S_LINES} --charset-range 32-126 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_logo(OUTPUT logo.rgba FONT brimel16
    ARGS --text ${S_LOGO_TEXT} --scale 2x2 --style ${S_LOGO_STYLE} --bevel --outline 000000
         --shadow 000000 --shadow-offset 3,3 --background 000000 --size 320x70 --format rgba)
  remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${S_TUNE_SIZE})

  set(N ${S_NUMBER})
  set(LAYOUT ${S_LAYOUT})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  set(LINES ${S_LINES})
  set(COLUMNS ${S_COLUMNS})
  configure_file(${INFO_TEMPLATES}/info_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${INFO_TEMPLATES}/info_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_info)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_text ${gen}/text.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.rgba)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_info)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
