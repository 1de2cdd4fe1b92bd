# The build of a logo typer title: its four checked pages, the 8x8 font, the
# logo drawn over the whole screen with its 16 colours, its tune, a data
# library (for the scene tests) and the program.
#
#   logotyper_title(NUMBER 060 TUNE_SIZE 12065 LOGO_TEXT "..." [SHORT_TUNE])
# Sources in data/titles/remake-NNN/: pages.txt, four pages of 15 lines of 40
# characters. A '~' (an empty line) moves the typer on by 39 characters, so it
# stands at column 2 of its line, after one blank, and the next line starts
# where the typer lands; the build fails on a page that breaks this.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(LOGOTYPER_DIR ${CMAKE_CURRENT_LIST_DIR})

function(logotyper_check_pages file)
  file(STRINGS ${file} lines)
  set(n 0)
  foreach(l IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(FIND "${l}" "~" at)
    string(FIND "${l}" "~" last REVERSE)
    if(NOT at EQUAL -1 AND (NOT at EQUAL 1 OR NOT last EQUAL 1))
      message(FATAL_ERROR "${file}:${n}: a '~' may stand only at column 2, after one blank")
    endif()
    if(at EQUAL 1)
      string(SUBSTRING "${l}" 0 1 first)
      if(NOT first STREQUAL " ")
        message(FATAL_ERROR "${file}:${n}: the character before '~' is printed and must be a blank")
      endif()
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()

function(logotyper_title)
  cmake_parse_arguments(S "SHORT_TUNE" "NUMBER;TUNE_SIZE;LOGO_TEXT" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  logotyper_check_pages(${src}/pages.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 40 --lines 15 --charset-range 32-126 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${S_LOGO_TEXT} --scale 2x2 --fill FFFFFF,FFFFFF --outline 2040A0 --shadow 000022
         --shadow-offset 3,3 --at 0,8 --background 101040 --copper 102060,3060C0,102060
         --copper-bars 3 --copper-height 12 --size 320x256 --format indexed --max-colours 16)
  set(short)
  if(S_SHORT_TUNE)
    set(short SHORT)
  endif()
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${S_TUNE_SIZE} ${short})

  set(N ${S_NUMBER})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  configure_file(${LOGOTYPER_DIR}/logotyper_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${LOGOTYPER_DIR}/logotyper_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_logotyper)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx
         ${p}_logo_palette ${gen}/logo.pal)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_logotyper)
  remake_embed(${name} HEADER ${p}_tune DATA ${p}_tune ${${p}_tune_SC68})
endfunction()
