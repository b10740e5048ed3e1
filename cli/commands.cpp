#include "cli/commands.h"

#include <cstring>
#include <fstream>
#include <span>

#include "cli/json_text.h"
#include "cli/menu_json.h"
#include "menufile/menu_writer.h"
#include "model/utility.h"
#include "resources/default_images.h"

namespace brisa::cli {

namespace {

const char* kTryHelp = "Try 'brisa-cbr --help' for more information.";

std::string displayText(const FileResult& result) { return result.message.empty() ? result.detail : result.message; }

// The CRC field of every icon record the reader accepted, read from the file
// at the offsets its header gives. False when the file no longer holds them.
bool readIconCrcs(const std::filesystem::path& path, const Menu& menu, std::vector<std::uint16_t>& crcs) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    crcs.clear();
    for (int k = 0; k < menu.images.count(); ++k) {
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

int usageError(std::ostream& err, const std::string& problem) {
    err << kProgramName << ": " << problem << '\n' << kTryHelp << '\n';
    return kExitUsage;
}

// Splits a command's arguments into options and file names; every argument
// after "--" is a file name.
struct Arguments {
    std::vector<std::string> options;
    std::vector<std::string> files;
};

Arguments splitArguments(std::span<const std::string> args) {
    Arguments result;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            result.options.push_back(arg);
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
    for (const std::string& file : files) {
        Menu menu = startupMenu();
        const ReadResult result = openMenu(file, menu);
        out << (json ? checkJson(file, result) : checkLine(file, result)) << '\n';
        if (!result.ok) {
            status = kExitFailed;
        }
    }
    out.flush();
    return status;
}

int runDump(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.size() != 1) {
        return usageError(err, "dump takes exactly one FILE");
    }
    const std::string& file = files[0];
    Menu menu = startupMenu();
    const ReadResult result = openMenu(file, menu);
    if (!result.ok) {
        err << checkLine(file, result) << '\n';
        return kExitFailed;
    }
    std::vector<std::uint16_t> crcs;
    if (!readIconCrcs(file, menu, crcs)) {
        err << checkLine(file, FileResult::silentFailure("the file changed while it was read")) << '\n';
        return kExitFailed;
    }
    out << dumpJson(menu, result, crcs) << '\n';
    out.flush();
    return kExitOk;
}

}  // namespace

Menu startupMenu() { return Menu::startup(defaultProductImages()); }

ReadResult openMenu(const std::filesystem::path& path, Menu& menu) {
    // Opening a named pipe waits for a writer that may never come; the tool
    // must not hang on whatever path a script hands it. Devices and folders
    // go to the reader, which reads them or says why it cannot.
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket) {
        ReadResult result;
        static_cast<FileResult&>(result) = FileResult::silentFailure(kNotARegularFile);
        return result;
    }
    return readMenuFile(path, *menu.library, *menu.groups, menu.images);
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
           "  dump FILE               print the menu read from FILE as one JSON document\n"
           "\n"
           "Options:\n"
           "  -h, --help              show this text\n"
           "  --                      treat every later argument as a FILE\n"
           "\n"
           "Exit status: 0 on success, 1 when a file could not be written or read,\n"
           "2 on a usage error.\n";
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
    const Arguments rest = splitArguments(std::span<const std::string>(args).subspan(1));
    bool json = false;
    for (const std::string& option : rest.options) {
        if (isHelp(option)) {
            out << usageText();
            return kExitOk;
        }
    }
    if (command != "new" && command != "check" && command != "dump") {
        return usageError(err, "unknown command '" + command + "'");
    }
    for (const std::string& option : rest.options) {
        if (command == "check" && option == "--json") {
            json = true;
        } else {
            return usageError(err, "unknown option '" + option + "' for " + command);
        }
    }
    if (command == "new") {
        return runNew(rest.files, out, err);
    }
    if (command == "dump") {
        return runDump(rest.files, out, err);
    }
    if (rest.files.empty()) {
        return usageError(err, "check needs at least one FILE");
    }
    return runCheck(rest.files, json, out);
}

}  // namespace brisa::cli
