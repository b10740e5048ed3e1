// Draws the editor's 16 default product pictures (1.png .. 16.png, 70 x 70,
// opaque) and its application icon (app_icon.png, 256 x 256, and
// app_icon_N.png at the smaller sizes desktops show) into the folder given as
// the only argument.
//
// The pictures are ours, drawn from code so that anyone can regenerate or
// restyle them; the output is fully determined by this file (no clock, no
// unseeded randomness), so re-running it leaves the committed PNGs unchanged.
//
// Every drawing works in a 70 x 70 unit square and is painted at a larger
// scale, then averaged down: that gives clean, even outlines at the
// controller's tiny picture size, which painting straight at 70 x 70 does not.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSide = 70;         // the controller's picture size
constexpr int kSupersample = 4;   // painted this many times larger, then averaged
constexpr int kIconSide = 256;
// The usual sizes of an application icon theme, besides kIconSide. Each is
// painted at its own size rather than scaled down from the largest, so the
// small ones keep their outlines.
constexpr int kSmallIconSides[] = {16, 22, 24, 32, 48, 64, 128};
constexpr qreal kPi = 3.14159265358979323846;

// One outline colour and weight for all pictures keeps the set looking like a
// family; a dark brown is softer than black next to fried colours.
const QColor kInk(0x3b, 0x23, 0x14);
constexpr qreal kLine = 1.3;
const QColor kBackground(0xff, 0xf8, 0xee);

const QColor kBatter(0xe9, 0xa6, 0x3a);
const QColor kDarkBatter(0xcf, 0x7f, 0x28);
const QColor kCrumb(0xb0, 0x62, 0x1e);
const QColor kLightCrumb(0xf7, 0xcf, 0x72);
const QColor kFry(0xf6, 0xc8, 0x46);
const QColor kRed(0xd6, 0x33, 0x2a);
const QColor kCream(0xff, 0xf3, 0xd6);
const QColor kGreen(0x76, 0xb9, 0x3e);
const QColor kLemon(0xf8, 0xdc, 0x3c);

// A fixed-seed generator of our own: the standard library's distributions
// differ between implementations, and the PNGs must come out the same on
// every developer's machine.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    qreal next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<qreal>(state_ >> 8) / static_cast<qreal>(1u << 24);
    }
    qreal range(qreal low, qreal high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

QPen inkPen(qreal width = kLine, const QColor& colour = kInk) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Fills a shape with a darker lower-right rim, so flat shapes still read as
// rounded food, then outlines it. shade 0 gives a plain flat fill.
void solid(QPainter& p, const QPainterPath& path, const QColor& colour, qreal shade = 1.6) {
    p.save();
    p.setPen(Qt::NoPen);
    if (shade > 0) {
        p.setClipPath(path, Qt::IntersectClip);
        p.fillPath(path, colour.darker(125));
        p.fillPath(path.translated(-shade, -shade), colour);
    } else {
        p.fillPath(path, colour);
    }
    p.restore();
    p.strokePath(path, inkPen());
}

// Scattered specks inside a shape: breading, sugar, seeds.
void specks(QPainter& p, const QPainterPath& inside, int count, const QColor& colour,
            std::uint32_t seed, qreal size = 0.75) {
    Lcg rng(seed);
    const QRectF box = inside.boundingRect();
    p.save();
    p.setClipPath(inside, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        const qreal r = size * rng.range(0.7, 1.2);
        p.drawEllipse(at, r, r * 0.8);
    }
    p.restore();
}

// The usual breaded look: dark and light crumbs on one piece.
void breading(QPainter& p, const QPainterPath& piece, std::uint32_t seed, qreal density = 1.0) {
    const qreal area = piece.boundingRect().width() * piece.boundingRect().height();
    const int count = static_cast<int>(area * 0.04 * density);
    specks(p, piece, count, kCrumb, seed);
    specks(p, piece, count / 2, kLightCrumb, seed + 7919);
}

// Closed smooth curve through the points (Catmull-Rom as cubic Beziers).
QPainterPath smoothLoop(const std::vector<QPointF>& points) {
    QPainterPath path;
    const auto n = points.size();
    path.moveTo(points[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p0 = points[(i + n - 1) % n];
        const QPointF& p1 = points[i];
        const QPointF& p2 = points[(i + 1) % n];
        const QPointF& p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    path.closeSubpath();
    return path;
}

// A lumpy ellipse: the irregular edge of a breaded or fried piece.
QPainterPath blob(QPointF centre, qreal rx, qreal ry, qreal angle, qreal bump, std::uint32_t seed,
                  int points = 11) {
    Lcg rng(seed);
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    std::vector<QPointF> ring;
    for (int i = 0; i < points; ++i) {
        const qreal a = 2 * kPi * i / points;
        const qreal k = 1 + bump * (2 * rng.next() - 1);
        ring.push_back(place.map(QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k)));
    }
    return smoothLoop(ring);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal angle = 0) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    return place.map(path);
}

// A rounded bar centred on a point, its length along the given angle.
QPainterPath bar(QPointF centre, qreal length, qreal width, qreal angle, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), radius, radius);
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    return place.map(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points.begin(), points.end()));
    path.closeSubpath();
    return path;
}

