#pragma once

#include <cstddef>

namespace brisa {

// Writes `count` bytes in order at the file descriptor's position; false,
// with errno set, as soon as the file takes no more.
bool Utility_fileWriteRecord(const void* data, std::size_t count, int fd);

}  // namespace brisa
