/*
 * Lays out the selection form from fixed rectangles on a 940 by 600 design and rescales them as
 * the form is resized. Each control is made with a numeric id and found again by the object name
 * "c" plus that id, and kStellen gives each id its design rectangle. The constructor places the
 * controls and hands the rectangles to m_anordnung, whose anordnen returns them for the current
 * size in resizeEvent. paintEvent draws a decorative band down the left edge.
 */
#include "ui/AuswahlFormular.h"

#include "ui/Benennung.h"
#include "ui/Listenfeld.h"
#include "ui/ToolbarIcons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace tessarin {

namespace {

// The design size is also the minimum size, so the layout only ever grows from it.
constexpr int kBreite = 940;
constexpr int kHoehe = 600;
// This is the width of the painted band; every control starts at x 56 or more, right of it.
constexpr int kBand = 48;

// Where each control stands in the form at its size, as x, y, width, height.
struct Stelle {
    int id;
    int x, y, breite, hoehe;
};

// Every id here must belong to a direct child made in the constructor under that id, since the
// lookups use the result unchecked. The group boxes 1231, 1230 and 1229 stack vertically: the
// first ends at y 242, before the second starts at 248.
constexpr Stelle kStellen[] = {
    {1231, 56, 6, 876, 236},   {1001, 66, 28, 560, 204},  {1018, 636, 62, 286, 170},
    {1005, 636, 28, 90, 28},   {1006, 732, 28, 90, 28},   {1012, 828, 28, 94, 28},
    {1230, 56, 248, 876, 118}, {1016, 66, 274, 300, 26},  {1011, 66, 328, 120, 28},
    {1017, 376, 272, 426, 86}, {1007, 812, 272, 110, 27}, {1008, 812, 302, 110, 27},
    {1013, 812, 332, 110, 27}, {1229, 56, 372, 876, 222}, {1000, 66, 394, 736, 190},
    {1009, 812, 394, 110, 28}, {1010, 812, 426, 110, 28}, {1014, 812, 458, 110, 28},
    {1019, 812, 556, 110, 28},
};

QGroupBox* bereich(int id, const QString& titel, QWidget* parent) {
    return benannt(new QGroupBox(titel, parent), id, titel);
}

// A read-only summary where Tab moves focus on instead of inserting a tab character.
QPlainTextEdit* zusammenfassung(int id, const QString& vorgelesen, QWidget* parent) {
    auto* text = benannt(new QPlainTextEdit(parent), id, vorgelesen);
    text->setReadOnly(true);
    text->setTabChangesFocus(true);
    return text;
}

} // namespace

