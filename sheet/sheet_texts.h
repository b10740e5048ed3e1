// The menu sheet's own words; the captions and values it shares with the
// editor, and the program's name and version, come from
// model/display_text.h.
#pragma once

namespace brisa::sheet {

// "Page 2 of 5"
inline constexpr const char* kPageBefore = "Page ";
inline constexpr const char* kPageOf = " of ";
// Before the date and time of printing, "2025-03-14 09:30".
inline constexpr const char* kPrinted = "Printed ";
inline constexpr const char* kPrintedFormat = "yyyy-MM-dd HH:mm";
// Before the language of the names on the sheet.
inline constexpr const char* kNamesIn = "Names: ";
// In place of a file name for a menu never saved.
inline constexpr const char* kNotSaved = "Menu not saved";
// "Lane 1" .. "Lane 12"
inline constexpr const char* kLane = "Lane ";
// A group that holds no product, a menu without user groups.
inline constexpr const char* kNoProducts = "No products";
inline constexpr const char* kNoGroups = "No menu groups";
// A lane holding a product the lane list does not offer (switched off, not a
// member of the group, or no product slot at all): the editor shows the lane
// empty; the sheet says what it holds.
inline constexpr const char* kNotOfferedBefore = "holds ";
inline constexpr const char* kNotOfferedAfter = ", not offered";
// Why a PDF could not be written when drawing it failed.
inline constexpr const char* kPdfNotMade = "the sheet could not be drawn";
// A product with multi set point on: the column of step numbers.
inline constexpr const char* kStepsCaption = "Cook Mode";

}  // namespace brisa::sheet
