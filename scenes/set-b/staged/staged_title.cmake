# The build of one staged intro: its checked pages (lines ended by "~", each
# page by "@"), the 640 x 56 logo strip and the 640 x 128 wavy logo with their
# palettes, the tag (68 x 12 with index 3 transparent, or 70 x 12), the
# 390 x 10 frame bar and its 70 x 8 grey picture, the 8 x 8 font, the
# start-up dialog's picture and jingle, its XM module (written from
# data/titles/remake-NNN/module.txt), a data library and the program.
#
#   staged_title(NUMBER 097 PAGES n TAG_WIDTH 68|70 LOGO_TEXT "..." WAVE_TEXT "..."
#                LOGO_STYLE chrome|gold|... BAR_COLOURS "RRGGBB,..." PICTURE_TEXT "..." "...")
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(STAGED_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(staged_title)
  cmake_parse_arguments(V "" "NUMBER;PAGES;TAG_WIDTH;LOGO_TEXT;WAVE_TEXT;LOGO_STYLE;BAR_COLOURS" "PICTURE_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-63,65-91 --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-91 --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --scale 2x1 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 640x56
         --format indexed --max-colours 64)
  remake_logo(OUTPUT wave.idx FONT brimel16 PALETTE wave.pal
    ARGS --text ${V_WAVE_TEXT} --scale 3 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 640x128
         --format indexed --max-colours 64)
  if(V_TAG_WIDTH EQUAL 68)
    # Index 3 is the tag's transparent ground: the ground colour is drawn in it.
    remake_colours(OUTPUT tag_ground.pal ARGS --stops 000000,FFDD88,AA7733,222222 --count 4 --format rgb)
    remake_logo(OUTPUT tag.idx FONT brimel6 PALETTE tag.pal USE_PALETTE tag_ground.pal
      ARGS --text ${V_NUMBER} --fill FFDD88,AA7733 --background 222222 --size 68x12 --format indexed)
    set(TAG_TRANSPARENT 3)
  else()
    remake_logo(OUTPUT tag.idx FONT brimel6 PALETTE tag.pal
      ARGS --text ${V_NUMBER} --fill FFDD88,AA7733 --size 70x12 --format indexed)
    set(TAG_TRANSPARENT 0)
  endif()
  remake_logo(OUTPUT grey.idx FONT brimel6 ARGS --text "R${V_NUMBER}" --fill FFFFFF --size 70x8 --format indexed)
  remake_picture(OUTPUT bar.idx PALETTE bar.pal
    ARGS --kind bands --size 390x10 --format indexed --colours ${V_BAR_COLOURS})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_LOGO_STYLE} COPPER 112233,335577,112233 TEXT ${V_PICTURE_TEXT})
  scene_title_module(TITLE ${name})

  set(N ${V_NUMBER})
  set(PAGES ${V_PAGES})
  set(TAG_W ${V_TAG_WIDTH})
  configure_file(${STAGED_TEMPLATES}/staged_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${STAGED_TEMPLATES}/staged_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_staged)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal
         ${p}_wave ${gen}/wave.idx ${p}_wave_palette ${gen}/wave.pal ${p}_tag ${gen}/tag.idx ${p}_tag_palette ${gen}/tag.pal
         ${p}_grey ${gen}/grey.idx ${p}_bar ${gen}/bar.idx ${p}_bar_palette ${gen}/bar.pal
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_staged)
endfunction()
