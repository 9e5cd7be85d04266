#include "sheet_ui/Spaltenkopf.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace tessarin {

Spaltenkopf::Spaltenkopf(std::vector<Ueberschrift> ueberschriften, int zeilen, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_ueberschriften(std::move(ueberschriften)), m_zeilen(zeilen) {
    // A caption is centred over all its columns: when one of them changes its width, the whole
    // band moves, also left of the column that changed.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

int Spaltenkopf::bandHoehe() const {
    return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
}

QSize Spaltenkopf::sizeHint() const {
    // The height from the font instead of from every heading's text: measuring the headings
    // shapes their text each time the model is reset, which opening a sheet does.
    const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 4;
    return {length(), bandHoehe() + m_zeilen * fontMetrics().lineSpacing() + rand};
}

int Spaltenkopf::breiteFuer(const QString& text) const {
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, fontMetrics().horizontalAdvance(zeile));
    return breite + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 4;
}

bool Spaltenkopf::unterUeberschrift(int spalte) const {
    return std::any_of(m_ueberschriften.begin(), m_ueberschriften.end(),
                       [spalte](const Ueberschrift& u) { return spalte >= u.erste && spalte <= u.letzte; });
}

QRect Spaltenkopf::ueberschriftRechteck(int i) const {
    const Ueberschrift& u = m_ueberschriften[static_cast<size_t>(i)];
    const int links = sectionViewportPosition(u.erste);
    const int rechts = sectionViewportPosition(u.letzte) + sectionSize(u.letzte);
    return {links, 0, rechts - links, bandHoehe()};
}

void Spaltenkopf::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(
        painter, unterUeberschrift(logicalIndex) ? rect.adjusted(0, bandHoehe(), 0, 0) : rect, logicalIndex);
}

void Spaltenkopf::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    for (int i = 0; i < static_cast<int>(m_ueberschriften.size()); ++i) {
        const QRect rechteck = ueberschriftRechteck(i);
        if (!rechteck.intersects(event->rect()))
            continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rechteck;
        option.section = m_ueberschriften[static_cast<size_t>(i)].erste;
        option.position = QStyleOptionHeader::Middle;
        option.text = m_ueberschriften[static_cast<size_t>(i)].text;
        option.textAlignment = Qt::AlignCenter;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

} // namespace tessarin
