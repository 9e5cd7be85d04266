/*
 * Draws report primitives with a QPainter. Logical points become device coordinates through one
 * scale and a flipped y axis, and fonts become Qt fonts sized in device pixels. Text with extra
 * character spacing is drawn and measured one character at a time, so its width and its drawing
 * agree.
 */
#include "reports/qt/QtCanvas.h"

#include "reports/CDib.h"
#include "reports/Schriftersatz.h"
#include "reports/qt/DibBild.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tessarin::reports {

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The characters one by one, so the extra space goes after each of them. Qt's own letter
// spacing does not follow the resolution of a printer, so it is laid out here.
std::vector<QString> zeichen(const QString& text) {
    std::vector<QString> ergebnis;
    // toUcs4 keeps a character outside the basic plane as one entry, although it takes two UTF-16
    // units.
    for (char32_t c : text.toUcs4())
        ergebnis.push_back(QString::fromUcs4(&c, 1));
    return ergebnis;
}

// Without extra spacing, the text is measured whole. With 6 extra points, "ab" measures advance(a)
// + advance(b) + 12, since the extra follows every character, the last included.
double breite(const QFontMetricsF& metrik, const QString& text, double extra) {
    if (extra == 0)
        return metrik.horizontalAdvance(text);
    double summe = 0;
    for (const QString& c : zeichen(text))
        summe += metrik.horizontalAdvance(c) + extra;
    return summe;
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, Units units, QPointF ursprung, double punkteJeEinheit)
    : m_painter(painter), m_units(units), m_ursprung(ursprung), m_massstab(punkteJeEinheit) {}

QPointF QtCanvas::geraet(Point p) const {
    // With origin (0, 0) and scale 2, logical (10, -30) lands at device (20, 60).
    return {m_ursprung.x() + p.x * m_massstab, m_ursprung.y() - p.y * m_massstab};
}

QFont QtCanvas::qtFont(const Font& font) const {
    QFont f(QString::fromStdString(schriftfamilie(font.face)));
    // The height is used by absolute value and is never below one pixel. A height of -100 at scale
    // 0.5 gives 50 pixels.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(font.height) * m_massstab))));
    // Weights outside 100..900 are clamped into that range before the cast.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setFixedPitch(font.fixedPitch);
    return f;
}

void QtCanvas::line(Point from, Point to, const Pen& pen) {
    QPen qpen(Qt::black);
    qpen.setWidthF(pen.width * m_massstab);
    qpen.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    qpen.setCapStyle(pen.style == PenStyle::Dot ? Qt::FlatCap : Qt::RoundCap);
    m_painter.setPen(qpen);
    m_painter.drawLine(geraet(from), geraet(to));
}

void QtCanvas::fill(const Rect& rect, Rgb colour) {
    // normalized() makes the width and height positive, whichever corner comes first.
    const QRectF flaeche =
        QRectF(geraet({rect.left, rect.top}), geraet({rect.right, rect.bottom})).normalized();
    m_painter.fillRect(flaeche, QColor(colour.r, colour.g, colour.b));
}

void QtCanvas::text(Point at, std::string_view text, const TextStyle& style) {
    const QFont font = qtFont(style.font);
    const QFontMetricsF metrik(font, m_painter.device());
    const QString inhalt = qtText(text);
    const double extra = style.charExtra * m_massstab;
    const double textbreite = breite(metrik, inhalt, extra);
    QPointF oben = geraet(at);
    // The anchor is the top left of the text. Right alignment shifts it left by the measured
    // width, Centre by half of it.
    if (style.align == Align::Right)
        oben.rx() -= textbreite;
    else if (style.align == Align::Centre)
        oben.rx() -= textbreite / 2;

    // save and restore keep this text's clip, font and pen from reaching later drawing.
    m_painter.save();
    if (style.clip)
        m_painter.setClipRect(QRectF(geraet({style.clip->left, style.clip->top}),
                                     geraet({style.clip->right, style.clip->bottom}))
                                  .normalized());
    if (style.opaque)
        m_painter.fillRect(QRectF(oben, QSizeF(textbreite, metrik.height())), Qt::white);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    // drawText takes the baseline, which lies one ascent below the top edge.
    QPointF grundlinie(oben.x(), oben.y() + metrik.ascent());
    if (extra == 0) {
        m_painter.drawText(grundlinie, inhalt);
    } else {
        for (const QString& c : zeichen(inhalt)) {
            m_painter.drawText(grundlinie, c);
            // Each character advances by its own width plus the extra, the same sum that breite
            // measures.
            grundlinie.rx() += metrik.horizontalAdvance(c) + extra;
        }
    }
    m_painter.restore();
}

Size QtCanvas::textExtent(std::string_view text, const Font& font, int charExtra) {
    const QFontMetricsF metrik(qtFont(font), m_painter.device());
    // Converts back to logical units and rounds. A width of 301 device points at scale 3 gives
    // 100.
    return {static_cast<int>(std::lround(breite(metrik, qtText(text), charExtra * m_massstab) / m_massstab)),
            static_cast<int>(std::lround(metrik.height() / m_massstab))};
}

void QtCanvas::bitmap(const CDib& dib, const Rect& rect) {
    const QImage image = dibBild(dib);
    if (image.isNull())
        return;
    m_painter.drawImage(QRectF(geraet({rect.left, rect.top}), geraet({rect.right, rect.bottom})).normalized(),
                        image);
}

} // namespace tessarin::reports
