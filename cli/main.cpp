// brisa-cbr: writes, checks and shows .cbr menu files from the command line.
#include <iostream>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include "cli/commands.h"
#ifdef BRISA_CBR_LINKED_PICTURES
#include "cli/pictures/qt_picture_layer.h"
#endif

namespace {

int runTool(const std::vector<std::string>& args) {
#ifdef BRISA_CBR_LINKED_PICTURES
    brisa::cli::setPictureLayer(&brisa::cli::qtPictureLayer());
#endif
    return brisa::cli::run(args, std::cout, std::cerr);
}

}  // namespace

#ifdef _WIN32

namespace {

// Windows hands the arguments over as UTF-16; the commands take UTF-8, as
// on Linux, and turn names into paths with pathFromUtf8.
std::string utf8FromWide(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes - 1));
    return utf8;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    // Messages name files and products in any language: a console shows the
    // UTF-8 they are written in; redirected output gets the bytes as they are.
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int k = 1; k < argc; ++k) {
        args.push_back(utf8FromWide(argv[k]));
    }
    return runTool(args);
}

#else

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // `check` reads file after file of up to a megabyte. Kept on the heap,
    // the buffers of one file serve the next, instead of being mapped,
    // faulted in page by page and unmapped again for every file.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    return runTool(std::vector<std::string>(argv + 1, argv + argc));
}

#endif
