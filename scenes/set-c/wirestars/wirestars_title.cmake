# The build of one wire-object title: its object (50 vertices, 40 edges), the
# 8 x 8 font of the characters 32 to 91, the checked scroll text (one line of
# its length), its SC68 tune of the size it plays, the start-up dialog's
# picture and jingle, a data library and the program.
#
#   wirestars_title(NUMBER nnn TUNE_SIZE bytes SCROLL_LENGTH n)
# Sources in data/titles/remake-nnn/: scroll.txt, vertices.txt (50 "{x, y, z},"
# lines) and edges.txt (40 "{a, b}," lines).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(WIRESTARS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(wirestars_title)
  cmake_parse_arguments(M "" "NUMBER;TUNE_SIZE;SCROLL_LENGTH" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${M_SCROLL_LENGTH} --lines 1 --charset-range 32-91 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 000000,606060,000000 TEXT "R" "${M_NUMBER}")
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/vertices.txt ${src}/edges.txt)
  file(READ ${src}/vertices.txt VERTICES)
  file(READ ${src}/edges.txt EDGES)
  set(N ${M_NUMBER})
  set(TUNE_SIZE ${M_TUNE_SIZE})
  set(SCROLL_LENGTH ${M_SCROLL_LENGTH})
  configure_file(${WIRESTARS_TEMPLATES}/wirestars_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${WIRESTARS_TEMPLATES}/wirestars_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_wirestars)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_wirestars)
endfunction()
