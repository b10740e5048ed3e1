#include "menufile/menu_writer.h"
#include "menufile/record_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "model/korvo_menus.h"
#include "model/utility.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brisa {

namespace {

template <typename Record>
void sealRecord(Record& record) {
    // The first u16 of every record is the CRC of everything after it.
    std::uint16_t crc = Utility_getCRC16(reinterpret_cast<const std::uint8_t*>(&record) + 2, sizeof(Record) - 2);
    std::memcpy(&record, &crc, sizeof crc);
}

class ByteWriter {
public:
    explicit ByteWriter(std::size_t size) : bytes_(size, 0) {}
    std::int32_t position() const { return static_cast<std::int32_t>(position_); }
    void seek(std::size_t position) { position_ = position; }
    void write(const void* data, std::size_t count) {
        std::memcpy(bytes_.data() + position_, data, count);
        position_ += count;
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

std::string systemReason(int error) { return std::generic_category().message(error); }


}  // namespace

std::vector<std::uint8_t> buildMenuFile(ProductLibrary& library, ProductGroups_Tag& groups, const ImageList& images) {
    const int imageCount = images.count();
    ByteWriter out(menuFileSize(imageCount));

    std::memset(&library, 0, kHeaderBytes);
    library.fileRevision = 1;
    out.seek(kHeaderBytes);  // the header goes last, once every offset is known

    library.configOffset = out.position();
    library.config.imageCount = static_cast<std::uint8_t>(imageCount);
    sealRecord(library.config);
    out.write(&library.config, sizeof library.config);

    for (int i = 0; i < kProductCount; ++i) {
        library.productOffsets[i] = out.position();
        sealRecord(library.products[i]);
        out.write(&library.products[i], sizeof(Product));
    }

    Icon icon{};
    for (int k = 0; k < imageCount; ++k) {
        library.iconOffsets[k] = out.position();
        iconFromImage(images.at(k), icon);
        sealRecord(icon);
        out.write(&icon, sizeof icon);
    }

    library.laneProductsOffset = out.position();
    sealRecord(library.lanes);
    out.write(&library.lanes, sizeof library.lanes);

    library.groupsOffset = out.position();
    ++groups.groupCount;  // the file counts the all-recipes group as well
    KorvoMenus_setAllRecipesName(groups);
    sealRecord(groups);
    out.write(&groups, sizeof groups);
    --groups.groupCount;

    out.seek(0);
    library.headerCrc = Utility_getCRC16(reinterpret_cast<const std::uint8_t*>(&library) + 2, kHeaderBytes - 2);
    out.write(&library, kHeaderBytes);
    return out.take();
}

FileResult writeMenuFile(const std::filesystem::path& path, ProductLibrary& library, ProductGroups_Tag& groups,
                         const ImageList& images) {
    if (images.count() < 1 || images.count() > kMaxImages) {
        return FileResult::silentFailure("the image list holds " + std::to_string(images.count()) +
                                         " images; a menu file needs 1 to 40");
    }
    const std::vector<std::uint8_t> bytes = buildMenuFile(library, groups, images);
    return replaceFileContents(path, bytes.data(), bytes.size());
}

namespace {

std::string displayName(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

FileResult osFailure(const char* what, const std::filesystem::path& path, const std::string& reason) {
    return FileResult::failure("Could not " + std::string(what) + " \"" + displayName(path) + "\": " + reason);
}

FileResult osFailure(const char* what, const std::filesystem::path& path, int error) {
    return osFailure(what, path, systemReason(error));
}

// Creates a new, empty file next to `target` that nobody else has opened.
std::FILE* createTemporaryNextTo(const std::filesystem::path& target, std::filesystem::path& created, int& error) {
    std::random_device entropy;
    std::mt19937_64 generator(entropy());
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFULL));
        std::string name = ".";
        name += displayName(target.filename());
        name += suffix;
        created = folder / std::filesystem::path(name);
#ifdef _WIN32
        std::FILE* file = _wfopen(created.c_str(), L"wbx");
#else
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
        if (fd >= 0 && file == nullptr) {
            ::close(fd);
        }
#endif
        if (file != nullptr) {
            return file;
        }
        error = errno;
        if (error != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

bool flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

}  // namespace

bool Utility_fileWriteRecord(const void* data, std::size_t count, std::FILE* file) {
    return std::fwrite(data, 1, count, file) == count;
}

FileResult replaceFileContents(const std::filesystem::path& path, const std::uint8_t* bytes, std::size_t count) {
    std::error_code ec;
    const bool targetExists = std::filesystem::exists(path, ec);
    if (targetExists) {
        // Replacing by rename would slip past a read-only file or a folder
        // of that name: try the target the way an in-place save would.
#ifdef _WIN32
        std::FILE* probe = _wfopen(path.c_str(), L"r+b");
#else
        std::FILE* probe = std::fopen(path.c_str(), "r+b");
#endif
        if (probe == nullptr) {
            return osFailure("open", path, errno);
        }
        std::fclose(probe);
    }

    std::filesystem::path temporary;
    int error = 0;
    std::FILE* file = createTemporaryNextTo(path, temporary, error);
    if (file == nullptr) {
        return osFailure("create", path, error);
    }
    const bool written = Utility_fileWriteRecord(bytes, count, file) && flushToDisk(file);
    error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!closed && written) {
        error = errno;
    }
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        return osFailure("write", path, error);
    }
#ifndef _WIN32
    struct stat existing {};
    if (targetExists && ::stat(path.c_str(), &existing) == 0) {
        ::chmod(temporary.c_str(), existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temporary.c_str(), 0666 & ~mask);
    }
#endif
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return osFailure("write", path, ec.message());
    }
    return FileResult::success();
}

}  // namespace brisa
