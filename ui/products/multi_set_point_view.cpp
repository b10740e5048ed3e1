/*
 * Edits the segmented cook of the current product: twelve steps of time, temperature and
 * sensitivity, three alarms with name, mode and tone, and a total cook time that is only shown.
 * The constructor builds the widgets, hands the value labels to values_ as rows and wires the
 * signals. A document change that touches the current product reloads everything through
 * loadSelectedProduct. A click on a value label goes through editUserInput to values_.open, which
 * puts one of the two shared editors to work, and leaving that editor commits through
 * values_.commit. The alarm combo boxes write straight to the document through alarmBoxChanged,
 * each with a cached index that filters out repeats.
 */
#include "ui/products/multi_set_point_view.h"

#include <QSignalBlocker>

#include "model/display_text.h"
#include "ui/document/menu_document.h"
#include "ui/fonts.h"
#include "ui/products/product_text.h"
#include "ui/view_builder.h"

namespace brisa {

using namespace build;

MultiSetPointView::MultiSetPointView(MenuDocument& document, EditingState& state, Dialogs& dialogs, QWidget* parent)
    : ViewPanel(parent), document_(document), state_(state), values_(document, dialogs) {
    setUpView(this, "pnlSegmentedCook", 8.75);
    // Must run before the rows below and connectHandlers, because both take the widget pointers it
    // creates.
    buildControls();
    // The value labels of this view: the twelve steps, the three alarms and
    // the total cook time, which is shown here and entered on the product view.
    std::vector<ValueEntry::Row> rows;
    for (int step = 0; step < kSegmentCount; ++step) {
        // The last field is the numeric bound for the decimal editor: 500 for temperatures and 100
        // for sensitivity, while time rows pass 0.
        rows.push_back({txtSCCookTime[step], dtpSCTimeInput, {ProductValue::StepTime, step}, 0});
        rows.push_back({txtSCCookTemp[step], nudSCDecimalInput, {ProductValue::StepTemp, step}, kTemperatureEditorBound});
        rows.push_back({txtSCCookFlex[step], nudSCDecimalInput, {ProductValue::StepFlex, step}, kCountEditorBound});
    }
    rows.push_back({txtSCShake1Time, dtpSCTimeInput, {ProductValue::Alarm, 0}, 0});
    rows.push_back({txtSCShake2Time, dtpSCTimeInput, {ProductValue::Alarm, 1}, 0});
    rows.push_back({txtSCShake3Time, dtpSCTimeInput, {ProductValue::Alarm, 2}, 0});
    // With no editor here, SegmentedCookTnput opens nothing for this row, and connectHandlers
    // gives this label no click slot.
    rows.push_back({txtSCTotalTime, nullptr, {ProductValue::CookTime}, 0});  // shown only
    values_.setRows(std::move(rows));
    connectHandlers();
    // Connected last, so no document change reaches menuChanged before the rows and handlers
    // exist.
    connect(&document_, &MenuDocument::changed, this, &MultiSetPointView::menuChanged);
}

// ================================================================= building

void MultiSetPointView::buildControls() {
    ViewPanel* v = this;
    // Left edges of the three value columns, 131 pixels apart; the captions of the step rows sit
    // further left, at kCaptionX.
    constexpr int kColumns[3] = {180, 311, 442};
    constexpr int kCaptionX = 20;
    constexpr int kStepCaptionWidth = 120;
    // Makes a caption one row high in Look::StepCaption; the width defaults to kValueWidth, as the
    // column headings need.
    const auto stepCaption = [v](const char* name, const QString& text, int x, int y, int width = kValueWidth) {
        return label(v, name, text, Look::StepCaption, QRect(x, y, width, kRowHeight));
    };

    // A name too long for the label ends in an ellipsis; its tool tip holds it whole.
    txtSCProductName = valueLabel(v, "txtSCProductName", QRect(120, 25, 320, 30), Look::Display);
    txtSCProductName->setFont(fonts::value(19.25));
    lblSCTotalCookTime = stepCaption("lblSCTotalCookTime", QStringLiteral("Total Cook Time"), kCaptionX, 59,
                                     kStepCaptionWidth);
    // A plain label rather than a valueLabel, so it takes no clicks.
    txtSCTotalTime = label(v, "txtSCTotalTime", {}, Look::Display, QRect(kColumns[0], 59, kValueWidth, kRowHeight));
    lblSCInputLanguage = label(v, "lblSCInputLanguage", QStringLiteral("Input Language"), Look::BorderlessCaption,
                               QRect(kColumns[1], 59, kValueWidth, kRowHeight));
    cbSCInputLanguage = comboBox(v, "cbSCInputLanguage", languageNames(), 9.75, QRect(kColumns[2], 59, 121, 24));

    lblSCCookTime = stepCaption("lblSCCookTime", QStringLiteral("Cook Time"), kColumns[0], 90);
    lblSCCookTemp = stepCaption("lblSCCookTemp", QStringLiteral("Cook Temp"), kColumns[1], 90);
    lblSCCookFlex = stepCaption("lblSCCookFlex", QStringLiteral("Sensitivity"), kColumns[2], 90);

    for (int i = 0; i < kSegmentCount; ++i) {
        // Rows are 33 pixels apart from 123: step 1 sits at y 123 and step 12 at 123 + 33 * 11 =
        // 486, which leaves room above the alarm headings at 523.
        const int y = 123 + 33 * i;
        // Caption names count from 1, but the value label names use the 0-based index: for i = 0
        // this gives lblSCCookMode1 beside txtSCCookTime[0].
        const QByteArray mode = "lblSCCookMode" + QByteArray::number(i + 1);
        lblSCCookMode[i] = stepCaption(mode.constData(), QStringLiteral("Cook Mode %1").arg(i + 1), kCaptionX, y,
                                       kStepCaptionWidth);
        const QByteArray time = "txtSCCookTime[" + QByteArray::number(i) + "]";
        const QByteArray temp = "txtSCCookTemp[" + QByteArray::number(i) + "]";
        const QByteArray flex = "txtSCCookFlex[" + QByteArray::number(i) + "]";
        // The time labels of steps 5 to 12 sit one pixel lower.
        txtSCCookTime[i] =
            valueLabel(v, time.constData(), QRect(kColumns[0], y + (i >= 4 ? 1 : 0), kValueWidth, kRowHeight));
        txtSCCookTime[i]->setFont(fonts::value(6.25));
        txtSCCookTemp[i] = valueLabel(v, temp.constData(), QRect(kColumns[1], y, kValueWidth, kRowHeight));
        txtSCCookFlex[i] = valueLabel(v, flex.constData(), QRect(kColumns[2], y, kValueWidth, kRowHeight));
    }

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

    // The three alarm columns share one entry list per row, so a given index means the same entry
    // in each column.
    const QStringList names = choiceEntries(kAlarmNameEntries);
    const QStringList modes = choiceEntries(kAlarmModeEntries);
    const QStringList tones = choiceEntries(kAlarmToneEntries);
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

    // The two shared editors are created last, and in Qt later siblings stack above earlier ones,
    // so a value label cannot cover an editor shown over it.
    nudSCDecimalInput = decimalEditor(v, "nudSCDecimalInput");
    dtpSCTimeInput = timeEditor(v, "dtpSCTimeInput");
}

// Built afresh on each call from the current widget pointers, in the order names, modes, tones,
// each for alarms 1 to 3. The box index in alarmBoxChanged and the kAlarmBox table in
// connectHandlers both rely on this order. Each cache pointer names the member that holds the
// index last shown or written for that box.
std::array<MultiSetPointView::AlarmBox, 9> MultiSetPointView::alarmBoxes() {
    using C = ProductChoice;
    return {{
        {cbSCShake1Name, &SCcurrentnameshake1, {C::AlarmName, 0}},
        {cbSCShake2Name, &SCcurrentnameshake2, {C::AlarmName, 1}},
        {cbSCShake3Name, &SCcurrentnameshake3, {C::AlarmName, 2}},
        {cbSCShake1Mode, &SCcurrentmodeshake1, {C::AlarmMode, 0}},
        {cbSCShake2Mode, &SCcurrentmodeshake2, {C::AlarmMode, 1}},
        {cbSCShake3Mode, &SCcurrentmodeshake3, {C::AlarmMode, 2}},
        {cbSCShake1Tone, &SCcurrenttoneshake1, {C::AlarmTone, 0}},
        {cbSCShake2Tone, &SCcurrenttoneshake2, {C::AlarmTone, 1}},
        {cbSCShake3Tone, &SCcurrenttoneshake3, {C::AlarmTone, 2}},
    }};
}

void MultiSetPointView::connectHandlers() {
    connect(cbSCInputLanguage, &QComboBox::currentIndexChanged, this,
            &MultiSetPointView::cbSCInputLanguage_SelectedIndexChanged);
    using Handler = void (MultiSetPointView::*)();
    // One slot per step, indexed like txtSCCookTime and the other step arrays, so entry i serves
    // the step named i + 1.
    static constexpr Handler kStepTime[kSegmentCount] = {
        &MultiSetPointView::txtSCMode1Time_Click,  &MultiSetPointView::txtSCMode2Time_Click,
        &MultiSetPointView::txtSCMode3Time_Click,  &MultiSetPointView::txtSCMode4Time_Click,
        &MultiSetPointView::txtSCMode5Time_Click,  &MultiSetPointView::txtSCMode6Time_Click,
        &MultiSetPointView::txtSCMode7Time_Click,  &MultiSetPointView::txtSCMode8Time_Click,
        &MultiSetPointView::txtSCMode9Time_Click,  &MultiSetPointView::txtSCMode10Time_Click,
        &MultiSetPointView::txtSCMode11Time_Click, &MultiSetPointView::txtSCMode12Time_Click};
    static constexpr Handler kStepTemp[kSegmentCount] = {
        &MultiSetPointView::txtSCCookTemp1_Click,  &MultiSetPointView::txtSCCookTemp2_Click,
        &MultiSetPointView::txtSCCookTemp3_Click,  &MultiSetPointView::txtSCCookTemp4_Click,
        &MultiSetPointView::txtSCCookTemp5_Click,  &MultiSetPointView::txtSCCookTemp6_Click,
        &MultiSetPointView::txtSCCookTemp7_Click,  &MultiSetPointView::txtSCCookTemp8_Click,
        &MultiSetPointView::txtSCCookTemp9_Click,  &MultiSetPointView::txtSCCookTemp10_Click,
        &MultiSetPointView::txtSCCookTemp11_Click, &MultiSetPointView::txtSCCookTemp12_Click};
    static constexpr Handler kStepFlex[kSegmentCount] = {
        &MultiSetPointView::txtSCCookFlex1_Click,  &MultiSetPointView::txtSCCookFlex2_Click,
        &MultiSetPointView::txtSCCookFlex3_Click,  &MultiSetPointView::txtSCCookFlex4_Click,
        &MultiSetPointView::txtSCCookFlex5_Click,  &MultiSetPointView::txtSCCookFlex6_Click,
        &MultiSetPointView::txtSCCookFlex7_Click,  &MultiSetPointView::txtSCCookFlex8_Click,
        &MultiSetPointView::txtSCCookFlex9_Click,  &MultiSetPointView::txtSCCookFlex10_Click,
        &MultiSetPointView::txtSCCookFlex11_Click, &MultiSetPointView::txtSCCookFlex12_Click};
    // Each value label gets its own click slot, plus the shared mouse-press slot that takes the
    // focus away from an open editor.
    const auto valueClick = [this](ValueLabel* l, Handler handler) {
        connect(l, &ValueLabel::clicked, this, handler);
        connect(l, &ValueLabel::mousePressed, this, &MultiSetPointView::valueDisplayControls_MouseDown);
        offerClick(l);
    };
    for (int i = 0; i < kSegmentCount; ++i) {
        valueClick(txtSCCookTime[i], kStepTime[i]);
        valueClick(txtSCCookTemp[i], kStepTemp[i]);
        valueClick(txtSCCookFlex[i], kStepFlex[i]);
    }
    valueClick(txtSCShake1Time, &MultiSetPointView::txtSCShake1Time_Click);
    valueClick(txtSCShake2Time, &MultiSetPointView::txtSCShake2Time_Click);
    valueClick(txtSCShake3Time, &MultiSetPointView::txtSCShake3Time_Click);
    // In the same order as alarmBoxes, so kAlarmBox[i] is connected to boxes[i].box.
    static constexpr Handler kAlarmBox[9] = {
        &MultiSetPointView::cbSCShake1Name_SelectedIndexChanged, &MultiSetPointView::cbSCShake2Name_SelectedIndexChanged,
        &MultiSetPointView::cbSCShake3Name_SelectedIndexChanged, &MultiSetPointView::cbSCShake1Mode_SelectedIndexChanged,
        &MultiSetPointView::cbSCShake2Mode_SelectedIndexChanged, &MultiSetPointView::cbSCShake3Mode_SelectedIndexChanged,
        &MultiSetPointView::cbSCShake1Tone_SelectedIndexChanged, &MultiSetPointView::cbSCShake2Tone_SelectedIndexChanged,
        &MultiSetPointView::cbSCShake3Tone_SelectedIndexChanged};
    const auto boxes = alarmBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        connect(boxes[i].box, &QComboBox::currentIndexChanged, this, kAlarmBox[i]);
    }
}

