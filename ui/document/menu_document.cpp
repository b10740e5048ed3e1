/*
 * Each editing operation here works on copies of the live records. It copies them into reusable
 * drafts, lets a core rule change the drafts, and turns the difference into a RecordPatch. When
 * the patch is not empty, it becomes a MenuCommand on the QUndoStack. Pushing runs the command's
 * redo at once, and redo, like undo, goes through apply: apply writes the records and pictures,
 * then emits `changed` with the parts it touched. replaceMenu bypasses all of this: it clears the
 * history and announces everything.
 */
#include "ui/document/menu_document.h"

#include <QUndoCommand>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "model/display_text.h"
#include "ui/messages.h"

namespace brisa {

// One change on the history: the records it rewrote and the pictures it
// added or removed. Its first redo is the change itself, made as the user
// asked; later ones, like every undo, come from the history.
class MenuCommand : public QUndoCommand {
public:
    // Keeps a reference to the document, so the document must outlive its history; its destructor
    // clears the history first for that reason.
    MenuCommand(MenuDocument& document, const QString& name, RecordPatch records, ImageEdit images)
        : QUndoCommand(name), document_(document), records_(std::move(records)), images_(std::move(images)) {}

    // QUndoStack::push calls redo once immediately, while done_ is still false, so that first
    // apply is reported as a fresh change; every later redo is reported as coming from the
    // history.
    void redo() override {
        document_.apply(records_, images_, true, done_);
        done_ = true;
    }
    // An undo always comes from the history, so the views bring the restored parts into sight.
    void undo() override { document_.apply(records_, images_, false, true); }

private:
    MenuDocument& document_;
    RecordPatch records_;
    ImageEdit images_;
    bool done_ = false;
};

namespace {

// Captions arrive either as C strings or as std::string values built by concatenation, hence the
// two overloads.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A value is named by its caption: "Cook Temp", "Alarm 3", "Cook Mode 2 Cook Time".
QString valueName(ValueTarget target) {
    // target.index only matters for alarms and cook-mode steps; it picks which alarm or cook-mode
    // caption is used as the prefix.
    switch (target.value) {
    case ProductValue::CookTemp:
        return text(kCookTempCaption);
    case ProductValue::CookFlex:
        return text(kSensitivityCaption);
    case ProductValue::FilterCount:
        return text(kFilterCountCaption);
    case ProductValue::CookTime:
        return text(kCookTimeCaption);
    case ProductValue::HoldTime:
        return text(kHoldTimeCaption);
    case ProductValue::InstantOn:
        return text(kInstantOnCaption);
    case ProductValue::Alarm:
        return text(alarmCaption(target.index));
    case ProductValue::StepTemp:
        return text(cookModeCaption(target.index) + ' ' + kCookTempCaption);
    case ProductValue::StepFlex:
        return text(cookModeCaption(target.index) + ' ' + kSensitivityCaption);
    case ProductValue::StepTime:
        return text(cookModeCaption(target.index) + ' ' + kCookTimeCaption);
    }
    // Reached only for a value outside the enumerators, which yields an empty command name.
    return {};
}

// A switch is named by what it was switched to ("Product Disabled"), a list
// by its caption ("Basket Option", "Alarm 2 Tone").
QString choiceName(ChoiceTarget target, int value) {
    // The choice is narrowed to a byte before the text tables look it up; switches are named by
    // the text of their new state, while lists use only their caption.
    const auto stored = static_cast<std::uint8_t>(value);
    switch (target.choice) {
    case ProductChoice::ProductEnabled:
        return text(kProductEnabledTexts.of(stored));
    case ProductChoice::OstraEnabled:
        return text(kOstraTexts.of(stored));
    case ProductChoice::SegmentEnabled:
        return text(std::string(kMultiSetPointCaption) + ' ' + kMultiSetPointTexts.of(stored));
    case ProductChoice::BasketOption:
        return text(kBasketOptionCaption);
    case ProductChoice::AfterCooking:
        return text(kAfterCookingCaption);
    case ProductChoice::AlarmName:
        return text(alarmCaption(target.index) + ' ' + kAlarmNameCaption);
    case ProductChoice::AlarmMode:
        return text(alarmCaption(target.index) + ' ' + kAlarmModeCaption);
    case ProductChoice::AlarmTone:
        return text(alarmCaption(target.index) + ' ' + kAlarmToneCaption);
    }
    return {};
}

}  // namespace

// The drafts are allocated without initialising them, because every use overwrites them first by
// copying the live records.
MenuDocument::MenuDocument(Menu menu, QObject* parent)
    : QObject(parent),
      menu_(std::move(menu)),
      draftLibrary_(std::make_unique_for_overwrite<ProductLibrary>()),
      draftGroups_(std::make_unique_for_overwrite<ProductGroups_Tag>()) {
    // Registers the type so that `changed` can carry a MenuChange across queued connections.
    qRegisterMetaType<MenuChange>();
}

MenuDocument::~MenuDocument() {
    // The commands refer to the document: they go first.
    history_.clear();
}

int MenuDocument::replaceMenu(Menu menu) {
    // The old commands hold patches for the old menu, so they must be dropped before that menu is
    // replaced.
    history_.clear();
    menu_ = std::move(menu);
    // What a file may hold but no view can show: more groups than slots, a
    // picture beyond the list. Both are made what the views show, so that a
    // save writes what the user saw.
    normaliseGroupCount(*menu_.groups);
    // The repair function returns what it changed, and only the number of repaired products is
    // reported.
    const auto repaired = static_cast<int>(repairImageIndexes(*menu_.library, menu_.images.count()).size());
    emit changed(MenuChange{MenuChange::kEverything, -1, false});
    return repaired;
}

template <typename Edit>
bool MenuDocument::editRecords(const QString& name, Edit&& edit) {
    // The drafts start equal to the live records, so a rule that changes nothing leaves an empty
    // patch.
    copyLibraryRecords(*draftLibrary_, *menu_.library);
    *draftGroups_ = *menu_.groups;
    edit(*draftLibrary_, *draftGroups_);
    RecordPatch patch = RecordPatch::between(*menu_.library, *menu_.groups, *draftLibrary_, *draftGroups_);
    // An empty patch means no command is pushed and no signal is sent; for example, entering the
    // value a field already holds returns false.
    if (patch.empty()) {
        return false;
    }
    push(name, std::move(patch), ImageEdit());
    return true;
}

void MenuDocument::push(const QString& name, RecordPatch records, ImageEdit images) {
    // Pushing drops any redo steps above the current index, then runs redo, which applies the
    // change and emits `changed` before push returns.
    history_.push(new MenuCommand(*this, name, std::move(records), std::move(images)));
}

void MenuDocument::apply(const RecordPatch& records, const ImageEdit& images, bool forward, bool fromHistory) {
    records.apply(*menu_.library, *menu_.groups, forward);
    if (!images.empty()) {
        images.apply(menu_.images, forward);
    }
    MenuChange change;
    change.fromHistory = fromHistory;
    const std::vector<ProductPatch>& products = records.products();
    // Example: a patch touching only product 5 gives parts Product with product 5; a patch
    // touching two or more products gives AllProducts, with product left at -1.
    if (products.size() == 1) {
        change.parts |= MenuChange::Product;
        change.product = products.front().index;
    } else if (!products.empty()) {
        change.parts |= MenuChange::AllProducts;
    }
    if (records.changesGroups()) {
        change.parts |= MenuChange::Groups;
    }
    if (records.changesLanes()) {
        change.parts |= MenuChange::Lanes;
    }
    if (!images.empty()) {
        change.parts |= MenuChange::Images;
    }
    emit changed(change);
}

// ------------------------------------------------------------------ products

ValueCommit MenuDocument::commitValue(int product, ValueTarget target, std::uint32_t entered) {
    ValueCommit commit;
    // The commit result is returned even when the rule refused the entry and nothing was pushed.
    editRecords(valueName(target), [&](ProductLibrary& library, ProductGroups_Tag&) {
        commit = commitProductValue(library.products[product], library.config.temperatureUnit, target, entered);
    });
    return commit;
}

bool MenuDocument::setProductName(int product, int language, const NameField& bytes) {
    return editRecords(text(kProductNameChange), [&](ProductLibrary& library, ProductGroups_Tag&) {
        std::copy(bytes.begin(), bytes.end(), library.products[product].names[language]);
    });
}

bool MenuDocument::deleteProduct(int product) {
    // The command name numbers products from one, so product 0 is named with 1.
    return editRecords(text(kDeleteProductChange) + QString::number(product + 1),
                       [&](ProductLibrary& library, ProductGroups_Tag&) { brisa::deleteProduct(library, product); });
}

bool MenuDocument::setChoice(int product, ChoiceTarget target, int value) {
    return editRecords(choiceName(target, value), [&](ProductLibrary& library, ProductGroups_Tag&) {
        storeChoice(library.products[product], target, value);
    });
}

bool MenuDocument::setProductImage(int product, int image) {
    // An index outside the picture list is refused before any draft is made.
    if (image < 0 || image >= menu_.images.count()) {
        return false;
    }
    return editRecords(text(kProductImageChange), [&](ProductLibrary& library, ProductGroups_Tag&) {
        library.products[product].imageIndex = static_cast<std::uint8_t>(image);
    });
}

// ------------------------------------------------------------------ pictures

int MenuDocument::importImages(std::vector<ProductImage> images) {
    // Pictures beyond the list's free room are dropped; when the list is already full, room is 0
    // and nothing is pushed.
    const auto room = static_cast<std::size_t>(ImageList::kCapacity - menu_.images.count());
    if (images.size() > room) {
        images.resize(room);
    }
    const auto added = static_cast<int>(images.size());
    if (added > 0) {
        // The records are untouched, so the command carries an empty RecordPatch and only the
        // appended pictures.
        push(text(added == 1 ? kAddImageChange : kAddImagesChange), RecordPatch(),
             ImageEdit::appended(std::move(images)));
    }
    return added;
}

bool MenuDocument::deleteImage(int image) {
    // A picture still used by a product cannot be deleted.
    if (image < 0 || image >= menu_.images.count() || isImageUsed(*menu_.library, image)) {
        return false;
    }
    copyLibraryRecords(*draftLibrary_, *menu_.library);
    moveImageIndexesDown(*draftLibrary_, image);
    // The live groups are passed as both the before and after groups, so the patch holds only the
    // products whose indexes moved down.
    push(text(kDeleteImageChange), RecordPatch::between(*menu_.library, *menu_.groups, *draftLibrary_, *menu_.groups),
         ImageEdit::removed(image, menu_.images.at(image)));
    return true;
}

// ---------------------------------------------------------- groups and lanes

int MenuDocument::addGroup() {
    int slot = 0;
    // slot stays at whatever the rule returned; with seven groups already, that is 0 and no
    // command is pushed.
    editRecords(text(kAddGroupChange),
                [&](ProductLibrary&, ProductGroups_Tag& groups) { slot = brisa::addGroup(groups); });
    return slot;
}

GroupNameCheck MenuDocument::renameGroup(int slot, int language, std::u16string_view name) {
    GroupNameCheck check = GroupNameCheck::NoGroup;
    // The check reports the rule's verdict whether or not a command was pushed.
    editRecords(text(kGroupNameChange), [&](ProductLibrary&, ProductGroups_Tag& groups) {
        check = commitGroupName(groups, slot, language, name);
    });
    return check;
}

bool MenuDocument::deleteGroup(int slot) {
    return editRecords(text(kDeleteGroupChange), [&](ProductLibrary& library, ProductGroups_Tag& groups) {
        brisa::deleteGroup(library, groups, slot);
    });
}

bool MenuDocument::setGroupOnOff(int slot, bool on) {
    return editRecords(text(on ? kGroupOnTexts.on : kGroupOnTexts.off),
                       [&](ProductLibrary&, ProductGroups_Tag& groups) { brisa::setGroupOnOff(groups, slot, on); });
}

bool MenuDocument::toggleGroupMember(int product, int slot) {
    return editRecords(text(kGroupProductsChange), [&](ProductLibrary& library, ProductGroups_Tag&) {
        brisa::toggleGroupMember(library.products[product], slot);
    });
}

bool MenuDocument::chooseLane(int block, int lane, int item) {
    // The command name numbers lanes from one, so lane 0 appears as 1.
    return editRecords(text(kLaneChange) + QString::number(lane + 1), [&](ProductLibrary& library, ProductGroups_Tag&) {
        storeLaneChoice(library, block, lane, item);
    });
}

}  // namespace brisa
