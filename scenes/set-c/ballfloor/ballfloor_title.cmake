# The build of one ball-floor title: one 16-colour palette whose first half
# colours the 320 x 63 picture lettered with the title's name and whose
# second half the 144 x 84 picture of its twelve text lines (7 rows each, in
# the 6-row font); the 10 x 9 grey ball (remake-picgen) in its own palette;
# the formation and path tables (remake-ballpath); its XM module of the size
# it plays; the picture start-up dialog; a data library and the program.
#
#   ballfloor_title(NUMBER nnn MODULE_SIZE bytes PICTURE_TEXT "..." PICTURE_COLOURS c,...x7 TEXT_COLOURS c,...x8)
# Sources in data/titles/remake-nnn/: lines.txt (twelve lines of up to 18
# characters), module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(BALLFLOOR_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(ballfloor_title)
  cmake_parse_arguments(B "" "NUMBER;MODULE_SIZE;PICTURE_TEXT;PICTURE_COLOURS;TEXT_COLOURS" "" ${ARGN})
  set(name remake-${B_NUMBER})
  set(p r${B_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  # The lines are checked as text, and lettered one below the other.
  remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt ARGS --lines 12 --charset-range 32-90)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/lines.txt)
  file(STRINGS ${src}/lines.txt lines)
  set(text_args)
  foreach(l ${lines})
    list(APPEND text_args --text "${l}")
  endforeach()
  remake_colours(OUTPUT palette.pal ARGS --stops 000000,${B_PICTURE_COLOURS},${B_TEXT_COLOURS} --count 16 --format rgb)
  remake_logo(OUTPUT picture.idx FONT brimel16 USE_PALETTE palette.pal
    ARGS --text ${B_PICTURE_TEXT} --scale 2x2 --fill ${B_PICTURE_COLOURS} --outline 000000 --size 320x63 --format indexed)
  remake_logo(OUTPUT text.idx FONT brimel6 USE_PALETTE palette.pal
    ARGS ${text_args} --cell 8x6 --fixed --line-gap 1 --fill ${B_TEXT_COLOURS} --size 144x84 --at 0,1 --format indexed)
  remake_picture(OUTPUT ball.idx PALETTE ball.pal
    ARGS --kind greyballs --size 10x9 --frame 10x9 --diameters 9 --format indexed --max-colours 15)
  add_custom_command(OUTPUT ${gen}/ball_x.bin ${gen}/group_x.bin ${gen}/group_y.bin ${gen}/formation.bin
    COMMAND remake-ballpath --ball-x ${gen}/ball_x.bin --group-x ${gen}/group_x.bin --group-y ${gen}/group_y.bin
            --formation ${gen}/formation.bin
    DEPENDS remake-ballpath COMMENT "Drawing the flight of ${name}")
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000000,8080FF,000000 TEXT "R" "${B_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${B_NUMBER})
  set(MODULE_SIZE ${B_MODULE_SIZE})
  configure_file(${BALLFLOOR_TEMPLATES}/ballfloor_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BALLFLOOR_TEMPLATES}/ballfloor_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp ${gen}/lines.txt)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_ballfloor)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.idx ${p}_text ${gen}/text.idx ${p}_palette ${gen}/palette.pal
         ${p}_ball ${gen}/ball.idx ${p}_ball_palette ${gen}/ball.pal ${p}_formation ${gen}/formation.bin
         ${p}_ball_x ${gen}/ball_x.bin ${p}_group_x ${gen}/group_x.bin ${p}_group_y ${gen}/group_y.bin
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_ballfloor)
endfunction()
