// The window's look as it is drawn without style sheets: the boxes of the
// labels, the fonts of the combo boxes and their drop-down lists, the
// editor's style drawing Fusion's pictures and standard icons as Fusion does
// (without ever searching an icon theme), and the window icon read one size
// at a time.
#include <QApplication>
#include <QColorSpace>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "resources/app_icon.h"
#include "resources/default_images.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace {

const QColor kBorder(0x64, 0x64, 0x64);
const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);

// A picture's pixels in the form it is drawn from (a form Qt blends with
// other rounding draws other colours), whatever colour space it was tagged
// with: Qt draws pixels as they are.
QImage pixels(const QPixmap& pixmap) {
    QImage image = pixmap.toImage();
    image.setColorSpace(QColorSpace());
    return image;
}

QImage rendered(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void labelBoxes_data();
    void labelBoxes();
    void comboBoxesAndTheirListsHaveTheirFonts_data();
    void comboBoxesAndTheirListsHaveTheirFonts();
    void editorStyleDrawsFusionsPictures();
    void standardIconsAreFusions_data();
    void standardIconsAreFusions();
    void noIconThemeIsSearched();
    void scrollBarsAreFusions_data();
    void scrollBarsAreFusions();
    void windowIconSizes();
};

void LookTest::labelBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("boxed");
    QTest::addColumn<QColor>("fill");  // invalid: the view's background shows
    QTest::newRow("value label") << "txtCookTemp" << true << kLightSteelBlue;
    QTest::newRow("caption") << "lblCookTemp" << true << QColor();
    QTest::newRow("section header") << "lblSettings" << true << QColor();
    QTest::newRow("step caption") << "lblSCCookTemp" << true << QColor(Qt::white);
    QTest::newRow("display") << "txtSCTotalTime" << true << QColor();
    QTest::newRow("caption without a box") << "lblSCInputLanguage" << false << QColor();
}

void LookTest::labelBoxes() {
    QFETCH(QString, name);
    QFETCH(bool, boxed);
    QFETCH(QColor, fill);
    brisa::testing::Window w;
    w.window.multiSetPointView();  // built when first reached
    auto* label = w.window.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    const QImage image = rendered(label);
    const QColor background = w.window.palette().color(QPalette::Window);
    const QColor edge = boxed ? kBorder : background;
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
        QCOMPARE(image.pixelColor(corner), edge);
    }
    QCOMPARE(image.pixelColor(1, 1), fill.isValid() ? fill : background);
    // The text keeps clear of the box.
    QCOMPARE(label->contentsRect(), boxed ? label->rect().adjusted(1, 1, -1, -1) : label->rect());
    // The text is drawn in the label's own text colour, not the border's.
    bool dark = false;
    for (int y = 0; y < image.height() && !dark; ++y) {
        for (int x = 1; x < image.width() - 1 && !dark; ++x) {
            dark = y > 0 && y < image.height() - 1 && qGray(image.pixel(x, y)) < 0x40;
        }
    }
    QVERIFY2(dark || label->text().isEmpty(), "no text drawn in black");
}

void LookTest::comboBoxesAndTheirListsHaveTheirFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pointSize");
    QTest::newRow("input language") << "cbInputLanguage" << 9.75;
    QTest::newRow("basket option") << "cbBasketOption" << 9.75;
    QTest::newRow("after cooking") << "cbAfterCooking" << 8.75;
}

