# Writes the mark of a build's modules into the header OUTPUT: a hash over the file INPUTS (what the build folder
# was set up with, its own stamp first) and the files SOURCES (the interface the program and its modules share,
# and the modules' sources), so that a change to any of them gives the program and its modules a new mark. The
# header is rewritten only when the mark changes, so nothing is rebuilt for an edit that leaves it as it was.
# Usage: cmake -DINPUTS=<file> -DSOURCES=<file;file...> -DOUTPUT=<header> -P mark.cmake
set(hashes "")
foreach(file IN LISTS INPUTS SOURCES)
  file(SHA256 "${file}" hash)
  string(APPEND hashes "${hash}\n")
endforeach()
string(SHA256 mark "${hashes}")
set(header "// The mark of this build's modules, made by the build from their interface, their sources and the build's
// own stamp. Do not edit: it is made again whenever one of those changes.
#pragma once

namespace forms::modules {
inline constexpr char kBuildMark[] = \"${mark}\";
}  // namespace forms::modules
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL header)
  file(WRITE "${OUTPUT}" "${header}")
endif()