AuswahlFormular::AuswahlFormular(QWidget* parent) : QWidget(parent) {
    // The group boxes first: they lie behind their controls, which follow in the order Tab
    // walks through them.
    projektBereich = bereich(1231, QStringLiteral("Baumaßnahme"), this);
    bauleistungsBereich = bereich(1230, QStringLiteral("Bauleistung"), this);
    blattBereich = bereich(1229, QStringLiteral("Aufmaßblatt"), this);

    projekte = new Listenfeld(1001, QStringLiteral("Baumaßnahmen"), kProjektSpalten, this);
    projektZusammenfassung = zusammenfassung(1018, QStringLiteral("Angaben zur Baumaßnahme"), this);
    projektNeu = knopf(1005, QStringLiteral("Neu"), this);
    projektBearbeiten = knopf(1006, QStringLiteral("Bearbeiten"), this);
    projektLoeschen = knopf(1012, QStringLiteral("Löschen"), this);

    bauleistungen = benannt(new QComboBox(this), 1016, QStringLiteral("Bauleistung"));
    listenbeschriftung(bauleistungen);
    bauleistungsZusammenfassung = zusammenfassung(1017, QStringLiteral("Angaben zur Bauleistung"), this);
    bauleistungNeu = knopf(1007, QStringLiteral("Neu"), this);
    bauleistungBearbeiten = knopf(1008, QStringLiteral("Bearbeiten"), this);
    bauleistungLoeschen = knopf(1013, QStringLiteral("Löschen"), this);
    auswertung = knopf(1011, QStringLiteral("Auswertung"), this);

    blaetter = new Listenfeld(1000, QStringLiteral("Aufmaßblätter"), kBlattSpalten, this);
    blattNeu = knopf(1009, QStringLiteral("Neu"), this);
    blattBearbeiten = knopf(1010, QStringLiteral("Bearbeiten"), this);
    blattLoeschen = knopf(1014, QStringLiteral("Löschen"), this);
    alleAusdrucken = knopf(1019, QStringLiteral("Alle ausdrucken"), this);

    // The three "Neu", "Bearbeiten" and "Löschen" are told apart by their area.
    for (auto [knopf, bereichName] : {std::pair{projektNeu, "Baumaßnahme"},
                                      {projektBearbeiten, "Baumaßnahme"},
                                      {projektLoeschen, "Baumaßnahme"},
                                      {bauleistungNeu, "Bauleistung"},
                                      {bauleistungBearbeiten, "Bauleistung"},
                                      {bauleistungLoeschen, "Bauleistung"},
                                      {blattNeu, "Aufmaßblatt"},
                                      {blattBearbeiten, "Aufmaßblatt"},
                                      {blattLoeschen, "Aufmaßblatt"}})
        knopf->setAccessibleName(knopf->text() + QStringLiteral(" (") + QString::fromUtf8(bereichName) +
                                 QLatin1Char(')'));

    std::vector<JAutoResize::Platz> plaetze;
    for (const Stelle& s : kStellen) {
        // Only direct children are searched, and every control is made with this form as its
        // parent.
        QWidget* control = findChild<QWidget*>(QStringLiteral("c%1").arg(s.id), Qt::FindDirectChildrenOnly);
        control->setGeometry(s.x, s.y, s.breite, s.hoehe);
        // The rectangle is stored as edges: control 1001 at 66, 28 with size 560 by 204 becomes
        // left 66, top 28, right 626, bottom 232.
        plaetze.push_back({s.id, {s.x, s.y, s.x + s.breite, s.y + s.hoehe}});
    }
    // The design size and rectangles are recorded once; each later resize scales from them, not
    // from the last layout.
    m_anordnung.sammeln(kBreite, kHoehe, plaetze);
    setMinimumSize(kBreite, kHoehe);
}

void AuswahlFormular::resizeEvent(QResizeEvent* event) {
    // The base handler runs first so width() and height() already give the new size.
    QWidget::resizeEvent(event);
    // Each id gets its rectangle for the new size, which is turned back into position, width and
    // height.
    for (const JAutoResize::Platz& platz : m_anordnung.anordnen(width(), height())) {
        const Rechteck& r = platz.rechteck;
        findChild<QWidget*>(QStringLiteral("c%1").arg(platz.id), Qt::FindDirectChildrenOnly)
            ->setGeometry(r.links, r.oben, r.rechts - r.links, r.unten - r.oben);
    }
}

// The band down the left edge: the program's picture at the top and its name along the band.
void AuswahlFormular::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // The gradient runs across the band's width, dark at the left edge and lighter toward the
    // controls.
    QLinearGradient verlauf(0, 0, kBand, 0);
    verlauf.setColorAt(0, QColor(46, 52, 64));
    verlauf.setColorAt(1, QColor(76, 86, 106));
    maler.fillRect(0, 0, kBand, height(), verlauf);
    // The 32-pixel icon sits 8 pixels in from the top and left, centred in the 48-pixel band.
    programIcon().paint(&maler, QRect(8, 8, 32, 32));
    maler.setPen(QColor(236, 239, 244));
    QFont schrift = font();
    // The name is 1.6 times the form's font, bold and spaced to 130 percent.
    schrift.setPointSizeF(schrift.pointSizeF() * 1.6);
    schrift.setBold(true);
    schrift.setLetterSpacing(QFont::PercentageSpacing, 130);
    maler.setFont(schrift);
    // After rotating by -90 the text runs upward from 16 pixels above the bottom, and the letters
    // rise to the left of the baseline. Placing the baseline half the ascent right of the band's
    // centre therefore centres them across the band.
    maler.translate(kBand / 2 + maler.fontMetrics().ascent() / 2 - 2, height() - 16);
    maler.rotate(-90);
    maler.drawText(0, 0, QStringLiteral("Tessarin"));
}

} // namespace tessarin
