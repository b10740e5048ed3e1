# A cross build for Windows takes header-only libraries (nlohmann-json,
# stb_image) from the build machine's Debian packages: MinGW-w64 has none of
# its own, and the code in them is the same for every platform. Only those
# headers are linked into the build folder; the machine's /usr/include, whose
# C library headers are Linux's, stays out of the compiler's search path.
set(BRISA_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")

# brisa_link_host_header(NAME [AS LINK_NAME]): /usr/include/NAME, a file or
# a folder, as host-headers/LINK_NAME (NAME's last part by default).
function(brisa_link_host_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "AS" "")
    set(source "/usr/include/${name}")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${source} is missing: install the Debian package that has it (scripts/packages.sh)")
    endif()
    if(arg_AS)
        set(link_name "${arg_AS}")
    else()
        get_filename_component(link_name "${name}" NAME)
    endif()
    file(MAKE_DIRECTORY "${BRISA_HOST_HEADERS}")
    file(CREATE_LINK "${source}" "${BRISA_HOST_HEADERS}/${link_name}" SYMBOLIC)
endfunction()
