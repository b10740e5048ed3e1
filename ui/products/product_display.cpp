// Shows the current product on the product view and the multi set point view,
// and stores the choices of the radio buttons and combo boxes that edit a
// product directly.

#include <QImage>
#include <QPixmap>

#include "model/product_rules.h"
#include "model/utility.h"
#include "ui/frm_main.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"

namespace brisa {

namespace {

Product& shownProduct(frmMain& window) {
    return window.workingMenu.library->products[window.currentProduct];
}

QPixmap pixmapOf(const ProductImage& image) {
    const QImage view(image.rgb(), ProductImage::kSide, ProductImage::kSide, 3 * ProductImage::kSide,
                      QImage::Format_RGB888);
    return QPixmap::fromImage(view.copy());
}

// A value from a file may lie beyond the entries; the box then shows no
// entry, and its change handler stores nothing for it.
void showEntry(QComboBox* box, std::uint8_t value) {
    box->setCurrentIndex(value < box->count() ? value : -1);
}

// Sensitivity and alarms 1 and 2 belong to the multi set point profile while
// it is on; "Cooking Mode" leads to it only then.
void applyEnablingRule(frmMain& window, bool segmented) {
    for (QWidget* widget : {static_cast<QWidget*>(window.txtCookFlex), static_cast<QWidget*>(window.lblCookFlex),
                            static_cast<QWidget*>(window.txtShake1Time), static_cast<QWidget*>(window.lblShake1),
                            static_cast<QWidget*>(window.txtShake2Time), static_cast<QWidget*>(window.lblShake2)}) {
        widget->setEnabled(!segmented);
    }
    window.lblCookingMode->setEnabled(segmented);
}

// The shared rule of the change-cached combo boxes: only a real change of the
// index is stored into `field` of the shown product, which is then shown again.
void storeCachedChoice(frmMain& window, QComboBox* box, std::int32_t& cache, std::uint8_t& field) {
    const int index = box->currentIndex();
    if (index == cache) {
        return;
    }
    cache = index;
    if (index < 0) {
        // Showing a stored value that has no entry; it stays as stored.
        return;
    }
    field = static_cast<std::uint8_t>(index);
    window.loadProductNames();
    window.loadSelectedProduct();
}

}  // namespace

void frmMain::loadSelectedProduct() {
    Product& product = shownProduct(*this);
    const ShakeAlarm (&shakes)[kShakeCount] = product.shakes;

    // An index from a file may point past the images it brought: such a
    // product falls back to the white image 0.
    const int image = shownImageIndex(product, workingMenu.images.count());
    if (image < 0) {
        pbProductImage->clear();  // nothing to show, nothing to fall back on
    } else {
        if (image != product.imageIndex) {
            dialogs().message(QString::fromUtf8(kImageIndexInvalid));
            product.imageIndex = 0;
        }
        pbProductImage->setPixmap(pixmapOf(workingMenu.images.at(image)));
    }

    const QString name = productName(product, currentInputLanguage);
    txtProductName->setText(name);
    productNameCell(dgvMenuItems, currentProduct)->setText(oneLineName(name));
    txtSCProductName->setText(oneLineName(name));

    txtCookTemp->setText(temperatureText(product.cookTemp, workingMenu.library->config.temperatureUnit));
    for (int step = 0; step < kSegmentCount; ++step) {
        const CookSegment& segment = product.segments[step];
        txtSCCookTemp[step]->setText(temperatureText(segment.temp, workingMenu.library->config.temperatureUnit));
        txtSCCookFlex[step]->setText(QString::number(segment.flex));
        txtSCCookTime[step]->setText(timeText(segment.time));
    }

    txtCookTime->setText(timeText(product.cookTime));
    txtSCTotalTime->setText(timeText(product.cookTime));
    txtCookFlex->setText(QString::number(product.cookFlex));
    txtFilterCount->setText(QString::number(product.filterCount));
    txtHoldTime->setText(minutesText(product.holdTime));
    txtInstantOn->setText(minutesText(product.instantOn));
    txtShake1Time->setText(timeText(shakes[0].time));
    txtShake2Time->setText(timeText(shakes[1].time));
    txtSCShake1Time->setText(timeText(shakes[0].time));
    txtSCShake2Time->setText(timeText(shakes[1].time));
    txtSCShake3Time->setText(timeText(shakes[2].time));

    // Setting a box runs its change handler, which may store the choice and
    // show the product once more from inside this call.
    showEntry(cbAfterCooking, product.afterCooking);
    showEntry(cbSCShake1Name, product.shakes[0].alarmName);
    showEntry(cbSCShake2Name, product.shakes[1].alarmName);
    showEntry(cbSCShake3Name, product.shakes[2].alarmName);
    showEntry(cbSCShake1Mode, product.shakes[0].mode);
    showEntry(cbSCShake2Mode, product.shakes[1].mode);
    showEntry(cbSCShake3Mode, product.shakes[2].mode);
    showEntry(cbSCShake1Tone, product.shakes[0].tone);
    showEntry(cbSCShake2Tone, product.shakes[1].tone);
    showEntry(cbSCShake3Tone, product.shakes[2].tone);

    // Checking a button unchecks its partner; the pair's handler stores the
    // shown state back into the product.
    (product.productEnabled != 0 ? rbProductEnabled : rbProductDisabled)->setChecked(true);
    (product.ostraEnabled != 0 ? rbOstraEnabled : rbOstraDisabled)->setChecked(true);
    (product.segmentEnabled != 0 ? rbSegmentEnabled : rbSegmentDisabled)->setChecked(true);
    applyEnablingRule(*this, product.segmentEnabled != 0);

    showEntry(cbBasketOption, product.basketOption);
}

void frmMain::rbProductEnabled_CheckedChanged() {
    storeChoice(shownProduct(*this), {ProductChoice::ProductEnabled}, rbProductEnabled->isChecked() ? 1 : 0);
}

void frmMain::rbOstraEnabled_CheckedChanged() {
    shownProduct(*this).ostraEnabled = rbOstraEnabled->isChecked() ? 1 : 0;
}

void frmMain::rbSegmentEnabled_CheckedChanged() {
    const bool segmented = rbSegmentEnabled->isChecked();
    shownProduct(*this).segmentEnabled = segmented ? 1 : 0;
    applyEnablingRule(*this, segmented);
}

void frmMain::cbBasketOption_SelectedIndexChanged() {
    const int index = cbBasketOption->currentIndex();
    if (index >= 0) {
        shownProduct(*this).basketOption = static_cast<std::uint8_t>(index);
    }
}

void frmMain::cbAfterCooking_SelectedIndexChanged() {
    storeCachedChoice(*this, cbAfterCooking, currentoption, shownProduct(*this).afterCooking);
}

void frmMain::cbSCShake1Name_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake1Name, SCcurrentnameshake1, shownProduct(*this).shakes[0].alarmName);
}
void frmMain::cbSCShake2Name_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake2Name, SCcurrentnameshake2, shownProduct(*this).shakes[1].alarmName);
}
void frmMain::cbSCShake3Name_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake3Name, SCcurrentnameshake3, shownProduct(*this).shakes[2].alarmName);
}

void frmMain::cbSCShake1Mode_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake1Mode, SCcurrentmodeshake1, shownProduct(*this).shakes[0].mode);
}
void frmMain::cbSCShake2Mode_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake2Mode, SCcurrentmodeshake2, shownProduct(*this).shakes[1].mode);
}
void frmMain::cbSCShake3Mode_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake3Mode, SCcurrentmodeshake3, shownProduct(*this).shakes[2].mode);
}

void frmMain::cbSCShake1Tone_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake1Tone, SCcurrenttoneshake1, shownProduct(*this).shakes[0].tone);
}
void frmMain::cbSCShake2Tone_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake2Tone, SCcurrenttoneshake2, shownProduct(*this).shakes[1].tone);
}
void frmMain::cbSCShake3Tone_SelectedIndexChanged() {
    storeCachedChoice(*this, cbSCShake3Tone, SCcurrenttoneshake3, shownProduct(*this).shakes[2].tone);
}

}  // namespace brisa
