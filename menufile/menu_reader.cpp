#include "menufile/menu_reader.h"

#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "menufile/file_access.h"
#include "menufile/messages.h"
#include "menufile/test_hooks.h"
#include "model/menu.h"
#include "model/utility.h"

namespace brisa {

namespace {

// A record's first two bytes hold the CRC-16 of the rest of it.
bool bytesCrcMatch(const std::uint8_t* record, std::size_t size) {
    std::uint16_t stored = 0;
    std::memcpy(&stored, record, sizeof stored);
    return stored == Utility_getCRC16(record + 2, size - 2);
}

template <typename Record>
bool crcMatches(const Record& record, std::size_t size = sizeof(Record)) {
    return bytesCrcMatch(reinterpret_cast<const std::uint8_t*>(&record), size);
}

// Reads one record layout into copies of the working records.
class LayoutReader {
public:
    LayoutReader(RecordSource& source, MenuLayout layout, ProductLibrary& library, ProductGroups_Tag& groups,
                 ImageList& images, ReadPictures pictures)
        : source_(source), layout_(layout), library_(library), groups_(groups), images_(images), pictures_(pictures) {}

    // Result of the header step alone, so the caller can fall back to the
    // earlier layout on a CRC mismatch.
    enum class HeaderCheck { Ok, Short, CrcMismatch };

    HeaderCheck readHeader() {
        const std::size_t headerBytes = layout_ == MenuLayout::Current ? kHeaderBytes : kEarlierHeaderBytes;
        if (!source_.readAt(0, &library_, headerBytes)) {
            return HeaderCheck::Short;
        }
        const std::uint16_t crc = Utility_getCRC16(reinterpret_cast<const std::uint8_t*>(&library_) + 2, headerBytes - 2);
        return crc == library_.headerCrc ? HeaderCheck::Ok : HeaderCheck::CrcMismatch;
    }

    // Why the header could not be read.
    ReadResult shortHeader() {
        if (std::string failure = source_.readFailure(); !failure.empty()) {
            return fail(FileResult::failure(std::move(failure)));
        }
        if (source_.size() == 0) {
            return fail(FileResult::failure(messages::kEmptyFile));
        }
        return fail(FileResult::failure(messages::endsInside(source_.size(), messages::kHeaderRecord)));
    }

