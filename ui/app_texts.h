// Texts that name the program. Each exists once and is shown in several
// places (window title, version item, About box).
#pragma once

namespace brisa {

inline constexpr const char* kProgramName = "Brisa Plattor";
inline constexpr const char* kVersionText = "16.00.003";
// Between the program name and the file name in the window title.
inline constexpr const char* kTitleSeparator = " - ";
// The version item and the About box show this prefix before kVersionText.
inline constexpr const char* kVersionPrefix = "Version ";

}  // namespace brisa
