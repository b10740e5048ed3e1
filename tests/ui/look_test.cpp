// The window's look as it is drawn without style sheets: the boxes of the
// labels, the fonts of the combo boxes and their drop-down lists, the
// editor's style drawing Fusion's pictures as Fusion does, and the window
// icon read one size at a time.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include "resources/app_icon.h"
#include "resources/default_images.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace {

const QColor kBorder(0x64, 0x64, 0x64);
const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);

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
