/*
 * Draws the toolbar pictures and the program symbol in code, so no image files are needed. Each
 * drawing function paints on a 20 × 20 unit grid with a QPainter. pixmapOf scales that grid onto a
 * pixmap of any size and device pixel ratio. drawn() bundles a 1× and a 2× rendering into one
 * icon, toolbarIcon() maps a command id to its drawing, and programIcon() renders the symbol at
 * several sizes. The layer colours are shared by the evaluation, compensation and program
 * pictures.
 */
#include "ui/ToolbarIcons.h"

#include "ui/Commands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace tessarin {

namespace {

using Draw = std::function<void(QPainter&)>;

// kAsphalt, kBinder and kBase fill the three pavement layers from top to bottom in layers().
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kAsphalt(70, 70, 75);
const QColor kBinder(120, 110, 100);
const QColor kBase(185, 160, 120);

// Draws on a 20 × 20 grid into a pixmap of `size` points at `scale` device pixels per point.
QPixmap pixmapOf(const Draw& draw, int size, int scale) {
    // The pixmap is sized in device pixels, and the ratio makes Qt treat it as `size` points. For
    // example, size 20 and scale 2 give a 40 × 40 pixmap with ratio 2, and the painter still draws
    // in 20-point coordinates.
    QPixmap pixmap(size * scale, size * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new QPixmap has undefined contents, so it is cleared first; everything outside the drawn
    // shapes stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // This maps the 20-unit grid onto `size` points. For example, programIcon's 128 gives a factor
    // of 6.4.
    painter.scale(size / 20.0, size / 20.0);
    draw(painter);
    return pixmap;
}

// The 20-point toolbar picture, sharp on screens that scale by two as well.
QIcon drawn(const Draw& draw) {
    QIcon icon;
    // QIcon picks the pixmap whose ratio matches the screen, so both renderings are added under
    // the same logical size.
    icon.addPixmap(pixmapOf(draw, 20, 1));
    icon.addPixmap(pixmapOf(draw, 20, 2));
    return icon;
}

void page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // Ruled lines every 3 units, starting 3 below the top and stopping short of the bottom. For a
    // page from 1.5 to 16.5 they fall at 4.5, 7.5, 10.5 and 13.5.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void save(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(60, 90, 160));
    // The half-unit coordinates place the 1-unit outlines on pixel centres at 20 points, so
    // antialiasing does not smear them across two pixels.
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(5.5, 11.5, 9, 6));
}

void preview(QPainter& p) {
    page(p, QRectF(2.5, 1.5, 11, 15));
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(200, 225, 255, 200));
    p.drawEllipse(QPointF(12, 11), 4, 4);
    p.drawLine(QPointF(15, 14), QPointF(18.5, 17.5));
}

void copy(QPainter& p) {
    page(p, QRectF(2.5, 2.5, 9, 12));
    // The second page is painted after the first, so it covers the first page's lower right part.
    page(p, QRectF(8.5, 6.5, 9, 12));
}

void person(QPainter& p, const QColor& body, const QString& letters, bool helmet) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 11.5, 13, 7), 3, 3);
    p.setBrush(QColor(240, 200, 170));
    p.drawEllipse(QPointF(10, 7), 3.5, 3.5);
    if (helmet) {
        p.setBrush(QColor(250, 190, 20));
        // drawChord takes angles in sixteenths of a degree; 0 to 180 × 16 is the upper half
        // circle, which forms a helmet over the head.
        p.drawChord(QRectF(6, 2, 8, 8), 0, 180 * 16);
    }
    QFont font = p.font();
    font.setPixelSize(6);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The letters are centred in white on the body rectangle, so they need the 6-unit bold font
    // set just above.
    p.drawText(QRectF(3.5, 12, 13, 7), Qt::AlignCenter, letters);
}

void clients(QPainter& p) {
    person(p, QColor(40, 110, 60), QStringLiteral("AG"), false);
}

void contractors(QPainter& p) {
    person(p, QColor(170, 80, 30), QStringLiteral("AN"), true);
}

void layers(QPainter& p, qreal top) {
    const QColor colours[] = {kAsphalt, kBinder, kBase};
    // The layers stack from `top` downwards. With top 8, the layers span 8–11, 11–14 and 14–18,
    // filling the grid to its bottom.
    const qreal heights[] = {3, 3, 4};
    qreal y = top;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(2, y, 16, heights[i]));
        y += heights[i];
    }
}

void evaluation(QPainter& p) {
    layers(p, 8);
    // The measured points along the road with the limit line.
    p.setPen(QPen(QColor(200, 30, 30), 1.2, Qt::DashLine));
    // The dashed red line is the limit, drawn before the ink marks so that they cross it.
    p.drawLine(QPointF(1, 5), QPointF(19, 5));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    for (qreal x : {4.0, 8.0, 12.0, 16.0})
        p.drawLine(QPointF(x, 2), QPointF(x, 18));
}

void deduction(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(245, 215, 80));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("−€"));
}

void compensation(QPainter& p) {
    // A thin layer made up by the one above: two arrows against each other.
    layers(p, 6);
    p.setPen(QPen(Qt::white, 1.5));
    // White cuts through the layers at x 6 and 14 mark where the arrows point. The arrowheads
    // below tip at 1.5 above x 6 and at 18.5 below x 14.
    p.drawLine(QPointF(6, 4), QPointF(6, 15));
    p.drawLine(QPointF(14, 4), QPointF(14, 15));
    p.setPen(QPen(kInk, 1.5));
    QPainterPath up;
    up.moveTo(4, 4);
    up.lineTo(6, 1.5);
    up.lineTo(8, 4);
    p.drawPath(up);
    QPainterPath down;
    down.moveTo(12, 16);
    down.lineTo(14, 18.5);
    down.lineTo(16, 16);
    p.drawPath(down);
}

void about(QPainter& p) {
    p.setPen(QPen(QColor(30, 70, 150), 1.2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QIcon toolbarIcon(int commandId) {
    // A command id without a case leaves the switch and gets an empty QIcon.
    switch (commandId) {
    case cmd::kSpeichern:
        return drawn(save);
    case cmd::kSeitenansicht:
        return drawn(preview);
    case cmd::kKopieren:
        return drawn(copy);
    case cmd::kAuftraggeber:
        return drawn(clients);
    case cmd::kAuftragnehmer:
        return drawn(contractors);
    case cmd::kAuswertung:
        return drawn(evaluation);
    case cmd::kAbzug:
        return drawn(deduction);
    case cmd::kAusgleich:
        return drawn(compensation);
    case cmd::kInfo:
        return drawn(about);
    }
    return {};
}

QIcon programIcon() {
    const Draw symbol = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 240, 250));
        // The rounded background fills the whole grid, so the symbol has a light tile behind the
        // layers.
        p.drawRoundedRect(QRectF(0, 0, 20, 20), 3, 3);
        layers(p, 6);
        p.setPen(QPen(QColor(200, 30, 30), 1.5));
        p.drawLine(QPointF(10, 2), QPointF(10, 18));
    };
    QIcon icon;
    // Each size is rendered at scale 1, giving the window system one pixmap per common icon size
    // instead of a scaled copy.
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(pixmapOf(symbol, size, 1));
    return icon;
}

} // namespace tessarin
