#include "ui/fonts.h"

#include <QStringList>

namespace brisa::fonts {

namespace {

QFont make(const QStringList& families, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont caption(double pointSize, bool bold) {
    return make({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")},
                pointSize, bold);
}

QFont value(double pointSize, bool bold) {
    return make({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, pointSize,
                bold);
}

QFont about(double pointSize) {
    return make({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                pointSize, false);
}

}  // namespace brisa::fonts
