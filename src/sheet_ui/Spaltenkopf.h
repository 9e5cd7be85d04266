#pragma once

#include <QHeaderView>
#include <vector>

namespace tessarin {

// A column header with a band of captions above the headings: each caption spans a run of
// columns, as merged cells do in a spreadsheet. The captions follow the columns when they are
// resized or scrolled; columns under no caption take the full height for their heading.
class Spaltenkopf : public QHeaderView {
    Q_OBJECT
public:
    struct Ueberschrift {
        int erste;
        int letzte;
        QString text;
    };

    // `zeilen` is the number of text lines the headings under the band have at most.
    Spaltenkopf(std::vector<Ueberschrift> ueberschriften, int zeilen, QWidget* parent = nullptr);

    const std::vector<Ueberschrift>& ueberschriften() const { return m_ueberschriften; }
    // Where caption i is drawn, in the header's viewport coordinates.
    QRect ueberschriftRechteck(int i) const;
    // The width a heading's longest line needs to be shown whole.
    int breiteFuer(const QString& text) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int bandHoehe() const;
    bool unterUeberschrift(int spalte) const;

    std::vector<Ueberschrift> m_ueberschriften;
    int m_zeilen;
};

} // namespace tessarin