// ============================================================== showing

void MultiSetPointView::menuChanged(const MenuChange& change) {
    // A change to any other product leaves the view as it is.
    if (change.touchesProduct(state_.currentProduct)) {
        loadSelectedProduct();
    }
}

void MultiSetPointView::loadSelectedProduct() {
    const Product& product = document_.product(state_.currentProduct);
    // The name uses state_.currentInputLanguage, the product view's language, not the choice in
    // this view's combo box.
    txtSCProductName->setText(oneLineName(productName(product, state_.currentInputLanguage)));
    txtSCProductName->setToolTip(txtSCProductName->text());
    // Fills every row label from the product and passes the document's temperature unit along.
    values_.show(product, document_.temperatureUnit());
    for (const AlarmBox& alarm : alarmBoxes()) {
        // Without the blocker, setCurrentIndex would emit currentIndexChanged, and alarmBoxChanged
        // could write the loaded value back to the document.
        const QSignalBlocker quiet(alarm.box);
        const int value = storedChoice(product, alarm.choice);
        // A stored value past the end of the list shows no entry: in a box of four entries, a
        // stored 4 gives index -1, and the cache then holds -1 too.
        alarm.box->setCurrentIndex(value < alarm.box->count() ? value : -1);
        *alarm.cache = alarm.box->currentIndex();
    }
}