// A body that runs along a curve and narrows from one end to the other, with
// round ends: shrimp, drumsticks, corn dogs, sticks.
QPainterPath taper(const QPainterPath& spine, qreal startWidth, qreal endWidth) {
    constexpr int kSteps = 48;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = static_cast<qreal>(i) / kSteps;
        const QPointF at = spine.pointAtPercent(t);
        const qreal a = spine.angleAtPercent(t) * kPi / 180;
        const QPointF normal(std::sin(a), std::cos(a));  // angleAtPercent counts anticlockwise, y down
        const qreal r = (startWidth + (endWidth - startWidth) * t) / 2;
        left.push_back(at + normal * r);
        right.push_back(at - normal * r);
    }
    QPolygonF outline(left.begin(), left.end());
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        outline << *it;
    }
    QPainterPath body;
    body.addPolygon(outline);
    body.closeSubpath();
    return body.united(ellipse(spine.pointAtPercent(0), startWidth / 2, startWidth / 2))
        .united(ellipse(spine.pointAtPercent(1), endWidth / 2, endWidth / 2));
}

QPainterPath line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath curve(QPointF from, QPointF c1, QPointF c2, QPointF to) {
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    return path;
}

// A thin outlined band along a path: sauce squiggles, lettuce.
void drizzle(QPainter& p, const QPainterPath& along, qreal width, const QColor& colour) {
    p.strokePath(along, inkPen(width + 2 * kLine * 0.8));
    p.strokePath(along, inkPen(width, colour));
}

// A lemon wedge seen from the side: rind, pale flesh, segment lines.
void lemonWedge(QPainter& p, QPointF baseCentre, qreal r) {
    auto half = [&](qreal radius) {
        QPainterPath path(baseCentre - QPointF(radius, 0));
        path.arcTo(QRectF(baseCentre.x() - radius, baseCentre.y() - radius * 0.9, 2 * radius, 1.8 * radius), 180,
                   -180);
        path.closeSubpath();
        return path;
    };
    solid(p, half(r), kLemon, 1.2);
    solid(p, half(r * 0.78), QColor(0xfb, 0xee, 0x8c), 0);
    for (qreal a : {150.0, 120.0, 90.0, 60.0, 30.0}) {
        const qreal rad = a * kPi / 180;
        p.strokePath(line(baseCentre, baseCentre + QPointF(std::cos(rad), -0.9 * std::sin(rad)) * r * 0.78),
                     inkPen(0.7));
    }
}

void dipCup(QPainter& p, QPointF centre, qreal rx, const QColor& sauce) {
    const qreal ry = rx * 0.42;
    const qreal depth = rx * 0.8;
    QPainterPath cup;
    cup.moveTo(centre.x() - rx, centre.y());
    cup.lineTo(centre.x() - rx * 0.8, centre.y() + depth);
    cup.quadTo(centre.x(), centre.y() + depth + ry * 0.9, centre.x() + rx * 0.8, centre.y() + depth);
    cup.lineTo(centre.x() + rx, centre.y());
    cup.closeSubpath();
    solid(p, cup, QColor(0xf4, 0xf4, 0xf0));
    solid(p, ellipse(centre, rx, ry), QColor(0xe8, 0xe6, 0xe0), 0);
    solid(p, ellipse(centre, rx * 0.8, ry * 0.72), sauce, 0.8);
}

