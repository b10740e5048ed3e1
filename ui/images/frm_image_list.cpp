#include "ui/images/frm_image_list.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QShowEvent>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "imaging/image_import.h"
#include "ui/dialogs.h"
#include "ui/document/menu_document.h"
#include "ui/messages.h"

namespace brisa {

namespace {

QPushButton* panelButton(QFrame* panel, const char* name, const char* text, int x) {
    auto* button = new QPushButton(QString::fromLatin1(text), panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 6, 83, 32);
    return button;
}

QFrame* buttonPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(12, 268, 390, 51);
    return panel;
}

// A thumbnail as the list shows it: 53 x 53 at 16-bit colour.
QPixmap makeThumbnail(const ProductImage& image) {
    const QImage thumbnail = imaging::toQImage(image)
                                 .scaled(frmImageList::kThumbnailSide, frmImageList::kThumbnailSide,
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB16);
    return QPixmap::fromImage(thumbnail);
}

// The thumbnails made so far, kept while the program runs: the dialog is
// made anew each time it opens and mostly shows the same pictures again. A
// thumbnail is found by its picture's pixels, so a picture that moved in the
// list, came from another file or was imported again finds its own.
class Thumbnails {
public:
    QPixmap of(const ProductImage& image) {
        const std::size_t key = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(image.rgb()), ProductImage::kRgbBytes));
        const auto [first, last] = made_.equal_range(key);
        for (auto made = first; made != last; ++made) {
            if (made->second.picture == image) {
                return made->second.thumbnail;
            }
        }
        if (made_.size() >= kKept) {
            made_.clear();  // more pictures than two full lists have passed: start again
        }
        QPixmap thumbnail = makeThumbnail(image);
        made_.emplace(key, Made{image, thumbnail});
        return thumbnail;
    }

private:
    static constexpr std::size_t kKept = 2 * ImageList::kCapacity;
    struct Made {
        ProductImage picture;
        QPixmap thumbnail;
    };
    std::unordered_multimap<std::size_t, Made> made_;
};

QPixmap thumbnailOf(const ProductImage& image) {
    // Never destroyed: its pixmaps must not outlive the application object.
    static Thumbnails& thumbnails = *new Thumbnails;
    return thumbnails.of(image);
}

// The wait cursor for as long as it lives, or until restore().
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void restore() {
        if (on_) {
            QApplication::restoreOverrideCursor();
            on_ = false;
        }
    }

private:
    bool on_ = true;
};

}  // namespace

frmImageList::frmImageList(bool selectProductImage, MenuDocument& document, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), document_(document), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmImageList"));
    setWindowTitle(QLatin1String(kImageListTitle));
    // Fixed frame, no minimise or maximise box, no context help; as a dialog
    // of the main window it has no task bar entry and opens centred on it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(414, 318);

    lvImages = new QListWidget(this);
    lvImages->setObjectName(QStringLiteral("lvImages"));
    lvImages->setGeometry(12, 12, 390, 256);
    lvImages->setViewMode(QListView::IconMode);
    lvImages->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    lvImages->setGridSize(QSize(kTileWidth, kTileHeight));
    lvImages->setUniformItemSizes(true);
    lvImages->setMovement(QListView::Static);
    lvImages->setResizeMode(QListView::Adjust);
    lvImages->setFlow(QListView::LeftToRight);
    lvImages->setWrapping(true);
    lvImages->setSelectionMode(QAbstractItemView::SingleSelection);
    lvImages->setDragEnabled(false);
    lvImages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection stays visible when the list loses the focus.
    QPalette palette = lvImages->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    lvImages->setPalette(palette);

    pnlSelectImageControls = buttonPanel(this, "pnlSelectImageControls");
    btnCancel = panelButton(pnlSelectImageControls, "btnCancel", "Cancel", 109);
    btnSelect = panelButton(pnlSelectImageControls, "btnSelect", "Select", 198);
    pnlEditImageListControls = buttonPanel(this, "pnlEditImageListControls");
    btnClose = panelButton(pnlEditImageListControls, "btnClose", "Close", 65);
    btnDeleteImage = panelButton(pnlEditImageListControls, "btnDeleteImage", "Delete Image", 154);
    btnAddImage = panelButton(pnlEditImageListControls, "btnAddImage", "Add Image", 243);
    btnSelect->setEnabled(false);
    btnDeleteImage->setEnabled(false);

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSelect, &QPushButton::clicked, this, &frmImageList::btnSelect_Click);
    connect(btnAddImage, &QPushButton::clicked, this, &frmImageList::btnAddImage_Click);
    connect(btnDeleteImage, &QPushButton::clicked, this, &frmImageList::btnDeleteImage_Click);
    connect(lvImages, &QListWidget::itemDoubleClicked, this, &frmImageList::lvImages_MouseDoubleClick);
    connect(lvImages, &QListWidget::itemSelectionChanged, this, &frmImageList::lvImages_ItemSelectionChanged);

    initialize(selectProductImage);
}

