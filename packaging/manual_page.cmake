# Writes a program's manual page from its --help, compressed as Debian keeps
# manual pages:
#   cmake -DPROGRAM=<program> -DVERSION_FROM=<brisa-plattor> -DNAME=<what it is>
#         -DINCLUDE=<file.h2m> -DOUTPUT=<page.1.gz> -P manual_page.cmake
# The version is the one `brisa-plattor --version` prints (both programs are
# one product with one version; brisa-cbr --version prints the same).
foreach(variable PROGRAM VERSION_FROM NAME INCLUDE OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "manual_page.cmake: ${variable} is not set")
    endif()
endforeach()

execute_process(COMMAND "${VERSION_FROM}" --version
                OUTPUT_VARIABLE version_line OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# "Brisa Plattor 16.00.003": the last word.
string(REGEX MATCH "[^ ]+$" version "${version_line}")

string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
execute_process(COMMAND help2man --no-info --section=1 "--version-string=${version}" "--name=${NAME}"
                        "--include=${INCLUDE}" "--output=${page}" "${PROGRAM}"
                COMMAND_ERROR_IS_FATAL ANY)
# -n: no name or time stamp in the archive, so the same page compresses to
# the same bytes.
execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