// ---------------------------------------------------------------- pictures

void drawFries(QPainter& p) {
    const QColor carton = kRed;
    solid(p, polygon({{15, 25}, {55, 25}, {50, 64}, {20, 64}}), carton.darker(135), 0);
    struct Fry { qreal x, top, angle; };
    const Fry fries[] = {{23, 11, -12}, {29, 6, -5}, {35, 9, 1}, {41, 5, 6}, {47, 12, 13},
                         {26, 16, -8}, {32, 13, -2}, {38, 15, 3}, {44, 17, 9}};
    for (const Fry& f : fries) {
        solid(p, bar({f.x, f.top + 16}, 32, 5.2, 90 + f.angle, 1.2), kFry, 1.2);
    }
    QPainterPath front(QPointF(13, 30));
    front.cubicTo(24, 42, 46, 42, 57, 30);
    front.lineTo(50, 64);
    front.lineTo(20, 64);
    front.closeSubpath();
    solid(p, front, carton, 2.2);
    // A plain paler band across the carton front instead of any printed mark.
    QPainterPath band(QPointF(19, 52));
    band.cubicTo(28, 56, 42, 56, 51, 52);
    p.save();
    p.setClipPath(front);
    p.strokePath(band, inkPen(3.2, carton.lighter(135)));
    p.restore();
}

void drawNuggets(QPainter& p) {
    struct Piece { qreal x, y, rx, ry, angle; };
    const Piece pieces[] = {{21, 25, 13, 10, -15}, {45, 21, 12, 9.5, 20}, {18, 48, 12, 9.5, 10},
                            {37, 40, 13.5, 10.5, -5}};
    std::uint32_t seed = 11;
    for (const Piece& n : pieces) {
        const QPainterPath piece = blob({n.x, n.y}, n.rx, n.ry, n.angle, 0.1, seed++, 9);
        solid(p, piece, kBatter);
        breading(p, piece, seed * 31);
    }
    dipCup(p, {54, 52}, 11, QColor(0xc8, 0x2a, 0x1e));
}

void drawSandwich(QPainter& p) {
    const QColor bun(0xe8, 0xa2, 0x50);
    solid(p, bar({35, 56}, 52, 11, 0, 5), bun);
    const QPainterPath patty = blob({35, 45}, 29, 7.5, 0, 0.09, 5, 22);
    solid(p, patty, kDarkBatter);
    breading(p, patty, 17, 1.6);
    QPainterPath lettuce(QPointF(9, 38));
    for (int i = 0; i < 13; ++i) {
        lettuce.quadTo(10.5 + i * 4, i % 2 ? 35.5 : 42.5, 13 + i * 4, 38);
    }
    drizzle(p, lettuce, 3.4, kGreen);
    QPainterPath top(QPointF(8, 38));
    top.cubicTo(8, 10, 62, 10, 62, 38);
    top.quadTo(35, 41, 8, 38);
    top.closeSubpath();
    solid(p, top, bun, 2.2);
    const QPointF seeds[] = {{24, 21}, {33, 17}, {42, 20}, {29, 27}, {39, 27}, {48, 27}, {19, 30}};
    for (int i = 0; i < 7; ++i) {
        solid(p, ellipse(seeds[i], 1.6, 0.9, i * 37 % 90 - 45), kCream, 0);
    }
}

void drawOnionRings(QPainter& p) {
    struct Ring { qreal x, y, r, angle; };
    const Ring rings[] = {{22, 47, 17, -10}, {48, 47, 17, 12}, {35, 24, 17, 0}};
    std::uint32_t seed = 3;
    for (const Ring& r : rings) {
        QPainterPath ring = blob({r.x, r.y}, r.r, r.r * 0.82, r.angle, 0.05, seed++, 12);
        ring.addPath(ellipse({r.x, r.y + 0.5}, r.r * 0.45, r.r * 0.36, r.angle));
        solid(p, ring, kBatter, 2.0);
        breading(p, ring, seed * 13, 1.2);
        // The onion itself shows as a pale band round the hole.
        p.strokePath(ellipse({r.x, r.y + 0.5}, r.r * 0.45 + 1.2, r.r * 0.36 + 1.2, r.angle),
                     inkPen(1.6, kCream));
        p.strokePath(ellipse({r.x, r.y + 0.5}, r.r * 0.45, r.r * 0.36, r.angle), inkPen());
    }
}

