// The image list dialog through its real widgets: opened by clicking the
// product picture (select mode) or "Image List" (edit mode), driven by
// clicks inside the shown dialog, answered by scripted message boxes and
// file dialogs. Pictures are drawn and written by the tests.
#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "imaging/image_import.h"
#include "tests/imaging/png_writer.h"
#include "model/korvo_menus.h"
#include "scripted_dialogs.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/pipe_watchdog.h"
#include "tests/support/test_pictures.h"
#include "ui/dialogs.h"
#include "ui/frm_main.h"
#include "ui/images/frm_image_list.h"
#include "ui/messages.h"
#include "window_fixture.h"

using brisa::frmImageList;
using brisa::ProductImage;
using brisa::testing::Window;

namespace {

// The dynamic_cast on a reference throws std::bad_cast when the shown dialog is not a
// frmImageList, so a script meets the wrong dialog with an error instead of touching the wrong
// type.
frmImageList& imageList(QDialog& dialog) { return dynamic_cast<frmImageList&>(dialog); }

// Scrolls first because visualItemRect of an item outside the view lies outside the viewport, and
// the click would miss it. The click lands at the centre of the item's rectangle in viewport
// coordinates, and `twice` sends a double click instead.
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

// True only when the whole rectangle of the item fits inside the viewport, so a partly shown item
// counts as not visible.
bool itemVisible(QListWidget* list, int row) {
    return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
}

// Brings the label's pixmap to one fixed RGB format so it can be compared with a converted
// ProductImage whatever format the pixmap holds.
QImage shown(const QLabel* picture) { return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB888); }

// The fixture adds a temporary folder for the drawn pictures, which QTemporaryDir removes with its
// files when the fixture goes away.
struct Images : Window {
    QTemporaryDir folder;

    // Opens the dialog the way a user does, runs `script` in it.
    void openForProduct(std::function<void(frmImageList&)> script) {
        // The script is queued before the click because the click is what shows the dialog. Each
        // script in these tests ends with a click meant to close the dialog.
        dialogs->dialogScripts.enqueue([script](QDialog& d) { script(imageList(d)); });
        QTest::mouseClick(products(window).pbProductImage, Qt::LeftButton);
    }
    void openImageList(std::function<void(frmImageList&)> script) {
        dialogs->dialogScripts.enqueue([script](QDialog& d) { script(imageList(d)); });
        QTest::mouseClick(products(window).btnImageList, Qt::LeftButton);
    }

    // Draws a uniform 120 by 80 picture and writes it in `format`, with GIF going through its own
    // writer. When writing fails it returns a null QString, so the test sees a bad path instead of
    // stopping here.
    QString picture(const QString& name, const QColor& colour, const char* format) {
        const std::string path = folder.filePath(name).toStdString();
        const QImage drawn = brisa::test::uniformPicture(120, 80, colour);
        const bool ok = QByteArray(format) == "gif" ? brisa::test::writeGif(drawn, path)
                                                    : brisa::test::writePicture(drawn, path, format);
        return ok ? QString::fromStdString(path) : QString();
    }
    // All chosen files form one queued answer, joined by newlines, for one opening of the file
    // dialog. Calling this twice queues answers for two Add clicks in turn.
    void chooseFiles(const QStringList& files) { dialogs->files.enqueue(files.join(QLatin1Char('\n'))); }
};

}  // namespace

// QTest runs each private slot as a test, in the order declared. Each test builds its own Images
// fixture.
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
    void aLargePngIsAddedAsA70By70Picture();
    void aFailingFileEndsTheImport();
    void aNamedPipeIsRefusedWithoutWaiting();
    void theFortyImageLimit();
    void manyFilesShowACancellableProgress();
    void selectModeOpensOnTheProductsPicture();
    void theSelectionAndTheFocusAreSeenAtAGlance();
    void theFileFilterTakesEveryCaseAndJpeg();
};