void MultiSetPointView::startOver() {
    // Reset before the combo box, so that if its index changes, the handler finds language ==
    // SCcurrentInputLanguage and returns without emitting languageChoosing or reloading.
    SCcurrentInputLanguage = 0;
    cbSCInputLanguage->setCurrentIndex(0);
}

void MultiSetPointView::cbSCInputLanguage_SelectedIndexChanged() {
    const int language = cbSCInputLanguage->currentIndex();
    // The index is -1 when the combo box has no selection, and picking the choice already kept
    // does nothing.
    if (language < 0 || language == SCcurrentInputLanguage) {
        return;
    }
    // Emitted before SCcurrentInputLanguage changes, so receivers run while the old choice is
    // still kept.
    emit languageChoosing();
    // Names everywhere stay in the product view's language: this choice is
    // kept, and the view shown again.
    SCcurrentInputLanguage = language;
    loadSelectedProduct();
}

// ======================================================== alarm combo boxes

void MultiSetPointView::alarmBoxChanged(int box) {
    // The box index runs from 0 to 8, as the handlers below pass it. alarmBoxes builds its array
    // on each call, so the entry is copied out of it.
    const AlarmBox alarm = alarmBoxes()[static_cast<std::size_t>(box)];
    const int index = alarm.box->currentIndex();
    // The index matches the cache when it was just loaded or already written, so the same value
    // never reaches the document twice.
    if (index == *alarm.cache) {
        return;
    }
    *alarm.cache = index;
    document_.setChoice(state_.currentProduct, alarm.choice, index);
}

