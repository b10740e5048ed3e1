#include "ui/application.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>
#include <QStyleOption>
#include <QThread>

#include <algorithm>
#include <memory>

#ifdef BRISA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "resources/app_icon.h"
#include "resources/default_images.h"
#include "ui/standard_icons.h"

namespace brisa {

WarmUp startWarmingUp() {
    // Qt takes the first thread that asks for its thread data as the
    // program's main thread, and the warm-up's pictures are read through
    // QFile, an object that asks. Asked here first, so a busy machine that
    // lets the warm-up run ahead of QApplication can never make the warm-up
    // thread Qt's main thread (QApplication then warned that it was not
    // created in the main thread, and the window never came or froze).
    QThread::currentThread();
    auto fonts = std::make_shared<std::promise<void>>();
    WarmUp warmUp;
    warmUp.fontsLoaded = fonts->get_future();
    warmUp.finished = std::async(std::launch::async, [fonts] {
#ifdef BRISA_HAVE_FONTCONFIG
        FcInit();
#endif
        fonts->set_value();
        defaultProductImages();
    });
    return warmUp;
}

void searchNoIconThemes() {
    // An empty list would bring back the system's folders; a folder of the
    // program's resources that does not exist is looked up in memory and
    // holds no theme. The "pixmaps" folders are searched last of all.
    QIcon::setThemeSearchPaths({QStringLiteral(":/brisa/no-icon-themes")});
    QIcon::setFallbackSearchPaths({});
}

void prepareApplication(QApplication& application) {
    searchNoIconThemes();
    QApplication::setStyle(new EditorStyle);
    application.setWindowIcon(appIcon());
    // Ties the window to the installed desktop entry (task bar, icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("brisa-plattor"));
}

namespace {

constexpr const char* kCommonStylePictures = ":/qt-project.org/styles/commonstyle/images/";

// The overflow arrow at the three sizes Qt's own style offers, or a null icon
// if any of them is missing.
QIcon extensionArrow(bool rightToLeft) {
    const QString pattern = QLatin1String(kCommonStylePictures) +
                            (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png"));
    QIcon icon;
    for (const int width : {8, 16, 32}) {
        const QImage image = decodeBuiltInPng(pattern.arg(width));
        if (image.isNull()) {
            return {};
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Fusion's group box frame, a nine-patch picture.
const QPixmap& groupBoxFrame() {
    // Kept to the end of the process, never destroyed after the application
    // object (the style outlives the window, not the application).
    static const QPixmap& frame = *new QPixmap(QPixmap::fromImage(
        decodeBuiltInPng(QLatin1String(kCommonStylePictures) + QStringLiteral("fusion_groupbox.png"))));
    return frame;
}

// Fusion's space above a group box's frame, beyond its title's height.
constexpr int kFusionGroupBoxTopMargin = 3;

// Everything of a scroll bar's option that Fusion draws it from, and the
// device's pixel ratio.
QString scrollBarKey(const QStyleOptionSlider& bar, qreal ratio) {
    return QString::asprintf("brisa-scrollbar %d %d %g %d %d %lld %d %d %d %d %d %d %d %d %d %d", bar.rect.width(),
                             bar.rect.height(), ratio, int(bar.state), int(bar.direction),
                             static_cast<long long>(bar.palette.cacheKey()), int(bar.orientation), bar.minimum,
                             bar.maximum, bar.sliderPosition, bar.sliderValue, bar.singleStep, bar.pageStep,
                             int(bar.upsideDown), int(bar.subControls), int(bar.activeSubControls));
}

}  // namespace

EditorStyle::EditorStyle() : QProxyStyle(nullptr) {}

bool EditorStyle::overFusion() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == PE_FrameGroupBox && overFusion() && !groupBoxFrame().isNull()) {
        int topMargin = kFusionGroupBoxTopMargin;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
            topMargin += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        }
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void EditorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* bar = control == CC_ScrollBar && overFusion() ? qstyleoption_cast<const QStyleOptionSlider*>(option)
                                                               : nullptr;
    if (bar == nullptr || bar->rect.isEmpty() || painter->device() == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QString key = scrollBarKey(*bar, ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(QSize(qCeil(bar->rect.width() * ratio), qCeil(bar->rect.height() * ratio)));
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        QStyleOptionSlider atOrigin = *bar;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &atOrigin, &into, widget);
        into.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(bar->rect.topLeft(), picture);
}

QIcon EditorStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
    const Qt::LayoutDirection direction = option != nullptr ? option->direction : QGuiApplication::layoutDirection();
    // Each icon is made once: its pictures never change while the program runs.
    const int key = standardIcon * 2 + (direction == Qt::RightToLeft ? 1 : 0);
    if (const auto made = icons_.find(key); made != icons_.end()) {
        return made->second;
    }
    QIcon icon;
    if (overFusion()) {
        icon = standardIcon == SP_ToolBarHorizontalExtensionButton ? extensionArrow(direction == Qt::RightToLeft)
                                                                   : standardIconFromQtPictures(standardIcon, direction);
    }
    if (icon.isNull()) {
        icon = QProxyStyle::standardIcon(standardIcon, option, widget);
        // The message boxes' symbols are drawn by Qt, the same every time;
        // any other icon is the base style's to answer each time.
        if (standardIcon < SP_MessageBoxInformation || standardIcon > SP_MessageBoxQuestion) {
            return icon;
        }
    }
    icons_.emplace(key, icon);
    return icon;
}

}  // namespace brisa