    ReadResult readRecords(bool& laneRecordRead) {
        if (library_.fileRevision != 1) {
            return fail(FileResult::failure(messages::kUnknownRevision));
        }
        if (library_.configOffset == 0) {
            return fail(FileResult::failure(messages::kNoConfigRecord));
        }
        if (!source_.readAt(library_.configOffset, &library_.config, sizeof(MenuConfig))) {
            return fail(cannotRead(messages::kConfigRecord, library_.configOffset));
        }
        if (!crcMatches(library_.config)) {
            return fail(FileResult::failure(messages::kConfigCrc));
        }
        for (int i = 0; i < kProductCount; ++i) {
            if (library_.productOffsets[i] == 0) {
                continue;
            }
            if (!source_.readAt(library_.productOffsets[i], &library_.products[i], sizeof(Product))) {
                return fail(cannotRead(messages::productRecord(i + 1), library_.productOffsets[i]));
            }
            if (!crcMatches(library_.products[i])) {
                return fail(FileResult::failure(messages::productCrc(i + 1)));
            }
        }
        // The header has 40 icon slots, and the editor needs image 0.
        const int imageCount = library_.config.imageCount;
        if (imageCount < 1 || imageCount > kMaxImages) {
            return fail(FileResult::failure(messages::kImageListCorrupted,
                                            "imageCount is " + std::to_string(imageCount)));
        }
        auto icon = std::make_unique_for_overwrite<Icon>();
        if (pictures_ == ReadPictures::Decode) {
            images_.reserve(imageCount);
        }
        for (int k = 0; k < imageCount; ++k) {
            if (library_.iconOffsets[k] == 0) {
                return fail(FileResult::failure(messages::kImageListCorrupted,
                                                "image " + std::to_string(k + 1) + " has no record"));
            }
            // A check needs no copy of the icon where the file is in memory.
            const std::uint8_t* inPlace =
                pictures_ == ReadPictures::CheckOnly ? source_.bytesAt(library_.iconOffsets[k], sizeof(Icon)) : nullptr;
            if (inPlace != nullptr) {
                if (!bytesCrcMatch(inPlace, sizeof(Icon))) {
                    return fail(FileResult::failure(messages::imageCrc(k + 1)));
                }
                continue;
            }
            if (!source_.readAt(library_.iconOffsets[k], icon.get(), sizeof(Icon))) {
                return fail(cannotRead(messages::imageRecord(k + 1), library_.iconOffsets[k]));
            }
            if (!crcMatches(*icon)) {
                return fail(FileResult::failure(messages::imageCrc(k + 1)));
            }
            if (pictures_ == ReadPictures::Decode) {
                images_.appendFromIcon(*icon);
            }
        }
        if (library_.groupsOffset == 0) {
            return fail(FileResult::failure(messages::kNoGroupsRecord));
        }
        if (!source_.readAt(library_.groupsOffset, &groups_, sizeof(ProductGroups_Tag))) {
            return fail(cannotRead(messages::kGroupsRecord, library_.groupsOffset));
        }
        if (!crcMatches(groups_)) {
            return fail(FileResult::failure(messages::kGroupsCrc));
        }
        const std::uint8_t fileGroupCount = groups_.groupCount;
        if (groups_.groupCount > 0) {
            --groups_.groupCount;  // the file counts the all-recipes group, memory does not
        }
        if (groups_.groupCount > kMaxUserGroups) {
            // More user groups than there are slots: nothing trustworthy is
            // left of the group list, so it starts empty.
            groups_.groupCount = 0;
        }
        laneRecordRead = false;
        if (layout_ == MenuLayout::Current && library_.laneProductsOffset != 0) {
            if (!source_.readAt(library_.laneProductsOffset, &library_.lanes, sizeof(LaneProducts))) {
                return fail(cannotRead(messages::kLaneRecord, library_.laneProductsOffset));
            }
            if (!crcMatches(library_.lanes)) {
                return fail(FileResult::failure(messages::kLaneProductsCrc));
            }
            laneRecordRead = true;
        }
        ReadResult result;
        result.ok = true;
        result.layout = layout_;
        result.hasLaneRecord = laneRecordRead;
        result.fileGroupCount = fileGroupCount;
        return result;
    }

private:
    ReadResult fail(FileResult failure) {
        ReadResult result;
        static_cast<FileResult&>(result) = std::move(failure);
        result.layout = layout_;
        return result;
    }

    // Why `record`, at `position`, could not be read: where the file ends
    // compared with where the header puts it, or the medium's own failure.
    FileResult cannotRead(const std::string& record, std::int64_t position) const {
        if (std::string failure = source_.readFailure(); !failure.empty()) {
            return FileResult::failure(std::move(failure));
        }
        if (position < 0) {
            return FileResult::failure(messages::beforeStart(record, position));
        }
        const std::uint64_t size = source_.size();
        if (static_cast<std::uint64_t>(position) >= size) {
            return FileResult::failure(messages::endsBefore(size, record, position));
        }
        return FileResult::failure(messages::endsInside(size, record));
    }