void MultiSetPointView::cbSCShake1Name_SelectedIndexChanged() { alarmBoxChanged(0); }
void MultiSetPointView::cbSCShake2Name_SelectedIndexChanged() { alarmBoxChanged(1); }
void MultiSetPointView::cbSCShake3Name_SelectedIndexChanged() { alarmBoxChanged(2); }
void MultiSetPointView::cbSCShake1Mode_SelectedIndexChanged() { alarmBoxChanged(3); }
void MultiSetPointView::cbSCShake2Mode_SelectedIndexChanged() { alarmBoxChanged(4); }
void MultiSetPointView::cbSCShake3Mode_SelectedIndexChanged() { alarmBoxChanged(5); }
void MultiSetPointView::cbSCShake1Tone_SelectedIndexChanged() { alarmBoxChanged(6); }
void MultiSetPointView::cbSCShake2Tone_SelectedIndexChanged() { alarmBoxChanged(7); }
void MultiSetPointView::cbSCShake3Tone_SelectedIndexChanged() { alarmBoxChanged(8); }

// ============================================================= value entry

std::vector<InputEditor> MultiSetPointView::inputEditors() {
    // The leave and read lambdas capture this. The time editor's entry carries true in the last
    // field and the decimal editor's carries false.
    return {
        {dtpSCTimeInput, [this] { dtpSCTimeInput_Leave(); }, [this] { return readTimeInput(); }, true},
        {nudSCDecimalInput, [this] { nudSCDecimalInput_Leave(); }, [this] { return readDecimalInput(); }, false},
    };
}

