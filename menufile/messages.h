// The texts the menu file reader and writer report. The editor shows them in
// message boxes and the command-line tool prints them, so they exist once.
#pragma once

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

// ---- saving -------------------------------------------------------------

// `what` is the step that failed ("open", "create", "write"), `file` the name
// as the user gave it, `reason` the system's text or one of the reasons below.
inline std::string couldNot(const char* what, const std::string& file, const std::string& reason) {
    return "Could not " + std::string(what) + " \"" + file + "\": " + reason;
}
inline constexpr const char* kNoFileName = "Could not save the menu: no file name was given.";
inline constexpr const char* kNameEndsInSeparator = "the name ends in a folder separator, so it names no file";
// The kinds of things a menu cannot be saved over.
inline constexpr const char* kIsFolder = "it is a folder, not a file";
inline constexpr const char* kIsDevice = "it is a device, not a file";
inline constexpr const char* kIsPipe = "it is a named pipe, not a file";
inline constexpr const char* kIsSocket = "it is a socket, not a file";
inline constexpr const char* kIsOther = "it is not a regular file";

}  // namespace brisa::messages
