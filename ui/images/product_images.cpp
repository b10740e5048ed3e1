// The product picture and the image list: choosing a product's image and
// editing the working image list, both through frmImageList.

#include <QPixmap>

#include "imaging/image_import.h"
#include "ui/frm_main.h"
#include "ui/images/frm_image_list.h"

namespace brisa {

void frmMain::selectProductImage() {
    const int product = currentProduct;
    frmImageList dialog(true, this);
    dialog.parentForm = this;
    if (dialogs().exec(dialog) != QDialog::Accepted) {
        return;
    }
    const int index = dialog.selectedIndex();
    pbProductImage->setPixmap(QPixmap::fromImage(imaging::toQImage(workingMenu.images.at(index))));
    workingMenu.library->products[product].imageIndex = static_cast<std::uint8_t>(index);
}

void frmMain::editImageList() {
    frmImageList dialog(false, this);
    dialog.parentForm = this;
    dialogs().exec(dialog);
}

void frmMain::pbProductImage_Click() { selectProductImage(); }
void frmMain::btnImageList_Click() { editImageList(); }

}  // namespace brisa