void MultiSetPointView::editUserInput(QWidget* target) { SegmentedCookTnput(target, state_.currentProduct); }

void MultiSetPointView::SegmentedCookTnput(QWidget* target, int product) {
    // rowOf gives null for a widget that is not a row label. The total cook time row has no
    // editor, so passing its label opens nothing.
    if (const ValueEntry::Row* row = values_.rowOf(target); row != nullptr && row->editor != nullptr) {
        values_.open(*row, product);
    }
}

bool MultiSetPointView::readUserInput(QWidget* source) {
    if (source == nudSCDecimalInput) {
        return readDecimalInput();
    }
    if (source == dtpSCTimeInput) {
        return readTimeInput();
    }
    // Any other widget has nothing to commit, so it counts as read.
    return true;
}

bool MultiSetPointView::readDecimalInput() { return values_.commit(nudSCDecimalInput, state_.currentProduct); }
bool MultiSetPointView::readTimeInput() { return values_.commit(dtpSCTimeInput, state_.currentProduct); }

void MultiSetPointView::leaveInputEditor(QWidget* editor) {
    // The editor hides whether or not the commit succeeds, and the result is not passed on.
    readUserInput(editor);
    editor->hide();
}

void MultiSetPointView::valueDisplayControls_MouseDown() {
    auto* label = qobject_cast<QWidget*>(sender());
    // Acts only while one of the editors is shown: the clicked label then takes the focus from it.
    if (label != nullptr && (!dtpSCTimeInput->isHidden() || !nudSCDecimalInput->isHidden())) {
        label->setFocus(Qt::MouseFocusReason);
    }
}

void MultiSetPointView::nudSCDecimalInput_Leave() { leaveInputEditor(nudSCDecimalInput); }
void MultiSetPointView::dtpSCTimeInput_Leave() { leaveInputEditor(dtpSCTimeInput); }