// The red tail fan that says "shrimp", pointing along the given angle.
void shrimpTail(QPainter& p, QPointF root, qreal angle, qreal size) {
    p.save();
    p.translate(root);
    p.rotate(angle);
    const QColor shell(0xe8, 0x4f, 0x26);
    const QPainterPath left = blob({size * 0.75, -size * 0.32}, size * 0.8, size * 0.36, -22, 0.04, 2, 8);
    const QPainterPath right = blob({size * 0.75, size * 0.32}, size * 0.8, size * 0.36, 22, 0.04, 4, 8);
    solid(p, left, shell, 0.8);
    solid(p, right, shell, 0.8);
    p.strokePath(line({size * 0.2, -size * 0.1}, {size * 1.2, -size * 0.5}), inkPen(0.7, shell.darker(150)));
    p.strokePath(line({size * 0.2, size * 0.1}, {size * 1.2, size * 0.5}), inkPen(0.7, shell.darker(150)));
    p.restore();
}

void drawShrimp(QPainter& p) {
    const QPainterPath spine = curve({20, 56}, {2, 36}, {20, 10}, {46, 16});
    shrimpTail(p, {45, 16}, -12, 13);
    const QPainterPath body = taper(spine, 19, 8);
    solid(p, body, kBatter, 2.0);
    breading(p, body, 29, 1.3);
    // Batter ridges across the curl.
    for (qreal t : {0.28, 0.46, 0.64, 0.8}) {
        const QPointF at = spine.pointAtPercent(t);
        const qreal a = spine.angleAtPercent(t) * kPi / 180;
        const QPointF normal(std::sin(a), std::cos(a));
        const qreal half = (19 + (8 - 19) * t) / 2 - 1.5;
        QPainterPath ridge(at - normal * half);
        ridge.quadTo(at + QPointF(std::cos(a), -std::sin(a)) * 2.2, at + normal * half);
        p.strokePath(ridge, inkPen(1.0, kCrumb));
    }
    // A lemon wedge, as the dish is served.
    lemonWedge(p, {51, 60}, 12);
}

void drawHandPie(QPainter& p) {
    p.save();
    p.translate(35, 36);
    p.rotate(-9);
    const QColor pastry(0xe6, 0xa8, 0x58);
    QPainterPath crust;
    crust.addRoundedRect(QRectF(-27, -19, 54, 38), 9, 9);
    solid(p, crust, pastry, 2.2);
    // Crimped seal: an inner line with fork marks out to the edge.
    QPainterPath seal;
    seal.addRoundedRect(QRectF(-22, -14, 44, 28), 5, 5);
    p.strokePath(seal, inkPen(0.8, pastry.darker(150)));
    for (qreal x = -20; x <= 20.5; x += 4) {
        p.strokePath(line({x, -18}, {x, -15}), inkPen(0.8, pastry.darker(150)));
        p.strokePath(line({x, 15}, {x, 18}), inkPen(0.8, pastry.darker(150)));
    }
    for (qreal y = -8; y <= 8.5; y += 4) {
        p.strokePath(line({-26, y}, {-23, y}), inkPen(0.8, pastry.darker(150)));
        p.strokePath(line({23, y}, {26, y}), inkPen(0.8, pastry.darker(150)));
    }
    // Vents with the cherry filling showing through.
    const QColor filling(0xb3, 0x1b, 0x3d);
    for (qreal x : {-11.0, 0.0, 11.0}) {
        solid(p, bar({x, 0}, 14, 3.6, -60, 1.8), filling, 0);
    }
    specks(p, seal, 22, QColor(0xff, 0xf6, 0xe4), 41, 0.6);
    p.restore();
}

