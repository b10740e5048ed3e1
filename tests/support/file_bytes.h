// Whole files as bytes, for tests that build their files in code.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/menu_bytes.h"

namespace brisa::test {

inline Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace brisa::test