    RecordSource& source_;
    MenuLayout layout_;
    ProductLibrary& library_;
    ProductGroups_Tag& groups_;
    ImageList& images_;
    ReadPictures pictures_;
};

// Larger than any menu file the writer makes (423198 bytes with 40 images).
constexpr std::uint64_t kWholeFileLimit = 1024 * 1024;

// A file record by record, through its open handle.
class FileSource final : public RecordSource {
public:
    FileSource(const FileHandle& file, std::uint64_t size, const std::filesystem::path& path)
        : file_(file), size_(size), path_(path) {}
    bool readAt(std::int64_t position, void* destination, std::size_t count) override {
        if (position < 0) {
            return false;
        }
        std::error_code error;
        if (file_.readAt(static_cast<std::uint64_t>(position), destination, count, error)) {
            return true;
        }
        if (error) {
            failure_ = messages::couldNot("read", displayName(path_), errorText(error));
        }
        return false;
    }
    std::uint64_t size() const override { return size_; }
    std::string readFailure() const override { return failure_; }

private:
    const FileHandle& file_;
    std::uint64_t size_;
    const std::filesystem::path& path_;
    std::string failure_;
};

class MemorySource final : public RecordSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool readAt(std::int64_t position, void* destination, std::size_t count) override {
        const std::uint8_t* bytes = bytesAt(position, count);
        if (bytes == nullptr) {
            return false;
        }
        std::memcpy(destination, bytes, count);
        return true;
    }
    const std::uint8_t* bytesAt(std::int64_t position, std::size_t count) override {
        if (position < 0 || static_cast<std::uint64_t>(position) > bytes_.size() ||
            bytes_.size() - static_cast<std::size_t>(position) < count) {
            return nullptr;
        }
        return bytes_.data() + position;
    }
    std::uint64_t size() const override { return bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
};

ReadResult failedRead(std::string message) {
    ReadResult result;
    static_cast<FileResult&>(result) = FileResult::failure(std::move(message));
    return result;
}

}  // namespace

ReadResult readMenu(RecordSource& source, const Menu& base, ReadPictures pictures) {
    // Work on a menu of its own: a file that fails halfway leaves nothing
    // behind, and records the file leaves out keep the base's values. Only
    // what the read may keep is copied from the base: the groups record is
    // always read whole, and the icon slots are never touched (their pages
    // are not even mapped in).
    Menu staged = Menu::forOverwrite();
    copyLibraryRecords(*staged.library, *base.library);

    MenuLayout layout = MenuLayout::Current;
    LayoutReader current(source, MenuLayout::Current, *staged.library, *staged.groups, staged.images, pictures);
    LayoutReader::HeaderCheck header = current.readHeader();
    if (header == LayoutReader::HeaderCheck::Short) {
        return current.shortHeader();
    }
    LayoutReader earlier(source, MenuLayout::Earlier, *staged.library, *staged.groups, staged.images, pictures);
    LayoutReader* reader = &current;
    if (header == LayoutReader::HeaderCheck::CrcMismatch) {
        layout = MenuLayout::Earlier;
        reader = &earlier;
        header = earlier.readHeader();
        if (header == LayoutReader::HeaderCheck::Short) {
            return earlier.shortHeader();
        }
        if (header == LayoutReader::HeaderCheck::CrcMismatch) {
            ReadResult result;
            static_cast<FileResult&>(result) = FileResult::failure(messages::kHeaderCrc);
            result.layout = layout;
            return result;
        }
    }
    bool laneRecordRead = false;
    ReadResult result = reader->readRecords(laneRecordRead);
    if (result.ok) {
        result.menu = std::move(staged);
    }
    return result;
}

ReadResult readMenuFile(const std::filesystem::path& path, const Menu& base, ReadPictures pictures) {
    OpenError opening;
    const FileHandle file = FileHandle::openForReading(path, opening);
    if (!file) {
        return failedRead(messages::couldNot("open", displayName(path), opening.reason()));
    }
    if (test_hooks::afterOpenForReading) {
        test_hooks::afterOpenForReading(path);
    }
    // Everything below is asked of the open file, never of the name again:
    // a save elsewhere may have put another file there by now.
    FileFacts facts;
    std::error_code error;
    if (!file.facts(facts, error)) {
        return failedRead(messages::couldNot("open", displayName(path), errorText(error)));
    }
    // A menu file is at most a few hundred kilobytes: one read brings it in
    // and the records are checked in memory. A larger file (a foreign one
    // whose header points far away) is read record by record.
    // Only a menu opened for editing is saved over later; hashing every byte
    // would be a good part of checking a file.
    const bool stamps = pictures == ReadPictures::Decode;
    ReadResult result;
    if (facts.size <= kWholeFileLimit) {
        const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(facts.size));
        const std::span<const std::uint8_t> whole(bytes.get(), static_cast<std::size_t>(facts.size));
        if (!file.readAt(0, bytes.get(), whole.size(), error)) {
            // Shorter than it said a moment ago: someone is rewriting it.
            return failedRead(messages::couldNot(
                "read", displayName(path), error ? errorText(error) : std::string(messages::kChangedWhileRead)));
        }
        MemorySource source(whole);
        result = readMenu(source, base, pictures);
        if (result.ok && stamps) {
            result.stamp = FileStamp{true, facts.size, facts.modified, contentHash(whole)};
        }
    } else {
        FileSource source(file, facts.size, path);
        result = readMenu(source, base, pictures);
        if (result.ok && stamps && !stampOf(file, result.stamp)) {
            result.stamp = {};
        }
    }
    return result;
}

ReadResult readMenuBytes(std::span<const std::uint8_t> bytes, const Menu& base, ReadPictures pictures) {
    MemorySource source(bytes);
    return readMenu(source, base, pictures);
}

}  // namespace brisa
