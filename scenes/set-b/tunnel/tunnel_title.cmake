# The build of one tunnel title: its six checked pages (28 lines of 30
# characters each), the 10 x 10 font (white glyphs ringed in black, one
# 16-pixel column a glyph), the 48 x 239 picture from its digit picture, its
# SC68 tune of the tune kit, a data library and the program.
#
#   tunnel_title(NUMBER 106 [UNDERSCORE_GLYPH g] [PICTURE_OF NNN] [TUNE_OF NNN])
# Sources in data/titles/remake-NNN/: pages.txt and picture.txt (rows of
# digits 0-3; PICTURE_OF takes another title's); TUNE_OF composes another
# title's tune (the same seed).
set(TUNNEL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(tunnel_title)
  cmake_parse_arguments(V "" "NUMBER;UNDERSCORE_GLYPH;PICTURE_OF;TUNE_OF" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 30 --lines 28 --charset-range 32-126)
  # Glyph = code - 32 for 32 .. 126; glyph 95 an equals sign; then blanks to 105.
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-range 32-126,61,32,32,32,32,32,32,32,32,32 --pad 1,1,1,1 --map 1=2 --outline 1
         --pad 0,0,6,0 --layout strip)
  set(picture_src ${src}/picture.txt)
  if(V_PICTURE_OF)
    set(picture_src ${CMAKE_SOURCE_DIR}/data/titles/remake-${V_PICTURE_OF}/picture.txt)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_src})
  remake_note_title_data(picture picture.txt ${picture_src})
  file(STRINGS ${picture_src} rows REGEX "^[0-3]+$")
  string(JOIN "" PICTURE ${rows})
  string(REGEX REPLACE "([0-3])" "\\1," PICTURE "${PICTURE}")
  set(tune_seed ${name})
  if(V_TUNE_OF)
    set(tune_seed remake-${V_TUNE_OF})
  endif()
  remake_tune(${p}_tune CHIP ym SEED ${tune_seed} TITLE "${tune_seed}" SIZE 21193)

  set(N ${V_NUMBER})
  set(UNDERSCORE_GLYPH 63)
  if(DEFINED V_UNDERSCORE_GLYPH)
    set(UNDERSCORE_GLYPH ${V_UNDERSCORE_GLYPH})
  endif()
  configure_file(${TUNNEL_TEMPLATES}/tunnel_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${TUNNEL_TEMPLATES}/tunnel_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_tunnel)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_tune ${${p}_tune_SC68})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_tunnel)
endfunction()
