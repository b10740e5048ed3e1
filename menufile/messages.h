// The texts the menu file reader and writer report. The editor shows them in
// message boxes and the command-line tool prints them, so they exist once.
#pragma once

#include <cstdint>
#include <string>

namespace brisa::messages {

inline constexpr const char* kReadFailed = "File read failed. ";
inline constexpr const char* kHeaderCrc = "File read failed. Header CRC error!";
inline constexpr const char* kUnknownRevision = "File read failed. Unknown file revision!";
inline constexpr const char* kConfigCrc = "File read failed. Configuration CRC error!";
inline constexpr const char* kImageListCorrupted = "File read failed. Image list is corrupted";
inline constexpr const char* kGroupsCrc = "File read failed. Groups CRC error!";
// Two blanks before "CRC", as the controller's tools have always printed it.
inline constexpr const char* kLaneProductsCrc = "File read failed. LaneProduct  CRC error!";

// product: 1..40
inline std::string productCrc(int product) {
    return "File read failed. Product# " + std::to_string(product) + " CRC error!";
}
// image: 1..40
inline std::string imageCrc(int image) {
    return "File read failed. Image# " + std::to_string(image) + " CRC error!";
}

// Files that end too early, or whose header points where nothing is. The
// record names are the ones above: "Product# 6", "Image# 3", or one of these.
inline constexpr const char* kHeaderRecord = "the header";
inline constexpr const char* kConfigRecord = "the configuration record";
inline constexpr const char* kGroupsRecord = "the groups record";
inline constexpr const char* kLaneRecord = "the lane record";
inline std::string productRecord(int product) { return "Product# " + std::to_string(product); }
inline std::string imageRecord(int image) { return "Image# " + std::to_string(image); }

// A file that got shorter while it was read: another program is writing it.
inline constexpr const char* kChangedWhileRead = "the file changed while it was read; try again";
inline constexpr const char* kEmptyFile = "File read failed. The file is empty!";
inline constexpr const char* kNoConfigRecord = "File read failed. The file has no configuration record!";
inline constexpr const char* kNoGroupsRecord = "File read failed. The file has no groups record!";
// `size`: the file's length in bytes; `record` starts before the end and
// does not fit.
inline std::string endsInside(std::uint64_t size, const std::string& record) {
    return "File read failed. The file ends after " + std::to_string(size) + " bytes, inside " + record + "!";
}
// `record` would start at `position`, at or beyond the end.
inline std::string endsBefore(std::uint64_t size, const std::string& record, std::int64_t position) {
    return "File read failed. The file ends after " + std::to_string(size) + " bytes, before " + record +
           " at byte " + std::to_string(position) + "!";
}
// The header gives `record` a place before the first byte.
inline std::string beforeStart(const std::string& record, std::int64_t position) {
    return "File read failed. The header puts " + record + " at byte " + std::to_string(position) +
           ", before the start of the file!";
}

// ---- saving -------------------------------------------------------------

// `what` is the step that failed ("open" for reading, "create", "write"),
// `file` the name as the user gave it, `reason` the system's text or one of
// the reasons below.
inline std::string couldNot(const char* what, const std::string& file, const std::string& reason) {
    return "Could not " + std::string(what) + " \"" + file + "\": " + reason;
}
// What a failed save left on disk, said after its reason: a save that does
// not succeed leaves the file that was there whole, or (only when even
// putting the old contents back failed) says that it did not.
inline constexpr const char* kFileUnchanged = ". The file on disk is unchanged.";
inline std::string fileDamaged(const std::string& reason) {
    return ". The file on disk is damaged: its old contents could not be put back (" + reason + ").";
}
inline constexpr const char* kNoFileName = "Could not save the menu: no file name was given.";
inline constexpr const char* kNameEndsInSeparator = "the name ends in a folder separator, so it names no file";
// The kinds of things a menu cannot be saved over.
inline constexpr const char* kIsFolder = "it is a folder, not a file";
inline constexpr const char* kIsDevice = "it is a device, not a file";
inline constexpr const char* kIsPipe = "it is a named pipe, not a file";
inline constexpr const char* kIsSocket = "it is a socket, not a file";
inline constexpr const char* kIsOther = "it is not a regular file";
// A file that may be written only in place (its folder takes no new file)
// and cannot be so safely here.
inline constexpr const char* kFolderMustBeWritable =
    "its folder does not let a new file be made, and the file cannot be rewritten safely in place; the folder "
    "must be writable to save here";
// Windows.
inline constexpr const char* kIsReadOnly = "the file is read-only";
inline constexpr const char* kInUse = "the file is open in another program; close it there and save again";

}  // namespace brisa::messages
