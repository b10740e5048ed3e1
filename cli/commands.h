// The commands of brisa-cbr, apart from main() so that tests can run them
// in-process and see their output and exit status.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/picture_layer.h"
#include "menufile/menu_reader.h"
#include "model/menu.h"

namespace brisa::cli {

inline constexpr const char* kProgramName = "brisa-cbr";

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a file could not be written or read
inline constexpr int kExitUsage = 2;

// The menu the editor holds right after start-up: the default menu with its
// 17 images and the default lane assignments.
Menu startupMenu();

// The same records with only the white image: what a file is read into. A
// successful read replaces every picture, so the default ones are never
// decoded for it; records the file leaves out keep their start-up values.
Menu startupRecords();

// File names are UTF-8 text as the command line gave them (main converts
// Windows' UTF-16 arguments). They become paths only through pathFromUtf8:
// on Windows a std::string handed to std::filesystem::path is not read as
// UTF-8, and a name such as "Menü.cbr" would name another file.

// Reads `file` as the editor's Open does, into `menu` (the start-up menu).
// A named pipe, socket or device fails at once, with the reader's message.
// With ReadPictures::CheckOnly every record is checked but no picture decoded.
ReadResult openMenu(const std::string& file, Menu& menu, ReadPictures pictures = ReadPictures::Decode);

// The picture side for `command` ("images add", "dump --images"), or nullptr
// once `err` was told why this run has none (exit status 1 then).
const PictureLayer* requirePictures(const std::string& command, std::ostream& err);

// The CRC field of every icon record the reader accepted, read from the file
// at the offsets its header gives. False when the file no longer holds them.
bool readIconCrcs(const std::string& file, const Menu& menu, std::vector<std::uint16_t>& crcs);

// A menu file as dump, diff and build see it: read into the start-up menu,
// with each icon's CRC as the file holds it. With ReadPictures::CheckOnly
// the pictures are checked but not decoded: `menu.images` is empty, and
// `config.imageCount` tells how many the file holds.
struct LoadedMenu {
    Menu menu;
    ReadResult result;  // not ok when the file could not be read
    std::vector<std::uint16_t> iconCrcs;
};
LoadedMenu loadMenu(const std::string& file, ReadPictures pictures = ReadPictures::Decode);

// One line of `check` without the line break: "FILE: ok" or
// "FILE: failed: " and the reader's message, or its detail where the reader
// shows no message.
std::string checkLine(const std::string& file, const FileResult& result);

// The same as one JSON object: file, ok, message, detail.
std::string checkJson(const std::string& file, const FileResult& result);

// The menu as the JSON document of `dump`. `iconCrcs` holds the CRC of each
// icon record as the file holds it, one per image.
std::string dumpJson(const Menu& menu, const ReadResult& result, const std::vector<std::uint16_t>& iconCrcs);

// The overview of every command (--help), one command's help (COMMAND
// --help), and the version line (--version).
std::string usageText();
std::string commandHelp(const std::string& command);
std::string versionText();

// Whether `a` and `b` name one file, through symbolic or hard links; false
// when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

// Runs the tool on `args` (the arguments after the program name) and returns
// the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brisa::cli
