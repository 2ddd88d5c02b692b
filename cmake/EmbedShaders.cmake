# Script mode: cmake -DOUTPUT=<file.cpp> -DINPUTS=<a.glsl;b.glsl> -P EmbedShaders.cmake
# Writes the table of gfx/embedded_shaders.h with every input as a zero-terminated byte array.
set(arrays "")
set(entries "")
set(index 0)
foreach(input ${INPUTS})
  get_filename_component(name ${input} NAME_WE)
  set(number -1)
  if(name MATCHES "^([0-9]+)_")
    set(number ${CMAKE_MATCH_1})
  endif()
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char kFile${index}[] = {\n    ${bytes}0x00};\n")
  string(APPEND entries "    {${number}, \"${name}\", reinterpret_cast<const char*>(kFile${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(content "// Generated from shaders/*.glsl by cmake/EmbedShaders.cmake; do not edit.
#include \"gfx/embedded_shaders.h\"

namespace mirq::gfx {
namespace {
${arrays}}  // namespace

const EmbeddedShaderFile kEmbeddedShaderFiles[] = {
${entries}};
const int kEmbeddedShaderFileCount = ${index};

}  // namespace mirq::gfx
")
file(WRITE ${OUTPUT}.tmp "${content}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
