# Writes the natives reference list into a C++ source as one string.
file(READ ${IN} content)
file(WRITE ${OUT} "namespace sim {\nextern const char* const kNativesTsv;\nconst char* const kNativesTsv = R\"tsv(${content})tsv\";\n}\n")