void drawTenders(QPainter& p) {
    struct Strip { qreal x, y, angle; };
    const Strip strips[] = {{30, 22, -28}, {36, 37, -28}, {40, 52, -28}};
    std::uint32_t seed = 51;
    for (const Strip& s : strips) {
        const QPainterPath strip = blob({s.x, s.y}, 27, 7.5, s.angle, 0.1, seed++, 13);
        solid(p, strip, QColor(0xde, 0x96, 0x36), 1.8);
        breading(p, strip, seed * 17, 1.8);
    }
}

void drawDrumstick(QPainter& p) {
    const QColor bone(0xfb, 0xf3, 0xe2);
    solid(p, taper(line({40, 40}, {55, 55}), 5.5, 5.5), bone, 0.8);
    solid(p, ellipse({58, 53}, 3.8, 3.8), bone, 0.8);
    solid(p, ellipse({53, 58}, 3.8, 3.8), bone, 0.8);
    p.fillPath(taper(line({50, 50}, {55, 55}), 4.5, 4.5), bone);  // hides the joins of the knob
    const QPainterPath meat = blob({28, 28}, 22, 16, 45, 0.07, 77, 14)
                                  .united(taper(line({30, 30}, {47, 47}), 20, 8));
    solid(p, meat, QColor(0xcf, 0x7d, 0x27), 2.4);
    breading(p, meat, 79, 1.4);
}

void drawPopcornBowl(QPainter& p) {
    const QColor bowl(0x2f, 0x7d, 0xc0);
    solid(p, ellipse({35, 40}, 27, 6), bowl.darker(160), 0);
    struct Piece { qreal x, y, r; };
    const Piece pieces[] = {{35, 14, 6}, {25, 18, 6}, {45, 19, 6}, {17, 26, 5.5}, {30, 24, 6},
                            {41, 27, 6}, {53, 28, 5.5}, {22, 34, 6}, {34, 33, 6}, {47, 35, 6},
                            {14, 36, 5}, {57, 37, 5}};
    std::uint32_t seed = 61;
    for (const Piece& c : pieces) {
        const QPainterPath piece = blob({c.x, c.y}, c.r, c.r * 0.88, seed * 23 % 90, 0.18, seed, 7);
        ++seed;
        solid(p, piece, kBatter, 1.2);
        breading(p, piece, seed * 7, 1.5);
    }
    QPainterPath front(QPointF(7, 39));
    front.cubicTo(9, 67, 61, 67, 63, 39);
    front.closeSubpath();
    solid(p, front, bowl, 2.4);
    QPainterPath stripe(QPointF(9.5, 47));
    stripe.quadTo(35, 53, 60.5, 47);
    p.save();
    p.setClipPath(front);
    p.strokePath(stripe, inkPen(2.6, QColor(0xf4, 0xf4, 0xf0)));
    p.restore();
    p.strokePath(front, inkPen());
}

void drawFishFillet(QPainter& p) {
    solid(p, smoothLoop({{67, 17}, {61, 35}, {67, 53}, {52, 38}, {52, 32}}), kDarkBatter, 1.2);
    const QPainterPath body = blob({30, 35}, 26, 17, -3, 0.05, 91, 14);
    solid(p, body, kBatter, 2.2);
    breading(p, body, 93, 1.4);
    // Batter ripples where the fillet flakes.
    for (qreal x : {22.0, 32.0, 42.0}) {
        QPainterPath ripple(QPointF(x - 1, 23));
        ripple.quadTo(x + 4, 35, x - 1, 47);
        p.strokePath(ripple, inkPen(1.0, kCrumb));
    }
}

void drawHashBrown(QPainter& p) {
    const QColor potato(0xe8, 0xac, 0x4a);
    const QPainterPath top = blob({35, 33}, 27, 18, -8, 0.04, 101, 16);
    solid(p, top.translated(0, 4), potato.darker(140), 0);
    solid(p, top, potato, 1.8);
    // Shreds of potato: short strokes in all directions.
    Lcg rng(103);
    p.save();
    p.setClipPath(top);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(8, 62), rng.range(14, 52));
        const qreal a = rng.range(0, kPi);
        const qreal len = rng.range(2.5, 5);
        const QPointF d(std::cos(a) * len / 2, std::sin(a) * len / 2);
        const QColor shred = i % 3 ? potato.darker(130) : QColor(0xf8, 0xd6, 0x86);
        p.strokePath(line(at - d, at + d), inkPen(0.85, shred));
    }
    p.restore();
    p.strokePath(top, inkPen());
}

