# The build of one pattern-strips title: its four checked pages, the 8 x 8 font
# (characters 32 to 127), the 46 x 5 pattern (a digit text), the 210 row
# colours, its XM module of the size it plays, the picture start-up dialog's
# picture (bitmap 0x68) and jingle, a data library and the program.
#
#   patternstrips_title(NUMBER nnn LAYOUT REPEATING|NINE_COPIES MODULE_SIZE bytes [DATA_OF NNN]
#                       PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/ (DATA_OF: another title's, whose data the
# title shares): page0.txt .. page3.txt ('~' ending a line), pattern.txt (5
# lines of 46 '0'/'1'), colours.txt (the stops of the 210 row colours, one line
# "0xRGB,...") and module.txt.
set(PATTERNSTRIPS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(patternstrips_title)
  cmake_parse_arguments(M "" "NUMBER;LAYOUT;MODULE_SIZE;DATA_OF" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  if(M_DATA_OF)
    set(src ${CMAKE_SOURCE_DIR}/data/titles/remake-${M_DATA_OF})
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/colours.txt)
  file(STRINGS ${src}/colours.txt colours LIMIT_COUNT 1)
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(page_files)
  foreach(k 0 1 2 3)
    remake_text(OUTPUT page${k}.txt SOURCE ${src}/page${k}.txt ARGS --charset-range 32-126 --controls "~")
    list(APPEND page_files ${p}_page${k} ${gen}/page${k}.txt)
  endforeach()
  remake_text(OUTPUT pattern.txt SOURCE ${src}/pattern.txt ARGS --width 46 --lines 5 --charset 01 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing --layout strip)
  remake_colours(OUTPUT colours.bin ARGS --stops ${colours} --count 210 --format amiga)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE gold COPPER 000010,306090,000010 OUTPUT picture.bmp OUTLINE 000000
    BARS 7 BAR_HEIGHT 10 NO_BACKGROUND TEXT ${M_PICTURE_TEXT})
  set(N ${M_NUMBER})
  set(LAYOUT PATTERN_${M_LAYOUT})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${PATTERNSTRIPS_TEMPLATES}/patternstrips_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PATTERNSTRIPS_TEMPLATES}/patternstrips_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_patternstrips)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${page_files} ${p}_pattern ${gen}/pattern.txt ${p}_font ${gen}/font.bin ${p}_colours ${gen}/colours.bin
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x68 ${p}_picture)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_patternstrips)
endfunction()