// Each combo box has the font it was designed with, and so has its
// drop-down list when the user opens it.
void LookTest::comboBoxesAndTheirListsHaveTheirFonts() {
    QFETCH(QString, name);
    QFETCH(double, pointSize);
    brisa::testing::Window w;
    // Every view's boxes: those beside the product view are built when first
    // reached (the groups view brings the lanes view).
    w.window.multiSetPointView();
    w.window.groupsView();
    for (QComboBox* box : w.window.findChildren<QComboBox*>()) {
        const double designed = box->objectName().startsWith(QLatin1String("cbSCShake")) ||
                                        box->objectName() == QLatin1String("cbAfterCooking")
                                    ? 8.75
                                    : 9.75;
        QCOMPARE(box->font().pointSizeF(), designed);
    }
    auto* box = w.window.findChild<QComboBox*>(name);
    QVERIFY(box != nullptr && box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(box->view()->font().pointSizeF(), pointSize);
    QCOMPARE(box->view()->font(), box->font());
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
}

// The pictures the editor's style reads itself come out as Fusion draws
// them: a titled group box, and the menu bar's overflow arrow both ways.
void LookTest::editorStyleDrawsFusionsPictures() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    brisa::EditorStyle editor;
    QVERIFY(editor.baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0);

    QImage drawn[2];
    QStyle* styles[2] = {fusion.get(), &editor};
    for (int i = 0; i < 2; ++i) {
        QGroupBox box(QStringLiteral("Multi Set Point"));
        box.setStyle(styles[i]);
        box.resize(280, 60);
        auto* radio = new QRadioButton(QStringLiteral("Enabled"), &box);
        radio->move(3, 17);
        drawn[i] = rendered(&box);
    }
    QCOMPARE(drawn[1], drawn[0]);

    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon actual = editor.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        QCOMPARE(actual.availableSizes(), expected.availableSizes());
        for (const QSize size : expected.availableSizes()) {
            QCOMPARE(actual.pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
    }
}

void LookTest::standardIconsAreFusions_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (int icon = QStyle::SP_TitleBarMenuButton; icon <= int(QStyle::SP_LineEditClearButton); ++icon) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QTest::addRow("%d %s", icon, direction == Qt::LeftToRight ? "ltr" : "rtl") << icon << direction;
        }
    }
}

// Every standard icon the editor's style answers from Qt's pictures (message
// boxes, file dialogs) is the one Fusion shows where no icon theme has it:
// the same sizes, open and closed, pixel for pixel, both ways.
void LookTest::standardIconsAreFusions() {
    QFETCH(int, icon);
    QFETCH(Qt::LayoutDirection, direction);
    brisa::searchNoIconThemes();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    brisa::EditorStyle editor;
    QStyleOption option;
    option.direction = direction;
    const auto which = static_cast<QStyle::StandardPixmap>(icon);
    // Fusion makes a new icon each time, and every box or dialog showed its
    // first answer (Qt's icons change their choice of picture once they
    // have read one); the editor keeps one icon, asked many times.
    auto fusionIcon = [&] { return fusion->standardIcon(which, &option); };
    auto editorIcon = [&] { return editor.standardIcon(which, &option); };
    QCOMPARE(editorIcon().isNull(), fusionIcon().isNull());
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
        QCOMPARE(editorIcon().availableSizes(QIcon::Normal, state), fusionIcon().availableSizes(QIcon::Normal, state));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const int side : {16, 20, 32, 128}) {
                const QSize size(side, side);
                QCOMPARE(editorIcon().actualSize(size, mode, state), fusionIcon().actualSize(size, mode, state));
                QCOMPARE(pixels(editorIcon().pixmap(size, mode, state)), pixels(fusionIcon().pixmap(size, mode, state)));
            }
        }
    }
}

