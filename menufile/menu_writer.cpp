#include "menufile/menu_writer.h"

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
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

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
    ReplaceOptions options;
    options.headBytes = kHeaderBytes;  // an in-place save writes the header last
    return replaceFileContents(path, bytes.data(), bytes.size(), options);
}

}  // namespace brisa