void drawMozzarellaSticks(QPainter& p) {
    const QColor crust(0xe0, 0x96, 0x34);
    const QColor cheese(0xff, 0xf6, 0xd4);
    for (qreal y : {15.0, 29.0}) {
        const QPainterPath stick = bar({35, y}, 52, 11, -6, 5.5);
        solid(p, stick, crust);
        breading(p, stick, static_cast<std::uint32_t>(y) * 3, 1.7);
    }
    // The third one pulled apart, cheese stretching between the halves.
    QPainterPath pull(QPointF(28, 44.5));
    pull.cubicTo(33, 46, 33, 47.5, 36, 48);
    pull.cubicTo(39, 47.5, 39, 46, 44, 44.5);
    pull.lineTo(44, 55.5);
    pull.cubicTo(39, 54, 39, 52, 36, 52);
    pull.cubicTo(33, 52, 33, 54, 28, 55.5);
    pull.closeSubpath();
    solid(p, pull, cheese, 0.8);
    const QPainterPath left = bar({16, 50}, 26, 11, 0, 5.5);
    const QPainterPath right = bar({56, 50}, 26, 11, 0, 5.5);
    solid(p, left, crust);
    solid(p, right, crust);
    breading(p, left, 81, 1.7);
    breading(p, right, 83, 1.7);
    solid(p, ellipse({27.5, 50}, 2.6, 5), cheese, 0);
    solid(p, ellipse({44.5, 50}, 2.6, 5), cheese, 0);
}

void drawWings(QPainter& p) {
    const QColor sauce(0xd2, 0x4c, 0x1c);
    const QColor celery(0x9c, 0xcc, 0x5a);
    for (qreal x : {49.0, 57.0}) {
        const QPainterPath stick = bar({x, 35}, 50, 6.5, 80 + (x - 49) * 0.8, 3);
        solid(p, stick, celery, 1.2);
        p.strokePath(line({x - 3.2, 14}, {x + 1.2, 56}), inkPen(0.6, celery.darker(135)));
    }
    // A drumette and a flat, both sauced, with the cut bone ends showing.
    const QPainterPath drumette = blob({19, 20}, 13, 10, 35, 0.06, 117, 11)
                                      .united(taper(line({22, 23}, {34, 33}), 13, 7.5));
    const QPainterPath flat = blob({25, 51}, 18, 10, -15, 0.06, 121, 12);
    for (const QPainterPath& wing : {drumette, flat}) {
        solid(p, wing, sauce, 2.0);
        specks(p, wing, 14, sauce.darker(140), 131, 0.7);
    }
    const QColor bone(0xfb, 0xf3, 0xe2);
    for (const QPointF& end : {QPointF(35.5, 34.5), QPointF(40.5, 46.5), QPointF(9.5, 55.5)}) {
        solid(p, ellipse(end, 2.4, 2.4), bone, 0);
    }
    // Glossy highlights of the sauce.
    for (const QPainterPath& shine : {ellipse({16, 16}, 4, 1.6, 35), ellipse({20, 47}, 5, 1.7, -15),
                                      ellipse({31, 45}, 2, 1.1, -15)}) {
        p.fillPath(shine, QColor(0xf6, 0xa3, 0x7a));
    }
}

