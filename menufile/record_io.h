#pragma once

#include <cstddef>
#include <cstdio>

namespace brisa {

// Writes `count` bytes in order; false as soon as the file takes fewer.
bool Utility_fileWriteRecord(const void* data, std::size_t count, std::FILE* file);

}  // namespace brisa
