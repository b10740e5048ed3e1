#include "resources/app_icon.h"

#include <QSize>
#include <QString>

#include "resources/default_images.h"

namespace brisa {

QIcon appIcon() {
    // Naming this links in default_images.cpp, which registers the icons'
    // resources at start-up.
    Q_UNUSED(kAppIconResource);
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        // With its size given, a file is only noted here and read when that
        // size is first drawn.
        icon.addFile(QStringLiteral(":/icons/app_icon_%1.png").arg(side), QSize(side, side));
    }
    return icon;
}

}  // namespace brisa
