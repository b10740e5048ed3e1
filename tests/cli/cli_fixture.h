// What the CLI tests share: running the tool in-process, file bytes, and a
// folder per test holding the start-up menu as `brisa-cbr new` writes it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "menufile/file_access.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "tests/support/menu_bytes.h"

// For a test that reads or writes picture files: a build without the
// picture side skips it (ProgramTest checks what such a build says instead).
#ifdef BRISA_TESTS_WITH_PICTURES
#define BRISA_NEEDS_PICTURES() static_cast<void>(0)
#else
#define BRISA_NEEDS_PICTURES() GTEST_SKIP() << "this build has no picture side"
#endif

namespace brisa::test {

using cli::Json;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.status = cli::run(args, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

inline std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

// Names are UTF-8, as the tool takes them (see cli/commands.h).
inline Bytes readBytes(const std::string& name) {
    std::ifstream file(pathFromUtf8(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream file(pathFromUtf8(name), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own per test, holding the start-up menu as written by
// `brisa-cbr new`.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device entropy;
        folder_ = std::filesystem::temp_directory_path() / ("brisa-cli-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder_);
        const Outcome made = runTool({"new", path("menu.cbr")});
        ASSERT_EQ(made.status, cli::kExitOk) << made.err;
        menu_ = readBytes(path("menu.cbr"));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string path(const std::string& name) const { return displayName(folder_ / pathFromUtf8(name)); }
    std::string withBytes(const std::string& name, const Bytes& bytes) const {
        writeBytes(path(name), bytes);
        return path(name);
    }
    // `menu` as the editor would save it.
    std::string withMenu(const std::string& name, Menu menu) const {
        return withBytes(name, buildMenuFile(*menu.library, *menu.groups, menu.images));
    }
    std::size_t productAt(int i) const {
        return static_cast<std::size_t>(
            peekAt<std::int32_t>(menu_, offsetof(ProductLibrary, productOffsets) + 4 * static_cast<std::size_t>(i)));
    }

    std::filesystem::path folder_;
    Bytes menu_;
};

}  // namespace brisa::test
