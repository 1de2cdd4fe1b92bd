# The build of one wipe-pages title: its checked pages (page1.txt ... one line
# of text a source line, the last line "@"), the 8 x 11 font in red with a
# black shadow, the 48 x 10 sprite, the 15 x 13 logo mask and (with the
# interlude) the twelve walker frames from their digit pictures, its tunes, a
# data library and the program.
#
#   wipepages_title(NUMBER 088 PAGES 3 LOGO_RGB r,g,b MODULE_SIZE bytes
#                   [INTERLUDE_SIZE bytes] [SC68])
# Sources in data/titles/remake-NNN/: pageK.txt, sprite.txt, logo.txt and, for
# the XM titles, walker.txt, module.txt and interlude.txt (xm-writer); SC68
# titles get a tune of the tune kit.
set(WIPEPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})

# The digit picture in `file` (rows of 0-9 and a-d, '#' lines are comments)
# as C initialisers in `out`, its row count in `rows_out`.
function(_wipepages_art out rows_out file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} rows REGEX "^[0-9a-d]+$")
  list(LENGTH rows count)
  string(JOIN "" art ${rows})
  string(REGEX REPLACE "([0-9a-d])" "0x\\1," art "${art}")
  set(${out} "${art}" PARENT_SCOPE)
  set(${rows_out} ${count} PARENT_SCOPE)
endfunction()

function(wipepages_title)
  cmake_parse_arguments(V "SC68" "NUMBER;PAGES;LOGO_RGB;MODULE_SIZE;INTERLUDE_SIZE" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  set(page_data)
  set(PAGE_POINTERS)
  foreach(k RANGE 1 ${V_PAGES})
    remake_text(OUTPUT page${k}.txt SOURCE ${src}/page${k}.txt
      ARGS --charset-file ${WIPEPAGES_TEMPLATES}/wipepages_text_charset.txt --controls "@" --line-end "~")
    list(APPEND page_data ${p}_page${k} ${gen}/page${k}.txt)
    string(APPEND PAGE_POINTERS "(const char*)${p}_page${k}, ")
  endforeach()
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-file ${WIPEPAGES_TEMPLATES}/wipepages_font_charset.txt --blank-missing
         --pad 0,1,0,2 --shadow 1,1,2 --layout strip)
  _wipepages_art(SPRITE SPRITE_ROWS ${src}/sprite.txt)
  _wipepages_art(LOGO LOGO_ROWS ${src}/logo.txt)
  set(tunes)
  if(V_SC68)
    remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${V_MODULE_SIZE})
    list(APPEND tunes ${p}_tune ${${p}_tune_SC68})
    set(WALKER "0")
    set(WALKER_ROWS 0)
    set(SECOND "nullptr, 0")
    set(SMALL 64)
    set(IS_SC68 1)
  else()
    foreach(tune module interlude)
      add_custom_command(OUTPUT ${gen}/${tune}.xm COMMAND xm-writer ${src}/${tune}.txt ${gen}/${tune}.xm
        DEPENDS xm-writer ${src}/${tune}.txt COMMENT "xm-writer ${name} ${tune}")
    endforeach()
    list(APPEND tunes ${p}_tune ${gen}/module.xm ${p}_interlude ${gen}/interlude.xm)
    _wipepages_art(WALKER WALKER_ROWS ${src}/walker.txt)
    set(SECOND "${p}_interlude, ${V_INTERLUDE_SIZE}")
    set(SMALL 256)
    set(IS_SC68 0)
  endif()

  set(N ${V_NUMBER})
  set(PAGE_COUNT ${V_PAGES})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(INTERLUDE_SIZE ${V_INTERLUDE_SIZE})
  set(LOGO_COLOUR ${V_LOGO_RGB})
  configure_file(${WIPEPAGES_TEMPLATES}/wipepages_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${WIPEPAGES_TEMPLATES}/wipepages_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_wipepages)
  remake_embed(${name}-data HEADER ${p}_data DATA ${page_data} ${p}_font ${gen}/font.bin ${tunes})

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_wipepages)
endfunction()
