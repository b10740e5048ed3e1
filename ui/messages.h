// Every text the editor shows of its own: message box texts and captions.
// They live here once, one section per part of the editor, so that a text
// the users know is never spelt two ways. The core's own texts (file reader
// and writer) are in menufile/messages.h; the program's name and version
// (kProgramName, kVersionText, kVersionPrefix), which the printed menu
// sheet shows too, with the captions in model/display_text.h, included here.
#pragma once

#include "model/display_text.h"

namespace brisa {

// ------------------------------------------------------------------ program
// Between the program name and the file name in the window title.
inline constexpr const char* kTitleSeparator = " - ";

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
// Save to the menu's own file when another program has changed that file
// since this editor last read or wrote it: kChangedOnDiskBefore + the
// file's name + kChangedOnDiskAfter, caption kSaveCaption, and the
// buttons below in this order (the last one cancels).
inline constexpr const char* kChangedOnDiskBefore = "\"";
inline constexpr const char* kChangedOnDiskAfter =
    "\" was changed on disk by another program since it was opened or saved here. Overwrite it?";
inline constexpr const char* kOverwriteButton = "Overwrite";
inline constexpr const char* kSaveAsButton = "Save As...";
inline constexpr const char* kCancelButton = "Cancel";

// ------------------------------------------------- product list and display
inline constexpr const char* kDeleteProductQuestion = "Delete selected product?";
inline constexpr const char* kDeleteCaption = "Delete...";
inline constexpr const char* kImageIndexInvalid = "Image index is invalid";

// -------------------------------------------- value entry, multi set point
// The tool tip of every value label that opens a number or time editor.
inline constexpr const char* kValueLabelToolTip = "Click to change; Return stores the value, Escape keeps it";
// The product name label's: in the name editor Return starts the second
// line and Escape does nothing, so the name is stored only on leaving.
inline constexpr const char* kProductNameToolTip = "Click to change the name";
// Every refusal of an entered value: caption "Warning", OK, exclamation icon.
inline constexpr const char* kWarningCaption = "Warning";
// Range refusals are composed: kValidRangeFrom + minimum + kValidRangeTo +
// maximum, each bound as its value's label shows it ("32°F", "00:00").
inline constexpr const char* kValidRangeFrom = "Value is out of valid range! Valid range is from ";
inline constexpr const char* kValidRangeTo = " to ";
inline constexpr const char* kCookTimeBelowAlarm =
    "Value is out of valid range! cook time must not be less than\nshake 1, shake 2 & shake 3 time";
inline constexpr const char* kAlarmNotBelowCookTime = "Value is out of valid range! Value must be less than cook time";
// The alarm refusals name the cook time and the other alarms that are set,
// which are what an alarm is compared with.
inline constexpr const char* kAlarmNotBelowCookTimeAndAlarm2 =
    "Value is out of valid range! Value must be less than cook time\nand less than shake 2 time";
inline constexpr const char* kAlarmNotBelowCookTimeAndAlarm3 =
    "Value is out of valid range! Value must be less than cook time\nand less than shake 3 time";
inline constexpr const char* kAlarmNotBelowCookTimeAndLaterAlarms =
    "Value is out of valid range! Value must be less than cook time\nand less than shake 2 and shake3 times";
inline constexpr const char* kAlarmNotBetweenAlarm1AndCookTime =
    "Value is out of valid range! Value must be less than cook time\nand more than shake 1 time";
inline constexpr const char* kAlarmNotBetweenAlarm2AndCookTime =
    "Value is out of valid range! Value must be less than cook time\nand more than shake 2 time";
inline constexpr const char* kAlarmNotBetweenAlarm1AndAlarm3AndCookTime =
    "Value is out of valid range! Value must be less than cook time, less than shake 3 time and greater than "
    "shake1 time";
inline constexpr const char* kAlarmNotBetweenEarlierAlarmsAndCookTime =
    "Value is out of valid range! Value must be less than cook time and greater than shake1 and shake2 times";
inline constexpr const char* kStepTimesExceedTotal =
    "Value is out of valid range! Addition of Segmented cook times should be less than or equal to Total Cook "
    "Time";

// ------------------------------------------------------------ product names
// Shown without a caption.
inline constexpr const char* kProductNameDuplicated = "Product name is duplicated!";

// ------------------------------------------------------------------- images
inline constexpr const char* kImageListTitle = "Product Image List";
inline constexpr const char* kImagesListIsFull = "Images list is full";
// Followed by a blank and the numbers of the products that use the image,
// separated by ", ".
inline constexpr const char* kImageUsedInProducts = "Can not delete Image. Image is used in product(s)";
inline constexpr const char* kDeleteImageQuestion = "Delete selected image?";
// Lower case, unlike the product list's "Delete...".
inline constexpr const char* kDeleteImageCaption = "delete...";
// Each pattern once (the dialog adds them to the description); the file
// dialogs match them whatever the case of the name.
inline constexpr const char* kImageFileFilter = "Image Files|*.bmp;*.jpg;*.jpeg;*.gif;*.png|All Files|*.*";
// A file that could not be imported: kImportFailedBefore + its name +
// kImportFailedAfterName + the decoder's own text, then on a line of its own
// how many of the chosen files were not imported ("2 of the 3 chosen files
// were not imported.", "1 of the 3 chosen files was not imported.", or
// kChosenFileNotImported when only one was chosen).
inline constexpr const char* kImportFailedBefore = "Can not import Image \"";
inline constexpr const char* kImportFailedAfterName = "\". ";
inline constexpr const char* kFilesOf = " of the ";
inline constexpr const char* kChosenFilesWasNotImported = " chosen files was not imported.";
inline constexpr const char* kChosenFilesWereNotImported = " chosen files were not imported.";
inline constexpr const char* kChosenFileNotImported = "The chosen file was not imported.";
// The progress window of an import of many files.
inline constexpr const char* kImportingPictures = "Importing pictures...";

// ------------------------------------------------- printing the menu sheet
inline constexpr const char* kPrintItem = "&Print...";
inline constexpr const char* kExportPdfItem = "Expor&t PDF...";
// The print dialog was accepted but the printer could not be painted on.
inline constexpr const char* kPrintFailed = "The menu sheet could not be printed.";

// ------------------------------------------------------ Edit menu, history
inline constexpr const char* kEditMenu = "&Edit";
// The menu items read "Undo" and "Redo" with nothing to take back or do
// again, and are followed by the name of the change otherwise.
inline constexpr const char* kUndoItem = "&Undo";
inline constexpr const char* kRedoItem = "&Redo";
// Names of the changes (a value or a list choice is named by its caption).
inline constexpr const char* kProductNameChange = "Product Name";
inline constexpr const char* kDeleteProductChange = "Delete Product ";  // + the product's number
inline constexpr const char* kProductImageChange = "Product Image";
inline constexpr const char* kAddImageChange = "Add Image";
inline constexpr const char* kAddImagesChange = "Add Images";  // more than one at once
inline constexpr const char* kDeleteImageChange = "Delete Image";
inline constexpr const char* kAddGroupChange = "Add Group";
inline constexpr const char* kGroupNameChange = "Group Name";
inline constexpr const char* kDeleteGroupChange = "Delete Group";
inline constexpr const char* kGroupProductsChange = "Group Products";  // a member ticked or unticked
inline constexpr const char* kLaneChange = "Lane ";  // + the lane's number, 1..12

// -------------------------------------------------------- groups and lanes
inline constexpr const char* kMaxGroupsReached = "Can not add new group. Max groups count reached!";
inline constexpr const char* kDeleteGroupQuestion = "Delete selected group?";
// Caption kDeleteCaption, as for products.
inline constexpr const char* kGroupNameEmpty = "Group name could not be empty!";
// '"' + the name as typed + '"' + this (it begins with a blank).
inline constexpr const char* kGroupNameReservedAfter = " group name is reserved!";
inline constexpr const char* kGroupNameDuplicated = "Group name is duplicated!";
// The lanes view's last group entry is kAllRecipeEntry (model/display_text.h).
// Each lane list's caption and tool tip, followed by the lane's number.
inline constexpr const char* kLaneCaption = "Lane ";
inline constexpr const char* kLaneToolTip = "Product offered in lane ";
// Why the lane lists are empty: the entry has no product to offer.
inline constexpr const char* kGroupHasNoProducts =
    "This group has no products, so its lanes have nothing to offer. Tick its products under GROUP PRODUCTS "
    "on the Menu Groups view.";
inline constexpr const char* kNoProductEnabled =
    "No product is enabled, so the lanes have nothing to offer. Enable products on the Menu Products view.";

}  // namespace brisa
