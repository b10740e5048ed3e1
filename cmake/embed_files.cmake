# Writes a C++ source that holds files as byte arrays, so a program carries
# them without any resource system:
#   cmake -DOUTPUT=x.cpp -DNAMESPACE=ns -DNAME=table -DFILES="a.png;b.png" -P embed_files.cmake
# The source defines, in namespace NAMESPACE, `extern const EmbeddedFile NAME[]`
# and `extern const std::size_t NAME_count`, one entry per file in the order given;
# EmbeddedFile comes from the header named by HEADER.
cmake_minimum_required(VERSION 3.25)
set(text "// Generated from ${FILES} by cmake/embed_files.cmake. Do not edit.\n")
string(APPEND text "#include \"${HEADER}\"\n\nnamespace ${NAMESPACE} {\n\nnamespace {\n\n")
set(index 0)
set(entries "")
foreach(file IN LISTS FILES)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR bytes "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
    # Line breaks every 32 bytes keep the source readable for editors and diffs.
    string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n    " hex "${hex}")
    string(APPEND text "const unsigned char file${index}[] = {\n    ${hex}\n};\n\n")
    get_filename_component(name "${file}" NAME)
    string(APPEND entries "    {\"${name}\", file${index}, ${bytes}},\n")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND text "}  // namespace\n\nextern const EmbeddedFile ${NAME}[] = {\n${entries}};\n")
string(APPEND text "extern const std::size_t ${NAME}_count = ${index};\n\n}  // namespace ${NAMESPACE}\n")
file(WRITE "${OUTPUT}.tmp" "${text}")
# Only a real change touches the output, so nothing rebuilds for nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
