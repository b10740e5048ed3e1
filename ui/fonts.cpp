#include "ui/fonts.h"

#include <QStringList>

#include <map>
#include <tuple>

namespace brisa::fonts {

namespace {

enum class Kind { Caption, Value, About };

const QStringList& familiesOf(Kind kind) {
    static const QStringList caption{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                     QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    static const QStringList value{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("DejaVu Sans")};
    static const QStringList about{QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("DejaVu Sans")};
    switch (kind) {
    case Kind::Caption: return caption;
    case Kind::Value: return value;
    case Kind::About: return about;
    }
    return caption;
}

// The window asks for a handful of distinct fonts some hundred times: each is
// made once and shared (QFont copies share their data), so Qt resolves and
// caches the few of them instead of one per widget. Only the user-interface
// thread calls these. The fonts live to the end of the process, never
// destroyed after the application object is gone.
QFont make(Kind kind, double pointSize, bool bold) {
    static auto& made = *new std::map<std::tuple<Kind, double, bool>, QFont>;
    const auto key = std::make_tuple(kind, pointSize, bold);
    const auto found = made.find(key);
    if (found != made.end()) {
        return found->second;
    }
    QFont font;
    font.setFamilies(familiesOf(kind));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return made.emplace(key, font).first->second;
}

}  // namespace

QFont caption(double pointSize, bool bold) { return make(Kind::Caption, pointSize, bold); }

QFont value(double pointSize, bool bold) { return make(Kind::Value, pointSize, bold); }

QFont about(double pointSize) { return make(Kind::About, pointSize, false); }

}  // namespace brisa::fonts
