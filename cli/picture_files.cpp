#include "cli/picture_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>


namespace brisa::cli {

std::string exportedImageName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.png", k);
    return name;
}

bool exportPictures(const PictureLayer& pictures, const ImageList& images, const std::string& folder,
                    std::vector<std::string>& files, std::string& error) {
    files.clear();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    for (int k = 0; k < images.count(); ++k) {
        const std::string file = (std::filesystem::path(folder) / exportedImageName(k)).string();
        std::string reason;
        if (!pictures.writePng(images.at(k), file, reason)) {
            error = file + ": " + reason;
            return false;
        }
        files.push_back(file);
    }
    return true;
}

}  // namespace brisa::cli
