# The build of one checkerboard page title: its checked pages (each line
# ended by "~", each page by a line "@"), the 8 x 9 font in the page charset
# (its last glyph also shown for other characters), the family's tune, the
# start-up dialog's picture and jingle, a data library and the program.
#
#   checker_title(NUMBER 090 ROWS "6,8,10,12,0" "7,9,11,0" ... BOARD 16|64
#                 [SWITCH_DRAWS] [PLAIN_SPEED] PICTURE_TEXT "..." "...")
# ROWS: the row slots of each page's lines, 0 ending the page.
# SWITCH_DRAWS: the frame that starts a new page also draws its first dots.
# PLAIN_SPEED: frame_speed without the vertical-sync case, no fast flag.
# Sources in data/titles/remake-NNN/: pages.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CHECKER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
# Every title of the family plays the same tune, composed by the tune kit
# from this one seed.
set(CHECKER_TUNE_SEED checker-pages)
set(CHECKER_TUNE_SIZE 16613)
function(checker_title)
  cmake_parse_arguments(V "SWITCH_DRAWS;PLAIN_SPEED" "NUMBER;BOARD" "ROWS;PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*=!/%?:.,><()|")

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset "${charset} " --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset "${charset}" --pad 0,1,0,0 --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE gold COPPER 003333,336666,003333 TEXT ${V_PICTURE_TEXT})
  remake_tune(${p}_tune CHIP ym SEED ${CHECKER_TUNE_SEED} TITLE "Rozad Oreru-Zezoda" SIZE ${CHECKER_TUNE_SIZE})

  set(rows "")
  list(LENGTH V_ROWS PAGES)
  foreach(page ${V_ROWS})
    string(REPLACE "," ";" slots "${page}")
    list(LENGTH slots n)
    while(n LESS 10)
      list(APPEND slots 0)
      math(EXPR n "${n} + 1")
    endwhile()
    string(REPLACE ";" ", " slots "${slots}")
    string(APPEND rows "    ${slots},\n")
  endforeach()
  set(N ${V_NUMBER})
  set(LINE_ROWS "${rows}")
  set(BOARD ${V_BOARD})
  set(TUNE_SIZE ${CHECKER_TUNE_SIZE})
  set(SWITCH_DRAWS 0)
  set(PLAIN_SPEED 0)
  if(V_SWITCH_DRAWS)
    set(SWITCH_DRAWS 1)
  endif()
  if(V_PLAIN_SPEED)
    set(PLAIN_SPEED 1)
  endif()
  configure_file(${CHECKER_TEMPLATES}/checker_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${CHECKER_TEMPLATES}/checker_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_checker)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_tune ${${p}_tune_SC68}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_checker)
endfunction()
