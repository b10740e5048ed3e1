// The product image list dialog: in select mode it chooses the current
// product's picture, in edit mode it adds pictures to the menu's image list
// and deletes unused ones. It shows the document's pictures and hands each
// addition (one import, however many files) and each deletion to the
// document as a command; Close and Cancel take nothing back (Edit, Undo does).
#pragma once

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

class QShowEvent;

namespace brisa {

class Dialogs;
class MenuDocument;

class frmImageList : public QDialog {
    Q_OBJECT
public:
    // Thumbnail side in the list, and the tiles that hold them.
    static constexpr int kThumbnailSide = 53;
    static constexpr int kTileWidth = 72;
    static constexpr int kTileHeight = 62;
    // An import of more files than this shows a progress window.
    static constexpr int kProgressAbove = 5;

    // `selectProductImage` true: select mode, false: edit mode. Its messages
    // and file dialogs go through `dialogs`.
    frmImageList(bool selectProductImage, MenuDocument& document, Dialogs& dialogs, QWidget* parent = nullptr);

    // The display copy of the working list: 53 x 53 thumbnails at 16-bit colour.
    QList<QPixmap> lstProductImages;

    QListWidget* lvImages = nullptr;
    QFrame* pnlSelectImageControls = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSelect = nullptr;
    QFrame* pnlEditImageListControls = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnDeleteImage = nullptr;
    QPushButton* btnAddImage = nullptr;

    // Position of the selected item (= its image's position in the working
    // list), -1 when none is selected.
    int selectedIndex() const;

    void initialize(bool selectProductImage);
    void loadImages();
    void addNewImage();
    void removeImage();

    void frmImageList_Load();
    void btnAddImage_Click();
    void btnDeleteImage_Click();
    void btnSelect_Click();
    void lvImages_MouseDoubleClick();
    void lvImages_ItemSelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;  // runs frmImageList_Load

private:
    void scrollToImage(int index);
    MenuDocument& document_;
    Dialogs& dialogs_;
    bool loaded_ = false;
};

}  // namespace brisa