// Each click slot hands its own label to editUserInput, which finds the row from it. Steps count
// from 1 in the slot names and from 0 in the arrays.
void MultiSetPointView::txtSCMode1Time_Click() { editUserInput(txtSCCookTime[0]); }
void MultiSetPointView::txtSCMode2Time_Click() { editUserInput(txtSCCookTime[1]); }
void MultiSetPointView::txtSCMode3Time_Click() { editUserInput(txtSCCookTime[2]); }
void MultiSetPointView::txtSCMode4Time_Click() { editUserInput(txtSCCookTime[3]); }
void MultiSetPointView::txtSCMode5Time_Click() { editUserInput(txtSCCookTime[4]); }
void MultiSetPointView::txtSCMode6Time_Click() { editUserInput(txtSCCookTime[5]); }
void MultiSetPointView::txtSCMode7Time_Click() { editUserInput(txtSCCookTime[6]); }
void MultiSetPointView::txtSCMode8Time_Click() { editUserInput(txtSCCookTime[7]); }
void MultiSetPointView::txtSCMode9Time_Click() { editUserInput(txtSCCookTime[8]); }
void MultiSetPointView::txtSCMode10Time_Click() { editUserInput(txtSCCookTime[9]); }
void MultiSetPointView::txtSCMode11Time_Click() { editUserInput(txtSCCookTime[10]); }
void MultiSetPointView::txtSCMode12Time_Click() { editUserInput(txtSCCookTime[11]); }
void MultiSetPointView::txtSCCookTemp1_Click() { editUserInput(txtSCCookTemp[0]); }
void MultiSetPointView::txtSCCookTemp2_Click() { editUserInput(txtSCCookTemp[1]); }
void MultiSetPointView::txtSCCookTemp3_Click() { editUserInput(txtSCCookTemp[2]); }
void MultiSetPointView::txtSCCookTemp4_Click() { editUserInput(txtSCCookTemp[3]); }
void MultiSetPointView::txtSCCookTemp5_Click() { editUserInput(txtSCCookTemp[4]); }
void MultiSetPointView::txtSCCookTemp6_Click() { editUserInput(txtSCCookTemp[5]); }
void MultiSetPointView::txtSCCookTemp7_Click() { editUserInput(txtSCCookTemp[6]); }
void MultiSetPointView::txtSCCookTemp8_Click() { editUserInput(txtSCCookTemp[7]); }
void MultiSetPointView::txtSCCookTemp9_Click() { editUserInput(txtSCCookTemp[8]); }
void MultiSetPointView::txtSCCookTemp10_Click() { editUserInput(txtSCCookTemp[9]); }
void MultiSetPointView::txtSCCookTemp11_Click() { editUserInput(txtSCCookTemp[10]); }
void MultiSetPointView::txtSCCookTemp12_Click() { editUserInput(txtSCCookTemp[11]); }
void MultiSetPointView::txtSCCookFlex1_Click() { editUserInput(txtSCCookFlex[0]); }
void MultiSetPointView::txtSCCookFlex2_Click() { editUserInput(txtSCCookFlex[1]); }
void MultiSetPointView::txtSCCookFlex3_Click() { editUserInput(txtSCCookFlex[2]); }
void MultiSetPointView::txtSCCookFlex4_Click() { editUserInput(txtSCCookFlex[3]); }
void MultiSetPointView::txtSCCookFlex5_Click() { editUserInput(txtSCCookFlex[4]); }
void MultiSetPointView::txtSCCookFlex6_Click() { editUserInput(txtSCCookFlex[5]); }
void MultiSetPointView::txtSCCookFlex7_Click() { editUserInput(txtSCCookFlex[6]); }
void MultiSetPointView::txtSCCookFlex8_Click() { editUserInput(txtSCCookFlex[7]); }
void MultiSetPointView::txtSCCookFlex9_Click() { editUserInput(txtSCCookFlex[8]); }
void MultiSetPointView::txtSCCookFlex10_Click() { editUserInput(txtSCCookFlex[9]); }
void MultiSetPointView::txtSCCookFlex11_Click() { editUserInput(txtSCCookFlex[10]); }
void MultiSetPointView::txtSCCookFlex12_Click() { editUserInput(txtSCCookFlex[11]); }
// The alarm times open the time editor, because their rows name dtpSCTimeInput.
void MultiSetPointView::txtSCShake1Time_Click() { editUserInput(txtSCShake1Time); }
void MultiSetPointView::txtSCShake2Time_Click() { editUserInput(txtSCShake2Time); }
void MultiSetPointView::txtSCShake3Time_Click() { editUserInput(txtSCShake3Time); }

}  // namespace brisa
