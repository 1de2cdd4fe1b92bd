# The build of one dotted cube title: its checked pages, the 8x8 font in the
# family's charset, the 64 x 5 logo, the dot animation (remake-dotgen, the same
# in every member), the start-up dialog's picture and jingle, its XM module
# (written from data/titles/remake-NNN/module.txt), a data library and the program.
#
#   litvec_title(NUMBER 099 MODULE_SIZE bytes LOGO_TEXT "..." PICTURE_TEXT "..." "..."
#                [PAGES n] [CHARSET "..." SHEET "..."])
# Sources in data/titles/remake-NNN/: pages.txt (PAGES pages, 3 unless given,
# of 10 lines of 36 characters of the charset) and module.txt. CHARSET is the
# charset the typer looks characters up in (the family's 40 unless given) and
# SHEET the glyph slots of the font sheet in order (blanks empty; the charset
# unless given).
set(LITVEC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(litvec_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;LOGO_TEXT;PAGES;CHARSET;SHEET" "PICTURE_TEXT" ${ARGN})
  if(NOT V_PAGES)
    set(V_PAGES 3)
  endif()
  if(NOT V_CHARSET)
    set(V_CHARSET "ABCDEFGHIJKLMNOPQRSTUVWXYZ123   4567890 ")
  endif()
  if(NOT V_SHEET)
    set(V_SHEET "${V_CHARSET}")
  endif()
  string(LENGTH "${V_SHEET}" glyphs)
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 36 --lines 10 --charset "${V_CHARSET}" --end none)
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset "${V_SHEET}" --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel8
    ARGS --text ${V_LOGO_TEXT} --cell 8x5 --fixed --size 64x5 --fill FFFFFF --format indexed)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 OUTPUT picture.bmp
    TEXT ${V_PICTURE_TEXT})
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")
  add_custom_command(OUTPUT ${gen}/dot_counts.bin ${gen}/dot_cells.bin ${gen}/dot_shifts.bin
    COMMAND remake-dotgen --counts ${gen}/dot_counts.bin --cells ${gen}/dot_cells.bin --shifts ${gen}/dot_shifts.bin
    DEPENDS remake-dotgen COMMENT "Drawing the dot animation of ${name}")

  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(PAGE_COUNT ${V_PAGES})
  set(CHARSET "${V_CHARSET}")
  set(GLYPHS ${glyphs})
  configure_file(${LITVEC_TEMPLATES}/litvec_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${LITVEC_TEMPLATES}/litvec_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_litcube)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_dot_counts ${gen}/dot_counts.bin ${p}_dot_cells ${gen}/dot_cells.bin ${p}_dot_shifts ${gen}/dot_shifts.bin
         ${p}_module ${gen}/module.xm ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_litcube)
endfunction()
