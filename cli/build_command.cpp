#include "cli/json_document.h"
#include "cli/menu_commands.h"
#include "cli/picture_files.h"
#include "cli/menu_json.h"
#include "cli/messages.h"
#include "menufile/menu_writer.h"

namespace brisa::cli {

namespace {

// The picture files a document names, through the editor's import.
bool loadPictures(const std::filesystem::path& folder, const std::vector<std::string>& files, ImageList& images,
                  std::string& error) {
    images.clear();
    const PictureLayer* pictures = nullptr;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::filesystem::path file = folder / files[k];  // an absolute name stays as it is
        const std::string where = "images[" + std::to_string(k) + "].file: " + shortValue(Json(files[k])) + ": ";
        // As `images add`: the system's reason, and no waiting on a pipe.
        if (const std::string problem = pictureFileProblem(file.string()); !problem.empty()) {
            error = where + problem;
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
    const std::optional<Json> document = readJsonDocument(jsonFile, error);
    if (!document) {
        return std::nullopt;
    }
    std::optional<MenuDescription> description = menuFromJson(*document, error);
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
    const FileResult written = writeMenuFile(output, *menu);
    if (!written.ok) {
        err << kProgramName << ": " << (written.message.empty() ? written.detail : written.message) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

}  // namespace brisa::cli
