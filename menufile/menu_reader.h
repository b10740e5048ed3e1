// Reads .cbr menu files, current layout and the earlier one without lanes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "menufile/file_result.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "model/records.h"

namespace brisa {

enum class MenuLayout { Current, Earlier };

struct ReadResult : FileResult {
    MenuLayout layout = MenuLayout::Current;
    bool hasLaneRecord = false;  // false when the lane record was absent or the layout is the earlier one
    // groupCount as the file holds it (the user groups plus the all-recipes
    // group). Above kMaxUserGroups + 1 the menu is read with no user groups.
    std::uint8_t fileGroupCount = 0;
    // The menu read: there exactly when the read succeeded.
    std::optional<Menu> menu;
};

// What a read does with the icon records: decode each into the image list,
// or only check its CRC and leave the image list as it was (checking a file
// needs no pixels).
enum class ReadPictures : std::uint8_t { Decode, CheckOnly };

// Random-access bytes of a menu file.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Reads exactly `count` bytes at `position`; false when the source ends
    // first, the position is negative or reading failed.
    virtual bool readAt(std::int64_t position, void* destination, std::size_t count) = 0;
    // The `count` bytes at `position` where the source holds them in memory
    // already, so a record can be checked where it lies; nullptr when it
    // does not (readAt then copies them, or fails as it would).
    virtual const std::uint8_t* bytesAt(std::int64_t /*position*/, std::size_t /*count*/) { return nullptr; }
    // Its length in bytes, for saying where a file ends.
    virtual std::uint64_t size() const = 0;
    // After a failed readAt: the message for a failure of the medium (a read
    // error), or empty when the bytes simply were not there.
    virtual std::string readFailure() const { return {}; }
};

// Reads a menu from `source` over `base`: records the file leaves out (a
// product or lane record with offset 0, the lanes of the earlier layout) are
// taken from `base`; everything else, the pictures included, comes from the
// file. Every record is checked against its CRC as it is read and the first
// error stops the read; the menu comes back only when the whole read
// succeeded. `base` is never changed.
// With ReadPictures::CheckOnly the icon records are checked against their
// CRCs but not decoded, and the menu comes back with no pictures.
ReadResult readMenu(RecordSource& source, const Menu& base, ReadPictures pictures = ReadPictures::Decode);

// The same for a file. Anything but a regular file (a folder, device, named
// pipe, socket) is refused without waiting on it; failing to open the file
// is reported with the system's reason. Everything known about the file
// comes from the one handle it is read through; on success `stamp` holds its
// size, modification time and content hash, except after a check
// (ReadPictures::CheckOnly), which leaves it unknown.
ReadResult readMenuFile(const std::filesystem::path& path, const Menu& base,
                        ReadPictures pictures = ReadPictures::Decode);

// The same for bytes in memory.
ReadResult readMenuBytes(std::span<const std::uint8_t> bytes, const Menu& base,
                         ReadPictures pictures = ReadPictures::Decode);

}  // namespace brisa
