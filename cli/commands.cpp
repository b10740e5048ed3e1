/*
 * Implements the brisa-cbr command line. run checks for help and version, looks the command up in
 * one table of syntaxes, and splitArguments sorts the rest into flags, valued options and file
 * names. It then hands them to runNew, runCheck, runDump or runSheet here, or to the set, build,
 * images, lint and diff commands. Results go to `out`, diagnostics to `err`, and each path returns
 * kExitOk, kExitFailed or kExitUsage. Menus are read through openMenu or loadMenu. The picture
 * layer is asked for through requirePictures only after the arguments and the menu have been
 * accepted.
 */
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
#include "menufile/safe_file.h"
#include "model/display_text.h"
#include "model/group_rules.h"
#include "ui/messages.h"
#include "model/utility.h"
#include "cli/messages.h"
#include "resources/default_pictures.h"

namespace brisa::cli {

namespace {

// Printed after every usage error, below the problem line.
const char* kTryHelp = "Try 'brisa-cbr --help' for more information.";

// Prefers the result's message and falls back to its detail only when the message is empty.
std::string displayText(const FileResult& result) { return result.message.empty() ? result.detail : result.message; }

// Always returns kExitUsage, so a caller can return its value directly.
int usageError(std::ostream& err, const std::string& problem) {
    err << kProgramName << ": " << problem << '\n' << kTryHelp << '\n';
    return kExitUsage;
}

// What each command accepts, and its help.
struct CommandSyntax {
    const char* name;
    // Options that take no value, such as --json.
    std::vector<std::string> flags;
    // Options that take the next argument as their value.
    std::vector<std::string> valueOptions;
    const char* synopsis;  // after "brisa-cbr "
    const char* summary;   // the overview's lines for it
    const char* help;      // its own --help, after the usage line
};

// Built once, on the first call, and kept for the process's life, so pointers from findCommand
// stay valid. Its order is the order usageText lists the commands in.
const std::vector<CommandSyntax>& commandSyntaxes() {
    static const std::vector<CommandSyntax> syntaxes = {
        {"new", {}, {}, "new FILE",
         "write the menu the editor holds right after start-up to FILE",
         "Writes the menu the editor holds right after start-up (the default menu,\n"
         "17 images, the default lanes) to FILE, replacing it only once complete.\n"},
        {"check", {"--json"}, {}, "check [--json] FILE...",
         "read each FILE as the editor's Open does: \"FILE: ok\" or \"FILE: failed: REASON\"",
         "Reads each FILE as the editor's Open does, checking every record's CRC,\n"
         "and prints \"FILE: ok\" or \"FILE: failed: REASON\" per file.\n"
         "\n"
         "  --json   one JSON object per line instead: file, ok, message, detail\n"
         "\n"
         "Exit status: 0 when every FILE was read, 1 otherwise, 2 on a usage error.\n"},
        {"dump", {}, {"--images", "-o"}, "dump FILE [--images DIR] [-o OUT]",
         "print the menu read from FILE as one JSON document",
         "Prints the menu read from FILE as one JSON document (see cli/README.md for\n"
         "its schema).\n"
         "\n"
         "  --images DIR   also write each picture as DIR/00.png, DIR/01.png, ... and\n"
         "                 name the files in the document\n"
         "  -o OUT         write the document to OUT instead of standard output; the\n"
         "                 picture paths are then relative to OUT's folder, as build\n"
         "                 reads them\n"
         "\n"
         "Exit status: 0 on success, 1 when FILE cannot be read or a file not\n"
         "written, 2 on a usage error.\n"},
        {"build", {}, {"-o"}, "build MENU.json -o FILE",
         "write the menu that MENU.json describes to FILE",
         "Writes the menu that MENU.json describes (the schema of dump, pictures from\n"
         "the PNG files it names, relative to its folder) to FILE. A document with a\n"
         "fault writes nothing: the first fault is printed as JSON path and reason.\n"
         "\n"
         "Exit status: 0 on success, 1 on a fault or when FILE cannot be written,\n"
         "2 on a usage error.\n"},
        {"diff", {"--json"}, {}, "diff [--json] A B",
         "print each field whose value differs between the menus A and B",
         "Prints each field whose value differs between the menu files A and B, one\n"
         "\"PATH: OLD -> NEW\" per line, in the dump's order.\n"
         "\n"
         "  --json   one JSON object per line instead: path, old, new\n"
         "\n"
         "Exit status: 0 when the menus are equal, 1 when they differ, 2 when a file\n"
         "cannot be read or on a usage error.\n"},
        {"lint", {}, {}, "lint FILE...",
         "print each value the editor's rules would refuse or the controller cannot use",
         "Prints each value of each FILE that the editor's rules would refuse or the\n"
         "controller cannot use, one \"FILE: PATH = VALUE: RULE\" per line.\n"
         "\n"
         "Exit status: 0 when every FILE is clean, 1 with findings, 2 when a file\n"
         "cannot be read or on a usage error.\n"},
        {"set", {}, {}, "set FILE PATH=VALUE...",
         "change fields of FILE in place, with the editor's rules",
         "Changes fields of the menu file FILE in place, each as the editor's control\n"
         "for it does, with the editor's rules and side effects, and saves FILE as the\n"
         "editor's Save does. PATH as diff prints it (products[3].cookTemp,\n"
         "groups.groupNames[0][1], lanes[0][4]); VALUE as dump shows it (340,\n"
         "\"FRIES\\nLARGE\"). The changes apply in the order given; when one is refused,\n"
         "the editor's warning is printed and nothing is written.\n"
         "\n"
         "Exit status: 0 when every change was made, 1 when one was refused or FILE\n"
         "cannot be read or written, 2 on a usage error.\n"},
        {"images", {}, {}, "images add MENU PICTURE...\n       brisa-cbr images export MENU DIR",
         "add pictures to MENU as the editor does; write MENU's pictures as PNG files",
         "images add: imports each PICTURE (BMP, JPEG, GIF, PNG) as the editor's Add\n"
         "Image does and appends it to the images of MENU; all or nothing.\n"
         "images export: writes each image of MENU as DIR/00.png, DIR/01.png, ...\n"
         "\n"
         "Exit status: 0 on success, 1 when a menu, picture or folder could not be read\n"
         "or written or the images do not fit, 2 on a usage error.\n"},
        {"sheet", {"--all-products"}, {"-o", "--language", "--paper"},
         "sheet MENU -o FILE [--language NAME] [--paper a4|letter] [--all-products]",
         "write the printable sheet of MENU (products, groups, lanes) as a PDF",
         "Writes the printable sheet of MENU (products, groups, lanes) as a PDF to FILE.\n"
         "\n"
         "  --language NAME   names in language NAME (default English)\n"
         "  --paper a4|letter paper A4 (default) or Letter\n"
         "  --all-products    also the products switched off\n"
         "\n"
         "Exit status: 0 on success, 1 when MENU cannot be read or FILE not written,\n"
         "2 on a usage error.\n"},
    };
    return syntaxes;
}

// Matches the name exactly, so "Check" is not found. Returns nullptr for any name not in the
// table.
const CommandSyntax* findCommand(const std::string& name) {
    const auto& syntaxes = commandSyntaxes();
    const auto found = std::find_if(syntaxes.begin(), syntaxes.end(), [&](const CommandSyntax& s) { return name == s.name; });
    return found == syntaxes.end() ? nullptr : &*found;
}

// A command's arguments: its flags, its options with their values and its
// file names. Every argument after "--" is a file name.
struct Arguments {
    // Flags in the order given; a repeated flag is kept twice.
    std::vector<std::string> flags;
    // One value per option; a second occurrence is refused by splitArguments.
    std::map<std::string, std::string> values;
    // Positional arguments in order, including those after "--".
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
        // Only the first "--" ends the options; a later "--" is kept as a file name.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (listed(syntax.flags)) {
                result.flags.push_back(arg);
            } else if (listed(syntax.valueOptions)) {
                // A valued option as the last argument has nothing to take.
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

// Writes the start-up menu with its default pictures; on success nothing is printed.
int runNew(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.size() != 1) {
        return usageError(err, "new takes exactly one FILE");
    }
    Menu menu = startupMenu();
    const FileResult result = writeMenuFile(pathFromUtf8(files[0]), menu);
    if (!result.ok) {
        err << kProgramName << ": " << displayText(result) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

// A count the reader could not take (see lint) is worth a word even though
// the file reads: the editor shows no user groups for it.
void noteGroupCount(ReadResult& result) {
    const int inFile = result.fileGroupCount;
    if (result.ok && (inFile == 0 || inFile > kMaxUserGroups + 1)) {
        result.detail = std::string("groups.groupCount: ") + messages::groupCountInFile(inFile);
    }
}

// Keeps going after a failure so that every file gets its line; one failure makes the whole status
// kExitFailed.
int runCheck(const std::vector<std::string>& files, bool json, std::ostream& out) {
    int status = kExitOk;
    // What a read reports depends on the file alone, not on the menu it reads
    // into, so one menu serves every file: no start-up pictures to decode, and
    // no 400 KB record set up and copied per file.
    // Nor are the pictures decoded: every icon's CRC is checked, which is
    // all the editor's Open checks of them.
    Menu menu;
    for (const std::string& file : files) {
        ReadResult result = openMenu(file, menu, ReadPictures::CheckOnly);
        noteGroupCount(result);
        out << (json ? checkJson(file, result) : checkLine(file, result)) << '\n';
        if (!result.ok) {
            status = kExitFailed;
        }
    }
    out.flush();
    return status;
}

// Where `file` is seen from `folder`: relative when both are, or both are
// absolute; as given otherwise.
std::string pathFrom(const std::filesystem::path& folder, const std::string& file) {
    std::error_code ec;
    const std::filesystem::path given = pathFromUtf8(file);
    const std::filesystem::path absoluteFile = std::filesystem::absolute(given, ec);
    const std::filesystem::path absoluteFolder = std::filesystem::absolute(folder, ec);
    if (ec || given.is_absolute()) {
        return file;
    }
    const std::filesystem::path relative = absoluteFile.lexically_normal().lexically_relative(absoluteFolder.lexically_normal());
    // generic_u8string writes the separators as '/', whatever the system's own separator is.
    return relative.empty() ? file : displayName(std::filesystem::path(relative.generic_u8string()));
}

// Checks one FILE and that the output differs from it. It loads the menu, decoding pictures only
// for --images, and builds one image entry per icon CRC. It names the exported PNGs relative to
// the document's folder, then prints the JSON or writes it to OUT.
int runDump(const std::vector<std::string>& files, const std::string& picturesFolder, const std::string& output,
            std::ostream& out, std::ostream& err) {
    if (files.size() != 1) {
        return usageError(err, "dump takes exactly one FILE");
    }
    const std::string& file = files[0];
    // sameFile is false when OUT does not exist yet, so only an existing path that is the menu
    // itself is refused.
    if (!output.empty() && sameFile(file, output)) {
        err << kProgramName << ": " << output << ": " << messages::kOutputIsMenu << '\n';
        return kExitFailed;
    }
    // The document shows each picture's CRC only: the pictures are decoded
    // just for --images.
    const LoadedMenu loaded = loadMenu(file, picturesFolder.empty() ? ReadPictures::CheckOnly : ReadPictures::Decode);
    if (!loaded.result.ok) {
        err << checkLine(file, loaded.result) << '\n';
        return kExitFailed;
    }
    std::vector<ImageEntry> images;
    // One entry per icon record, read from the file's own bytes; the file name stays empty unless
    // --images is given.
    for (const std::uint16_t crc : loaded.iconCrcs) {
        images.push_back(ImageEntry{crc, {}});
    }
    if (!picturesFolder.empty()) {
        // Asked for only here, so a dump without --images never needs the picture layer.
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
        // build reads them relative to the document's folder: the current
        // one on standard output, OUT's with -o.
        const std::filesystem::path documentFolder =
            output.empty() ? std::filesystem::path(".") : pathFromUtf8(output).parent_path();
        // Indexes pictureFiles by position, so exportPictures must give at least one name per icon
        // CRC.
        for (std::size_t k = 0; k < images.size(); ++k) {
            images[k].file = output.empty() ? pictureFiles[k] : pathFrom(documentFolder, pictureFiles[k]);
        }
    }
    const std::string document =
        formatJson(menuJson(loaded.menu, loaded.result.layout, loaded.result.hasLaneRecord, images)) + '\n';
    if (output.empty()) {
        out << document;
        out.flush();
        return kExitOk;
    }
    // Written through replaceFileContents, as the raw bytes of the formatted document with its
    // final newline.
    const FileResult written = replaceFileContents(pathFromUtf8(output), reinterpret_cast<const std::uint8_t*>(document.data()),
                                                   document.size());
    if (!written.ok) {
        err << kProgramName << ": " << displayText(written) << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

// For names A, B and C this gives "A, B, C", in kLanguageNames order, for the usage error's
// parenthesis.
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
        // A negative index means no language has that name.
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
        // Without --paper the request keeps SheetRequest's own default.
        request.paper = *named;
    }
    request.allProducts = given.has("--all-products");
    const std::string& file = given.files[0];
    // Start-up records without pictures; openMenu then fills in everything the file holds.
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
    // The output path is taken as given, without pathFromUtf8, unlike the menu's path.
    const FileResult written = pictures->writeSheet(menu, request, output->second);
    if (!written.ok) {
        err << kProgramName << ": " << displayText(written) << '\n';
        return kExitFailed;
    }
    out.flush();
    return kExitOk;
}

}  // namespace

// The start-up menu with the default product pictures decoded; startupRecords below gives the same
// records with no images.
Menu startupMenu() { return Menu::startup(defaultProductImages()); }

Menu startupRecords() { return Menu::startup({}); }

// Moves any menu the read produced into `menu` and clears result.menu, so callers find it in their
// own variable. When the read yields no menu, this function leaves `menu` as it was.
ReadResult openMenu(const std::string& file, Menu& menu, ReadPictures pictures) {
    // The reader refuses a named pipe, socket or device without waiting on
    // it, so whatever path a script hands the tool, it never hangs.
    ReadResult result = readMenuFile(pathFromUtf8(file), menu, pictures);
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

// Reads the two bytes at each icon's offset, low byte first: bytes {0x34, 0x12} give 0x1234. The
// count and offsets come from the menu just read, so a file shortened since then makes the read
// fail. `crcs` is cleared only once the file opens.
bool readIconCrcs(const std::string& fileName, const Menu& menu, std::vector<std::uint16_t>& crcs) {
    std::ifstream file(pathFromUtf8(fileName), std::ios::binary);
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

// Opens the file twice, once through the reader and once for the raw CRCs. When the second pass
// fails after a good read, only the FileResult part of the result is replaced, so the layout and
// lane fields from the read stay.
LoadedMenu loadMenu(const std::string& file, ReadPictures pictures) {
    LoadedMenu loaded{startupRecords(), {}, {}};
    loaded.result = openMenu(file, loaded.menu, pictures);
    if (loaded.result.ok && !readIconCrcs(file, loaded.menu, loaded.iconCrcs)) {
        static_cast<FileResult&>(loaded.result) = FileResult::silentFailure("the file changed while it was read");
    }
    return loaded;
}

// Gives "a.cbr: ok", "a.cbr: ok; DETAIL" when a successful read carries a detail, or "a.cbr:
// failed: REASON".
std::string checkLine(const std::string& file, const FileResult& result) {
    if (result.ok) {
        return file + (result.detail.empty() ? ": ok" : ": ok; " + result.detail);
    }
    return file + ": failed: " + displayText(result);
}

// One JSON object per file, with keys file, ok, message and detail; the same fields checkLine
// draws on.
std::string checkJson(const std::string& file, const FileResult& result) {
    return formatJson(Json{{"file", file}, {"ok", result.ok}, {"message", result.message}, {"detail", result.detail}});
}

// The same document as dump without --images: every image entry has its CRC and no file name.
std::string dumpJson(const Menu& menu, const ReadResult& result, const std::vector<std::uint16_t>& iconCrcs) {
    std::vector<ImageEntry> images;
    for (const std::uint16_t crc : iconCrcs) {
        images.push_back(ImageEntry{crc, {}});
    }
    return formatJson(menuJson(menu, result.layout, result.hasLaneRecord, images));
}

std::string usageText() {
    std::string text =
        "Usage: brisa-cbr COMMAND [ARGUMENTS]\n"
        "       brisa-cbr COMMAND --help\n"
        "       brisa-cbr --version\n"
        "\n"
        "Writes, checks, changes and shows the .cbr menu files of the fryer controller.\n"
        "\n"
        "Commands:\n";
    for (const CommandSyntax& syntax : commandSyntaxes()) {
        std::string synopsis = syntax.synopsis;
        // The images synopsis holds a second line starting "       brisa-cbr " (17 characters).
        // Replacing that with two spaces lines "images export" up under "images add". The search
        // restarts at the replaced spot, which the two spaces cannot match again.
        for (std::size_t at = synopsis.find("       brisa-cbr "); at != std::string::npos;
             at = synopsis.find("       brisa-cbr ", at)) {
            synopsis.replace(at, 17, "  ");
        }
        text += "  " + synopsis + "\n      " + syntax.summary + "\n";
    }
    text +=
        "\n"
        "Options:\n"
        "  -h, --help   show this text; after a COMMAND, that command's help\n"
        "  --version    show the version\n"
        "  --           treat every later argument as a FILE\n"
        "\n"
        "Exit status: 0 on success, 1 when a file could not be written or read or a\n"
        "change was refused, 2 on a usage error; diff and lint use 1 for \"differ\"\n"
        "and \"findings\" and 2 for a file that cannot be read.\n";
    return text;
}

// An unknown command gets the general usage text instead of a help of its own.
std::string commandHelp(const std::string& command) {
    const CommandSyntax* syntax = findCommand(command);
    if (syntax == nullptr) {
        return usageText();
    }
    return std::string("Usage: brisa-cbr ") + syntax->synopsis + "\n\n" + syntax->help +
           "\n\"--\" ends the options. See cli/README.md for examples.\n";
}

std::string versionText() { return std::string(kProgramName) + " " + kVersionText + "\n"; }

// Any error, such as a path that does not exist, counts as "not the same file".
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(pathFromUtf8(a), pathFromUtf8(b), ec) && !ec;
}

// The order matters. With no arguments, the usage text goes to `err` with kExitUsage. A leading
// -h, --help or --version is answered next. Then any help before "--" wins over everything else,
// even an unknown option or a missing file. "dump --bogus --help" prints dump's help with status
// 0, while "dump -- --help" treats "--help" as a file.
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
    if (command == "--version") {
        out << versionText();
        return kExitOk;
    }
    const CommandSyntax* syntax = findCommand(command);
    const std::span<const std::string> rest = std::span<const std::string>(args).subspan(1);
    for (const std::string& arg : rest) {
        if (arg == "--") {
            break;
        }
        if (isHelp(arg)) {
            // For an unknown command, a help request still prints the general usage with status 0,
            // not an error.
            out << (syntax != nullptr ? commandHelp(command) : usageText());
            return kExitOk;
        }
    }
    if (syntax == nullptr) {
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
        const auto output = given.values.find("-o");
        return runDump(given.files, pictures == given.values.end() ? std::string() : pictures->second,
                       output == given.values.end() ? std::string() : output->second, out, err);
    }
    if (command == "set") {
        if (given.files.size() < 2) {
            return usageError(err, "set takes a FILE and at least one PATH=VALUE");
        }
        // The first positional is FILE; each later one is a PATH=VALUE in the order given.
        return runSet(given.files[0], std::vector<std::string>(given.files.begin() + 1, given.files.end()), err);
    }
    if (command == "build") {
        const auto output = given.values.find("-o");
        if (given.files.size() != 1 || output == given.values.end()) {
            return usageError(err, "build takes one MENU.json and -o FILE");
        }
        return runBuild(given.files[0], output->second, out, err);
    }
    if (command == "images") {
        // images checks its own subcommand and argument count.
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
    // Every other known command returned above, so only check reaches this point.
    if (given.files.empty()) {
        return usageError(err, "check needs at least one FILE");
    }
    return runCheck(given.files, given.has("--json"), out);
}

}  // namespace brisa::cli
