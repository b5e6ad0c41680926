# Writes OUT, a C++ source that holds the text of every DIR/*.txt by its file
# name (see desktop/CommittedScripts.h). Run with cmake -P at build time.
file(GLOB names RELATIVE "${DIR}" "${DIR}/*.txt")
list(SORT names)
set(texts "")
set(table "")
set(i 0)
foreach(name IN LISTS names)
  file(READ "${DIR}/${name}" hex HEX)
  # Bytes, so no character of a script needs escaping.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND texts "const char kText${i}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", kText${i}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUT}" "// Written by cmake/EmbedScripts.cmake from ${DIR}.\n"
  "#include \"CommittedScripts.h\"\n\nnamespace velmorin {\nnamespace {\n${texts}}  // namespace\n\n"
  "const CommittedScripts::Entry CommittedScripts::kEntries[] = {\n${table}};\n"
  "const size_t CommittedScripts::kCount = ${i};\n\n}  // namespace velmorin\n")
