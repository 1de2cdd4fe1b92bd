# What the DirectDraw programs' builds share.
#
#   ddshell_module(OUTPUT tune.xm SOURCE data/titles/remake-NNN/tune.txt)
# The program's XM module, written by xm-writer from its text description.
function(ddshell_module)
  cmake_parse_arguments(M "" "OUTPUT;SOURCE" "" ${ARGN})
  _remake_path(out "${M_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  add_custom_command(OUTPUT ${out}
    COMMAND xm-writer ${M_SOURCE} ${out}
    DEPENDS xm-writer ${M_SOURCE}
    COMMENT "xm-writer ${M_OUTPUT}"
    VERBATIM)
endfunction()
