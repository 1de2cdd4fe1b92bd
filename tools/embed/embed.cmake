# Title data in the build: generators that draw fonts, logos and checked texts
# from short sources, the packer, and the embedding step that turns the results
# into program data. Every output path may be relative (to the current build
# folder); inputs may be relative to the current source folder.
#
#   remake_font(OUTPUT f FONT name|file [WIDTHS w] ARGS ...)     remake-fontgen
#   remake_logo(OUTPUT f FONT name|file [PALETTE p] [USE_PALETTE q] ARGS ...)  remake-logogen
#   remake_text(OUTPUT f SOURCE page.txt ARGS ...)            remake-textcheck (a bad page fails the build)
#   remake_pack(OUTPUT f INPUT g TAG QZWB [WIDTHS 9,10,12,13]) remake-pack
#   remake_colours(OUTPUT f ARGS --stops C,C --count N ...)    remake-colours (colour tables)
#   remake_embed(TARGET t [DATA sym file ...] [WRITABLE sym file ...]
#                [RESOURCE type id sym ...] [HEADER name])
#
# A FONT without a slash names data/fonts/<name>.font. WIDTHS and PALETTE are
# second outputs (the width table, the palette of an indexed logo); USE_PALETTE
# is an input, the palette an indexed logo is drawn in.
#
# remake_embed adds <name>.cpp to the target and puts <name>.h (default
# <target>_data.h) on its include path: `extern const unsigned char sym[]` and
# `const unsigned int SYM_SIZE`. A RESOURCE entry registers the DATA symbol sym
# as resource (type, id) for FindResourceA.

function(_remake_path out path base)
  if(IS_ABSOLUTE "${path}")
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set(${out} "${base}/${path}" PARENT_SCOPE)
  endif()
endfunction()

# _remake_generate(TOOL OUTPUT [EXTRA file] INPUTS ... ARGS ...): one generator step.
function(_remake_generate tool output)
  cmake_parse_arguments(G "" "EXTRA" "INPUTS;ARGS" ${ARGN})
  _remake_path(out "${output}" "${CMAKE_CURRENT_BINARY_DIR}")
  set(outputs "${out}")
  if(G_EXTRA)
    list(APPEND outputs "${G_EXTRA}")
  endif()
  set(inputs)
  foreach(in ${G_INPUTS})
    _remake_path(abs "${in}" "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND inputs "${abs}")
  endforeach()
  get_filename_component(out_dir "${out}" DIRECTORY)
  file(MAKE_DIRECTORY "${out_dir}")
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${tool} ${G_ARGS}
    DEPENDS ${tool} ${inputs}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Generating ${output}"
    VERBATIM)
endfunction()

function(_remake_font_file out name)
  if(name MATCHES "/")
    _remake_path(file "${name}" "${CMAKE_CURRENT_SOURCE_DIR}")
  else()
    set(file "${CMAKE_SOURCE_DIR}/data/fonts/${name}.font")
  endif()
  set(${out} "${file}" PARENT_SCOPE)
endfunction()