void frmImageList::initialize(bool selectProductImage) {
    pnlSelectImageControls->setVisible(selectProductImage);
    pnlEditImageListControls->setVisible(!selectProductImage);
}

int frmImageList::selectedIndex() const {
    const QList<QListWidgetItem*> selected = lvImages->selectedItems();
    return selected.size() == 1 ? lvImages->row(selected.first()) : -1;
}

void frmImageList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!loaded_ && !event->spontaneous()) {
        loaded_ = true;
        frmImageList_Load();
    }
}

void frmImageList::frmImageList_Load() { loadImages(); }

void frmImageList::loadImages() {
    lstProductImages.clear();
    lvImages->clear();
    const ImageList& images = document_.images();
    for (int i = 0; i < images.count(); ++i) {
        lstProductImages.append(thumbnailOf(images.at(i)));
        QIcon icon;
        // The same picture when selected: the tile's frame shows the selection.
        icon.addPixmap(lstProductImages.last(), QIcon::Normal);
        icon.addPixmap(lstProductImages.last(), QIcon::Selected);
        lvImages->addItem(new QListWidgetItem(icon, QString()));
    }
}

void frmImageList::scrollToImage(int index) {
    if (index >= 0 && index < lvImages->count()) {
        lvImages->scrollToItem(lvImages->item(index));
    }
}

void frmImageList::addNewImage() {
    if (lstProductImages.size() >= ImageList::kCapacity) {
        dialogs_.message(QLatin1String(kImagesListIsFull));
        return;
    }
    const QStringList files = dialogs_.openFileNames(QLatin1String(kImageFileFilter));
    if (files.isEmpty()) {
        return;
    }
    // The pictures of one import become one change of the menu, whatever
    // stops it (a file that cannot be read, a full list, Cancel): what was
    // imported by then stays.
    std::vector<ProductImage> imported;
    {
        WaitCursor wait;
        std::unique_ptr<Progress> progress;
        if (files.size() > kProgressAbove) {
            progress = dialogs_.progress(this, QLatin1String(kImportingPictures), static_cast<int>(files.size()));
        }
        for (qsizetype i = 0; i < files.size(); ++i) {
            const imaging::ImportResult result = imaging::importImageFile(files[i].toStdString());
            if (!result.image) {
                wait.restore();  // the message is read with the normal cursor
                dialogs_.message(QString::fromStdString(result.error));
                break;
            }
            imported.push_back(*result.image);
            lstProductImages.append(thumbnailOf(*result.image));
            if (lstProductImages.size() >= ImageList::kCapacity) {
                break;  // the rest of the choice is ignored
            }
            if (progress && !progress->advance(static_cast<int>(i + 1))) {
                break;  // cancelled: what was imported stays
            }
        }
    }
    document_.importImages(std::move(imported));
    loadImages();
    scrollToImage(lvImages->count() - 1);
}

void frmImageList::removeImage() {
    const int d = selectedIndex();
    if (d < 0) {
        return;
    }
    if (isImageUsed(document_.library(), d)) {
        dialogs_.message(QLatin1String(kImageUsedInProducts), QLatin1String(kDeleteImageCaption));
        return;
    }
    if (dialogs_.message(QLatin1String(kDeleteImageQuestion), QLatin1String(kDeleteImageCaption), QMessageBox::NoIcon,
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    document_.deleteImage(d);
    loadImages();
    scrollToImage(d > 0 ? d - 1 : d);
    btnDeleteImage->setEnabled(false);
}

void frmImageList::btnAddImage_Click() { addNewImage(); }
void frmImageList::btnDeleteImage_Click() { removeImage(); }

void frmImageList::btnSelect_Click() {
    if (selectedIndex() >= 0) {
        accept();
    }
}

void frmImageList::lvImages_MouseDoubleClick() {
    // Also takes the white image, which "Select" does not.
    if (pnlSelectImageControls->isVisibleTo(this) && selectedIndex() >= 0) {
        accept();
    }
}

void frmImageList::lvImages_ItemSelectionChanged() {
    const bool choosable = selectedIndex() > 0;
    btnDeleteImage->setEnabled(choosable);
    btnSelect->setEnabled(choosable);
}

}  // namespace brisa
