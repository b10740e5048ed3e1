// Every text the editor shows of its own: the program's name and version,
// message box texts and captions. They live here once, one section per part
// of the editor, so that a text the users know is never spelt two ways. The
// core's own texts (file reader and writer) are in menufile/messages.h.
#pragma once

namespace brisa {

// ------------------------------------------------------------------ program
inline constexpr const char* kProgramName = "Brisa Plattor";
inline constexpr const char* kVersionText = "16.00.003";
// Between the program name and the file name in the window title.
inline constexpr const char* kTitleSeparator = " - ";
// The version item and the About box show this prefix before kVersionText.
inline constexpr const char* kVersionPrefix = "Version ";

// ------------------------------------------------------------- command line
inline constexpr const char* kUsageLine = "Usage: brisa-plattor [--help] [--version] [FILE]";
inline constexpr const char* kHelpText =
    "Brisa Plattor, the editor of fryer menu files (.cbr).\n"
    "Opens FILE after start-up when one is given.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";
inline constexpr const char* kOneFileOnly = "only one file can be opened";
inline constexpr const char* kEmptyFileName = "the file name is empty";

// ------------------------------------------------------------ file commands
inline constexpr const char* kSavePrompt = "Save menu file?";
inline constexpr const char* kSaveCaption = "Save...";
// The trailing blank is part of the text the users know.
inline constexpr const char* kSelectAllLanes = "Select Product In All Lanes ";
// "Can not save file. Group <n> name is empty!"
inline constexpr const char* kGroupNameEmptyBefore = "Can not save file. Group ";
inline constexpr const char* kGroupNameEmptyAfter = " name is empty!";
inline constexpr const char* kWarningDotsCaption = "Warning...";

// ------------------------------------------------- product list and display
inline constexpr const char* kDeleteProductQuestion = "Delete selected product?";
inline constexpr const char* kDeleteCaption = "Delete...";
inline constexpr const char* kImageIndexInvalid = "Image index is invalid";

// -------------------------------------------- value entry, multi set point

// ------------------------------------------------------------ product names

// ------------------------------------------------------------------- images

// -------------------------------------------------------- groups and lanes

}  // namespace brisa