void ImageListTest::layoutOfBothModes() {
    Images images;
    images.openImageList([](frmImageList& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Product Image List"));
        QCOMPARE(d.size(), QSize(414, 318));
        QCOMPARE(d.lvImages->geometry(), QRect(12, 12, 390, 256));
        QCOMPARE(d.lvImages->count(), 17);  // white, then the 16 default pictures
        QCOMPARE(d.lvImages->gridSize(), QSize(72, 62));
        // The tiles carry pictures only, no captions.
        QVERIFY(d.lvImages->item(3)->text().isEmpty());
        QCOMPARE(d.lstProductImages.size(), 17);
        // The kept thumbnails are 53 by 53, smaller than the 72 by 62 grid cell.
        QCOMPARE(d.lstProductImages[1].size(), QSize(53, 53));
        QVERIFY(!d.pnlSelectImageControls->isVisible());
        QVERIFY(d.pnlEditImageListControls->isVisible());
        QCOMPARE(d.pnlEditImageListControls->geometry(), QRect(12, 268, 390, 51));
        QCOMPARE(d.btnClose->geometry(), QRect(65, 6, 83, 32));
        QCOMPARE(d.btnDeleteImage->geometry(), QRect(154, 6, 83, 32));
        QCOMPARE(d.btnAddImage->geometry(), QRect(243, 6, 83, 32));
        // Edit mode opens with nothing selected, so there is nothing to delete yet.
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
    // Both openings are recorded by class name, which shows each script ran inside the image list.
    QCOMPARE(images.dialogs->shownDialogs, QStringList({"frmImageList", "frmImageList"}));
}

void ImageListTest::selectingAPictureForTheProduct() {
    Images images;
    // Row 2 makes product 2 the one the picture is chosen for.
    images.clickRow(2);
    images.openForProduct([](frmImageList& d) {
        clickItem(d.lvImages, 0);
        // The white picture at row 0 does not enable Select.
        QVERIFY(!d.btnSelect->isEnabled());
        clickItem(d.lvImages, 5);
        QVERIFY(d.btnSelect->isEnabled());
        QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    });
    QCOMPARE(int(Window::product(2).imageIndex), 5);
    // The product's picture box now shows image 5 of the menu, converted the same way.
    QCOMPARE(shown(products(images.window).pbProductImage), brisa::imaging::toQImage(images.window.document().menuForTesting().images.at(5)));
    // Choosing a picture asks no question.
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
    // Cancel keeps the old index 4 even though row 7 was clicked.
    QCOMPARE(int(Window::product(1).imageIndex), 4);
    // The white image: "Select" refuses it, a double click takes it.
    images.openForProduct([](frmImageList& d) {
        clickItem(d.lvImages, 0);
        QVERIFY(!d.btnSelect->isEnabled());
        // The click on the disabled button does nothing, so the dialog stays open, as the next
        // line checks.
        QTest::mouseClick(d.btnSelect, Qt::LeftButton);
        QVERIFY(d.isVisible());
        clickItem(d.lvImages, 0, true);
    });
    QCOMPARE(int(Window::product(1).imageIndex), 0);
    // Index 0 shows the picture of a default ProductImage.
    QCOMPARE(shown(products(images.window).pbProductImage), brisa::imaging::toQImage(ProductImage()));
}

void ImageListTest::doubleClickInEditModeDoesNothing() {
    Images images;
    images.openImageList([](frmImageList& d) {
        clickItem(d.lvImages, 3, true);
        QVERIFY(d.isVisible());
        // A double click in edit mode selects the item, which enables Delete, but it neither takes
        // the picture nor closes the dialog.
        QVERIFY(d.btnDeleteImage->isEnabled());
        clickItem(d.lvImages, 0);
        // The white picture at row 0 can never be deleted.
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
    // The three answers are used in order by the three Delete clicks: No, Yes, Yes.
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
        // After a deletion nothing is selected.
        QVERIFY(!d.btnDeleteImage->isEnabled());
        // The last one: the view shows the new last item.
        clickItem(d.lvImages, 15);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 15);
        // Row 14 is the new last item and has been scrolled into view.
        QVERIFY(itemVisible(d.lvImages, 14));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.window.document().menuForTesting().images.count(), 15);
    QCOMPARE(int(Window::product(0).imageIndex), 3);
    // Deleting row 5 lowers every larger index by one, so 9 becomes 8 while 3 stays. The later
    // deletion of the last row touches neither product.
    QCOMPARE(int(Window::product(1).imageIndex), 8);
    QVERIFY(images.window.document().menuForTesting().images.at(8) == nine);
    // The confirmation text is the same for all three clicks, including the one answered No.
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
        // After row 5 is deleted, the thumbnail at 5 is the one that was at 6 before.
        QCOMPARE(d.lstProductImages[5].toImage(), before[6]);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    images.openForProduct([&before](frmImageList& d) {
        QCOMPARE(d.lstProductImages.size(), 16);
        for (int i = 0; i < 16; ++i) {
            // Positions below 5 keep their thumbnail, and the rest take the next one. For example
            // i = 5 gives before[6] and i = 15 gives before[16].
            QCOMPARE(d.lstProductImages[i].toImage(), before[i < 5 ? i : i + 1]);
        }
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
}

void ImageListTest::deletingAnImageInUseIsRefused() {
    Images images;
    Window::product(39).imageIndex = 7;
    // Product 39 is disabled and still counts as using the image.
    Window::product(39).productEnabled = 0;
    Window::product(2).imageIndex = 7;
    images.openImageList([](frmImageList& d) {
        clickItem(d.lvImages, 7);
        QTest::mouseClick(d.btnDeleteImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 17);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    // The refusal names the products counted from 1, so product(2) becomes 3 and product(39)
    // becomes 40. No confirmation is asked before it.
    QCOMPARE(images.dialogs->messageTexts(), QStringList{"Can not delete Image. Image is used in product(s) 3, 40"});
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
        // 17 images plus the three chosen files make 20, and the view shows the last one.
        QCOMPARE(d.lvImages->count(), 20);
        QVERIFY(itemVisible(d.lvImages, 19));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    // The file dialog was opened once, with the image filter.
    QCOMPARE(images.dialogs->fileDialogFilters, QStringList{QLatin1String(brisa::kImageFileFilter)});
    QVERIFY(images.dialogs->messages.isEmpty());
    // The import leaves no wait cursor behind.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    const brisa::ImageList& list = images.window.document().menuForTesting().images;
    QCOMPARE(list.count(), 20);
    // The drawn pictures are uniform, so any point inside them must have the drawn colour.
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

// A photograph of 6000 x 6000 pixels with alpha takes more memory decoded
// than Qt's readers allow; it is read row by row and comes in like any other.
void ImageListTest::aLargePngIsAddedAsA70By70Picture() {
    Images images;
    const std::string file = images.folder.filePath(QStringLiteral("large.png")).toStdString();
    // Left half red, right half blue: one long run a row, a small file.
    const brisa::test::PngLayout layout{6000, 6000, PNG_COLOR_TYPE_RGB_ALPHA};
    // The row number is ignored, so every row is the same: red 220 up to column 2999, then blue
    // 200, alpha 255 throughout.
    QVERIFY(brisa::test::writePng(file, layout, [](int, std::uint8_t* row) {
        for (int x = 0; x < 6000; ++x) {
            const bool left = x < 3000;
            row[4 * x] = left ? 220 : 0;
            row[4 * x + 1] = 0;
            row[4 * x + 2] = left ? 0 : 200;
            row[4 * x + 3] = 255;
        }
    }));
    images.chooseFiles({QString::fromStdString(file)});
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 18);
        QVERIFY(itemVisible(d.lvImages, 17));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->messageTexts(), QStringList());
    const brisa::ImageList& list = images.window.document().menuForTesting().images;
    QCOMPARE(list.count(), 18);
    const QImage added = brisa::imaging::toQImage(list.at(17));
    QCOMPARE(added.size(), QSize(70, 70));
    // Scaling 6000 columns to 70 puts column 30 near source column 2571 and column 40 near 3429.
    // Both lie clear of the colour border at 3000, where the scaling may mix the two colours.
    for (const int y : {0, 35, 69}) {
        QCOMPARE(added.pixelColor(0, y), QColor(220, 0, 0));
        QCOMPARE(added.pixelColor(30, y), QColor(220, 0, 0));
        QCOMPARE(added.pixelColor(40, y), QColor(0, 0, 200));
        QCOMPARE(added.pixelColor(69, y), QColor(0, 0, 200));
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void ImageListTest::aFailingFileEndsTheImport() {
    Images images;
    const QString text = images.folder.filePath(QStringLiteral("notes.txt"));
    // A text file whose bytes are not an image.
    QVERIFY(brisa::test::writeFileBytes(text.toStdString(), "a shopping list\n"));
    const QString cut = images.picture("cut.png", Qt::red, "png");
    // Cut to 50 bytes, the PNG keeps its start, but its picture data can no longer be read.
    QVERIFY(brisa::test::truncateFile(cut.toStdString(), 50));
    images.chooseFiles({images.picture("a.bmp", Qt::green, "bmp"), text, images.picture("c.png", Qt::blue, "png")});
    // The second Add click gets this second choice.
    images.chooseFiles({cut});
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 18);  // the first added, the third never read
        QVERIFY(itemVisible(d.lvImages, 17));
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        // The cut file adds nothing.
        QCOMPARE(d.lvImages->count(), 18);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    // Each failure names its file and says how much of the choice was lost.
    QCOMPARE(images.dialogs->messageTexts(),
             QStringList({"Can not import Image \"notes.txt\". Unsupported image format\n"
                          "2 of the 3 chosen files were not imported.",
                          "Can not import Image \"cut.png\". Unable to read image data\n"
                          "The chosen file was not imported."}));
    // The failure message has no caption, unlike the delete messages.
    QCOMPARE(images.dialogs->messages[0].caption, QString());
    // Only a.bmp was added in the end.
    QCOMPARE(images.window.document().menuForTesting().images.count(), 18);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// A named pipe among the chosen files (a file dialog lists them) is refused
// at once: reading it would wait for a writer that never comes.
void ImageListTest::aNamedPipeIsRefusedWithoutWaiting() {
#ifndef __unix__
    // Named pipes in the file system exist only on POSIX systems, so elsewhere the test is
    // skipped.
    QSKIP("named pipes in the file system are a POSIX matter");
#else
    Images images;
    const QString pipe = images.folder.filePath(QStringLiteral("pipe.png"));
    // The watchdog creates the pipe at this path. made() tells whether that worked, and waited()
    // is checked once the import is over.
    brisa::test::PipeWatchdog watchdog(pipe.toStdString());
    QVERIFY(watchdog.made());
    images.chooseFiles({images.picture("a.bmp", Qt::green, "bmp"), pipe, images.picture("c.png", Qt::blue, "png")});
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        // The file after the pipe is not read, as with any failing file.
        QCOMPARE(d.lvImages->count(), 18);  // the file before the pipe
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QVERIFY2(!watchdog.waited(), "Add Image waited on the pipe");
    QCOMPARE(images.dialogs->messageTexts(),
             QStringList({"Can not import Image \"pipe.png\". It is a named pipe, not a file\n"
                          "2 of the 3 chosen files were not imported."}));
    QCOMPARE(images.window.document().menuForTesting().images.count(), 18);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
#endif
}

void ImageListTest::theFortyImageLimit() {
    Images images;
    const brisa::Menu menu = brisa::test::defaultMenu(37);
    // defaultMenu(37) brings 38 images, two below the limit of forty.
    images.window.document().menuForTesting().images = menu.images;  // 38 images
    const QString p = images.picture("p.png", Qt::yellow, "png");
    images.chooseFiles({p, p, p, p, p});
    images.openImageList([](frmImageList& d) {
        QCOMPARE(d.lvImages->count(), 38);
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        // Of the five copies only two fit, 38 + 2 = 40.
        QCOMPARE(d.lvImages->count(), 40);
        // The list is full, so the click shows the message and opens no file dialog. The single
        // recorded filter below confirms this.
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);  // full: no file dialog
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.window.document().menuForTesting().images.count(), 40);
    // This message is the only one shown, across both clicks.
    QCOMPARE(images.dialogs->messageTexts(), QStringList{"Images list is full"});
    QCOMPARE(images.dialogs->messages[0].caption, QString());
    QCOMPARE(images.dialogs->fileDialogFilters.size(), 1);
    QVERIFY(images.dialogs->progressSteps.isEmpty());  // five files: no progress window
}

void ImageListTest::manyFilesShowACancellableProgress() {
    Images images;
    QStringList files;
    for (int i = 0; i < 8; ++i) {
        // Each picture has red 8 * i, so p2 has red 16.
        files << images.picture(QStringLiteral("p%1.png").arg(i), QColor(8 * i, 0, 0), "png");
    }
    images.chooseFiles(files);
    // The progress is cancelled at its third step.
    images.dialogs->cancelProgressAt = 3;
    images.openImageList([](frmImageList& d) {
        QTest::mouseClick(d.btnAddImage, Qt::LeftButton);
        QCOMPARE(d.lvImages->count(), 20);
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
    QCOMPARE(images.dialogs->progressTotals, QVector<int>{8});
    // The progress counted up to the step where it was cancelled, and the file of that step was
    // still added.
    QCOMPARE(images.dialogs->progressSteps, QVector<int>({1, 2, 3}));
    QCOMPARE(images.dialogs->waitCursorAtSteps, QVector<bool>({true, true, true}));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // 17 + 3 = 20. The last image added is p2, with red 16.
    QCOMPARE(images.window.document().menuForTesting().images.count(), 20);
    QVERIFY((images.window.document().menuForTesting().images.at(19).pixel(0, 0) == brisa::Rgba{16, 0, 0, 255}));
}

void ImageListTest::selectModeOpensOnTheProductsPicture() {
    Images images;
    images.clickRow(2);
    Window::product(2).imageIndex = 14;
    images.openForProduct([](frmImageList& d) {
        // Select mode opens with the product's own picture selected and scrolled into view, so
        // Select is enabled at once.
        QCOMPARE(d.selectedIndex(), 14);
        QVERIFY(itemVisible(d.lvImages, 14));
        QVERIFY(d.btnSelect->isEnabled());
        QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    });
    QCOMPARE(int(Window::product(2).imageIndex), 14);
    // Choosing the picture the product already has records no change in the history.
    QVERIFY(images.window.document().history().count() == 0);  // chosen again: no change
    // The edit mode opens with nothing selected: nothing to delete by mistake.
    images.openImageList([](frmImageList& d) {
        QCOMPARE(d.selectedIndex(), -1);
        QVERIFY(!d.btnDeleteImage->isEnabled());
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    });
}

// What the list draws: a thin frame round every tile (the white picture
// included), a thick frame of the selection colour round the selected one,
// kept when the list loses the focus, and a dotted one for the focus.
void ImageListTest::theSelectionAndTheFocusAreSeenAtAGlance() {
    Images images;
    Window::product(0).imageIndex = 3;
    images.openForProduct([](frmImageList& d) {
        d.lvImages->setFocus();
        // Focus arrives through events, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(d.lvImages->hasFocus());
        const QColor highlight = d.lvImages->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor text = d.lvImages->palette().color(QPalette::Active, QPalette::WindowText);
        // The rectangle of the picture inside a tile, taken from the item's rectangle in the
        // viewport.
        const auto pictureOf = [&d](int row) {
            return frmImageList::thumbnailRect(d.lvImages->visualItemRect(d.lvImages->item(row)));
        };
        const auto grab = [&d] { return d.lvImages->viewport()->grab().toImage(); };
        const auto frameColours = [](const QImage& shot, const QRect& picture, int out) {
            // The middle of each side, `out` pixels outside the picture.
            const QPoint c = picture.center();
            return QList<QColor>{shot.pixelColor(picture.left() - out, c.y()),
                                 shot.pixelColor(picture.right() + out, c.y()),
                                 shot.pixelColor(c.x(), picture.top() - out),
                                 shot.pixelColor(c.x(), picture.bottom() + out)};
        };

        QImage shot = grab();
        for (int row : {0, 2, 4}) {
            // Rows 0, 2 and 4 are unselected. One pixel out is the tile frame and two pixels out
            // is the base colour, so that frame is exactly one pixel wide.
            QCOMPARE(frameColours(shot, pictureOf(row), 1), QList<QColor>(4, frmImageList::kTileFrame));
            QCOMPARE(frameColours(shot, pictureOf(row), 2), QList<QColor>(4, d.lvImages->palette().color(QPalette::Base)));
        }
        // The white picture inside its frame.
        QCOMPARE(shot.pixelColor(pictureOf(0).center()), QColor(Qt::white));
        // Every pixel from 1 to kSelectionFrame outside the selected picture at row 3 has the
        // highlight colour.
        for (int out = 1; out <= frmImageList::kSelectionFrame; ++out) {
            QCOMPARE(frameColours(shot, pictureOf(3), out), QList<QColor>(4, highlight));
        }
        // The focus: a dotted line just outside the selection frame.
        const QRect focusLine = pictureOf(3).adjusted(-4, -4, 4, 4);
        int dots = 0;
        for (int x = focusLine.left(); x <= focusLine.right(); ++x) {
            // Counts the pixels of the text colour along the top of the focus line.
            dots += shot.pixelColor(x, focusLine.top()) == text ? 1 : 0;
        }
        QVERIFY2(dots >= focusLine.width() / 4, qPrintable(QString::number(dots)));  // one dot in three

        // Away from the list the selection keeps its frame, the focus line goes.
        d.btnCancel->setFocus();
        QTRY_VERIFY(d.btnCancel->hasFocus());
        shot = grab();
        // Two pixels out the selected tile keeps its highlight frame without the focus.
        QCOMPARE(frameColours(shot, pictureOf(3), 2), QList<QColor>(4, highlight));
        // The middle of the top focus line no longer shows the text colour.
        QVERIFY(shot.pixelColor(focusLine.center().x(), focusLine.top()) != text);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
}

// The image filter as the file dialog shows it, and what Qt's own dialog
// lists under it: upper-case and .jpeg names too.
void ImageListTest::theFileFilterTakesEveryCaseAndJpeg() {
    // The stored filter is turned into Qt's form: each file type is listed, .jpeg included, and
    // the groups are joined by ";;".
    QCOMPARE(brisa::toQtFileFilter(QLatin1String(brisa::kImageFileFilter)),
             QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.gif *.png);;All Files (*.*)"));
    QTemporaryDir folder;
    // Mixed letter case and a .jpeg name must all be listed, while the text file must be left out.
    for (const char* name : {"A.JPG", "b.jpeg", "c.Png", "d.BMP", "e.gif", "notes.txt"}) {
        QVERIFY(brisa::test::writeFileBytes(folder.filePath(QLatin1String(name)).toStdString(), "x"));
    }
    QWidget parent;
    brisa::FileDialogKeeper keeper(&parent);
    QFileDialog& dialog = keeper.forOpening(QLatin1String(brisa::kImageFileFilter), true);
    // Qt's own dialog is used so that its list view can be found by object name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(folder.path());
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(list != nullptr);
    // Reads the names under the dialog's root index and sorts them, so the order the model lists
    // them in does not matter.
    const auto listed = [list] {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        }
        names.sort();
        return names;
    };
    // QTRY_COMPARE waits, since the file dialog's model fills the directory in the background.
    QTRY_COMPARE(listed(), QStringList({"A.JPG", "b.jpeg", "c.Png", "d.BMP", "e.gif"}));
}

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(ImageListTest)
#include "image_list_test.moc"