void drawDoughnut(QPainter& p) {
    const QPointF c(35, 35);
    QPainterPath dough = ellipse(c, 28, 27);
    dough.addPath(ellipse(c, 8.5, 8));
    solid(p, dough, QColor(0xd9, 0x90, 0x45), 2.4);
    // Pink icing with a wavy, dripping outer edge.
    std::vector<QPointF> edge;
    for (int i = 0; i < 28; ++i) {
        const qreal a = 2 * kPi * i / 28;
        const qreal r = 22 + 1.8 * std::sin(5 * a) + (i % 2 ? 1.4 : -0.6);
        edge.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath icing = smoothLoop(edge);
    icing.addPath(ellipse(c, 11, 10.5));
    solid(p, icing, QColor(0xf2, 0x7c, 0xae), 1.4);
    const QColor sprinkleColours[] = {{0xff, 0xff, 0xff}, {0x4a, 0xa8, 0xe8}, {0xf6, 0xd3, 0x2e},
                                      {0x62, 0xc2, 0x5c}, {0x8a, 0x4c, 0xc8}};
    Lcg rng(141);
    for (int i = 0; i < 22; ++i) {
        const qreal a = 2 * kPi * i / 22 + rng.range(-0.1, 0.1);
        const qreal r = rng.range(13.5, 19.5);
        const QPointF at(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        p.fillPath(bar(at, 3.6, 1.3, rng.range(0, 180), 0.65), sprinkleColours[i % 5]);
    }
}

void drawCornDog(QPainter& p) {
    const QColor stick(0xe6, 0xc8, 0x94);
    solid(p, bar({15, 55}, 24, 3.6, -45, 1.2), stick, 0.6);
    const QPainterPath batter = taper(curve({24, 46}, {32, 38}, {42, 27}, {50, 20}), 19, 17);
    solid(p, batter, QColor(0xec, 0xae, 0x40), 2.4);
    breading(p, batter, 151, 1.0);
    QPainterPath mustard(QPointF(22, 44));
    for (int i = 0; i < 6; ++i) {
        const QPointF along(24 + i * 4.4, 43 - i * 4.6);
        const QPointF side = i % 2 ? QPointF(4.5, 4.5) : QPointF(-4.5, -4.5);
        mustard.quadTo(along + side, along + QPointF(2.2, -2.3));
    }
    drizzle(p, mustard, 2.2, QColor(0xf5, 0xd0, 0x1a));
}

// One chequered flag on its pole, drawn with the pole's foot at the origin
// and the pole going straight up; the cloth flies to +x with a wave.
void chequeredFlag(QPainter& p) {
    constexpr qreal kPole = 50;
    constexpr qreal kWidth = 24;
    constexpr qreal kHeight = 18;
    constexpr int kColumns = 6;
    constexpr int kRows = 4;
    auto cloth = [](qreal u, qreal v) {
        return QPointF(u * kWidth, -kPole + 1 + v * kHeight + 2.6 * std::sin(u * kPi * 1.6));
    };
    QPolygonF outline;
    for (int i = 0; i <= 12; ++i) outline << cloth(i / 12.0, 0);
    for (int i = 12; i >= 0; --i) outline << cloth(i / 12.0, 1);
    QPainterPath flag;
    flag.addPolygon(outline);
    flag.closeSubpath();
    p.fillPath(flag, Qt::white);
    for (int col = 0; col < kColumns; ++col) {
        for (int row = 0; row < kRows; ++row) {
            if ((col + row) % 2) continue;
            const qreal u0 = static_cast<qreal>(col) / kColumns;
            const qreal u1 = static_cast<qreal>(col + 1) / kColumns;
            const qreal v0 = static_cast<qreal>(row) / kRows;
            const qreal v1 = static_cast<qreal>(row + 1) / kRows;
            QPolygonF cell;
            for (int k = 0; k <= 4; ++k) cell << cloth(u0 + (u1 - u0) * k / 4, v0);
            for (int k = 4; k >= 0; --k) cell << cloth(u0 + (u1 - u0) * k / 4, v1);
            QPainterPath square;
            square.addPolygon(cell);
            p.fillPath(square, QColor(0x22, 0x22, 0x22));
        }
    }
    p.strokePath(flag, inkPen());
    solid(p, bar({0, -kPole / 2 + 1}, kPole + 2, 3, 90, 1.5), QColor(0x9a, 0x9a, 0xa2), 0.6);
    solid(p, ellipse({0, -kPole}, 2.4, 2.4), QColor(0xf0, 0xc0, 0x30), 0.6);
}

void drawRacingFlags(QPainter& p) {
    p.save();
    p.translate(41, 65);
    p.scale(-1, 1);
    p.rotate(18);
    chequeredFlag(p);
    p.restore();
    p.save();
    p.translate(29, 65);
    p.rotate(18);
    chequeredFlag(p);
    p.restore();
}

// ---------------------------------------------------------------- app icon

// A fryer basket with fries, on a rounded square; drawn in the same 70-unit
// square as the pictures so it shares their helpers and line weight.
void drawAppIcon(QPainter& p) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 66, 66), 14, 14);
    solid(p, tile, QColor(0xe0, 0x58, 0x2c), 2.4);
    // Oil surface under the basket.
    QPainterPath oil(QPointF(8, 58));
    for (int i = 0; i < 6; ++i) {
        oil.quadTo(11 + i * 9, i % 2 ? 55 : 61, 14 + i * 9, 58);
    }
    p.save();
    p.setClipPath(tile);
    p.strokePath(oil, inkPen(2.4, QColor(0xf8, 0xc2, 0x4a)));
    p.restore();
    // Handle out to the upper right.
    p.strokePath(line({50, 30}, {63, 20}), inkPen(4.2));
    p.strokePath(line({56, 25}, {63, 20}), inkPen(3.0, QColor(0x40, 0x40, 0x48)));
    const QColor steel(0xd4, 0xd8, 0xe0);
    solid(p, polygon({{13, 31}, {53, 31}, {50, 56}, {16, 56}}), steel.darker(150), 0);
    struct Fry { qreal x, top, angle; };
    const Fry fries[] = {{21, 13, -10}, {28, 9, -4}, {35, 12, 2}, {42, 8, 8}, {47, 16, 14},
                         {25, 19, -6}, {38, 18, 4}};
    for (const Fry& f : fries) {
        solid(p, bar({f.x, f.top + 12}, 24, 5.6, 90 + f.angle, 1.2), kFry, 1.2);
    }
    const QPainterPath front = polygon({{13, 33}, {53, 33}, {50, 56}, {16, 56}});
    solid(p, front, steel, 1.6);
    p.save();
    p.setClipPath(front);
    // Wire mesh; the uprights lean in with the basket's sides.
    const QPen wire = inkPen(0.9, steel.darker(160));
    for (qreal x = 16; x < 54; x += 5) {
        p.strokePath(line({x, 33}, {x + 1 - (x - 33) * 0.08, 56}), wire);
    }
    for (qreal y = 38; y < 56; y += 5) {
        p.strokePath(line({10, y}, {56, y}), wire);
    }
    p.restore();
    p.strokePath(front, inkPen());
    solid(p, bar({33, 32.5}, 44, 4, 0, 2), QColor(0x9a, 0x9e, 0xa8), 0.8);
}

