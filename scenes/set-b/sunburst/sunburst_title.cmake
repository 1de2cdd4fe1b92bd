# The build of one sunburst trainer: its checked six-line menu (each line
# ended by "~", the text by "@") and scroll text, the proportional 16 x 10
# font with its shadow and width table, its Future Composer module (written
# from data/titles/remake-NNN/module.txt), a data library (so the scene tests
# can load the member's data) and the program.
#
#   sunburst_title(NUMBER 079 MODULE_SIZE bytes SCROLL_LENGTH n)
# Sources in data/titles/remake-NNN/: menu.txt (six lines: credit, presenting
# line, game, the F1 and F2 lines as they start, exit hint), scroll.txt (one
# line of SCROLL_LENGTH characters) and module.txt.
set(SUNBURST_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(SUNBURST_CHARSET "abcdefghijklmnopqrstuvwxyz0123456789.,:'ABCDEFGHIJKLMNOPQRSTUVWXYZ!?`()-+  ")
function(sunburst_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;SCROLL_LENGTH" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT menu.txt SOURCE ${src}/menu.txt
    ARGS --lines 6 --charset ${SUNBURST_CHARSET} --line-end "~" --end "@")
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${V_SCROLL_LENGTH} --lines 1 --charset ${SUNBURST_CHARSET})
  remake_font(OUTPUT font.bin FONT brimel8 WIDTHS widths.bin
    ARGS --charset ${SUNBURST_CHARSET} --map 1=3 --shadow 1,1,1 --pad 0,1,8,1 --layout strip --pitch 1280)
  add_custom_command(OUTPUT ${gen}/module.fc COMMAND fc-writer ${src}/module.txt ${gen}/module.fc
    DEPENDS fc-writer ${src}/module.txt COMMENT "fc-writer ${name}")

  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(SCROLL_LENGTH ${V_SCROLL_LENGTH})
  configure_file(${SUNBURST_TEMPLATES}/sunburst_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SUNBURST_TEMPLATES}/sunburst_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_sunburst)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_menu ${gen}/menu.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_widths ${gen}/widths.bin ${p}_module ${gen}/module.fc)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_sunburst)
endfunction()
