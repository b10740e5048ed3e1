#include "cli/commands.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <span>

#include "cli/images_command.h"
#include "cli/json_text.h"
#include "cli/menu_commands.h"
#include "cli/menu_json.h"
#include "cli/picture_files.h"
#include "menufile/file_access.h"
#include "menufile/menu_writer.h"
#include "model/display_text.h"
#include "model/utility.h"
#include "cli/messages.h"
#include "resources/default_pictures.h"

namespace brisa::cli {

namespace {

const char* kTryHelp = "Try 'brisa-cbr --help' for more information.";

std::string displayText(const FileResult& result) { return result.message.empty() ? result.detail : result.message; }

int usageError(std::ostream& err, const std::string& problem) {
    err << kProgramName << ": " << problem << '\n' << kTryHelp << '\n';
    return kExitUsage;
}

// What each command accepts: flags, and options that take a value.
struct CommandSyntax {
    const char* name;
    std::vector<std::string> flags;
    std::vector<std::string> valueOptions;
};

const std::vector<CommandSyntax>& commandSyntaxes() {
    static const std::vector<CommandSyntax> syntaxes = {
        {"new", {}, {}},
        {"check", {"--json"}, {}},
        {"dump", {}, {"--images"}},
        {"build", {}, {"-o"}},
        {"diff", {"--json"}, {}},
        {"lint", {}, {}},
        {"images", {}, {}},
        {"sheet", {"--all-products"}, {"-o", "--language", "--paper"}},
    };
    return syntaxes;
}

// A command's arguments: its flags, its options with their values and its
// file names. Every argument after "--" is a file name.
struct Arguments {
    std::vector<std::string> flags;
    std::map<std::string, std::string> values;
    std::vector<std::string> files;

    bool has(const std::string& flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }
};

// Empty `problem` when the arguments suit the command.
Arguments splitArguments(const CommandSyntax& syntax, std::span<const std::string> args, std::string& problem) {
    Arguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto listed = [&](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), arg) != list.end();
        };
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (listed(syntax.flags)) {
                result.flags.push_back(arg);
            } else if (listed(syntax.valueOptions)) {
                if (i + 1 == args.size()) {
                    problem = "option '" + arg + "' needs a value";
                } else if (!result.values.emplace(arg, args[++i]).second) {
                    problem = "option '" + arg + "' given twice";
                }
            } else {
                problem = "unknown option '" + arg + "' for " + syntax.name;
            }
            if (!problem.empty()) {
                return result;
            }
        } else {
            result.files.push_back(arg);
        }
    }
    return result;
}

bool isHelp(const std::string& arg) { return arg == "-h" || arg == "--help"; }