// ---------------------------------------------------------------- output

using Drawing = void (*)(QPainter&);

// Paints a drawing of the 70-unit square at the given pixel size, supersampled.
QImage render(Drawing draw, int side, const QColor& background, QImage::Format format) {
    QImage big(side * kSupersample, side * kSupersample, format);
    big.fill(background);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(static_cast<qreal>(big.width()) / kSide, static_cast<qreal>(big.height()) / kSide);
        draw(p);
    }
    return big.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }

    // Key order is the menu's default image order: 1.png is the first picture.
    const Drawing pictures[] = {drawFries,        drawNuggets,       drawSandwich,   drawOnionRings,
                                drawShrimp,       drawHandPie,       drawTenders,    drawDrumstick,
                                drawPopcornBowl,  drawFishFillet,    drawHashBrown,  drawMozzarellaSticks,
                                drawWings,        drawDoughnut,      drawCornDog,    drawRacingFlags};
    bool ok = true;
    int number = 1;
    for (Drawing draw : pictures) {
        // The controller's pictures carry no alpha, so they are saved opaque.
        const QImage image = render(draw, kSide, kBackground, QImage::Format_RGB32)
                                 .convertToFormat(QImage::Format_RGB888);
        ok = save(image, folder, QString::number(number++) + ".png") && ok;
    }

    // The icon keeps transparent corners around its rounded square.
    const auto icon = [](int side) {
        return render(drawAppIcon, side, Qt::transparent, QImage::Format_ARGB32_Premultiplied)
            .convertToFormat(QImage::Format_ARGB32);
    };
    ok = save(icon(kIconSide), folder, "app_icon.png") && ok;
    for (int side : kSmallIconSides) {
        ok = save(icon(side), folder, "app_icon_" + QString::number(side) + ".png") && ok;
    }
    return ok ? 0 : 1;
}
