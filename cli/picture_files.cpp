/*
 * Checks whether a picture file can be opened, names exported pictures by position, and writes an
 * image list into a folder as numbered PNGs. exportPictures refuses an empty folder name, then a
 * folder holding numbered files beyond the list, then creates the folder and writes each picture
 * in order through the picture layer, recording each path. The first failure stops the export with
 * `error` set.
 */
#include "cli/picture_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "cli/messages.h"
#include "menufile/file_access.h"

namespace brisa::cli {

std::string pictureFileProblem(const std::string& file) {
    std::error_code ec;
    // status follows symlinks, so a link to a regular file passes; a missing file comes back as
    // the system's message.
    const std::filesystem::file_status status = std::filesystem::status(pathFromUtf8(file), ec);
    if (ec) {
        return ec.message();
    }
    switch (status.type()) {
    case std::filesystem::file_type::regular:
        break;
    case std::filesystem::file_type::directory:
        return std::make_error_code(std::errc::is_a_directory).message();
    default:
        return messages::kNotARegularFile;
    }
    // Cleared so that a failed open which leaves errno at zero falls back to "Permission denied".
    errno = 0;
    const std::ifstream in(pathFromUtf8(file), std::ios::binary);
    if (!in) {
        return errno != 0 ? std::generic_category().message(errno)
                          : std::make_error_code(std::errc::permission_denied).message();
    }
    return {};
}

std::string exportedImageName(int k) {
    char name[16];
    // Two-digit padding: 7 gives "07.png".
    std::snprintf(name, sizeof name, "%02d.png", k);
    return name;
}

namespace {

// Numbered pictures in `folder` at positions `count` and beyond.
std::string staleExports(const std::filesystem::path& folder, int count) {
    std::string found;
    for (int k = count; k < 100; ++k) {
        std::error_code ec;
        // symlink_status counts any entry, even a dangling link, as taken. With 3 images and
        // 00.png to 04.png present, this yields "03.png, 04.png".
        if (std::filesystem::symlink_status(folder / exportedImageName(k), ec).type() !=
            std::filesystem::file_type::not_found) {
            found += (found.empty() ? "" : ", ") + exportedImageName(k);
        }
    }
    return found;
}

}  // namespace

bool exportPictures(const PictureLayer& pictures, const ImageList& images, const std::string& folder,
                    std::vector<std::string>& files, std::string& error) {
    // Cleared first so that, on failure, `files` lists only what this call wrote.
    files.clear();
    if (folder.empty()) {
        error = messages::kEmptyFolderName;
        return false;
    }
    if (const std::string stale = staleExports(pathFromUtf8(folder), images.count()); !stale.empty()) {
        error = folder + " holds " + stale + messages::kStaleExport;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(pathFromUtf8(folder), ec);
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    for (int k = 0; k < images.count(); ++k) {
        const std::string file = displayName(pathFromUtf8(folder) / exportedImageName(k));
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
