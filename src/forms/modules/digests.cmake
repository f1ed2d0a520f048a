# Writes the size and SHA-256 digest of each module this build linked into the header OUTPUT, which the
# program's loader includes: a module is loaded only when its file is, byte for byte, the one linked. The
# header is rewritten only when it changes, so nothing is compiled again for a link that gave the same bytes.
# The file STAMP is touched last, whatever came of the header: the build runs this again only once a module is
# newer than it.
# Usage: cmake "-DMODULES=<Name>=<file>;<Name>=<file>..." -DOUTPUT=<header> -DSTAMP=<file> -P digests.cmake
set(header "// The size and SHA-256 digest of each module as this build linked it. Made by the build: do not edit.
#pragma once

#include <cstdint>

namespace forms::modules::built {
")
foreach(module IN LISTS MODULES)
  string(FIND "${module}" "=" at)
  string(SUBSTRING "${module}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${module}" ${at} -1 file)
  file(SIZE "${file}" size)
  file(SHA256 "${file}" digest)
  string(APPEND header "inline constexpr std::uint64_t k${name}Size = ${size};
inline constexpr char k${name}Sha256[] = \"${digest}\";
")
endforeach()
string(APPEND header "}  // namespace forms::modules::built
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL header)
  file(WRITE "${OUTPUT}" "${header}")
endif()
file(TOUCH "${STAMP}")
