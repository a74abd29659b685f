# lq_embed(<target> FUNCTION <qualified C++ function> BASE_DIR <dir> FILES <files>...)
# FILES are relative to the calling folder; names are relative to BASE_DIR.
#
# Builds the files into a static library so that the program stays one file.
# The bytes are pulled in by the assembler (.incbin), which costs nothing at
# configure time even for large assets. The library defines
#   std::span<const base::EmbeddedFile> <FUNCTION>();
# listing each file under its path relative to BASE_DIR; declare that function
# where it is used and look names up with base::FindEmbedded.
function(lq_embed target)
  cmake_parse_arguments(E "" "FUNCTION;BASE_DIR" "FILES" ${ARGN})
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/${target}_embed)
  set(asm "\t.section .note.GNU-stack,\"\",@progbits\n\t.section .rodata\n")
  set(decls "")
  set(rows "")
  set(index 0)
  set(deps)
  foreach(file IN LISTS E_FILES)
    get_filename_component(abs ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${E_BASE_DIR} ${abs})
    set(sym lq_embed_${target}_${index})
    string(APPEND asm "\t.balign 16\n\t.globl ${sym}\n${sym}:\n\t.incbin \"${abs}\"\n"
                      "\t.globl ${sym}_end\n${sym}_end:\n\t.byte 0\n")
    string(APPEND decls "extern \"C\" const unsigned char ${sym}[];\nextern \"C\" const unsigned char ${sym}_end[];\n")
    string(APPEND rows "    {\"${rel}\", {${sym}, static_cast<std::size_t>(${sym}_end - ${sym})}},\n")
    list(APPEND deps ${abs})
    math(EXPR index "${index} + 1")
  endforeach()

  string(REGEX MATCH "^(.*)::([^:]+)$" _ "${E_FUNCTION}")
  set(ns ${CMAKE_MATCH_1})
  set(fn ${CMAKE_MATCH_2})
  if(NOT fn)
    set(fn ${E_FUNCTION})
  endif()
  set(open_ns "")
  set(close_ns "")
  if(ns)
    set(open_ns "namespace ${ns} {")
    set(close_ns "}")
  endif()

  file(CONFIGURE OUTPUT ${gen}.S CONTENT "${asm}")
  file(CONFIGURE OUTPUT ${gen}.cpp CONTENT
"#include \"base/embed.h\"\n\n${decls}\n${open_ns}\n\
std::span<const base::EmbeddedFile> ${fn}() {\n\
  static const base::EmbeddedFile files[] = {\n${rows}    {\"\", {}},\n  };\n\
  return {files, std::size(files) - 1};\n}\n${close_ns}\n")
  set_source_files_properties(${gen}.S PROPERTIES OBJECT_DEPENDS "${deps}")
  add_library(${target} STATIC ${gen}.S ${gen}.cpp)
  target_link_libraries(${target} PUBLIC base)
endfunction()
