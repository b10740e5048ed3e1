// The image list dialog through its real widgets: opened by clicking the
// product picture (select mode) or "Image List" (edit mode), driven by
// clicks inside the shown dialog, answered by scripted message boxes and
// file dialogs. Pictures are drawn and written by the tests.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "imaging/image_import.h"
#include "model/korvo_menus.h"
#include "scripted_dialogs.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/test_pictures.h"
#include "ui/frm_main.h"
#include "ui/images/frm_image_list.h"
#include "ui/messages.h"
#include "window_fixture.h"

using brisa::frmImageList;
using brisa::ProductImage;
using brisa::testing::Window;

namespace {

frmImageList& imageList(QDialog& dialog) { return dynamic_cast<frmImageList&>(dialog); }

void clickItem(QListWidget* list, int row, bool twice = false) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    if (twice) {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
}

bool itemVisible(QListWidget* list, int row) {
    return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
}

QImage shown(const QLabel* picture) { return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB888); }

struct Images : Window {
    QTemporaryDir folder;

    // Opens the dialog the way a user does, runs `script` in it.
    void openForProduct(std::function<void(frmImageList&)> script) {
        dialogs->dialogScripts.enqueue([script](QDialog& d) { script(imageList(d)); });
        QTest::mouseClick(products(window).pbProductImage, Qt::LeftButton);
    }
    void openImageList(std::function<void(frmImageList&)> script) {
        dialogs->dialogScripts.enqueue([script](QDialog& d) { script(imageList(d)); });
        QTest::mouseClick(products(window).btnImageList, Qt::LeftButton);
    }

    QString picture(const QString& name, const QColor& colour, const char* format) {
        const std::string path = folder.filePath(name).toStdString();
        const QImage drawn = brisa::test::uniformPicture(120, 80, colour);
        const bool ok = QByteArray(format) == "gif" ? brisa::test::writeGif(drawn, path)
                                                    : brisa::test::writePicture(drawn, path, format);
        return ok ? QString::fromStdString(path) : QString();
    }
    void chooseFiles(const QStringList& files) { dialogs->files.enqueue(files.join(QLatin1Char('\n'))); }
};

}  // namespace

class ImageListTest : public QObject {
    Q_OBJECT
private slots:
    void layoutOfBothModes();
    void selectingAPictureForTheProduct();
    void cancelAndTheWhiteImage();
    void doubleClickInEditModeDoesNothing();
    void deletingMovesTheProductsIndexes();
    void deletingAnImageInUseIsRefused();
    void thumbnailsFollowTheirPictures();
    void addingPicturesOfThreeFormats();
    void aFailingFileEndsTheImport();
    void theFortyImageLimit();
    void manyFilesShowACancellableProgress();
};