// With an icon theme that has the icons of message boxes and file dialogs,
// the editor still shows Qt's own: it never searches a theme.
void LookTest::noIconThemeIsSearched() {
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    const QString themeName = QIcon::themeName();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir themes(folder.path());
    QVERIFY(themes.mkpath(QStringLiteral("red/16x16")));
    QFile index(themes.filePath(QStringLiteral("red/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=red\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QStringList names{QStringLiteral("dialog-ok"), QStringLiteral("dialog-cancel"), QStringLiteral("dialog-warning"),
                            QStringLiteral("folder"), QStringLiteral("text-x-generic")};
    for (const QString& name : names) {
        QVERIFY(red.save(themes.filePath(QStringLiteral("red/16x16/") + name + QStringLiteral(".png"))));
    }
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName(QStringLiteral("red"));

    const QList<QStyle::StandardPixmap> icons{QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton,
                                              QStyle::SP_MessageBoxWarning, QStyle::SP_DirIcon, QStyle::SP_FileIcon};
    auto isRed = [&red](const QIcon& icon) {
        return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32) == red;
    };
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap icon : icons) {
        QVERIFY2(isRed(fusion->standardIcon(icon)), "the test theme is not in use");
    }

    brisa::searchNoIconThemes();
    brisa::EditorStyle editor;
    for (const QStyle::StandardPixmap icon : icons) {
        QVERIFY(!isRed(editor.standardIcon(icon)));
        QVERIFY(!isRed(fusion->standardIcon(icon)));
    }

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setFallbackSearchPaths(fallbackPaths);
    QIcon::setThemeName(themeName);
}

void LookTest::scrollBarsAreFusions_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("active");
    const int enabled = QStyle::State_Enabled;
    QTest::newRow("long, at the top") << Qt::Vertical << QSize(16, 380) << 0 << enabled << 0;
    QTest::newRow("long, in the middle") << Qt::Vertical << QSize(16, 380) << 40 << enabled << 0;
    QTest::newRow("long, at the end") << Qt::Vertical << QSize(16, 380) << 90 << enabled << 0;
    QTest::newRow("handle pressed") << Qt::Vertical << QSize(16, 380) << 40 << (enabled | QStyle::State_Sunken)
                                    << int(QStyle::SC_ScrollBarSlider);
    QTest::newRow("arrow under the pointer") << Qt::Vertical << QSize(16, 256) << 10
                                             << (enabled | QStyle::State_MouseOver) << int(QStyle::SC_ScrollBarAddLine);
    QTest::newRow("disabled") << Qt::Vertical << QSize(16, 256) << 10 << 0 << 0;
    QTest::newRow("short") << Qt::Vertical << QSize(16, 60) << 10 << enabled << 0;
    QTest::newRow("horizontal") << Qt::Horizontal << QSize(300, 16) << 30 << enabled << 0;
}

// The editor's style keeps each scroll bar's picture; it is Fusion's, pixel
// for pixel, over any background, the first time and every time after.
void LookTest::scrollBarsAreFusions() {
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, position);
    QFETCH(int, state);
    QFETCH(int, active);
    QStyleOptionSlider bar;
    bar.rect = QRect(QPoint(0, 0), size);  // as a scroll bar widget paints itself
    bar.palette = QApplication::palette();
    bar.orientation = orientation;
    bar.state = QStyle::State(state) | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    bar.minimum = 0;
    bar.maximum = 90;
    bar.pageStep = 10;
    bar.singleStep = 1;
    bar.sliderPosition = position;
    bar.sliderValue = position;
    bar.subControls = QStyle::SC_All;
    bar.activeSubControls = QStyle::SubControls(active);

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    brisa::EditorStyle editor;
    for (const QColor background : {QColor(Qt::white), QColor(200, 30, 120)}) {
        auto drawn = [&](const QStyle& style) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(background);
            QPainter painter(&image);
            style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter);
            return image;
        };
        const QImage expected = drawn(*fusion);
        QCOMPARE(drawn(editor), expected);
        QCOMPARE(drawn(editor), expected);
    }
}

// The window icon offers its five sizes, draws each from its own picture,
// and scales the next larger one for a size in between.
void LookTest::windowIconSizes() {
    const QIcon icon = brisa::appIcon();
    const QList<QSize> sides{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    QCOMPARE(icon.availableSizes(), sides);
    for (const QSize size : sides) {
        const QImage picture =
            brisa::decodeBuiltInPng(QStringLiteral(":/icons/app_icon_%1.png").arg(size.width()));
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 picture.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(icon.pixmap(QSize(128, 128)).size(), QSize(64, 64));
    QCOMPARE(icon.actualSize(QSize(40, 30)), QSize(30, 30));
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
