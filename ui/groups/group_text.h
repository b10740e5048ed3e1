// How the groups and lanes views show a user group's name.
#pragma once

#include <QString>

#include "model/display_text.h"
#include "model/records.h"

namespace brisa {

// The name of the user group in `slot` (1..7) in `language`.
inline QString groupName(const ProductGroups_Tag& groups, int language, int slot) {
    return QString::fromStdU16String(groupNameText(groups, slot, language));
}

}  // namespace brisa
