/*
 * Implements the images subcommand. "add" appends picture files to a menu file's image list and
 * rewrites the file, and "export" writes a menu's pictures into a folder. Both read the menu into
 * the start-up records first and only then ask for the picture side, which a run may lack. Errors
 * go to err prefixed with the program name; usage mistakes exit with 2, and read, import or write
 * failures exit with 1.
 */
#include "cli/images_command.h"

#include <filesystem>
#include <system_error>

#include "cli/commands.h"
#include "cli/messages.h"
#include "menufile/file_access.h"
#include "menufile/menu_writer.h"
#include "model/product_image.h"

namespace brisa::cli {

namespace {

// The editor's text when no more pictures fit.
constexpr const char* kImagesListIsFull = "Images list is full";

// Reports a run-time failure as "brisa-cbr: TEXT" and returns status 1, so callers can return its
// result directly.
int failed(std::ostream& err, const std::string& text) {
    err << kProgramName << ": " << text << '\n';
    return kExitFailed;
}

// For wrong arguments: prints the problem, then a pointer to --help, and returns status 2.
int usage(std::ostream& err, const std::string& problem) {
    err << kProgramName << ": " << problem << '\n' << "Try 'brisa-cbr --help' for more information.\n";
    return kExitUsage;
}

// All or nothing: a script cannot see half a result, so the menu file is
// rewritten only when every picture was imported and all of them fit.
int addImages(const std::string& menuFile, const std::vector<std::string>& pictures, std::ostream& out,
              std::ostream& err) {
    // The file's own pictures replace the single white image, so none of the default pictures are
    // decoded.
    Menu menu = startupRecords();
    const ReadResult read = openMenu(menuFile, menu);
    if (!read.ok) {
        err << checkLine(menuFile, read) << '\n';
        return kExitFailed;
    }
    // Room is counted before any picture is opened, so an oversized request is refused even on a
    // run with no picture side. For example, a file holding kCapacity - 2 images refuses three
    // pictures.
    const int room = ImageList::kCapacity - menu.images.count();
    if (static_cast<int>(pictures.size()) > room) {
        return failed(err, std::string(kImagesListIsFull) + ": " + menuFile + " holds " +
                               std::to_string(menu.images.count()) + " of " + std::to_string(ImageList::kCapacity) +
                               " images, room for " + std::to_string(room) + ", " +
                               std::to_string(pictures.size()) + " given; nothing added");
    }
    const PictureLayer* layer = requirePictures("images add", err);
    if (layer == nullptr) {
        return kExitFailed;
    }
    // Indices of the new pictures start after the existing ones: with 17 images already held, the
    // first picture added becomes image 17.
    const int first = menu.images.count();
    for (const std::string& picture : pictures) {
        // The system's reason for a file that cannot be read; a named pipe
        // would keep the tool waiting.
        if (const std::string problem = pictureFileProblem(picture); !problem.empty()) {
            // Returning here leaves the menu file untouched: the appends so far exist only in
            // memory.
            return failed(err, picture + ": " + problem + "; nothing added");
        }
        const PictureImport imported = layer->importPicture(picture);
        if (!imported.image) {
            return failed(err, picture + ": " + imported.error + "; nothing added");
        }
        menu.images.append(*imported.image);
    }
    // Only now is the file written, with the library and groups as read and the extended image
    // list.
    const FileResult written = writeMenuFile(pathFromUtf8(menuFile), *menu.library, *menu.groups, menu.images);
    if (!written.ok) {
        return failed(err, written.message.empty() ? written.detail : written.message);
    }
    // Success lines come only after the write, one per picture in the order given.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out << pictures[i] << ": image " << first + static_cast<int>(i) << '\n';
    }
    out.flush();
    return kExitOk;
}

int exportImages(const std::string& menuFile, const std::string& folder, std::ostream& err) {
    // An empty folder name is refused before the menu file is even read.
    if (folder.empty()) {
        return failed(err, messages::kEmptyFolderName);
    }
    Menu menu = startupRecords();
    const ReadResult read = openMenu(menuFile, menu);
    if (!read.ok) {
        err << checkLine(menuFile, read) << '\n';
        return kExitFailed;
    }
    const PictureLayer* layer = requirePictures("images export", err);
    if (layer == nullptr) {
        return kExitFailed;
    }
    std::vector<std::string> files;
    std::string error;
    // On failure, exportPictures fills `error`, which becomes the message. The list of written
    // files is not printed.
    if (!exportPictures(*layer, menu.images, folder, files, error)) {
        return failed(err, error);
    }
    return kExitOk;
}

}  // namespace

// The first argument picks the subcommand. "add" needs a MENU and at least one PICTURE, "export"
// needs exactly a MENU and a DIR, and anything else is a usage error.
int runImages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        return usage(err, "images needs 'add' or 'export'");
    }
    if (args[0] == "add") {
        if (args.size() < 3) {
            return usage(err, "images add takes a MENU and at least one PICTURE");
        }
        return addImages(args[1], std::vector<std::string>(args.begin() + 2, args.end()), out, err);
    }
    if (args[0] == "export") {
        if (args.size() != 3) {
            return usage(err, "images export takes a MENU and a DIR");
        }
        return exportImages(args[1], args[2], err);
    }
    return usage(err, "unknown images command '" + args[0] + "'");
}

}  // namespace brisa::cli
