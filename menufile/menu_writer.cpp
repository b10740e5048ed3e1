#include "menufile/menu_writer.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "model/korvo_menus.h"
#include "model/utility.h"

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
    // Puts `value` at `position`, wherever the writer stands.
    template <typename T>
    void putAt(std::size_t position, T value) {
        std::memcpy(bytes_.data() + position, &value, sizeof value);
    }
    const std::uint8_t* data() const { return bytes_.data(); }
    // Seals a copy of `record` with its CRC and writes it.
    template <typename Record>
    void writeSealed(Record record) {
        sealRecord(record);
        write(&record, sizeof record);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace

std::vector<std::uint8_t> buildMenuFile(const ProductLibrary& library, const ProductGroups_Tag& groups,
                                        const ImageList& images) {
    const int imageCount = images.count();
    ByteWriter out(menuFileSize(imageCount));
    // The header is the file's first kHeaderBytes, laid out as the start of
    // the library record: all zero at first, each record's offset put in as
    // the record is written, its CRC once every offset is known.
    const auto header = [&out](std::size_t field, std::int32_t offset) { out.putAt(field, offset); };
    out.putAt(offsetof(ProductLibrary, fileRevision), std::uint16_t{1});
    out.seek(kHeaderBytes);

    header(offsetof(ProductLibrary, configOffset), out.position());
    MenuConfig config = library.config;
    config.imageCount = static_cast<std::uint8_t>(imageCount);
    out.writeSealed(config);

    for (std::size_t i = 0; i < kProductCount; ++i) {
        header(offsetof(ProductLibrary, productOffsets) + 4 * i, out.position());
        out.writeSealed(library.products[i]);
    }

    Icon icon{};
    for (int k = 0; k < imageCount; ++k) {
        header(offsetof(ProductLibrary, iconOffsets) + 4 * static_cast<std::size_t>(k), out.position());
        iconFromImage(images.at(k), icon);
        sealRecord(icon);
        out.write(&icon, sizeof icon);
    }

    header(offsetof(ProductLibrary, laneProductsOffset), out.position());
    out.writeSealed(library.lanes);

    header(offsetof(ProductLibrary, groupsOffset), out.position());
    ProductGroups_Tag written = groups;
    ++written.groupCount;  // the file counts the all-recipes group as well
    KorvoMenus_setAllRecipesName(written);
    out.writeSealed(written);

    out.putAt(offsetof(ProductLibrary, headerCrc), Utility_getCRC16(out.data() + 2, kHeaderBytes - 2));
    return out.take();
}

std::vector<std::uint8_t> buildMenuFile(const Menu& menu) {
    return buildMenuFile(*menu.library, *menu.groups, menu.images);
}

FileResult writeMenuFile(const std::filesystem::path& path, const ProductLibrary& library,
                         const ProductGroups_Tag& groups, const ImageList& images) {
    if (images.count() < 1 || images.count() > kMaxImages) {
        return FileResult::silentFailure("the image list holds " + std::to_string(images.count()) +
                                         " images; a menu file needs 1 to 40");
    }
    const std::vector<std::uint8_t> bytes = buildMenuFile(library, groups, images);
    ReplaceOptions options;
    options.headBytes = kHeaderBytes;  // an in-place save writes the header last
    return replaceFileContents(path, bytes.data(), bytes.size(), options);
}

FileResult writeMenuFile(const std::filesystem::path& path, const Menu& menu) {
    return writeMenuFile(path, *menu.library, *menu.groups, menu.images);
}

}  // namespace brisa
