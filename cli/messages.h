// brisa-cbr's own texts, those the editor has no words for: what a command
// says about its arguments, its documents and its picture side. The editor's
// texts come from ui/messages.h and ui/refusal_texts.h, the reader's and the
// writer's from menufile/messages.h.
#pragma once

namespace brisa::cli::messages {

// ------------------------------------------------------------ picture side
// After "COMMAND needs picture support: ".
inline constexpr const char* kNeedsPictures = " needs picture support: ";
inline constexpr const char* kNoPictureSide =
    "this build of brisa-cbr has none (it was built without Qt); new, check, dump, build of documents "
    "without picture files, diff and lint work without it";
inline constexpr const char* kPicturesNotLoaded = "it could not be loaded: ";
inline constexpr const char* kPicturesOtherVersion = " belongs to another version of brisa-cbr";

}  // namespace brisa::cli::messages
