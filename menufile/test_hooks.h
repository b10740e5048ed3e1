// Places where a test makes a rare moment happen on purpose, such as another
// program replacing a file between two steps of a read. All are empty in the
// programs; a test sets one and clears it again.
#pragma once

#include <filesystem>

namespace brisa::test_hooks {

// Called by readMenuFile right after it opened the file, before it asks
// anything about it.
inline void (*afterOpenForReading)(const std::filesystem::path& path) = nullptr;

}  // namespace brisa::test_hooks
