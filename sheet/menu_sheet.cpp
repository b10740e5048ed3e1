/*
 * Lays out a menu's products, user groups and lane assignments as a printed sheet and paints it
 * page by page on a paged Qt paint device, with a PDF-to-bytes and PDF-to-file path on top.
 * SheetBuilder turns the menu into a list of Blocks, each a fixed height in tenths of a point plus
 * a closure that draws it at a given top. paintSheet collects the heights, asks paginate for a
 * page per block, then for each page draws the header and that page's blocks from top to bottom.
 * The closures capture the builder's `this`, so the builder must outlive the drawing; paintSheet
 * keeps it on its own stack for the whole paint. Heights are fixed when blocks() runs, so the menu
 * must not change before drawing ends.
 */
#include "sheet/menu_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <stb_image_resize.h>

#include "imaging/image_import.h"
#include "menufile/file_access.h"
#include "menufile/messages.h"
#include "menufile/safe_file.h"
#include "model/display_text.h"
#include "model/group_rules.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_texts.h"

namespace brisa::sheet {

namespace {

// Everything is laid out in tenths of a point. Fonts get whole pixel sizes in
// these units (7.5 pt is 75), and glyph advances, which font engines round to
// whole pixels, come out exact to a twentieth of a point.
constexpr double kUnitsPerPoint = 10;
// Converts points to layout units, e.g. pt(7.5) is 75 and pt(kHeaderHeight) is 280.
constexpr double pt(double points) { return points * kUnitsPerPoint; }

// Page (points): margins well inside what printers can reach, the header, then blocks.
constexpr double kMargin = 30;
// The header takes the first 28 points of every page; blocks start after it plus kHeaderGap, at
// pt(34) = 340 units.
constexpr double kHeaderHeight = 28;
constexpr double kHeaderGap = 6;
// Space between consecutive blocks; paginate is given the same gap that the drawing loop adds, so
// both agree on where blocks land.
constexpr double kBlockGap = 3;

// Pictures are scaled from 70 x 70 to at most this many pixels per inch of
// paper before they are drawn, so that no viewer or printer enlarges them
// pixel by pixel.
constexpr double kPictureDpi = 300;
// Printed size of a picture's frame. At the 300 dpi cap the picture is scaled to 48 / 72 * 300 =
// 200 pixels a side.
constexpr double kPictureSide = 48;  // points

// kInk draws values and headings, kGrey captions and notes, kRule the line under each product,
// kFrame picture and lane cell borders, and kStepsHead fills the band behind the steps table's
// first row.
const QColor kInk(0x10, 0x10, 0x10);
const QColor kGrey(0x5A, 0x5A, 0x5A);
const QColor kRule(0xB4, 0xB4, 0xB4);
const QColor kFrame(0x80, 0x80, 0x80);
const QColor kStepsHead(0xEC, 0xF0, 0xF6);

// DejaVu Sans draws Latin and Cyrillic, the IPA Gothic fonts the kana and
// ideographs DejaVu lacks; each character comes from the first that has it.
QFont sheetFont(double points, bool bold = false) {
    // The size is set in pixels, and because the painter is scaled so that one pixel is one unit,
    // a point size of 8.5 becomes pixel size 85, rounded to the nearest whole unit.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(pt(points))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "offered" must come back from the PDF as typed, not with
    // an "ff" glyph a search for it would miss.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Four overloads bring UTF-8 and UTF-16 strings into QString; the string_view one passes the
// length, so the view need not end in a NUL.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
QString text(const std::u16string& utf16) { return QString::fromStdU16String(utf16); }

// Both take a count of seconds; cook times and alarm times use the first formatter, hold time and
// instant on the second.
QString timeText(std::uint16_t seconds) { return text(Utility_getTimeString(seconds)); }
QString minutesText(std::uint16_t seconds) { return text(Utility_getTimeString1(seconds)); }

// A choice the box has no entry for (a value from a file made elsewhere)
// shows its stored number, so the paper hides nothing the box leaves blank.
template <std::size_t N>
QString choice(const std::array<const char*, N>& entries, std::uint8_t value) {
    // choiceText gives an empty view when the box has no entry, so e.g. a stored 7 with no entry
    // prints as "(7)".
    const std::string_view entry = choiceText(entries, value);
    return entry.empty() ? QStringLiteral("(%1)").arg(value) : text(entry);
}

// The picture scaled to side x side with the bicubic (Catmull-Rom) filter the
// picture import uses, straight from its three opaque channels.
QImage scaledPicture(const ProductImage& picture, int side) {
    // At the stored side no resampling is done and the picture is converted as it is.
    if (side == ProductImage::kSide) {
        return imaging::toQImage(picture);
    }
    // RGB888 matches the three-channel source. The row stride is passed because QImage pads each
    // row to four bytes: a 201-pixel side needs 603 bytes but gets 604.
    QImage scaled(side, side, QImage::Format_RGB888);
    stbir_resize_uint8_generic(picture.rgb(), ProductImage::kSide, ProductImage::kSide, 3 * ProductImage::kSide,
                               scaled.bits(), side, side, static_cast<int>(scaled.bytesPerLine()), 3,
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return scaled;
}

// One piece of the sheet: its height in units and how to draw it at a top.
struct Block {
    // Height in units; it must match what draw paints, since paginate places blocks by it and
    // nothing measures the drawing.
    double height = 0;
    // Passed to paginate with the height; only headings set it, asking to share a page with the
    // block after them.
    bool keepWithNext = false;
    // Called with the block's top in page units; x runs from the content's left edge.
    std::function<void(QPainter&, double top)> draw;
};

// Builds the sheet's blocks from a menu. It keeps references to the menu, the options and the
// device, and caches scaled pictures, so all of these must live until the last block has been
// drawn.
class SheetBuilder {
public:
    SheetBuilder(const Menu& menu, const SheetOptions& options, QPaintDevice& device, double width)
        : menu_(menu), options_(options), device_(device), width_(width) {}

    std::vector<Block> blocks();

private:
    // Both dereference the menu's pointers without a check, so a menu passed in must have its
    // library and groups set.
    const ProductLibrary& library() const { return *menu_.library; }
    const ProductGroups_Tag& groups() const { return *menu_.groups; }
    // The name as stored, which can span lines; numberedName flattens it with oneLine and puts the
    // one-based product number in front of it.
    QString productName(int index) const { return text(productNameText(library().products[index], options_.language)); }
    // "12 CHICKEN 6-10 DROP": a product on one line, as lists show it.
    QString numberedName(int index) const {
        return QString::number(index + 1) + QLatin1Char(' ') +
               text(oneLine(productNameText(library().products[index], options_.language)));
    }

    Block heading(const char* caption) const;
    Block product(int index);
    Block group(int slot) const;
    Block lanes(int entry) const;

    void drawFitted(QPainter& painter, const QRectF& rect, int flags, const QString& string, QFont font) const;
    const QImage& picture(int imageIndex);

    const Menu& menu_;
    const SheetOptions& options_;
    QPaintDevice& device_;
    // The device's paintable width converted to units, the right edge for every block.
    double width_;  // units
    // Scaled pictures keyed by image index, so products sharing an image scale it once. Product
    // closures keep pointers into this map; std::map never moves its nodes, so later insertions
    // leave those pointers valid.
    std::map<int, QImage> pictures_;
};

// Draws `string` in `rect`, smaller (down to three fifths) when it would not
// fit, and beyond the rect rather than cut when even that is too large: a
// value is never elided.
void SheetBuilder::drawFitted(QPainter& painter, const QRectF& rect, int flags, const QString& string,
                              QFont font) const {
    // Shrinks in steps of a twentieth of the full size, at least one unit. For 9 pt (90) the tries
    // are 90, 86, …, 54. When none fits, the font keeps the last size tried, 54, and the text
    // overflows the rect.
    const int full = font.pixelSize();
    for (int size = full; size >= full * 3 / 5; size -= std::max(1, full / 20)) {
        font.setPixelSize(size);
        // Measured against the target device so the fit test uses the same metrics the painter
        // will draw with; half a unit of slack absorbs rounding.
        const QRectF needed = QFontMetricsF(font, &device_).boundingRect(rect, flags, string);
        if (needed.width() <= rect.width() + 0.5 && needed.height() <= rect.height() + 0.5) {
            break;
        }
    }
    painter.setFont(font);
    painter.drawText(rect, flags | Qt::TextDontClip, string);
}

const QImage& SheetBuilder::picture(int imageIndex) {
    auto found = pictures_.find(imageIndex);
    if (found == pictures_.end()) {
        // The resolution is capped at 300 dpi and at the device's own. A 1200 dpi device gives a
        // 200-pixel side. A 64 dpi device gives 43, raised to the stored 70, which then skips
        // resampling.
        const double dpi = std::min(kPictureDpi, static_cast<double>(device_.logicalDpiX()));
        const int side = std::max(ProductImage::kSide, static_cast<int>(std::lround(kPictureSide / 72.0 * dpi)));
        // at() throws for an index past the pictures; product() checks the index before calling
        // this.
        found = pictures_.emplace(imageIndex, scaledPicture(menu_.images.at(imageIndex), side)).first;
    }
    return found->second;
}

Block SheetBuilder::heading(const char* caption) const {
    Block block;
    // Twenty points: a 15-point title starting 2 points down and a rule at 18 points.
    block.height = pt(20);
    block.keepWithNext = true;
    // Width and title are copied into the closure so the drawing does not depend on this call's
    // locals.
    const double width = width_;
    const QString title = text(caption);
    block.draw = [this, width, title](QPainter& painter, double top) {
        painter.setPen(kInk);
        drawFitted(painter, QRectF(0, top + pt(2), width, pt(15)), Qt::AlignLeft | Qt::AlignTop, title,
                   sheetFont(12, true));
        painter.setPen(QPen(kInk, pt(0.8)));
        painter.drawLine(QPointF(0, top + pt(18)), QPointF(width, top + pt(18)));
    };
    return block;
}

// Number, picture, name and state on the left; the settings in two rows of
// five captioned values; the alarms that are set below them; and the twelve
// steps as a table across the block when multi set point is on.
Block SheetBuilder::product(int index) {
    // Geometry in points, from the block's top and the content's left edge.
    constexpr double kPad = 4;
    constexpr double kPictureX = 22;
    constexpr double kNameX = 78;
    constexpr double kNameWidth = 94;
    constexpr double kGridX = 176;
    constexpr double kSettingRow = 19;  // caption 7.5, value 11.5
    constexpr double kAlarmHead = 7.5;
    constexpr double kAlarmRow = 10.5;
    constexpr double kStepCaptionWidth = 64;
    constexpr double kStepHead = 8.5;
    constexpr double kStepRow = 9.5;
    // Width of each of the five setting columns right of kGridX. On a 535-point content width this
    // is (5350 − 1760) / 5 = 718 units.
    const double cell = (width_ - pt(kGridX)) / 5;

    const Product& shown = library().products[index];
    std::vector<int> alarms;  // only those set: a time of 0 is no alarm
    for (int a = 0; a < kShakeCount; ++a) {
        if (shown.shakes[a].time != 0) {
            alarms.push_back(a);
        }
    }
    // The alarm table starts 2 points below the two setting rows: 4 + 38 + 2 = 44 points.
    const double alarmsTop = kPad + 2 * kSettingRow + 2;
    // The right-hand column's height in points: 42 without alarms; with three alarms 44 + 7.5 + 3
    // × 10.5 = 83.
    const double right =
        alarms.empty() ? kPad + 2 * kSettingRow : alarmsTop + kAlarmHead + kAlarmRow * static_cast<double>(alarms.size());
    // The upper part is at least as tall as the picture, 4 + 48 = 52 points. With steps on, the
    // block ends at 52 + 4 + 8.5 + 28.5 + 4 = 97 points; without them, at 56.
    const double upper = std::max(kPad + kPictureSide, right);
    const bool steps = shown.segmentEnabled != 0;
    const double stepsTop = upper + 4;
    const double bottom = (steps ? stepsTop + kStepHead + 3 * kStepRow : upper) + kPad;

    // An index past the pictures (from a file made elsewhere) gets the empty
    // frame; the editor would show the white image 0 there.
    const QImage* image = shown.imageIndex < menu_.images.count() ? &picture(shown.imageIndex) : nullptr;

    Block block;
    block.height = pt(bottom);
    // The geometry is captured as computed now, but the product is read again through its index at
    // draw time, so the library must not change between building and drawing.
    block.draw = [this, index, cell, alarms, alarmsTop, steps, stepsTop, bottom, image](QPainter& painter,
                                                                                       double top) {
        const Product& p = library().products[index];
        const std::uint8_t unit = library().config.temperatureUnit;
        // y turns a point offset from the block's top into a page coordinate; gridLeft gives the
        // left edge of setting column 0 to 4.
        const auto y = [top](double points) { return top + pt(points); };
        const auto gridLeft = [cell](std::size_t column) { return pt(kGridX) + cell * static_cast<double>(column); };

        painter.setPen(kInk);
        // The one-based product number sits in the strip left of the picture, 21 points wide.
        drawFitted(painter, QRectF(0, y(kPad), pt(kPictureX - 1), pt(14)), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(index + 1), sheetFont(11, true));

        const QRectF frame(pt(kPictureX), y(kPad), pt(kPictureSide), pt(kPictureSide));
        if (image != nullptr) {
            // drawImage scales the cached picture into the 48-point frame. The border is drawn
            // after it so it lies on top; with no picture only the border appears.
            painter.drawImage(frame, *image);
        }
        painter.setPen(QPen(kFrame, pt(0.5)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);

        painter.setPen(kInk);
        // The name wraps across up to 27 points and shrinks when longer. The product's state goes
        // 30 points below the block's top padding.
        drawFitted(painter, QRectF(pt(kNameX), y(kPad), pt(kNameWidth), pt(27)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, productName(index), sheetFont(10, true));
        painter.setPen(kGrey);
        drawFitted(painter, QRectF(pt(kNameX), y(kPad + 30), pt(kNameWidth), pt(10)), Qt::AlignLeft | Qt::AlignTop,
                   text(kProductEnabledTexts.of(p.productEnabled)), sheetFont(7.5));

        // Ten pairs in reading order. Index i goes to column i % 5 and row i / 5, so index 7, the
        // basket option, lands in column 2 of the second row. The last pair has no caption.
        const std::array<std::pair<QString, QString>, 10> settings{{
            {text(kCookTimeCaption), timeText(p.cookTime)},
            {text(kCookTempCaption), text(temperatureTextUtf8(p.cookTemp, unit))},
            {text(kSensitivityCaption), QString::number(p.cookFlex)},
            {text(kHoldTimeCaption), minutesText(p.holdTime)},
            {text(kInstantOnCaption), minutesText(p.instantOn)},
            {text(kFilterCountCaption), QString::number(p.filterCount)},
            {text(kAfterCookingCaption), choice(kAfterCookingEntries, p.afterCooking)},
            {text(kBasketOptionCaption), choice(kBasketOptionEntries, p.basketOption)},
            {text(kMultiSetPointCaption), text(kMultiSetPointTexts.of(p.segmentEnabled))},
            {QString(), text(kOstraTexts.of(p.ostraEnabled))},
        }};
        for (std::size_t i = 0; i < settings.size(); ++i) {
            // Each value gets its column less 3 points, which keeps neighbouring values apart; the
            // caption takes the top 7.5 points and the value the 11.5 points under it.
            const QRectF place(gridLeft(i % 5), y(kPad + kSettingRow * static_cast<double>(i / 5)), cell - pt(3),
                               pt(kSettingRow));
            painter.setPen(kGrey);
            drawFitted(painter, QRectF(place.left(), place.top(), place.width(), pt(7.5)), Qt::AlignLeft | Qt::AlignTop,
                       settings[i].first, sheetFont(7));
            painter.setPen(kInk);
            drawFitted(painter, QRectF(place.left(), place.top() + pt(7.5), place.width(), pt(11.5)),
                       Qt::AlignLeft | Qt::AlignTop, settings[i].second, sheetFont(9));
        }

        // The heads fill columns 1 to 4, leaving column 0 for each row's alarm caption. Rows
        // follow the order of alarms, which lists only the set alarms.
        if (!alarms.empty()) {
            // The rows of the multi set point view's alarm table, as columns.
            const std::array<const char*, 4> heads{kAlarmTimeCaption, kAlarmNameCaption, kAlarmModeCaption,
                                                   kAlarmToneCaption};
            painter.setPen(kGrey);
            for (std::size_t c = 0; c < heads.size(); ++c) {
                drawFitted(painter, QRectF(gridLeft(c + 1), y(alarmsTop), cell - pt(3), pt(kAlarmHead)),
                           Qt::AlignLeft | Qt::AlignTop, text(heads[c]), sheetFont(7));
            }
            double rowTop = alarmsTop + kAlarmHead;
            for (const int a : alarms) {
                const ShakeAlarm& alarm = p.shakes[a];
                const std::array<QString, 5> row{text(alarmCaption(a)), timeText(alarm.time),
                                                 choice(kAlarmNameEntries, alarm.alarmName),
                                                 choice(kAlarmModeEntries, alarm.mode),
                                                 choice(kAlarmToneEntries, alarm.tone)};
                for (std::size_t c = 0; c < row.size(); ++c) {
                    painter.setPen(c == 0 ? kGrey : kInk);
                    drawFitted(painter, QRectF(gridLeft(c), y(rowTop), cell - pt(3), pt(kAlarmRow)),
                               Qt::AlignLeft | Qt::AlignTop, row[c], c == 0 ? sheetFont(7.5, true) : sheetFont(9));
                }
                rowTop += kAlarmRow;
            }
        }

        if (steps) {
            // The twelve step columns share the width right of the caption column. The shaded band
            // runs from the picture's left edge to the right edge, behind the header row only.
            const double column = (width_ - pt(kPictureX + kStepCaptionWidth)) / kSegmentCount;
            painter.setPen(Qt::NoPen);
            painter.setBrush(kStepsHead);
            painter.drawRect(QRectF(pt(kPictureX), y(stepsTop), width_ - pt(kPictureX), pt(kStepHead)));
            painter.setBrush(Qt::NoBrush);
            const std::array<QString, 4> rows{text(kStepsCaption), text(kCookTimeCaption), text(kCookTempCaption),
                                              text(kSensitivityCaption)};
            for (std::size_t r = 0; r < rows.size(); ++r) {
                // Row 0 is the header band with the step numbers. Rows 1 to 3 follow it, e.g. row
                // 3 starts at stepsTop + 8.5 + 2 × 9.5.
                const double rowTop = r == 0 ? stepsTop : stepsTop + kStepHead + kStepRow * static_cast<double>(r - 1);
                const double rowHeight = r == 0 ? kStepHead : kStepRow;
                painter.setPen(kGrey);
                drawFitted(painter, QRectF(pt(kPictureX + 2), y(rowTop + 0.5), pt(kStepCaptionWidth - 4), pt(rowHeight)),
                           Qt::AlignLeft | Qt::AlignTop, rows[r], sheetFont(7));
                for (int s = 0; s < kSegmentCount; ++s) {
                    const CookSegment& segment = p.segments[s];
                    QString value;
                    switch (r) {
                    // The value row is chosen by r: step number, time, temperature in the
                    // library's unit, or the step's flex.
                    case 0: value = QString::number(s + 1); break;
                    case 1: value = timeText(segment.time); break;
                    case 2: value = text(temperatureTextUtf8(segment.temp, unit)); break;
                    default: value = QString::number(segment.flex); break;
                    }
                    painter.setPen(r == 0 ? kGrey : kInk);
                    drawFitted(painter,
                               QRectF(pt(kPictureX + kStepCaptionWidth) + column * s, y(rowTop + 0.5), column - pt(2),
                                      pt(rowHeight)),
                               Qt::AlignHCenter | Qt::AlignTop, value, r == 0 ? sheetFont(7) : sheetFont(8));
                }
            }
        }

        // The separator lies on the block's bottom edge, kPad below the content.
        painter.setPen(QPen(kRule, pt(0.5)));
        painter.drawLine(QPointF(0, y(bottom)), QPointF(width_, y(bottom)));
    };
    return block;
}

// A user group: number, name, ON or OFF, and its members four to a row.
Block SheetBuilder::group(int slot) const {
    // Members in product order, each with its one-based number. The rows never drop below one, so
    // the "no products" note has room; nine members give three rows and a block of 17 + 31.5 + 4 =
    // 52.5 points.
    std::vector<QString> members;
    for (int i = 0; i < kProductCount; ++i) {
        if (isGroupMember(library().products[i], slot)) {
            members.push_back(numberedName(i));
        }
    }
    constexpr int kColumns = 4;
    constexpr double kRow = 10.5;
    const auto rows = std::max<std::size_t>(1, (members.size() + kColumns - 1) / kColumns);

    Block block;
    block.height = pt(17 + kRow * static_cast<double>(rows) + 4);
    block.draw = [this, slot, members](QPainter& painter, double top) {
        // Read when drawing, from the groups the builder holds. The ON or OFF text is drawn bold
        // only when the group is on.
        const bool on = groups().groupEnabled[slot] != 0;
        painter.setPen(kInk);
        drawFitted(painter, QRectF(0, top + pt(2), pt(21), pt(13)), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(slot), sheetFont(10, true));
        drawFitted(painter, QRectF(pt(22), top + pt(2), pt(200), pt(13)), Qt::AlignLeft | Qt::AlignTop,
                   text(groupNameText(groups(), slot, options_.language)), sheetFont(10, true));
        drawFitted(painter, QRectF(pt(230), top + pt(2), pt(100), pt(13)), Qt::AlignLeft | Qt::AlignTop,
                   text(kGroupOnTexts.of(groups().groupEnabled[slot])), sheetFont(9, on));
        // Four member columns right of the 22-point number strip; each cell leaves 4 points before
        // the next.
        const double column = (width_ - pt(22)) / kColumns;
        if (members.empty()) {
            painter.setPen(kGrey);
            drawFitted(painter, QRectF(pt(22), top + pt(17), column, pt(kRow)), Qt::AlignLeft | Qt::AlignTop,
                       text(kNoProducts), sheetFont(8.5));
        }
        painter.setPen(kInk);
        for (std::size_t m = 0; m < members.size(); ++m) {
            const QRectF cell(pt(22) + column * static_cast<double>(m % kColumns),
                              top + pt(17 + kRow * static_cast<double>(m / kColumns)), column - pt(4), pt(kRow));
            drawFitted(painter, cell, Qt::AlignLeft | Qt::AlignTop, members[m], sheetFont(8.5));
        }
    };
    return block;
}

// One entry of the lanes view: the twelve lanes in the controller's two
// blocks of three rows, lanes 1 to 6 on the left and 7 to 12 on the right.
Block SheetBuilder::lanes(int entry) const {
    // The entry is mapped to a lane block. Block 0 is titled with the all-recipes text; any other
    // gets its number and the group's name.
    const int block = laneBlockOfEntry(groups(), entry);
    const QString title = block == 0 ? text(kAllRecipeEntry)
                                     : QString::number(block) + QLatin1Char(' ') +
                                           text(groupNameText(groups(), block, options_.language));
    std::array<QString, kEditableLanes> cells;
    std::array<bool, kEditableLanes> offered{};
    // Lane numbers are one-based products and 0 is an empty lane. An offered product shows its
    // numbered name; a number the block does not offer shows the not-offered text around the
    // number; an empty lane stays blank.
    for (int lane = 0; lane < kEditableLanes; ++lane) {
        const std::uint8_t number = library().lanes.laneProduct[block][lane];
        offered[lane] = laneItemOf(library(), block, number) >= 0;
        if (offered[lane]) {
            cells[lane] = numberedName(number - 1);
        } else if (number != 0) {
            cells[lane] = text(kNotOfferedBefore) + QString::number(number) + text(kNotOfferedAfter);
        }
    }
    constexpr double kTitle = 15;
    constexpr double kCellHeight = 15;
    constexpr double kLaneCaption = 25;  // "Lane 12" in front of the product
    constexpr double kBlockSpace = 14;

    Block result;
    // A 15-point title, three 15-point rows of cells, and 3 points below: 63 points.
    result.height = pt(kTitle + 3 * kCellHeight + 3);
    result.draw = [this, title, cells, offered](QPainter& painter, double top) {
        painter.setPen(kInk);
        drawFitted(painter, QRectF(0, top + pt(2), width_, pt(kTitle - 2)), Qt::AlignLeft | Qt::AlignTop, title,
                   sheetFont(10, true));
        const double cellWidth = (width_ - pt(kBlockSpace)) / 4;
        for (int lane = 0; lane < kEditableLanes; ++lane) {
            // Lanes fill the four cell columns two at a time. Lane index 7 ("Lane 8") is on the
            // right side, row (7 % 6) / 2 = 0, column 2 + 1 = 3: the top-right cell. Right-side
            // cells are pushed over by kBlockSpace.
            const int side = lane / 6;       // left or right block
            const int row = (lane % 6) / 2;  // three rows of two lanes each
            const int column = side * 2 + lane % 2;
            const QRectF cell(cellWidth * column + (side == 0 ? 0 : pt(kBlockSpace)),
                              top + pt(kTitle + kCellHeight * row), cellWidth - pt(3), pt(kCellHeight - 2));
            painter.setPen(QPen(kFrame, pt(0.5)));
            painter.drawRect(cell);
            painter.setPen(kGrey);
            drawFitted(painter, QRectF(cell.left() + pt(2), cell.top() + pt(3), pt(kLaneCaption - 3), pt(9)),
                       Qt::AlignLeft | Qt::AlignTop, text(kLane) + QString::number(lane + 1), sheetFont(6.5));
            // Offered lanes are drawn in ink; not-offered numbers are drawn in grey.
            painter.setPen(offered[lane] ? kInk : kGrey);
            drawFitted(painter, QRectF(cell.left() + pt(kLaneCaption), cell.top() + pt(1.5),
                                       cell.width() - pt(kLaneCaption + 2), pt(kCellHeight - 4)),
                       Qt::AlignLeft | Qt::AlignTop, cells[lane], sheetFont(8.5));
        }
    };
    return result;
}

// Order on paper: products, groups, lanes, each after its heading. A product is listed when
// allProducts is set or the product is enabled.
std::vector<Block> SheetBuilder::blocks() {
    std::vector<Block> all;
    all.push_back(heading(kMenuProductsCaption));
    for (int i = 0; i < kProductCount; ++i) {
        if (options_.allProducts || library().products[i].productEnabled != 0) {
            all.push_back(product(i));
        }
    }
    const int userGroups = userGroupCount(groups());
    all.push_back(heading(kMenuGroupsCaption));
    // With no user groups a single note block stands under the groups heading.
    if (userGroups == 0) {
        Block none;
        none.height = pt(14);
        none.draw = [this](QPainter& painter, double top) {
            painter.setPen(kGrey);
            drawFitted(painter, QRectF(0, top + pt(2), width_, pt(11)), Qt::AlignLeft | Qt::AlignTop,
                       text(kNoGroups), sheetFont(8.5));
        };
        all.push_back(std::move(none));
    }
    for (int slot = 1; slot <= userGroups; ++slot) {
        all.push_back(group(slot));
    }
    // The lanes view opens on the all-recipes entry, the one every saved menu
    // fills; the user groups follow in their order.
    all.push_back(heading(kLaneProductsCaption));
    // Entry userGroups is drawn first, then entries 0 up to userGroups − 1; with two user groups
    // the order is 2, 0, 1.
    all.push_back(lanes(userGroups));
    for (int entry = 0; entry < userGroups; ++entry) {
        all.push_back(lanes(entry));
    }
    return all;
}

// File name and page on top; date, language, program and version below.
void drawHeader(QPainter& painter, double width, const QString& fileName, const QString& printed,
                const QString& language, int page, int pages) {
    // Unlike drawFitted, this keeps the font size and elides in the middle, so a long file name
    // keeps its start and end on one line.
    const auto fitted = [&painter](const QRectF& rect, int flags, const QString& string, QFont font) {
        const QFontMetricsF metrics(font, painter.device());
        const QString shown = metrics.elidedText(string, Qt::ElideMiddle, rect.width());
        painter.setFont(font);
        painter.drawText(rect, flags, shown);
    };
    painter.setPen(kInk);
    fitted(QRectF(0, 0, width * 0.75, pt(14)), Qt::AlignLeft | Qt::AlignTop, fileName, sheetFont(10.5, true));
    fitted(QRectF(width * 0.75, 0, width * 0.25, pt(14)), Qt::AlignRight | Qt::AlignTop,
           text(kPageBefore) + QString::number(page) + text(kPageOf) + QString::number(pages), sheetFont(9));
    painter.setPen(kGrey);
    const QString program = text(kProgramName) + QLatin1Char(' ') + text(kVersionPrefix) + text(kVersionText);
    // The second row is split into equal thirds: print date on the left, language in the middle,
    // program and version on the right.
    fitted(QRectF(0, pt(15), width / 3, pt(11)), Qt::AlignLeft | Qt::AlignTop, printed, sheetFont(8));
    fitted(QRectF(width / 3, pt(15), width / 3, pt(11)), Qt::AlignHCenter | Qt::AlignTop, language, sheetFont(8));
    fitted(QRectF(width * 2 / 3, pt(15), width / 3, pt(11)), Qt::AlignRight | Qt::AlignTop, program, sheetFont(8));
    painter.setPen(QPen(kInk, pt(0.8)));
    // The header's rule lies 2 points above the header's bottom, at 26 points.
    painter.drawLine(QPointF(0, pt(kHeaderHeight - 2)), QPointF(width, pt(kHeaderHeight - 2)));
}

}  // namespace

// Returns the number of pages painted, or 0 when the painter cannot begin on the device.
int paintSheet(const Menu& menu, const SheetOptions& options, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Device pixels to units: the painter draws in tenths of a point whatever
    // the device's resolution.
    const double scale = device.logicalDpiX() / 72.0 / kUnitsPerPoint;
    painter.scale(scale, device.logicalDpiY() / 72.0 / kUnitsPerPoint);
    const double width = device.width() / scale;
    const double height = device.height() * 72.0 * kUnitsPerPoint / device.logicalDpiY();

    SheetBuilder builder(menu, options, device, width);
    const std::vector<Block> blocks = builder.blocks();
    std::vector<BlockExtent> extents;
    extents.reserve(blocks.size());
    for (const Block& block : blocks) {
        extents.push_back({block.height, block.keepWithNext});
    }
    // paginate gets the height left under the header and the block gap, and returns one page index
    // per block.
    const double bodyTop = pt(kHeaderHeight + kHeaderGap);
    const std::vector<int> pageOf = paginate(extents, height - bodyTop, pt(kBlockGap));
    // The page count is taken from the last block's page, so it relies on the pages rising in
    // block order; no blocks still gives one page.
    const int pages = pageOf.empty() ? 1 : pageOf.back() + 1;

    const QString fileName = options.fileName.isEmpty() ? text(kNotSaved) : options.fileName;
    // A missing print time falls back to now, so a sheet without one shows the moment it was
    // painted.
    const QDateTime printedAt = options.printedAt.isValid() ? options.printedAt : QDateTime::currentDateTime();
    const QString printed = text(kPrinted) + printedAt.toString(QLatin1String(kPrintedFormat));
    // at() throws when the language's index is past the table.
    const QString language = text(kNamesIn) + text(kLanguageNames.at(static_cast<std::size_t>(options.language)));

    // next carries across pages: each page draws the blocks from where the previous page stopped,
    // as long as their page index equals this page.
    std::size_t next = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            // Only later pages call newPage; the device already has a first page when the painter
            // begins.
            device.newPage();
        }
        drawHeader(painter, width, fileName, printed, language, page + 1, pages);
        double top = bodyTop;
        for (; next < blocks.size() && pageOf[next] == page; ++next) {
            blocks[next].draw(painter, top);
            // Each step adds the block's height and the same gap given to paginate, so blocks fall
            // where pagination put them.
            top += blocks[next].height + pt(kBlockGap);
        }
    }
    painter.end();
    return pages;
}

// Renders the sheet as a PDF in memory on A4 or Letter, with 30-point margins and the file name as
// the title. An empty array means painting failed.
QByteArray sheetPdf(const Menu& menu, const SheetOptions& options, Paper paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in an inner scope so that it is gone before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                                         QPageLayout::Portrait, QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                         QPageLayout::Point));
        writer.setCreator(text(kProgramName) + QLatin1Char(' ') + text(kVersionText));
        writer.setTitle(options.fileName.isEmpty() ? text(kNotSaved) : options.fileName);
        // A failed paint returns an empty array instead of a partial document.
        if (paintSheet(menu, options, writer) == 0) {
            return {};
        }
    }
    return bytes;
}

FileResult writeSheetPdf(const std::filesystem::path& path, const Menu& menu, const SheetOptions& options,
                         Paper paper) {
    // An empty PDF is reported as a failed write naming the file. Otherwise the result of
    // replacing the file's contents is returned unchanged.
    const QByteArray pdf = sheetPdf(menu, options, paper);
    if (pdf.isEmpty()) {
        return FileResult::failure(messages::couldNot("write", displayName(path), kPdfNotMade));
    }
    return replaceFileContents(path, reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                               static_cast<std::size_t>(pdf.size()));
}

}  // namespace brisa::sheet
