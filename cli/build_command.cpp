#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "cli/json_document.h"
#include "cli/menu_commands.h"
#include "cli/picture_files.h"
#include "cli/menu_json.h"
#include "cli/messages.h"
#include "menufile/file_access.h"
#include "menufile/menu_writer.h"
#include "resources/default_pictures.h"

namespace brisa::cli {

namespace {

// Without the picture side, a file that is already a product picture, as
// `dump --images` writes them, is still read: it needs no resizing, so it
// comes out as the editor's import gives it.
std::optional<ProductImage> productPictureFile(const std::filesystem::path& file) {
    constexpr std::uintmax_t kLargest = 1 << 20;  // a 70 x 70 PNG is a few KB
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kLargest) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return decodeProductPicturePng(bytes);
}

// The picture files a document names, through the editor's import.
bool loadPictures(const std::filesystem::path& folder, const std::vector<std::string>& files, ImageList& images,
                  std::string& error) {
    images.clear();
    const PictureLayer* pictures = nullptr;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::filesystem::path file = folder / pathFromUtf8(files[k]);  // an absolute name stays as it is
        const std::string where = "images[" + std::to_string(k) + "].file: " + shortValue(Json(files[k])) + ": ";
        // As `images add`: the system's reason, and no waiting on a pipe.
        if (const std::string problem = pictureFileProblem(displayName(file)); !problem.empty()) {
            error = where + problem;
            return false;
        }
        std::string why;
        if (pictures == nullptr && (pictures = pictureLayer(why)) == nullptr) {
            if (std::optional<ProductImage> image = productPictureFile(file)) {
                images.append(*image);
                continue;
            }
            error = where + "reading it" + messages::kNeedsPictures + why;
            return false;
        }
        const PictureImport imported = pictures->importPicture(displayName(file));
        if (!imported.image) {
            error = where + (imported.error.empty() ? "not a picture" : imported.error);
            return false;
        }
        images.append(*imported.image);
    }
    return true;
}

}  // namespace

std::optional<Menu> menuFromDocument(const std::string& jsonFile, std::string& error) {
    const std::optional<Json> document = readJsonDocument(pathFromUtf8(jsonFile), error);
    if (!document) {
        return std::nullopt;
    }
    std::optional<MenuDescription> description = menuFromJson(*document, error);
    if (!description) {
        return std::nullopt;
    }
    const std::filesystem::path folder = pathFromUtf8(jsonFile).parent_path();
    if (!loadPictures(folder, description->imageFiles, description->menu.images, error)) {
        return std::nullopt;
    }
    return std::move(description->menu);
}

int runBuild(const std::string& jsonFile, const std::string& output, std::ostream& out, std::ostream& err) {
    // Writing over the document would replace it with the menu's bytes.
    if (sameFile(jsonFile, output)) {
        err << kProgramName << ": " << output << ": " << messages::kOutputIsInput << '\n';
        return kExitFailed;
    }
    std::string error;
    std::optional<Menu> menu = menuFromDocument(jsonFile, error);
    if (!menu) {
        err << jsonFile << ": " << error << '\n';
        return kExitFailed;
    }
    const FileResult written = writeMenuFile(pathFromUtf8(output), *menu);
    if (!written.ok) {
        err << kProgramName << ": " << (written.message.empty() ? written.detail : written.message) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

}  // namespace brisa::cli
