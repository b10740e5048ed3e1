// The paper sizes of the menu sheet. Plain C++, so that brisa-cbr can check
// its --paper argument before anything of Qt is loaded.
#pragma once

#include <optional>
#include <string_view>

#include "model/display_text.h"

namespace brisa::sheet {

enum class Paper { A4, Letter };

// "a4" or "letter", in any letter case.
inline std::optional<Paper> paperNamed(std::string_view name) {
    if (sameNameIgnoringCase(name, "a4")) {
        return Paper::A4;
    }
    if (sameNameIgnoringCase(name, "letter")) {
        return Paper::Letter;
    }
    return std::nullopt;
}

}  // namespace brisa::sheet
