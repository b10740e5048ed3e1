// What the views of one window share besides the document: where the user
// is (the product edited, the input language of names, the group), and how
// the window reaches each view's input editors.
#pragma once

#include <functional>

class QWidget;

namespace brisa {

struct EditingState {
    // Index 0..39 of the product the product view and the multi set point
    // view show and edit.
    int currentProduct = 0;
    // Language of the names shown and typed on the product, groups and
    // lanes views (language index order).
    int currentInputLanguage = 0;
    // The group row of the groups view, or the entry of the lanes view.
    int currentGroup = 0;
};

// An input editor as the window sees it. A focus change away from it runs
// `leave` (commit, then hide, whether the entry was stored or refused);
// closing the window and Undo commit the shown one with `commit`, which
// returns false when the entry was refused (its warning shown).
struct InputEditor {
    QWidget* widget = nullptr;
    std::function<void()> leave;
    std::function<bool()> commit;
    // The time editors count as in use while shown, the others while they
    // have the focus (the Delete key then goes to the editor).
    bool inUseWhileShown = false;
};

}  // namespace brisa