void ImageListTest::layoutOfBothModes() {
    Images images;
    images.openImageList([](frmImageList& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Product Image List"));
        QCOMPARE(d.size(), QSize(414, 318));
        QCOMPARE(d.lvImages->geometry(), QRect(12, 12, 390, 256));
        QCOMPARE(d.lvImages->count(), 17);  // white, then the 16 default pictures
        QCOMPARE(d.lvImages->gridSize(), QSize(72, 62));
        QVERIFY(d.lvImages->item(3)->text().isEmpty());
        QCOMPARE(d.lstProductImages.size(), 17);
        QCOMPARE(d.lstProductImages[1].size(), QSize(53, 53));
        QVERIFY(!d.pnlSelectImageControls->isVisible());
        QVERIFY(d.pnlEditImageListControls->isVisible());
        QCOMPARE(d.pnlEditImageListControls->geometry(), QRect(12, 268, 390, 51));
        QCOMPARE(d.btnClose->geometry(), QRect(65, 6, 83, 32));
        QCOMPARE(d.btnDeleteImage->geometry(), QRect(154, 6, 83, 32));
        QCOMPARE(d.btnAddImage->geometry(), QRect(243, 6, 83, 32));
        QVERIFY(!d.btnDeleteImage->isEnabled());
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    images.openForProduct([](frmImageList& d) {
        QVERIFY(d.pnlSelectImageControls->isVisible());
        QVERIFY(!d.pnlEditImageListControls->isVisible());
        QCOMPARE(d.btnCancel->geometry(), QRect(109, 6, 83, 32));
        QCOMPARE(d.btnSelect->geometry(), QRect(198, 6, 83, 32));
        QVERIFY(!d.btnSelect->isEnabled());
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->shownDialogs, QStringList({"frmImageList", "frmImageList"}));
}

void ImageListTest::selectingAPictureForTheProduct() {
    Images images;
    images.clickRow(2);
    images.openForProduct([](frmImageList& d) {
        clickItem(d.lvImages, 0);
        QVERIFY(!d.btnSelect->isEnabled());
        clickItem(d.lvImages, 5);
        QVERIFY(d.btnSelect->isEnabled());
        QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    });
    QCOMPARE(int(Window::product(2).imageIndex), 5);
    QCOMPARE(shown(products(images.window).pbProductImage), brisa::imaging::toQImage(images.window.document().menuForTesting().images.at(5)));
    QVERIFY(images.dialogs->messages.isEmpty());
}

void ImageListTest::cancelAndTheWhiteImage() {
    Images images;
    images.clickRow(1);
    Window::product(1).imageIndex = 4;
    images.openForProduct([](frmImageList& d) {
        clickItem(d.lvImages, 7);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    QCOMPARE(int(Window::product(1).imageIndex), 4);
    // The white image: "Select" refuses it, a double click takes it.
    images.openForProduct([](frmImageList& d) {
        clickItem(d.lvImages, 0);
        QVERIFY(!d.btnSelect->isEnabled());
        QTest::mouseClick(d.btnSelect, Qt::LeftButton);
        QVERIFY(d.isVisible());
        clickItem(d.lvImages, 0, true);
    });
    QCOMPARE(int(Window::product(1).imageIndex), 0);
    QCOMPARE(shown(products(images.window).pbProductImage), brisa::imaging::toQImage(ProductImage()));
}

void ImageListTest::doubleClickInEditModeDoesNothing() {
    Images images;
    images.openImageList([](frmImageList& d) {
        clickItem(d.lvImages, 3, true);
        QVERIFY(d.isVisible());
        QVERIFY(d.btnDeleteImage->isEnabled());
        clickItem(d.lvImages, 0);
        QVERIFY(!d.btnDeleteImage->isEnabled());
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.window.document().menuForTesting().images.count(), 17);
}

void ImageListTest::deletingMovesTheProductsIndexes() {
    Images images;
    Window::product(0).imageIndex = 3;
    Window::product(1).imageIndex = 9;
    const ProductImage nine = images.window.document().menuForTesting().images.at(9);
    images.dialogs->answers.enqueue(QMessageBox::No);
    images.dialogs->answers.enqueue(QMessageBox::Yes);
    images.dialogs->answers.enqueue(QMessageBox::Yes);
    images.openImageList([](frmImageList& d) {
        clickItem(d.lvImages, 5);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);  // answered No
        QCOMPARE(d.lvImages->count(), 17);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);  // Yes
        QCOMPARE(d.lvImages->count(), 16);
        QCOMPARE(d.lstProductImages.size(), 16);
        QVERIFY(!d.btnDeleteImage->isEnabled());
        // The last one: the view shows the new last item.
        clickItem(d.lvImages, 15);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 15);
        QVERIFY(itemVisible(d.lvImages, 14));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.window.document().menuForTesting().images.count(), 15);
    QCOMPARE(int(Window::product(0).imageIndex), 3);
    QCOMPARE(int(Window::product(1).imageIndex), 8);
    QVERIFY(images.window.document().menuForTesting().images.at(8) == nine);
    QCOMPARE(images.dialogs->messageTexts(), QStringList(3, QStringLiteral("Delete selected image?")));
    QCOMPARE(images.dialogs->messages[0].caption, QStringLiteral("delete..."));
}

// Thumbnails are kept between openings of the dialog: each position still
// shows its own picture after the list changed under it.
void ImageListTest::thumbnailsFollowTheirPictures() {
    Images images;
    QList<QImage> before;
    images.dialogs->answers.enqueue(QMessageBox::Yes);
    images.openImageList([&before](frmImageList& d) {
        for (const QPixmap& thumbnail : d.lstProductImages) {
            before.append(thumbnail.toImage());
        }
        clickItem(d.lvImages, 5);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);  // Yes
        QCOMPARE(d.lstProductImages[5].toImage(), before[6]);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    images.openForProduct([&before](frmImageList& d) {
        QCOMPARE(d.lstProductImages.size(), 16);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(d.lstProductImages[i].toImage(), before[i < 5 ? i : i + 1]);
        }
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
}

void ImageListTest::deletingAnImageInUseIsRefused() {
    Images images;
    Window::product(39).imageIndex = 7;
    Window::product(39).productEnabled = 0;
    images.openImageList([](frmImageList& d) {
        clickItem(d.lvImages, 7);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 17);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->messageTexts(), QStringList{"Can not delete Image. Image is used in product(s)"});
    QCOMPARE(images.dialogs->messages[0].caption, QStringLiteral("delete..."));
    QCOMPARE(images.window.document().menuForTesting().images.count(), 17);
}

void ImageListTest::addingPicturesOfThreeFormats() {
    Images images;
    images.chooseFiles({images.picture("a.png", QColor(8, 16, 248), "png"),
                        images.picture("b.gif", QColor(200, 96, 0), "gif"),
                        images.picture("c.jpg", QColor(255, 255, 255), "jpg")});
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 20);
        QVERIFY(itemVisible(d.lvImages, 19));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->fileDialogFilters, QStringList{QLatin1String(brisa::kImageFileFilter)});
    QVERIFY(images.dialogs->messages.isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    const brisa::ImageList& list = images.window.document().menuForTesting().images;
    QCOMPARE(list.count(), 20);
    QVERIFY((list.at(17).pixel(10, 10) == brisa::Rgba{8, 16, 248, 255}));
    QVERIFY((list.at(18).pixel(60, 60) == brisa::Rgba{200, 96, 0, 255}));
    QVERIFY((list.at(19).pixel(0, 0) == brisa::Rgba{255, 255, 255, 255}));
    // The new picture can be chosen at once.
    images.openForProduct([](frmImageList& d) {
        clickItem(d.lvImages, 18);
        QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    });
    QCOMPARE(int(Window::product(0).imageIndex), 18);
}

void ImageListTest::aFailingFileEndsTheImport() {
    Images images;
    const QString text = images.folder.filePath(QStringLiteral("notes.txt"));
    QVERIFY(brisa::test::writeFileBytes(text.toStdString(), "a shopping list\n"));
    const QString cut = images.picture("cut.png", Qt::red, "png");
    QVERIFY(brisa::test::truncateFile(cut.toStdString(), 50));
    images.chooseFiles({images.picture("a.bmp", Qt::green, "bmp"), text, images.picture("c.png", Qt::blue, "png")});
    images.chooseFiles({cut});
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 18);  // the first added, the third never read
        QVERIFY(itemVisible(d.lvImages, 17));
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 18);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->messageTexts(),
             QStringList({"Unsupported image format", "Unable to read image data"}));
    QCOMPARE(images.dialogs->messages[0].caption, QString());
    QCOMPARE(images.window.document().menuForTesting().images.count(), 18);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void ImageListTest::theFortyImageLimit() {
    Images images;
    const brisa::Menu menu = brisa::test::defaultMenu(37);
    images.window.document().menuForTesting().images = menu.images;  // 38 images
    const QString p = images.picture("p.png", Qt::yellow, "png");
    images.chooseFiles({p, p, p, p, p});
    images.openImageList([](frmImageList& d) {
        QCOMPARE(d.lvImages->count(), 38);
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 40);
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);  // full: no file dialog
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.window.document().menuForTesting().images.count(), 40);
    QCOMPARE(images.dialogs->messageTexts(), QStringList{"Images list is full"});
    QCOMPARE(images.dialogs->messages[0].caption, QString());
    QCOMPARE(images.dialogs->fileDialogFilters.size(), 1);
    QVERIFY(images.dialogs->progressSteps.isEmpty());  // five files: no progress window
}

void ImageListTest::manyFilesShowACancellableProgress() {
    Images images;
    QStringList files;
    for (int i = 0; i < 8; ++i) {
        files << images.picture(QStringLiteral("p%1.png").arg(i), QColor(8 * i, 0, 0), "png");
    }
    images.chooseFiles(files);
    images.dialogs->cancelProgressAt = 3;
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 20);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->progressTotals, QVector<int>{8});
    QCOMPARE(images.dialogs->progressSteps, QVector<int>({1, 2, 3}));
    QCOMPARE(images.dialogs->waitCursorAtSteps, QVector<bool>({true, true, true}));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(images.window.document().menuForTesting().images.count(), 20);
    QVERIFY((images.window.document().menuForTesting().images.at(19).pixel(0, 0) == brisa::Rgba{16, 0, 0, 255}));
}

QTEST_MAIN(ImageListTest)
#include "image_list_test.moc"
