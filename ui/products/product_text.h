// How the product editor turns a product's stored fields into display text.
// The product list, the product view and the multi set point view all show
// the same name, so its conversion lives here once.
#pragma once

#include <QString>

#include "model/records.h"
#include "model/utility.h"

namespace brisa {

// The product's name in `language`, line breaks kept.
inline QString productName(const Product& product, int language) {
    return QString::fromStdU16String(Utility_convertUtf8ToUnicode(product.names[language]));
}

// A name for a one-line place (a grid cell, a title): each line break as one space.
inline QString oneLineName(QString name) {
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name;
}

}  // namespace brisa