int runNew(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.size() != 1) {
        return usageError(err, "new takes exactly one FILE");
    }
    Menu menu = startupMenu();
    const FileResult result = writeMenuFile(files[0], *menu.library, *menu.groups, menu.images);
    if (!result.ok) {
        err << kProgramName << ": " << displayText(result) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

int runCheck(const std::vector<std::string>& files, bool json, std::ostream& out) {
    int status = kExitOk;
    // What a read reports depends on the file alone, not on the menu it reads
    // into, so one menu serves every file: no start-up pictures to decode, and
    // no 400 KB record set up and copied per file.
    // Nor are the pictures decoded: every icon's CRC is checked, which is
    // all the editor's Open checks of them.
    Menu menu;
    for (const std::string& file : files) {
        const ReadResult result = openMenu(file, menu, ReadPictures::CheckOnly);
        out << (json ? checkJson(file, result) : checkLine(file, result)) << '\n';
        if (!result.ok) {
            status = kExitFailed;
        }
    }
    out.flush();
    return status;
}

int runDump(const std::vector<std::string>& files, const std::string& picturesFolder, std::ostream& out,
            std::ostream& err) {
    if (files.size() != 1) {
        return usageError(err, "dump takes exactly one FILE");
    }
    const std::string& file = files[0];
    // The document shows each picture's CRC only: the pictures are decoded
    // just for --images.
    const LoadedMenu loaded = loadMenu(file, picturesFolder.empty() ? ReadPictures::CheckOnly : ReadPictures::Decode);
    if (!loaded.result.ok) {
        err << checkLine(file, loaded.result) << '\n';
        return kExitFailed;
    }
    std::vector<ImageEntry> images;
    for (const std::uint16_t crc : loaded.iconCrcs) {
        images.push_back(ImageEntry{crc, {}});
    }
    if (!picturesFolder.empty()) {
        const PictureLayer* pictures = requirePictures("dump --images", err);
        if (pictures == nullptr) {
            return kExitFailed;
        }
        std::vector<std::string> pictureFiles;
        std::string error;
        if (!exportPictures(*pictures, loaded.menu.images, picturesFolder, pictureFiles, error)) {
            err << kProgramName << ": " << error << '\n';
            return kExitFailed;
        }
        for (std::size_t k = 0; k < images.size(); ++k) {
            images[k].file = pictureFiles[k];
        }
    }
    out << formatJson(menuJson(loaded.menu, loaded.result.layout, loaded.result.hasLaneRecord, images)) << '\n';
    out.flush();
    return kExitOk;
}

std::string languageList() {
    std::string list;
    for (const char* name : kLanguageNames) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// Everything about the arguments and the menu is settled before the picture
// side is loaded: a usage error or an unreadable menu is reported without Qt.
int runSheet(const Arguments& given, std::ostream& out, std::ostream& err) {
    const auto output = given.values.find("-o");
    if (given.files.size() != 1 || output == given.values.end()) {
        return usageError(err, "sheet takes one MENU.cbr and -o FILE");
    }
    SheetRequest request;
    if (const auto language = given.values.find("--language"); language != given.values.end()) {
        request.language = languageIndexNamed(language->second);
        if (request.language < 0) {
            return usageError(err, "unknown language '" + language->second + "' (" + languageList() + ")");
        }
    }
    if (const auto paper = given.values.find("--paper"); paper != given.values.end()) {
        const std::optional<sheet::Paper> named = sheet::paperNamed(paper->second);
        if (!named) {
            return usageError(err, "unknown paper '" + paper->second + "' (a4 or letter)");
        }
        request.paper = *named;
    }
    request.allProducts = given.has("--all-products");
    const std::string& file = given.files[0];
    Menu menu = startupRecords();
    const ReadResult read = openMenu(file, menu);
    if (!read.ok) {
        err << checkLine(file, read) << '\n';
        return kExitFailed;
    }
    const PictureLayer* pictures = requirePictures("sheet", err);
    if (pictures == nullptr) {
        return kExitFailed;
    }
    // The name without its folder, as a technician knows the file.
    request.fileName = displayName(pathFromUtf8(file).filename());
    const FileResult written = pictures->writeSheet(menu, request, output->second);
    if (!written.ok) {
        err << kProgramName << ": " << displayText(written) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

}  // namespace

Menu startupMenu() { return Menu::startup(defaultProductImages()); }

Menu startupRecords() { return Menu::startup({}); }

ReadResult openMenu(const std::filesystem::path& path, Menu& menu, ReadPictures pictures) {
    // The reader refuses a named pipe, socket or device without waiting on
    // it, so whatever path a script hands the tool, it never hangs.
    ReadResult result = readMenuFile(path, menu, pictures);
    if (result.menu) {
        menu = std::move(*result.menu);
        result.menu.reset();
    }
    return result;
}

const PictureLayer* requirePictures(const std::string& command, std::ostream& err) {
    std::string why;
    const PictureLayer* layer = pictureLayer(why);
    if (layer == nullptr) {
        err << kProgramName << ": " << command << messages::kNeedsPictures << why << '\n';
    }
    return layer;
}

bool readIconCrcs(const std::filesystem::path& path, const Menu& menu, std::vector<std::uint16_t>& crcs) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    crcs.clear();
    for (int k = 0; k < menu.library->config.imageCount; ++k) {
        unsigned char bytes[2] = {};
        file.seekg(static_cast<std::streamoff>(menu.library->iconOffsets[k]));
        file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
        if (!file) {
            return false;
        }
        crcs.push_back(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
    }
    return true;
}

LoadedMenu loadMenu(const std::string& file, ReadPictures pictures) {
    LoadedMenu loaded{startupRecords(), {}, {}};
    loaded.result = openMenu(file, loaded.menu, pictures);
    if (loaded.result.ok && !readIconCrcs(file, loaded.menu, loaded.iconCrcs)) {
        static_cast<FileResult&>(loaded.result) = FileResult::silentFailure("the file changed while it was read");
    }
    return loaded;
}

std::string checkLine(const std::string& file, const FileResult& result) {
    return file + (result.ok ? ": ok" : ": failed: " + displayText(result));
}

std::string checkJson(const std::string& file, const FileResult& result) {
    return formatJson(Json{{"file", file}, {"ok", result.ok}, {"message", result.message}, {"detail", result.detail}});
}

std::string dumpJson(const Menu& menu, const ReadResult& result, const std::vector<std::uint16_t>& iconCrcs) {
    std::vector<ImageEntry> images;
    for (const std::uint16_t crc : iconCrcs) {
        images.push_back(ImageEntry{crc, {}});
    }
    return formatJson(menuJson(menu, result.layout, result.hasLaneRecord, images));
}

std::string usageText() {
    return "Usage: brisa-cbr COMMAND [ARGUMENTS]\n"
           "\n"
           "Writes, checks and shows the .cbr menu files of the fryer controller.\n"
           "\n"
           "Commands:\n"
           "  new FILE                write the menu the editor holds right after start-up\n"
           "                          (default menu, 17 images, default lanes) to FILE\n"
           "  check [--json] FILE...  read each FILE as the editor's Open does and print\n"
           "                          \"FILE: ok\" or \"FILE: failed: REASON\"; with --json,\n"
           "                          one JSON object per line: file, ok, message, detail\n"
           "  dump FILE [--images DIR]\n"
           "                          print the menu read from FILE as one JSON document;\n"
           "                          with --images, also write each picture as DIR/NN.png\n"
           "                          and name the files in the document\n"
           "  build MENU.json -o FILE\n"
           "                          write the menu that MENU.json describes (the schema\n"
           "                          of dump, pictures from the PNG files it names) to FILE\n"
           "  diff [--json] A B       print each field whose value differs between the\n"
           "                          menus A and B, \"PATH: OLD -> NEW\"; with --json,\n"
           "                          one JSON object per line: path, old, new\n"
           "  lint FILE...            print each value of each FILE that the editor's rules\n"
           "                          would refuse or the controller cannot use, one\n"
           "                          \"FILE: PATH = VALUE: RULE\" per line\n"
           "  images add MENU PICTURE...\n"
           "                          import each PICTURE (BMP, JPEG, GIF, PNG) as the editor\n"
           "                          does and append it to the images of MENU; all or none\n"
           "  images export MENU DIR  write each image of MENU as DIR/00.png, DIR/01.png, ...\n"
           "  sheet MENU -o FILE [--language NAME] [--paper a4|letter] [--all-products]\n"
           "                          write the printable sheet of MENU (products, groups,\n"
           "                          lanes) as a PDF; names in language NAME (default\n"
           "                          English), paper A4 (default) or Letter; with\n"
           "                          --all-products, also the products switched off\n"
           "\n"
           "Options:\n"
           "  -h, --help              show this text\n"
           "  --                      treat every later argument as a FILE\n"
           "\n"
           "Exit status: 0 on success, 1 when a file could not be written or read,\n"
           "2 on a usage error. diff: 0 when the menus are equal, 1 when they differ,\n"
           "2 when a file cannot be read or on a usage error. lint: 0 when every FILE\n"
           "is clean, 1 with findings, 2 when a file cannot be read or on a usage error.\n";
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << usageText();
        return kExitUsage;
    }
    const std::string& command = args[0];
    if (isHelp(command)) {
        out << usageText();
        return kExitOk;
    }
    const std::span<const std::string> rest = std::span<const std::string>(args).subspan(1);
    for (const std::string& arg : rest) {
        if (arg == "--") {
            break;
        }
        if (isHelp(arg)) {
            out << usageText();
            return kExitOk;
        }
    }
    const auto& syntaxes = commandSyntaxes();
    const auto syntax = std::find_if(syntaxes.begin(), syntaxes.end(), [&](const CommandSyntax& s) { return command == s.name; });
    if (syntax == syntaxes.end()) {
        return usageError(err, "unknown command '" + command + "'");
    }
    std::string problem;
    const Arguments given = splitArguments(*syntax, rest, problem);
    if (!problem.empty()) {
        return usageError(err, problem);
    }
    if (command == "new") {
        return runNew(given.files, out, err);
    }
    if (command == "dump") {
        const auto pictures = given.values.find("--images");
        return runDump(given.files, pictures == given.values.end() ? std::string() : pictures->second, out, err);
    }
    if (command == "build") {
        const auto output = given.values.find("-o");
        if (given.files.size() != 1 || output == given.values.end()) {
            return usageError(err, "build takes one MENU.json and -o FILE");
        }
        return runBuild(given.files[0], output->second, out, err);
    }
    if (command == "images") {
        return runImages(given.files, out, err);
    }
    if (command == "sheet") {
        return runSheet(given, out, err);
    }
    if (command == "lint") {
        if (given.files.empty()) {
            return usageError(err, "lint needs at least one FILE");
        }
        return runLint(given.files, out, err);
    }
    if (command == "diff") {
        if (given.files.size() != 2) {
            return usageError(err, "diff takes exactly two FILEs");
        }
        return runDiff(given.files[0], given.files[1], given.has("--json"), out, err);
    }
    if (given.files.empty()) {
        return usageError(err, "check needs at least one FILE");
    }
    return runCheck(given.files, given.has("--json"), out);
}

}  // namespace brisa::cli