function(remake_font)
  cmake_parse_arguments(F "" "OUTPUT;FONT;WIDTHS" "ARGS" ${ARGN})
  _remake_path(out "${F_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_font_file(font "${F_FONT}")
  set(extra)
  set(extra_args)
  if(F_WIDTHS)
    _remake_path(extra "${F_WIDTHS}" "${CMAKE_CURRENT_BINARY_DIR}")
    set(extra_args --widths ${extra})
  endif()
  _remake_generate(remake-fontgen "${F_OUTPUT}" EXTRA "${extra}" INPUTS ${font}
    ARGS --font ${font} --output ${out} ${extra_args} ${F_ARGS})
  remake_style_values(style --font ${font} ${F_ARGS})
  get_filename_component(name "${out}" NAME)
  remake_note_title_data(font ${name} OUTPUT ${out} ${style})
endfunction()

# remake_logo(OUTPUT file FONT name [PALETTE file] [USE_PALETTE file] [TEXT line...] [ARGS ...]):
# a logo lettered by remake-logogen, each TEXT line given as one --text.
function(remake_logo)
  cmake_parse_arguments(L "" "OUTPUT;FONT;PALETTE;USE_PALETTE" "TEXT;ARGS" ${ARGN})
  set(text_args)
  foreach(line ${L_TEXT})
    list(APPEND text_args --text ${line})
  endforeach()
  _remake_path(out "${L_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_font_file(font "${L_FONT}")
  set(extra)
  set(extra_args)
  set(inputs ${font})
  if(L_USE_PALETTE)
    _remake_path(given "${L_USE_PALETTE}" "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND inputs ${given})
    list(APPEND extra_args --use-palette ${given})
  endif()
  if(L_PALETTE)
    _remake_path(extra "${L_PALETTE}" "${CMAKE_CURRENT_BINARY_DIR}")
    set(extra_args --palette ${extra})
  endif()
  _remake_generate(remake-logogen "${L_OUTPUT}" EXTRA "${extra}" INPUTS ${inputs}
    ARGS --font ${font} --output ${out} ${extra_args} ${text_args} ${L_ARGS})
  remake_style_values(style --font ${font} ${extra_args} ${text_args} ${L_ARGS})
  get_filename_component(name "${out}" NAME)
  remake_note_title_data(logo ${name} OUTPUT ${out} ${style})
endfunction()

function(remake_text)
  cmake_parse_arguments(T "" "OUTPUT;SOURCE" "ARGS" ${ARGN})
  _remake_path(out "${T_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_generate(remake-textcheck "${T_OUTPUT}" INPUTS ${T_SOURCE}
    ARGS ${T_ARGS} --output ${out} ${T_SOURCE})
  _remake_path(source "${T_SOURCE}" "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(name "${out}" NAME)
  remake_note_title_data(text ${name} ${source})
endfunction()

function(remake_pack)
  cmake_parse_arguments(P "" "OUTPUT;INPUT;TAG;WIDTHS;SIZE" "" ${ARGN})
  _remake_path(out "${P_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_path(in "${P_INPUT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(options)
  if(P_WIDTHS)
    list(APPEND options --widths ${P_WIDTHS})
  endif()
  if(P_SIZE)
    list(APPEND options --size ${P_SIZE})
  endif()
  _remake_generate(remake-pack "${P_OUTPUT}" INPUTS ${in}
    ARGS --tag ${P_TAG} ${options} ${in} ${out})
endfunction()

function(remake_colours)
  cmake_parse_arguments(C "" "OUTPUT" "ARGS" ${ARGN})
  _remake_path(out "${C_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_generate(remake-colours "${C_OUTPUT}" ARGS ${C_ARGS} --output ${out})
endfunction()

function(remake_embed target)
  cmake_parse_arguments(E "" "HEADER" "DATA;WRITABLE;RESOURCE" ${ARGN})
  set(name ${target}_data)
  if(E_HEADER)
    set(name ${E_HEADER})
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_gen)
  file(MAKE_DIRECTORY ${dir})
  set(args)
  set(deps)
  foreach(kind DATA WRITABLE)
    set(list ${E_${kind}})
    list(LENGTH list n)
    math(EXPR odd "${n} % 2")
    if(odd)
      message(FATAL_ERROR "remake_embed(${target}): ${kind} takes symbol and file pairs")
    endif()
    string(TOLOWER ${kind} flag)
    while(list)
      list(POP_FRONT list sym path)
      _remake_path(abs "${path}" "${CMAKE_CURRENT_SOURCE_DIR}")
      if(NOT IS_ABSOLUTE "${path}" AND NOT EXISTS "${abs}")
        _remake_path(abs "${path}" "${CMAKE_CURRENT_BINARY_DIR}")
      endif()
      list(APPEND args --${flag} ${sym} ${abs})
      list(APPEND deps ${abs})
    endwhile()
  endforeach()
  set(list ${E_RESOURCE})
  list(LENGTH list n)
  math(EXPR rest "${n} % 3")
  if(rest)
    message(FATAL_ERROR "remake_embed(${target}): RESOURCE takes type, id and symbol triples")
  endif()
  while(list)
    list(POP_FRONT list type id sym)
    list(APPEND args --resource ${type} ${id} ${sym})
  endwhile()
  add_custom_command(OUTPUT ${dir}/${name}.cpp ${dir}/${name}.h
    COMMAND remake-embed ${dir}/${name}.cpp ${dir}/${name}.h ${args}
    DEPENDS remake-embed ${deps}
    COMMENT "Embedding the data of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/${name}.cpp ${dir}/${name}.h)
  target_include_directories(${target} PRIVATE ${dir})
  if(E_RESOURCE)
    target_link_libraries(${target} PRIVATE platform)
  endif()
endfunction()
