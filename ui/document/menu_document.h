// The menu being edited, with its file name and its history. Every change a
// user makes goes through one of the operations below: each applies the
// core's rule to a draft of the records, and when that changes something it
// becomes one named command on the history (QUndoStack) that keeps the
// records it changed, before and after, by index. Undo and redo put those
// records back. `changed` tells the views what changed, so that each shows
// it again; showing never writes.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "menufile/file_stamp.h"
#include "model/group_rules.h"
#include "model/menu.h"
#include "model/name_rules.h"
#include "model/product_rules.h"
#include "model/value_rules.h"
#include "ui/document/menu_change.h"
#include "ui/document/menu_patch.h"

namespace brisa {

class MenuDocument : public QObject {
    Q_OBJECT
public:
    explicit MenuDocument(Menu menu, QObject* parent = nullptr);
    ~MenuDocument() override;

    const Menu& menu() const { return menu_; }
    const ProductLibrary& library() const { return *menu_.library; }
    const ProductGroups_Tag& groups() const { return *menu_.groups; }
    const ImageList& images() const { return menu_.images; }
    const Product& product(int index) const { return menu_.library->products[index]; }
    std::uint8_t temperatureUnit() const { return menu_.library->config.temperatureUnit; }

    // Full path of the menu's file; empty while it was neither opened from
    // nor saved to one.
    const QString& fileName() const { return fileName_; }
    // What that file held when this editor last read or wrote it, so that a
    // save can tell whether another program has changed it since.
    const FileStamp& fileStamp() const { return fileStamp_; }
    void setFile(const QString& fileName, const FileStamp& stamp = {}) {
        fileName_ = fileName;
        fileStamp_ = stamp;
    }

    QUndoStack& history() { return history_; }

    // A menu of its own (New, Open): the history starts afresh. An image
    // index beyond the pictures is set to the white image 0, and a group
    // count beyond the seven slots to none, so that what is saved is what is
    // shown; returns how many products' pictures were so repaired.
    int replaceMenu(Menu menu);

    // ---- products (each a command named after what it changes) ----------
    // An entry for a value label: refused by the value rules, or accepted;
    // only an accepted new value changes the product (with its mirrors).
    ValueCommit commitValue(int product, ValueTarget target, std::uint32_t entered);
    // The name field of `language`, as the name rules made it.
    bool setProductName(int product, int language, const NameField& bytes);
    // Resets the product and clears it from every lane ("Delete Product n").
    bool deleteProduct(int product);
    // A switch or list choice (storeChoice); false when nothing changed.
    bool setChoice(int product, ChoiceTarget target, int value);
    bool setProductImage(int product, int image);

    // ---- pictures -------------------------------------------------------
    // Appends the pictures the list has room for, as one command; returns
    // how many were added.
    int importImages(std::vector<ProductImage> images);
    // Deletes picture `image`, which no product uses, moving the later
    // products' indexes down with it; false when it is in use or absent.
    bool deleteImage(int image);

    // ---- groups and lanes -------------------------------------------------
    // The new group's slot, or 0 with seven groups already.
    int addGroup();
    GroupNameCheck renameGroup(int slot, int language, std::u16string_view text);
    bool deleteGroup(int slot);
    bool setGroupOnOff(int slot, bool on);
    // False for a product switched off, or no change.
    bool toggleGroupMember(int product, int slot);
    // Stores the `item`-th eligible product of `block` into lane `lane`
    // (0..11); false when that is what the lane holds already.
    bool chooseLane(int block, int lane, int item);

    // The records themselves, outside the history and unannounced: for tests
    // that need a state no user change makes (a value beyond its range, an
    // odd file). Whatever is changed here is shown at the next showing.
    Menu& menuForTesting() { return menu_; }

signals:
    void changed(const brisa::MenuChange& change);

private:
    friend class MenuCommand;

    // Runs `edit` on a draft of the records; when the draft then differs,
    // pushes it as the command `name`. True when something changed.
    template <typename Edit>
    bool editRecords(const QString& name, Edit&& edit);
    void push(const QString& name, RecordPatch records, ImageEdit images);
    // Puts a command's records and pictures as they were after it
    // (`forward`) or before it, and announces what changed.
    void apply(const RecordPatch& records, const ImageEdit& images, bool forward, bool fromHistory);

    Menu menu_;
    QString fileName_;
    FileStamp fileStamp_;
    QUndoStack history_;
    // The records an operation works on before they are compared with the
    // menu's; kept for the next operation.
    std::unique_ptr<ProductLibrary> draftLibrary_;
    std::unique_ptr<ProductGroups_Tag> draftGroups_;
};

}  // namespace brisa
