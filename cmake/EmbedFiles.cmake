# Writes OUTPUT, a C++ source holding each file of FILES (NAME=path pairs) as a byte array, and
# FUNCTION (declared in HEADER as std::span<const std::byte> FUNCTION(const std::string& Name)),
# which finds them by name and gives nothing for any other. Run by the build with cmake -P.
set(source "// Generated from the files it holds: do not edit.\n#include \"${HEADER}\"\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(entry ${FILES})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND source "const unsigned char File${index}[] = {${bytes}};\n")
  string(APPEND table "    if (Name == \"${name}\")\n        return std::as_bytes(std::span(File${index}));\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND source "}\n\nstd::span<const std::byte> ${FUNCTION}([[maybe_unused]] const std::string& Name)\n{\n${table}    return {};\n}\n")
file(WRITE "${OUTPUT}.part" "${source}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
