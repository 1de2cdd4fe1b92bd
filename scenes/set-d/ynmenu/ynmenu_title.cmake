# The build of one yes/no menu title: its six checked text lines, the 16 x 13
# font in colour numbers, its 320 x 170 picture with a palette of up to 17
# colours, the start-up dialog's picture and jingle, a data library and the
# program. The glint frames, the bar bump, the marker and the glints' places
# are made in the title's data template.
#
#   ynmenu_title(NUMBER nnn PICTURE_TEXT "..." PICTURE_STYLE style DIALOG_TEXT line...)
# Source in data/titles/remake-nnn/: text.txt (6 lines of 14 characters).
set(YNMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(ynmenu_title)
  cmake_parse_arguments(M "" "NUMBER;PICTURE_TEXT;PICTURE_STYLE" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt
    ARGS --width 14 --lines 6 --charset "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-()!.?@ " --end none)
  # Face in colour 2, lit edges 3 and shaded edges 1 of the five-colour table.
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --blank-missing --charset "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-()!.?@ " --cell 16x13 --map 1=2 --bevel 3,1
         --layout glyphs)
  remake_logo(OUTPUT picture.idx PALETTE picture.pal FONT brimel16
    ARGS --text ${M_PICTURE_TEXT} --cell 36x52 --style ${M_PICTURE_STYLE} --bevel --outline 000000
         --copper 000000,402060,000000 --copper-bars 4 --copper-height 10 --background 000000
         --size 320x170 --format indexed --max-colours 17)
  set(picture)
  foreach(line ${M_DIALOG_TEXT})
    list(APPEND picture --text ${line})
  endforeach()
  remake_logo(OUTPUT dialog.bmp FONT brimel16
    ARGS ${picture} --style ${M_PICTURE_STYLE} --bevel --outline 000040 --copper 100020,6030C0,100020 --copper-bars 6
         --copper-height 9 --background 000000 --size 75x110 --format bmp)
  remake_jingle(${p}_jingle SEED ${name}-dialog TITLE "${name}" SIZE 601)
  set(N ${M_NUMBER})
  configure_file(${YNMENU_TEMPLATES}/ynmenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${YNMENU_TEMPLATES}/ynmenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_ynmenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_text ${gen}/text.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_palette ${gen}/picture.pal ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_ynmenu)
endfunction()
