// The standard icons of message boxes and file dialogs (buttons, folders,
// files, drives, the dialog's tool buttons and arrows), made from the
// pictures Qt's common style draws them from, without Qt's image reader and
// without an icon theme. EditorStyle answers them from here.
#pragma once

#include <QIcon>
#include <QStyle>

namespace brisa {

// The icon as Fusion shows it where no icon theme has one: the same
// pictures at the same nominal sides, chosen as Fusion chooses them for a
// size, decoded when first drawn. Null for an icon Qt does not draw from its
// pictures, or when a picture is missing from this build of Qt.
QIcon standardIconFromQtPictures(QStyle::StandardPixmap icon, Qt::LayoutDirection direction);

}  // namespace brisa
