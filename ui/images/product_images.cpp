// The product picture and the image list: choosing a product's image and
// editing the working image list.

#include "ui/frm_main.h"

namespace brisa {

// Opens the image list to choose the current product's image.
void frmMain::pbProductImage_Click() {}
// Opens the image list editor (add and delete images).
void frmMain::btnImageList_Click() {}

}  // namespace brisa
