// Building the main window's controls: the menu bar, the four views with
// every control at its place, the input editors, and the connections of
// their signals to the handlers. The order of the views and of the controls
// within each follows the control catalogue, so that a control is found here
// where the catalogue lists it.

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>

#include "model/group_rules.h"
#include "ui/fonts.h"
#include "ui/frm_main.h"
#include "ui/wheel_guard.h"

namespace brisa {

namespace {

// The language names in language index order, so that a language combo
// box's selected index is the language index.
const QStringList& languageNames() {
    // Built once on first call and returned by reference. The product, multi set point, groups and
    // lanes language boxes all fill from this one list, so a box's index means the same language
    // in each. Inserting or reordering a name changes the index every language handler receives.
    static const QStringList names{
        QStringLiteral("English"), QStringLiteral("French"),  QStringLiteral("FrenchCanadian"),
        QStringLiteral("Spanish"), QStringLiteral("Portuguese"), QStringLiteral("German"),
        QStringLiteral("Swedish"), QStringLiteral("Russian"), QStringLiteral("Italian"),
        QStringLiteral("Katakana")};
    return names;
}

// The fill colour of value labels, also passed as the background of the After Cooking box and the
// alarm boxes so that they match the labels.
const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);

// Captions of the product view: 155 x 23; value labels: 121 x 23.
constexpr int kCaptionWidth = 155;
constexpr int kValueWidth = 121;
// One row height for captions, value labels, step captions and most boxes, so that rows placed 26
// or 33 pixels apart leave an even gap.
constexpr int kRowHeight = 23;

// Caption and BorderlessCaption differ only in the border. Value and Display differ only in the
// fill.
enum class Look { SectionHeader, Caption, BorderlessCaption, Value, StepCaption, Display };

// The border colour of every look that draws a box.
const QColor kLabelBorder(0x64, 0x64, 0x64);

// Gives a BoxedLabel its font, alignment and box for one look. setBox takes the border and, for
// Value and StepCaption, a fill. Every look uses 8.25 point. Callers that need another size set it
// afterwards, such as txtSCProductName at 19.25 and the step time labels at 6.25.
void applyLook(BoxedLabel* label, Look look) {
    switch (look) {
    case Look::SectionHeader:
        label->setFont(fonts::caption(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder);
        break;
    case Look::Caption:
    case Look::BorderlessCaption:
        label->setFont(fonts::caption(8.25, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(3);
        // BorderlessCaption shares the Caption branch and differs only by skipping the border, as
        // with lblSCInputLanguage.
        if (look == Look::Caption) {
            label->setBox(kLabelBorder);
        }
        break;
    case Look::Value:
        label->setFont(fonts::value(8.25));
        label->setAlignment(Qt::AlignCenter);
        // Value is the only look with the light steel blue fill. Display draws the same font and
        // border without it, and is used for the two labels that get no click handler
        // (txtSCProductName, txtSCTotalTime).
        label->setBox(kLabelBorder, kLightSteelBlue);
        break;
    case Look::StepCaption:
        label->setFont(fonts::caption(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder, Qt::white);
        break;
    case Look::Display:
        label->setFont(fonts::value(8.25));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder);
        break;
    }
}

// A widget gets its font from its parent when created, at no cost; setting
// one afterwards sends it a font change, and a combo box answers that by
// building its drop-down list at once. So each view carries the font most of
// its combo boxes use, and a control sets its own only where it differs.
void giveFont(QWidget* widget, const QFont& font) {
    // Example: the product panel carries 9.75 point, so cbInputLanguage (9.75) keeps the font it
    // inherited, while cbAfterCooking (8.75) is the one box there that gets setFont.
    if (widget->font() != font) {
        widget->setFont(font);
    }
}

template <typename W>
W* named(W* widget, const char* name) {
    // Each control's object name is the member it is stored in. Returning the same pointer with
    // its own type lets creation, naming and assignment happen in one expression.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Creates a BoxedLabel on the view, styles it and has the view place it. The caller gets it back
// as a QLabel.
QLabel* label(ViewPanel* view, const char* name, const QString& text, Look look, const QRect& place) {
    auto* l = named(new BoxedLabel(text, view), name);
    applyLook(l, look);
    view->place(l, place);
    return l;
}

// Same as label with the Value look, but a ValueLabel and without text. Its click and mouse-down
// signals are wired in connectHandlers.
ValueLabel* valueLabel(ViewPanel* view, const char* name, const QRect& place) {
    auto* l = named(new ValueLabel(view), name);
    applyLook(l, Look::Value);
    view->place(l, place);
    return l;
}

// With width 0 the link is sized to its text. The height argument is then ignored too. Example:
// linkLabel2 gets no size, so its box follows "Lane Products"; lblMenuGroups is given 282 x 23.
LinkLabel* link(ViewPanel* view, const char* name, const QString& text, const QPoint& at, int width = 0,
                int height = 0) {
    auto* l = named(new LinkLabel(text, view), name);
    QFont f = fonts::caption(8.25, true);
    f.setUnderline(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (width == 0) {
        l->adjustSize();  // sized to its text
        width = l->width();
        height = l->height();
    }
    // Centred with the rest of the view, so a link stays beside the controls
    // it belongs to and never slides under another link as the window widens.
    view->place(l, QRect(at, QSize(width, height)));
    // Puts the link on top of its siblings. lblCookingMode (470..570, 283..302) lies inside the
    // Multi Set Point group box (296..576, 282..319), and linkLabel2 lies inside lblMenuGroups'
    // 282-wide box. In both cases it is the raised link that shows and takes the clicks.
    l->raise();
    return l;
}

// A non-editable box on the view, with its font only where it differs from the view's, its
// entries, the wheel guard and an optional background. The default QColor is invalid, so with no
// background the palette stays untouched.
QComboBox* comboBox(ViewPanel* view, const char* name, const QStringList& entries, double pointSize,
                    const QRect& place, const QColor& background = {}) {
    auto* c = named(new QComboBox(view), name);
    c->setEditable(false);
    giveFont(c, fonts::caption(pointSize));
    // Adding the first entries moves the current index from -1 to 0 and emits currentIndexChanged.
    // Nothing is connected yet (connectHandlers runs after every build), so no handler sees this
    // start-up change. An empty list, as for the lane boxes, adds nothing.
    c->addItems(entries);
    guardWheel(c);
    // The colour goes on both Button and Base so the closed box and its field show it whichever
    // role the style paints.
    if (background.isValid()) {
        QPalette p = c->palette();
        p.setColor(QPalette::Button, background);
        p.setColor(QPalette::Base, background);
        c->setPalette(p);
    }
    view->place(c, place);
    return c;
}

// A plain box frame used as the parent of a radio pair, and as lblWindow, the frame behind the
// multi set point rows.
QFrame* borderedPanel(ViewPanel* view, const char* name, const QRect& place) {
    auto* f = named(new QFrame(view), name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    view->place(f, place);
    return f;
}

// Takes any parent, not a ViewPanel, and is moved rather than placed by the view. Its point is
// relative to its panel or group box. The two buttons made on one parent exclude each other, so
// checking one unchecks the other.
QRadioButton* radio(QWidget* parent, const char* name, const QString& text, const QPoint& at, bool checked = false) {
    auto* r = named(new QRadioButton(text, parent), name);
    r->setFont(fonts::caption(8.25));
    r->adjustSize();
    r->move(at);
    // Set before any connection, so this start state fires no handler.
    r->setChecked(checked);
    return r;
}

QPushButton* button(ViewPanel* view, const char* name, const QString& text, const QRect& place) {
    auto* b = named(new QPushButton(text, view), name);
    b->setFont(fonts::caption(8.25));
    view->place(b, place);
    return b;
}

// growWithHeight goes to the view's place: the product and group product lists pass true, the menu
// groups list false.
DataGrid* grid(ViewPanel* view, const char* name, const QRect& place, bool growWithHeight) {
    auto* g = named(new DataGrid(view), name);
    g->setFont(fonts::value(8.25));
    view->place(g, place, growWithHeight);
    return g;
}

// The panel's font is the one most of its combo boxes use (see giveFont). The panel starts hidden,
// and nothing in this file shows a view.
ViewPanel* viewPanel(QWidget* parent, const char* name, double comboPointSize) {
    auto* v = named(new ViewPanel(parent), name);
    v->setFont(fonts::caption(comboPointSize));
    v->hide();
    return v;
}

}  // namespace

// Order matters here. The four panels exist before the build functions fill them. The editors are
// made after the product and multi set point panels, whose children they are. The connections come
// last, once every control exists and its start values are set.
void frmMain::buildViews() {
    // The views sit in a scroll area: below the designed height (or, with a
    // vertical scroll bar, a hair narrower than designed) the rest of a view
    // stays reachable. The area never gets smaller than the shown view's
    // minimum size; above it the view fills the area as before.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the area resize the client widget to the viewport, so a view fills the window when
    // there is room.
    scroller->setWidgetResizable(true);
    auto* central = new QWidget(scroller);
    central->setObjectName(QStringLiteral("clientArea"));
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    // The multi set point panel carries 8.75 because its alarm boxes use it. Its own language box,
    // at 9.75, is then the one there that sets a font.
    pnlMenuGroups = viewPanel(central, "pnlMenuGroups", 9.75);
    pnlSegmentedCook = viewPanel(central, "pnlSegmentedCook", 8.75);
    pnlMenuProducts = viewPanel(central, "pnlMenuProducts", 9.75);
    pnllanes = viewPanel(central, "pnllanes", 9.75);
    for (QWidget* view : {static_cast<QWidget*>(pnlMenuGroups), static_cast<QWidget*>(pnlSegmentedCook),
                          static_cast<QWidget*>(pnlMenuProducts), static_cast<QWidget*>(pnllanes)}) {
        // All four panels share cell (0, 0).
        layout->addWidget(view, 0, 0);
    }
    scroller->setWidget(central);
    // The window has painted its background already; the scroll area would
    // fill the whole client area twice more with the same colour.
    scroller->viewport()->setAutoFillBackground(false);
    central->setAutoFillBackground(false);
    // The scroll area becomes the window's central widget and is owned by it from here.
    setCentralWidget(scroller);

    buildMenuBar();
    buildProductView();
    buildSegmentedCookView();
    buildGroupsView();
    buildLanesView();
    buildEditors();
    // Runs after every control is built. Anything the building set (checked radios, first combo
    // entries) has already happened, and no handler saw it.
    connectHandlers();
}

void frmMain::buildMenuBar() {
    msMain = named(new QMenuBar(this), "msMain");
    // The menu bar and the version label both use 9 point, so the label lines up with the menu
    // titles.
    msMain->setFont(fonts::caption(9));
    setMenuBar(msMain);

    // The "&" marks the Alt mnemonic of each title and item.
    msiFile = named(msMain->addMenu(QStringLiteral("&File")), "msiFile");
    msiNew = named(msiFile->addAction(QStringLiteral("&New")), "msiNew");
    msiOpen = named(msiFile->addAction(QStringLiteral("&Open")), "msiOpen");
    msiSave = named(msiFile->addAction(QStringLiteral("&Save")), "msiSave");
    msiSaveAs = named(msiFile->addAction(QStringLiteral("Save &As")), "msiSaveAs");
    msiFile->addSeparator();
    msiExit = named(msiFile->addAction(QStringLiteral("&Exit")), "msiExit");

    msiHelp = named(msMain->addMenu(QStringLiteral("&Help")), "msiHelp");
    msiAbout = named(msiHelp->addAction(QStringLiteral("&About")), "msiAbout");

    // The version stands apart at the right end of the bar.
    version100000ToolStripMenuItem =
        named(new QLabel(QStringLiteral("Version :00.00.000"), msMain), "version100000ToolStripMenuItem");
    version100000ToolStripMenuItem->setFont(fonts::caption(9));
    // Keeps the text 8 pixels from the Help title and 12 from the right edge of the bar.
    version100000ToolStripMenuItem->setContentsMargins(8, 0, 12, 0);
    // As a corner widget the label stays at the top right however wide the window grows, apart
    // from the menus.
    msMain->setCornerWidget(version100000ToolStripMenuItem, Qt::TopRightCorner);
}

void frmMain::buildProductView() {
    ViewPanel* v = pnlMenuProducts;
    // Every caption is 155 x 23 at its own point. Every value label sits in one column at x 455,
    // 121 x 23, with only y changing. Example: txtCookTime takes (455, 227, 121, 23).
    const auto caption = [v](const char* name, const char* text, int x, int y) {
        return label(v, name, QLatin1String(text), Look::Caption, QRect(x, y, kCaptionWidth, kRowHeight));
    };
    const auto value = [v](const char* name, int y) {
        return valueLabel(v, name, QRect(455, y, kValueWidth, kRowHeight));
    };

    // 12 + 564 = 576, the right edge of the value column (455 + 121), so the header spans the
    // whole view.
    lblSettings = label(v, "lblSettings", QStringLiteral("PRODUCT SET UP"), Look::SectionHeader, QRect(12, 24, 564, 23));
    lblProductList =
        label(v, "lblProductList", QStringLiteral("MENU PRODUCTS"), Look::SectionHeader, QRect(12, 51, 275, 23));

    // The two columns take 30 + 225 = 255 of the list's 275 pixels.
    dgvMenuItems = grid(v, "dgvMenuItems", QRect(12, 78, 275, 403), true);
    dgvMenuItems->setColumnCount(2);
    dgvMenuItems->setColumnWidth(0, 30);   // indexColumn
    dgvMenuItems->setColumnWidth(1, 225);  // productNameColumn

    lblLanguage = caption("lblLanguage", "Input Language", 294, 51);
    // Same x and width as the value labels below it.
    cbInputLanguage = comboBox(v, "cbInputLanguage", languageNames(), 9.75, QRect(455, 50, 121, 24));

    // 294 + 282 = 576, the common right edge.
    pnlProductEnable = borderedPanel(v, "pnlProductEnable", QRect(294, 80, 282, 23));
    // The Enabled button of each pair starts checked, before any handler is connected.
    rbProductEnabled = radio(pnlProductEnable, "rbProductEnabled", QStringLiteral("Product Enabled"), {3, 1}, true);
    rbProductDisabled = radio(pnlProductEnable, "rbProductDisabled", QStringLiteral("Product Disabled"), {140, 1});

    // The picture is stretched to its 75 x 75 box. It never takes the focus, by click or by Tab.
    pbProductImage = named(new ClickableLabel(v), "pbProductImage");
    pbProductImage->setScaledContents(true);
    pbProductImage->setCursor(Qt::PointingHandCursor);
    pbProductImage->setFocusPolicy(Qt::NoFocus);
    v->place(pbProductImage, QRect(455, 109, 75, 75));
    lblProductImage = caption("lblProductImage", "Product Image", 294, 161);

    lblProductName = caption("lblProductName", "Product Name", 294, 200);
    // Twice a row high (34), the same size as the two-line name editor built in buildEditors.
    txtProductName = valueLabel(v, "txtProductName", QRect(455, 189, kValueWidth, 34));
    lblCookTime = caption("lblCookTime", "Cook Time", 294, 227);
    txtCookTime = value("txtCookTime", 227);
    lblCookTemp = caption("lblCookTemp", "Cook Temp", 294, 253);
    txtCookTemp = value("txtCookTemp", 253);

    // The frame around the multi set point, sensitivity and alarm rows lies
    // behind them.
    lblWindow = borderedPanel(v, "lblWindow", QRect(294, 279, 284, 120));
    lblWindow->lower();
    // The group box is 280 x 37 inside the frame; its radio buttons sit 17 pixels down, below its
    // title.
    lblSegment = named(new QGroupBox(QStringLiteral("Multi Set Point"), v), "lblSegment");
    lblSegment->setFont(fonts::caption(8.25, true));
    v->place(lblSegment, QRect(296, 282, 280, 37));
    rbSegmentEnabled = radio(lblSegment, "rbSegmentEnabled", QStringLiteral("Enabled"), {3, 17}, true);
    rbSegmentDisabled = radio(lblSegment, "rbSegmentDisabled", QStringLiteral("Disabled"), {140, 17});
    lblCookingMode = link(v, "lblCookingMode", QStringLiteral("Cooking Mode"), {470, 283}, 100, 19);

    // These rows start at x 296, inside the frame, and step 26 pixels: 321, 347, 373. The next
    // row, Basket Option at 402, lies below the frame's bottom (399).
    lblCookFlex = caption("lblCookFlex", "Sensitivity", 296, 321);
    txtCookFlex = value("txtCookFlex", 321);
    lblShake1 = caption("lblShake1", "Alarm 1", 296, 347);
    txtShake1Time = value("txtShake1Time", 347);
    lblShake2 = caption("lblShake2", "Alarm 2", 296, 373);
    txtShake2Time = value("txtShake2Time", 373);

    lblBasketLift = caption("lblBasketLift", "Basket Option", 294, 402);
    // The entries' order is the index the handler receives.
    cbBasketOption = comboBox(v, "cbBasketOption",
                              {QStringLiteral("NONE"), QStringLiteral("OPTION"), QStringLiteral("FULL")}, 9.75,
                              QRect(455, 403, 121, 23));
    lblFilterCount = caption("lblFilterCount", "Filter Count", 294, 428);
    txtFilterCount = value("txtFilterCount", 428);

    pnlOstraEnable = borderedPanel(v, "pnlOstraEnable", QRect(294, 454, 282, 23));
    rbOstraEnabled = radio(pnlOstraEnable, "rbOstraEnabled", QStringLiteral("Ostra Enabled"), {3, 1}, true);
    rbOstraDisabled = radio(pnlOstraEnable, "rbOstraDisabled", QStringLiteral("Ostra Disabled"), {140, 1});

    lblHoldTime = caption("lblHoldTime", "Hold Time", 294, 480);
    txtHoldTime = value("txtHoldTime", 480);
    lblInstantOn = caption("lblInstantOn", "Instant On", 294, 506);
    txtInstantOn = value("txtInstantOn", 506);
    lblAfterCooking = caption("lblAfterCooking", "After Cooking", 294, 532);
    // 8.75 differs from the panel's 9.75, so this box gets its own font. Its light steel blue
    // background matches the value labels.
    cbAfterCooking = comboBox(v, "cbAfterCooking", {QStringLiteral("Set Point"), QStringLiteral("Energy Save")},
                              8.75, QRect(455, 532, 121, 23), kLightSteelBlue);

    // 294 + 282 reaches 576. linkLabel2, made next at x 484 on the same row, lies inside this box
    // and is raised above it.
    lblMenuGroups = link(v, "lblMenuGroups", QStringLiteral("Menu Groups"), {294, 635}, 282, 23);
    linkLabel2 = link(v, "linkLabel2", QStringLiteral("Lane Products"), {484, 635});
    // 475 + 101 = 576, aligned with the right edge.
    btnImageList = button(v, "btnImageList", QStringLiteral("Image List"), QRect(475, 660, 101, 28));

    // A pop-up menu owned by the window rather than the panel, with the single Delete Product
    // action that connectHandlers wires.
    menuDeleteProduct = named(new QMenu(this), "menuDeleteProduct");
    deleteProductToolStripMenuItem =
        named(menuDeleteProduct->addAction(QStringLiteral("Delete Product")), "deleteProductToolStripMenuItem");
}

void frmMain::buildSegmentedCookView() {
    ViewPanel* v = pnlSegmentedCook;
    // Three value columns 131 apart, each 121 wide, leaving 10 pixels between them. The last ends
    // at 442 + 121 = 563.
    constexpr int kColumns[3] = {180, 311, 442};
    constexpr int kCaptionX = 20;
    constexpr int kStepCaptionWidth = 120;
    // Column captions default to the value width so they line up with their column. The row
    // captions at x 20 are 120 wide, ending at 140, before column 0 at 180.
    const auto stepCaption = [v](const char* name, const QString& text, int x, int y, int width = kValueWidth) {
        return label(v, name, text, Look::StepCaption, QRect(x, y, width, kRowHeight));
    };

    // Display look, then a 19.25 point font over the look's 8.25.
    txtSCProductName = label(v, "txtSCProductName", {}, Look::Display, QRect(120, 25, 320, 30));
    txtSCProductName->setFont(fonts::value(19.25));
    lblSCTotalCookTime = stepCaption("lblSCTotalCookTime", QStringLiteral("Total Cook Time"), kCaptionX, 59,
                                     kStepCaptionWidth);
    txtSCTotalTime = label(v, "txtSCTotalTime", {}, Look::Display, QRect(kColumns[0], 59, kValueWidth, kRowHeight));
    lblSCInputLanguage = label(v, "lblSCInputLanguage", QStringLiteral("Input Language"), Look::BorderlessCaption,
                               QRect(kColumns[1], 59, kValueWidth, kRowHeight));
    // 9.75 differs from this panel's 8.75, so the box gets its own font.
    cbSCInputLanguage = comboBox(v, "cbSCInputLanguage", languageNames(), 9.75, QRect(kColumns[2], 59, 121, 24));

    lblSCCookTime = stepCaption("lblSCCookTime", QStringLiteral("Cook Time"), kColumns[0], 90);
    lblSCCookTemp = stepCaption("lblSCCookTemp", QStringLiteral("Cook Temp"), kColumns[1], 90);
    lblSCCookFlex = stepCaption("lblSCCookFlex", QStringLiteral("Sensitivity"), kColumns[2], 90);

    // Step i sits at y = 123 + 33 * i: step 1 at 123, step 12 at 123 + 363 = 486. That row ends at
    // 509, above the alarm captions at 523.
    for (int i = 0; i < kSegmentCount; ++i) {
        const int y = 123 + 33 * i;
        // The mode captions are numbered from 1 (lblSCCookMode1..12). The value labels carry the
        // array index from 0, as in "txtSCCookTime[0]". named copies the bytes into the object
        // name during the call, so each QByteArray may end with its iteration.
        const QByteArray mode = "lblSCCookMode" + QByteArray::number(i + 1);
        lblSCCookMode[i] = stepCaption(mode.constData(), QStringLiteral("Cook Mode %1").arg(i + 1), kCaptionX, y,
                                       kStepCaptionWidth);
        const QByteArray time = "txtSCCookTime[" + QByteArray::number(i) + "]";
        const QByteArray temp = "txtSCCookTemp[" + QByteArray::number(i) + "]";
        const QByteArray flex = "txtSCCookFlex[" + QByteArray::number(i) + "]";
        // The time labels of steps 5 to 12 sit one pixel lower.
        txtSCCookTime[i] =
            valueLabel(v, time.constData(), QRect(kColumns[0], y + (i >= 4 ? 1 : 0), kValueWidth, kRowHeight));
        // Smaller than the 8.25 point of the Value look.
        txtSCCookTime[i]->setFont(fonts::value(6.25));
        txtSCCookTemp[i] = valueLabel(v, temp.constData(), QRect(kColumns[1], y, kValueWidth, kRowHeight));
        txtSCCookFlex[i] = valueLabel(v, flex.constData(), QRect(kColumns[2], y, kValueWidth, kRowHeight));
    }

    // The alarm captions head the three columns. Below them the Time, Name, Mode and Tone rows are
    // 33 pixels apart, from 553 to 652.
    lblSCShake1 = stepCaption("lblSCShake1", QStringLiteral("Alarm 1"), kColumns[0], 523);
    lblSCShake2 = stepCaption("lblSCShake2", QStringLiteral("Alarm 2"), kColumns[1], 523);
    lblSCShake3 = stepCaption("lblSCShake3", QStringLiteral("Alarm 3"), kColumns[2], 523);
    lblSegCookTime = stepCaption("lblSegCookTime", QStringLiteral("Time"), kCaptionX, 553, kStepCaptionWidth);
    lblSegCookName = stepCaption("lblSegCookName", QStringLiteral("Name"), kCaptionX, 586, kStepCaptionWidth);
    lblSegCookMode = stepCaption("lblSegCookMode", QStringLiteral("Mode"), kCaptionX, 619, kStepCaptionWidth);
    lblSegCookTone = stepCaption("lblSegCookTone", QStringLiteral("Tone"), kCaptionX, 652, kStepCaptionWidth);

    txtSCShake1Time = valueLabel(v, "txtSCShake1Time", QRect(kColumns[0], 553, kValueWidth, kRowHeight));
    txtSCShake2Time = valueLabel(v, "txtSCShake2Time", QRect(kColumns[1], 553, kValueWidth, kRowHeight));
    txtSCShake3Time = valueLabel(v, "txtSCShake3Time", QRect(kColumns[2], 553, kValueWidth, kRowHeight));

    // An entry's place in these lists is the index the alarm box handlers receive.
    const QStringList names{QStringLiteral("SHAKE"), QStringLiteral("STIR")};
    const QStringList modes{QStringLiteral("Auto"), QStringLiteral("Manual")};
    const QStringList tones{QStringLiteral("None"), QStringLiteral("Short"), QStringLiteral("Medium"),
                            QStringLiteral("Long"), QStringLiteral("Double")};
    // 8.75 matches the panel's font, so giveFont leaves these nine boxes alone.
    const auto alarmBox = [v](const char* name, const QStringList& entries, int x, int y) {
        return comboBox(v, name, entries, 8.75, QRect(x, y, kValueWidth, kRowHeight), kLightSteelBlue);
    };
    cbSCShake1Name = alarmBox("cbSCShake1Name", names, kColumns[0], 586);
    cbSCShake2Name = alarmBox("cbSCShake2Name", names, kColumns[1], 586);
    cbSCShake3Name = alarmBox("cbSCShake3Name", names, kColumns[2], 586);
    cbSCShake1Mode = alarmBox("cbSCShake1Mode", modes, kColumns[0], 619);
    cbSCShake2Mode = alarmBox("cbSCShake2Mode", modes, kColumns[1], 619);
    cbSCShake3Mode = alarmBox("cbSCShake3Mode", modes, kColumns[2], 619);
    cbSCShake1Tone = alarmBox("cbSCShake1Tone", tones, kColumns[0], 652);
    cbSCShake2Tone = alarmBox("cbSCShake2Tone", tones, kColumns[1], 652);
    cbSCShake3Tone = alarmBox("cbSCShake3Tone", tones, kColumns[2], 652);

    linkLabel3 = link(v, "linkLabel3", QStringLiteral("Menu Products"), {270, 678});
}

void frmMain::buildGroupsView() {
    ViewPanel* v = pnlMenuGroups;
    lblGroupSetup = label(v, "lblGroupSetup", QStringLiteral("GROUP SET UP"), Look::SectionHeader, QRect(12, 24, 564, 23));
    lblInputLanguage =
        label(v, "lblInputLanguage", QStringLiteral("Input Language"), Look::Caption, QRect(12, 52, 121, 24));
    // This box is 114 wide, so it ends at 288, before the group products header at 302.
    cbGroupLanguage = comboBox(v, "cbGroupLanguage", languageNames(), 9.75, QRect(174, 51, 114, 23));
    lblGroupProducts =
        label(v, "lblGroupProducts", QStringLiteral("GROUP PRODUCTS"), Look::SectionHeader, QRect(302, 51, 275, 23));
    lblGroups = label(v, "lblGroups", QStringLiteral("MENU GROUPS"), Look::SectionHeader, QRect(12, 78, 276, 23));

    // The group products list grows with the view's height; the menu groups list below does not.
    dgvMenuGroupProducts = grid(v, "dgvMenuGroupProducts", QRect(301, 78, 275, 403), true);
    dgvMenuGroupProducts->setColumnCount(3);
    dgvMenuGroupProducts->setColumnWidth(0, 30);   // dataGridViewTextBoxColumn1, number
    // Column3, tick box, as narrow as its content (the header's own minimum
    // would make it wider): the three columns then fit beside the vertical
    // scroll bar, and a click never scrolls the list sideways.
    dgvMenuGroupProducts->horizontalHeader()->setMinimumSectionSize(1);
    // The tick column is the style's check indicator width plus 6. With an indicator of 13 it is
    // 19, and the three columns come to 30 + 19 + 205 = 254.
    dgvMenuGroupProducts->setColumnWidth(
        1, dgvMenuGroupProducts->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, dgvMenuGroupProducts) + 6);
    dgvMenuGroupProducts->setColumnWidth(2, 205);  // dataGridViewTextBoxColumn2, name

    // A fixed 143 high, ending at 247, so the buttons at 253 stay just below it.
    dgvMenuGroups = grid(v, "dgvMenuGroups", QRect(12, 104, 275, 143), false);
    dgvMenuGroups->setColumnCount(2);
    dgvMenuGroups->setColumnWidth(0, 40);   // dataGridViewTextBoxColumn3, number
    dgvMenuGroups->setColumnWidth(1, 233);  // dataGridViewTextBoxColumn4, name

    btnAddGroup = button(v, "btnAddGroup", QStringLiteral("Add Group"), QRect(45, 253, 101, 28));
    btnDeleteGroup = button(v, "btnDeleteGroup", QStringLiteral("Delete Group"), QRect(152, 253, 101, 28));

    lblGroupName = label(v, "lblGroupName", QStringLiteral("Group Name"), Look::Caption, QRect(12, 284, 106, 23));
    txtGroupName = named(new CustomTextBox(v), "txtGroupName");
    txtGroupName->setMultiline(false);
    // At most 9 characters, on top of the byte limit set next.
    txtGroupName->setMaxLength(9);
    // A name's field holds 27 bytes of UTF-8; ten kana would take 30.
    txtGroupName->setMaxUtf8Bytes(kGroupNameTextBytes);
    txtGroupName->setFont(fonts::value(9.75, true));
    txtGroupName->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // The text is centred, with a one-pixel margin so it fits the 22-pixel-high box.
    txtGroupName->document()->setDocumentMargin(1);
    v->place(txtGroupName, QRect(124, 284, 163, 22));

    pnlGroupEnable = borderedPanel(v, "pnlGroupEnable", QRect(12, 311, 275, 23));
    rbGroupEnabled = radio(pnlGroupEnable, "rbGroupEnabled", QStringLiteral("Group ON"), {3, 1});
    // Unlike the product, multi set point and Ostra pairs, this pair starts on its second button,
    // Group OFF.
    rbGroupDisabled = radio(pnlGroupEnable, "rbGroupDisabled", QStringLiteral("Group OFF"), {151, 1}, true);

    linkLabel1 = link(v, "linkLabel1", QStringLiteral("Lane Products"), {100, 400});
}

void frmMain::buildLanesView() {
    ViewPanel* v = pnllanes;
    lanegrouplabel =
        label(v, "lanegrouplabel", QStringLiteral("MENU GROUPS"), Look::SectionHeader, QRect(30, 50, 110, 23));
    // Starts with no entries, so it emits nothing here. White background.
    lanegroup = comboBox(v, "lanegroup", {}, 9.75, QRect(150, 50, 123, 24), Qt::white);
    languageselectionlabel = label(v, "languageselectionlabel", QStringLiteral("Input Language "), Look::SectionHeader,
                                   QRect(310, 50, 121, 23));
    languageselection = comboBox(v, "languageselection", languageNames(), 9.75, QRect(440, 50, 120, 24));

    // Two blocks of two columns and three rows: lanes 1-6 left, 7-12 right.
    constexpr int kRows[3] = {125, 200, 275};
    constexpr int kX[4] = {8, 155, 302, 449};
    // Holds the addresses of the twelve members, so the loop stores each new box into
    // lane1..lane12 in turn. The loop writes through every entry, so the list must name a member
    // for each of kEditableLanes.
    QComboBox** boxes[kEditableLanes] = {&lane1, &lane2, &lane3, &lane4,  &lane5,  &lane6,
                                         &lane7, &lane8, &lane9, &lane10, &lane11, &lane12};
    for (int i = 0; i < kEditableLanes; ++i) {
        const int block = i / 6;
        const int inBlock = i % 6;
        // Example: i = 7 (lane8) is block 1, place 1: x = kX[3] = 449, y = kRows[0] = 125. i = 4
        // (lane5) is block 0, place 4: x = kX[0] = 8, y = kRows[2] = 275.
        const int x = kX[block * 2 + inBlock % 2];
        const int y = kRows[inBlock / 2];
        const QByteArray name = "lane" + QByteArray::number(i + 1);
        QComboBox* box = comboBox(v, name.constData(), {}, 9.75, QRect(x, y, 130, 24));
        // Caps the drop-down list at 10 rows.
        box->setMaxVisibleItems(10);
        *boxes[i] = box;
    }

    lblMenuProducts = link(v, "lblMenuProducts", QStringLiteral("Menu Products"), {240, 434}, 275, 23);
}

// The editors are hidden children of the panels where they are used, sized to the 121-wide value
// labels: 20 high for decimals, 23 for times.
void frmMain::buildEditors() {
    const auto decimalEditor = [](ViewPanel* v, const char* name) {
        auto* e = named(new DecimalEditor(v), name);
        e->setFont(fonts::caption(8.25, true));
        e->setAlignment(Qt::AlignCenter);
        e->resize(121, 20);
        guardWheel(e);
        e->hide();
        return e;
    };
    const auto timeEditor = [](ViewPanel* v, const char* name) {
        auto* e = named(new TimeEditor(v), name);
        // The quoted spaces are literal text, shifting the 24-hour HH:mm:ss to the right in the
        // 121-pixel box.
        e->setDisplayFormat(QStringLiteral("'       'HH:mm:ss"));
        e->setFont(fonts::caption(8.25, true));
        e->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
        e->resize(121, 23);
        guardWheel(e);
        e->hide();
        return e;
    };
    // One decimal editor and one time editor per panel: the product view's on pnlMenuProducts, the
    // step editors on pnlSegmentedCook.
    nudDecimalInput = decimalEditor(pnlMenuProducts, "nudDecimalInput");
    nudSCDecimalInput = decimalEditor(pnlSegmentedCook, "nudSCDecimalInput");
    dtpTimeInput = timeEditor(pnlMenuProducts, "dtpTimeInput");
    dtpSCTimeInput = timeEditor(pnlSegmentedCook, "dtpSCTimeInput");

    // A two-line, 19-character name editor the size of txtProductName (121 x 34), on the product
    // panel.
    txtNameInput = named(new CustomTextBox(pnlMenuProducts), "txtNameInput");
    txtNameInput->setMultiline(true);
    txtNameInput->setMaxLength(19);
    txtNameInput->setFont(fonts::value(8.25, true));
    txtNameInput->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    txtNameInput->document()->setDocumentMargin(1);
    txtNameInput->resize(121, 34);
    txtNameInput->hide();
}

// The lane boxes in lane order: the same order as buildLanesView's loop and the kLane table. Every
// entry is null before buildLanesView.
std::array<QComboBox*, kEditableLanes> frmMain::laneBoxes() const {
    return {lane1, lane2, lane3, lane4, lane5, lane6, lane7, lane8, lane9, lane10, lane11, lane12};
}

void frmMain::connectHandlers() {
    // Menu bar. Opening a menu makes the menu bar active.
    connect(msiFile, &QMenu::aboutToShow, this, &frmMain::msMain_MenuActivate);
    connect(msiHelp, &QMenu::aboutToShow, this, &frmMain::msMain_MenuActivate);
    connect(msiFile, &QMenu::aboutToHide, this, &frmMain::leaveMenuBar);
    connect(msiHelp, &QMenu::aboutToHide, this, &frmMain::leaveMenuBar);
    connect(msiNew, &QAction::triggered, this, &frmMain::msiNew_Click);
    connect(msiOpen, &QAction::triggered, this, &frmMain::msiOpen_Click);
    connect(msiSave, &QAction::triggered, this, &frmMain::msiSave_Click);
    connect(msiSaveAs, &QAction::triggered, this, &frmMain::msiSaveAs_Click);
    connect(msiExit, &QAction::triggered, this, &frmMain::msiExit_Click);
    connect(msiAbout, &QAction::triggered, this, &frmMain::msiAbout_Click);

    // Product view.
    connect(dgvMenuItems, &DataGrid::cellMouseClick, this, &frmMain::dgvMenuItems_CellMouseClick);
    connect(dgvMenuItems, &DataGrid::contextMenuKeyPressed, this, &frmMain::dgvMenuItems_ContextMenuKeyPressed);
    connect(dgvMenuItems->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmMain::dgvMenuItems_SelectionChanged);
    connect(deleteProductToolStripMenuItem, &QAction::triggered, this, &frmMain::deleteProductToolStripMenuItem_Click);
    // The handlers take no arguments, so the index carried by currentIndexChanged is not passed
    // on.
    connect(cbInputLanguage, &QComboBox::currentIndexChanged, this, &frmMain::cbInputLanguage_SelectedIndexChanged);
    // Connected to the Enabled button only. The pair excludes each other, so any change of choice
    // toggles this button, and the one handler covers both.
    connect(rbProductEnabled, &QRadioButton::toggled, this, &frmMain::rbProductEnabled_CheckedChanged);
    connect(pbProductImage, &ClickableLabel::clicked, this, &frmMain::pbProductImage_Click);
    connect(rbSegmentEnabled, &QRadioButton::toggled, this, &frmMain::rbSegmentEnabled_CheckedChanged);
    connect(lblCookingMode, &LinkLabel::linkClicked, this, &frmMain::lblCookingMode_LinkClicked);
    connect(cbBasketOption, &QComboBox::currentIndexChanged, this, &frmMain::cbBasketOption_SelectedIndexChanged);
    connect(rbOstraEnabled, &QRadioButton::toggled, this, &frmMain::rbOstraEnabled_CheckedChanged);
    connect(cbAfterCooking, &QComboBox::currentIndexChanged, this, &frmMain::cbAfterCooking_SelectedIndexChanged);
    connect(lblMenuGroups, &LinkLabel::linkClicked, this, &frmMain::lblMenuGroups_LinkClicked);
    connect(linkLabel2, &LinkLabel::linkClicked, this, &frmMain::linkLabel2_LinkClicked);
    connect(btnImageList, &QPushButton::clicked, this, &frmMain::btnImageList_Click);

    // Value labels: their own click handler, and the shared mouse-down
    // handling that takes the focus from an open editor.
    const auto valueClick = [this](ValueLabel* l, void (frmMain::*handler)()) {
        connect(l, &ValueLabel::clicked, this, handler);
        connect(l, &ValueLabel::mousePressed, this, &frmMain::valueDisplayControls_MouseDown);
    };
    valueClick(txtProductName, &frmMain::txtProductName_Click);
    valueClick(txtCookTime, &frmMain::txtCookTime_Click);
    valueClick(txtCookTemp, &frmMain::txtCookTemp_Click);
    valueClick(txtCookFlex, &frmMain::txtCookFlex_Click);
    valueClick(txtShake1Time, &frmMain::txtShake1Time_Click);
    valueClick(txtShake2Time, &frmMain::txtShake2Time_Click);
    valueClick(txtFilterCount, &frmMain::txtFilterCount_Click);
    valueClick(txtHoldTime, &frmMain::txtHoldTime_Click);
    valueClick(txtInstantOn, &frmMain::txtInstantOn_Click);

    // Multi set point view.
    connect(cbSCInputLanguage, &QComboBox::currentIndexChanged, this,
            &frmMain::cbSCInputLanguage_SelectedIndexChanged);
    using Handler = void (frmMain::*)();
    // Entry i belongs to step i + 1 and is wired to txtSCCookTime[i]. The three tables must keep
    // the step order of the label arrays.
    static constexpr Handler kStepTime[kSegmentCount] = {
        &frmMain::txtSCMode1Time_Click, &frmMain::txtSCMode2Time_Click,  &frmMain::txtSCMode3Time_Click,
        &frmMain::txtSCMode4Time_Click, &frmMain::txtSCMode5Time_Click,  &frmMain::txtSCMode6Time_Click,
        &frmMain::txtSCMode7Time_Click, &frmMain::txtSCMode8Time_Click,  &frmMain::txtSCMode9Time_Click,
        &frmMain::txtSCMode10Time_Click, &frmMain::txtSCMode11Time_Click, &frmMain::txtSCMode12Time_Click};
    static constexpr Handler kStepTemp[kSegmentCount] = {
        &frmMain::txtSCCookTemp1_Click, &frmMain::txtSCCookTemp2_Click,  &frmMain::txtSCCookTemp3_Click,
        &frmMain::txtSCCookTemp4_Click, &frmMain::txtSCCookTemp5_Click,  &frmMain::txtSCCookTemp6_Click,
        &frmMain::txtSCCookTemp7_Click, &frmMain::txtSCCookTemp8_Click,  &frmMain::txtSCCookTemp9_Click,
        &frmMain::txtSCCookTemp10_Click, &frmMain::txtSCCookTemp11_Click, &frmMain::txtSCCookTemp12_Click};
    static constexpr Handler kStepFlex[kSegmentCount] = {
        &frmMain::txtSCCookFlex1_Click, &frmMain::txtSCCookFlex2_Click,  &frmMain::txtSCCookFlex3_Click,
        &frmMain::txtSCCookFlex4_Click, &frmMain::txtSCCookFlex5_Click,  &frmMain::txtSCCookFlex6_Click,
        &frmMain::txtSCCookFlex7_Click, &frmMain::txtSCCookFlex8_Click,  &frmMain::txtSCCookFlex9_Click,
        &frmMain::txtSCCookFlex10_Click, &frmMain::txtSCCookFlex11_Click, &frmMain::txtSCCookFlex12_Click};
    for (int i = 0; i < kSegmentCount; ++i) {
        valueClick(txtSCCookTime[i], kStepTime[i]);
        valueClick(txtSCCookTemp[i], kStepTemp[i]);
        valueClick(txtSCCookFlex[i], kStepFlex[i]);
    }
    valueClick(txtSCShake1Time, &frmMain::txtSCShake1Time_Click);
    valueClick(txtSCShake2Time, &frmMain::txtSCShake2Time_Click);
    valueClick(txtSCShake3Time, &frmMain::txtSCShake3Time_Click);
    // Each alarm box has its own handler, three boxes per row.
    connect(cbSCShake1Name, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake1Name_SelectedIndexChanged);
    connect(cbSCShake2Name, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake2Name_SelectedIndexChanged);
    connect(cbSCShake3Name, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake3Name_SelectedIndexChanged);
    connect(cbSCShake1Mode, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake1Mode_SelectedIndexChanged);
    connect(cbSCShake2Mode, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake2Mode_SelectedIndexChanged);
    connect(cbSCShake3Mode, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake3Mode_SelectedIndexChanged);
    connect(cbSCShake1Tone, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake1Tone_SelectedIndexChanged);
    connect(cbSCShake2Tone, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake2Tone_SelectedIndexChanged);
    connect(cbSCShake3Tone, &QComboBox::currentIndexChanged, this, &frmMain::cbSCShake3Tone_SelectedIndexChanged);
    connect(linkLabel3, &LinkLabel::linkClicked, this, &frmMain::linkLabel3_LinkClicked);

    // Groups view.
    connect(cbGroupLanguage, &QComboBox::currentIndexChanged, this, &frmMain::cbGroupLanguage_SelectedIndexChanged);
    // The group products list gets clicks and selection changes. The menu groups list below is
    // wired for selection changes only.
    connect(dgvMenuGroupProducts, &DataGrid::cellMouseClick, this, &frmMain::dgvMenuGroupProducts_CellMouseClick);
    connect(dgvMenuGroupProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmMain::dgvMenuGroupProducts_SelectionChanged);
    connect(dgvMenuGroups->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmMain::dgvMenuGroups_SelectionChanged);
    connect(btnAddGroup, &QPushButton::clicked, this, &frmMain::btnAddGroup_Click);
    connect(btnDeleteGroup, &QPushButton::clicked, this, &frmMain::btnDeleteGroup_Click);
    // The group name box's keys and paste go to its own handlers, as the name editor's do further
    // down.
    connect(txtGroupName, &CustomTextBox::keyDown, this, &frmMain::txtGroupName_KeyDown);
    connect(txtGroupName, &CustomTextBox::keyPress, this, &frmMain::txtGroupName_KeyPress);
    connect(txtGroupName, &CustomTextBox::pasting, this, &frmMain::txtGroupName_Pasting);
    connect(rbGroupEnabled, &QRadioButton::toggled, this, &frmMain::rbGroupEnabled_CheckedChanged);
    connect(linkLabel1, &LinkLabel::linkClicked, this, &frmMain::linkLabel1_LinkClicked);

    // Lanes view.
    connect(lanegroup, &QComboBox::currentIndexChanged, this, &frmMain::lanegroup_SelectedIndexChanged);
    connect(languageselection, &QComboBox::currentIndexChanged, this,
            &frmMain::languageselection_SelectedIndexChanged);
    // Entry i is the handler of the box laneBoxes returns at i, so both keep lane order 1..12.
    static constexpr Handler kLane[kEditableLanes] = {
        &frmMain::lane1_SelectedIndexChanged,  &frmMain::lane2_SelectedIndexChanged,
        &frmMain::lane3_SelectedIndexChanged,  &frmMain::lane4_SelectedIndexChanged,
        &frmMain::lane5_SelectedIndexChanged,  &frmMain::lane6_SelectedIndexChanged,
        &frmMain::lane7_SelectedIndexChanged,  &frmMain::lane8_SelectedIndexChanged,
        &frmMain::lane9_SelectedIndexChanged,  &frmMain::lane10_SelectedIndexChanged,
        &frmMain::lane11_SelectedIndexChanged, &frmMain::lane12_SelectedIndexChanged};
    const auto lanes = laneBoxes();
    for (int i = 0; i < kEditableLanes; ++i) {
        connect(lanes[i], &QComboBox::currentIndexChanged, this, kLane[i]);
    }
    connect(lblMenuProducts, &LinkLabel::linkClicked, this, &frmMain::lblMenuProducts_LinkClicked);

    // Input editors: their leave handling runs from onFocusChanged.
    connect(txtNameInput, &CustomTextBox::textChanged, this, &frmMain::txtEditName_TextChanged);
    connect(txtNameInput, &CustomTextBox::keyDown, this, &frmMain::txtEditName_KeyDown);
    connect(txtNameInput, &CustomTextBox::keyPress, this, &frmMain::txtEditName_KeyPress);
    connect(txtNameInput, &CustomTextBox::pasting, this, &frmMain::txtEditName_Pasting);
}

}  // namespace brisa
