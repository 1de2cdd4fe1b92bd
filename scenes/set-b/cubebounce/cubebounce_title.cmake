# The build of one bouncing cube title: its checked pages (one a source line,
# each ended by "@"), the 8 x 10 font with its shadow, the 224 x 36 logo with
# its palette, its bounce heights, its XM module (written from
# data/titles/remake-NNN/module.txt), a data library and the program.
#
#   cubebounce_title(NUMBER 066 GLYPHS r,g,b SHADOW r,g,b MODULE_SIZE bytes
#                    LOGO_TEXT "..." LOGO_STYLE chrome|gold|...)
# Sources in data/titles/remake-NNN/: pages.txt, bounce.txt (270 heights, the
# last the end marker) and module.txt.
set(CUBEBOUNCE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(cubebounce_title)
  cmake_parse_arguments(V "" "NUMBER;GLYPHS;SHADOW;MODULE_SIZE;LOGO_TEXT;LOGO_STYLE" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-91)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --pad 0,1,0,1 --shadow 1,1,2 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --cell 16x18 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 224x36
         --format indexed --max-colours 32)
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/bounce.txt)
  file(READ ${src}/bounce.txt BOUNCE)

  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(GLYPH_RGB ${V_GLYPHS})
  set(SHADOW_RGB ${V_SHADOW})
  configure_file(${CUBEBOUNCE_TEMPLATES}/cubebounce_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${CUBEBOUNCE_TEMPLATES}/cubebounce_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_cubebounce)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_cubebounce)
endfunction()
