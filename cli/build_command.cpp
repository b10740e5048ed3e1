#include <fstream>
#include <sstream>

#include "cli/menu_commands.h"
#include "cli/menu_json.h"
#include "cli/messages.h"
#include "menufile/menu_writer.h"

namespace brisa::cli {

namespace {

// nlohmann's messages start with their own tag ("[json.exception.parse_error.101] ").
std::string withoutTag(const std::string& what) {
    const std::size_t end = what.rfind("] ", what.find(' '));
    return what.starts_with("[json.exception.") && end != std::string::npos ? what.substr(end + 2) : what;
}

// The picture files a document names, through the editor's import.
bool loadPictures(const std::filesystem::path& folder, const std::vector<std::string>& files, ImageList& images,
                  std::string& error) {
    images.clear();
    const PictureLayer* pictures = nullptr;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::filesystem::path file = folder / files[k];  // an absolute name stays as it is
        const std::string where = "images[" + std::to_string(k) + "].file: " +
                                  Json(files[k]).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
        // As `images add`: a named pipe would keep the build waiting.
        std::error_code ec;
        const std::filesystem::file_type type = std::filesystem::status(file, ec).type();
        if (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket) {
            error = where + kNotARegularFile;
            return false;
        }
        std::string why;
        if (pictures == nullptr && (pictures = pictureLayer(why)) == nullptr) {
            error = where + "reading it" + messages::kNeedsPictures + why;
            return false;
        }
        const PictureImport imported = pictures->importPicture(file.string());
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
    std::ifstream in(jsonFile, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        error = "cannot be read";
        return std::nullopt;
    }
    Json document;
    try {
        document = Json::parse(text.str());
    } catch (const Json::exception& e) {
        error = "not valid JSON: " + withoutTag(e.what());
        return std::nullopt;
    }
    std::optional<MenuDescription> description = menuFromJson(document, error);
    if (!description) {
        return std::nullopt;
    }
    const std::filesystem::path folder = std::filesystem::path(jsonFile).parent_path();
    if (!loadPictures(folder, description->imageFiles, description->menu.images, error)) {
        return std::nullopt;
    }
    return std::move(description->menu);
}

int runBuild(const std::string& jsonFile, const std::string& output, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<Menu> menu = menuFromDocument(jsonFile, error);
    if (!menu) {
        err << jsonFile << ": " << error << '\n';
        return kExitFailed;
    }
    const FileResult written = writeMenuFile(output, *menu->library, *menu->groups, menu->images);
    if (!written.ok) {
        err << kProgramName << ": " << (written.message.empty() ? written.detail : written.message) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

}  // namespace brisa::cli
