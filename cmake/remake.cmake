# Shared build helpers for every module.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(REMAKE_WARNINGS -Wall -Wextra)

# remake_define_build_type(): REMAKE_BUILD_TYPE, the build type as a string, for every
# program of the calling folder and its subfolders (benchmarks and tools print it).
function(remake_define_build_type)
  add_compile_definitions(REMAKE_BUILD_TYPE="$<IF:$<CONFIG:>,none,$<CONFIG>>")
endfunction()

# The sanitizer builds are optimised lightly (they exist to check, not to run
# fast); what sets its own level, such as the 68000 core, keeps it.
if(REMAKE_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(REMAKE_TSAN)
  add_compile_options(-O1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# remake_subdirs(): add every immediate subfolder that has a CMakeLists.txt, in name order.
function(remake_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# remake_note_title_data(KIND NAME [OUTPUT file] VALUE...): notes for the
# title-data tests that the title whose folder calls a generator
# (titles/remake-NNN) takes its NAME (the output's file name, without the
# title's prefix) of kind KIND (text, font, logo, picture, tune, module) from
# VALUE: a source file, or the generator's style values with the paths of its
# outputs and its choice of characters left out (see remake_style_values);
# OUTPUT is the file the generator writes. The notes go to the title-data list
# the data tests read.
function(remake_note_title_data kind name)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/titles/(remake-[0-9]+)$")
    set(title ${CMAKE_MATCH_1})
    set(values ${ARGN})
    set(output)
    list(LENGTH values n)
    if(n GREATER 1)
      list(GET values 0 first)
      if(first STREQUAL "OUTPUT")
        list(GET values 1 output)
        list(REMOVE_AT values 0 1)
      endif()
    endif()
    string(REPLACE ";" " " value "${values}")
    string(REPLACE "|" "/" value "${value}")
    string(REGEX REPLACE "^r[0-9]+_" "" name "${name}")
    set_property(GLOBAL APPEND PROPERTY REMAKE_TITLE_DATA "${title}|${kind}|${name}|${value}|${output}")
  endif()
endfunction()

# remake_style_values(OUT ARGS...): a generator's arguments as style values:
# without the options that name its outputs or pick its characters, a file of
# the build by its name alone and a file of the sources relative to them.
function(remake_style_values out)
  set(dropped --output --widths --preview --palette --charset --charset-file --charset-range)
  set(values)
  set(skip OFF)
  foreach(a ${ARGN})
    if(skip)
      set(skip OFF)
    elseif(a IN_LIST dropped)
      set(skip ON)
    elseif(a STREQUAL "--blank-missing")
    else()
      string(FIND "${a}" "${CMAKE_BINARY_DIR}/" in_build)
      string(FIND "${a}" "${CMAKE_SOURCE_DIR}/" in_sources)
      if(in_build EQUAL 0)
        get_filename_component(a "${a}" NAME)
      elseif(in_sources EQUAL 0)
        file(RELATIVE_PATH a "${CMAKE_SOURCE_DIR}" "${a}")
      endif()
      list(APPEND values "${a}")
    endif()
  endforeach()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()

# The sanitizer builds link the shared code as shared libraries: statically,
# every one of the several hundred programs would carry its own instrumented
# copy of the platform layer, the shell and the players (about 10 GB in all).
if(REMAKE_SANITIZE OR REMAKE_TSAN)
  set(REMAKE_LIBRARY_KIND SHARED)
else()
  set(REMAKE_LIBRARY_KIND STATIC)
endif()

# remake_library(NAME SOURCES... [DEPS targets...]): a library with warnings on,
# static in the normal build.
function(remake_library name)
  cmake_parse_arguments(RL "" "" "SOURCES;DEPS;INCLUDES" ${ARGN})
  add_library(${name} ${REMAKE_LIBRARY_KIND} ${RL_SOURCES} ${RL_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${REMAKE_WARNINGS})
  if(RL_INCLUDES)
    target_include_directories(${name} PUBLIC ${RL_INCLUDES})
  endif()
  if(RL_DEPS)
    target_link_libraries(${name} PUBLIC ${RL_DEPS})
  endif()
endfunction()

# remake_executable(NAME SOURCES... [DEPS targets...]): a program in build/bin.
function(remake_executable name)
  cmake_parse_arguments(RE "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${RE_SOURCES} ${RE_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${REMAKE_WARNINGS})
  if(RE_DEPS)
    target_link_libraries(${name} PRIVATE ${RE_DEPS})
  endif()
endfunction()

# remake_gtest(NAME SOURCES... [DEPS targets...] [LABELS labels...] [XVFB]):
# a GoogleTest program registered with CTest. Label "unit" tests also run in the
# sanitizer build; XVFB tests run under the X server the test script starts.
# Tests that start threads also carry the label "threads": they run again in
# the thread-sanitizer build.
find_package(GTest QUIET)
function(remake_gtest name)
  cmake_parse_arguments(RT "XVFB" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT GTest_FOUND)
    return()
  endif()
  set(labels ${RT_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  add_executable(${name} ${RT_SOURCES} ${RT_UNPARSED_ARGUMENTS})
  # The test programs only drive the code under test, which is built with the
  # build's own flags: they are optimised lightly, which halves their compile
  # time (the bulk of the build); in the sanitizer builds, where instrumenting
  # them costs twice as much again, not at all.
  set(level -O1)
  if(REMAKE_SANITIZE OR REMAKE_TSAN)
    set(level -O0)
  endif()
  target_compile_options(${name} PRIVATE ${REMAKE_WARNINGS} ${level})
  target_link_libraries(${name} PRIVATE ${RT_DEPS} GTest::gtest GTest::gtest_main)
  if("e2e" IN_LIST labels AND NOT REMAKE_E2E_TESTS)
    # Left out of this build (the target stays, for the calls that follow).
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  if(RT_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${RT_TIMEOUT})
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# remake_fuzzer(NAME SOURCES... [DEPS targets...] [INCLUDES dirs...] [CORPUS folder]):
# a libFuzzer target (fuzz build only, clang), registered as a test that runs
# it for 20 s on the seed corpus kept beside it (default folder "corpus");
# new inputs go to the build folder, the seeds in the repository stay as they are.
function(remake_fuzzer name)
  if(NOT REMAKE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;DEPS;INCLUDES" ${ARGN})
  set(corpus corpus)
  if(F_CORPUS)
    set(corpus ${F_CORPUS})
  endif()
  add_executable(${name} ${F_SOURCES} ${F_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${REMAKE_WARNINGS} -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  if(F_DEPS)
    target_link_libraries(${name} PRIVATE ${F_DEPS})
  endif()
  if(F_INCLUDES)
    target_include_directories(${name} PRIVATE ${F_INCLUDES})
  endif()
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${corpus})
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=20 -rss_limit_mb=1024 -timeout=30
      ${CMAKE_CURRENT_BINARY_DIR}/${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/${corpus})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()

# remake_keep_modules_in_every_program(): links the library-pinning object into
# every executable defined so far (the sanitizer build calls it once, last).
function(remake_keep_modules_in_every_program)
  add_library(remake_keep_modules OBJECT ${CMAKE_SOURCE_DIR}/tests/sanitizer/keep_modules.c)
  # A program's own symbols are seen by the libraries it loads only when exported.
  target_link_options(remake_keep_modules INTERFACE -Wl,--export-dynamic-symbol=dlopen)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES remake_keep_modules)
      endif()
    endforeach()
  endwhile()
endfunction()
