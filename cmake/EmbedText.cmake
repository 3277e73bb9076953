# cmake -DIN=file -DOUT=file.cpp -DNAMESPACE=ns -DSYMBOL=name -P EmbedText.cmake
# Writes a source defining `std::string_view ns::name()` over the file's bytes, so a data
# file checked in under assets/ is part of the build that reads it.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" n)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
math(EXPR size "${n} / 2")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include <string_view>\nnamespace ${NAMESPACE} {\nnamespace {\nconstexpr char kBytes[] = {${bytes}0};\n}\nstd::string_view ${SYMBOL}() { return {kBytes, ${size}}; }\n}  // namespace ${NAMESPACE}\n")
