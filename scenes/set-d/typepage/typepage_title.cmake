# The build of one typed-page title: its page (19 lines of exactly 88
# characters, 32 to 126), the 8 x 10 font, the text rows' colours, its XM
# module of the size it plays, a data library and the program. How the member
# types and draws is in its data template's table row.
#
#   typepage_title(NUMBER nnn MODULE_SIZE bytes CHARACTERS_PER_STEP n STAR_SIZE n
#                  [BURST_TYPING] [STARS_STEP_WHEN_FAST] [OPAQUE_FRAME] [FONT_STYLE ...])
# FONT_STYLE: the cell styles of the title's own font.
# Sources in data/titles/remake-nnn/: page.txt, rows.txt (one RRGGBB a text row) and module.txt.
set(TYPEPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(typepage_title)
  cmake_parse_arguments(M "BURST_TYPING;STARS_STEP_WHEN_FAST;OPAQUE_FRAME" "NUMBER;MODULE_SIZE;CHARACTERS_PER_STEP;STAR_SIZE"
    "FONT_STYLE" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-126 --width 88 --lines 19 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 ${M_FONT_STYLE} --pad 0,1,0,1 --layout glyphs)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/rows.txt)
  file(STRINGS ${src}/rows.txt rows REGEX "^[0-9A-Fa-f]+$")
  list(LENGTH rows count)
  if(NOT count EQUAL 189)
    message(FATAL_ERROR "${name}: rows.txt has ${count} colours, not 189")
  endif()
  set(ROWS)
  foreach(row ${rows})
    string(APPEND ROWS "0x${row}, ")
  endforeach()
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  set(CHARACTERS_PER_STEP ${M_CHARACTERS_PER_STEP})
  set(STAR_SIZE ${M_STAR_SIZE})
  foreach(flag BURST_TYPING STARS_STEP_WHEN_FAST OPAQUE_FRAME)
    set(${flag} 0)
    if(M_${flag})
      set(${flag} 1)
    endif()
  endforeach()
  configure_file(${TYPEPAGE_TEMPLATES}/typepage_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TYPEPAGE_TEMPLATES}/typepage_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_typepage)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_font ${gen}/font.bin ${p}_module ${gen}/module.xm)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_typepage)
endfunction()
