// Pages 2 to N of the deduction printout: the compensated single values and the single-value
// deductions, layer by layer.
#include "core/model/NumberText.h"
#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "reports/AbzugDruck.h"

#include <algorithm>

namespace tessarin {

using reports::Align;

namespace {

// Within the heading lines above a list: the title on the second, the table head on the last three.
constexpr int kTitelzeile = 1;
// The three table-head lines z, z + 1 and z + 2 thus end just before the first data row, which
// stands kListenkopfOben lines below the piece's top.
constexpr int kTabellenkopfzeile = kListenkopfOben - 3;
// Font size of the rows and of the heading texts; the unit lines below the headings use 10.
constexpr int kZeilenschrift = 12;

} // namespace

// The edges are inset by columnWidth / randteiler on each side. w is an integer division, so
// x(einheiten) can fall short of x9 by up to einheiten - 1; for example, a width of 1000 with 47
// units gives w = 21 and x(47) = x0 + 987.
AbzugDruck::Listenspalten AbzugDruck::listenspalten(int randteiler, int einheiten) const {
    const Seitengeometrie& g = m_druck.g();
    Listenspalten spalten;
    spalten.x0 = g.xLeft + m_druck.columnWidth() / randteiler;
    spalten.x9 = g.xRight - m_druck.columnWidth() / randteiler;
    spalten.w = (spalten.x9 - spalten.x0) / einheiten;
    return spalten;
}

int AbzugDruck::zeilenY(int zeile) const {
    return m_druck.lines()[14] - zeile * m_druck.g().lineHeight;
}

// Yields one entry for each line flagged under the limit, including those that are not printed, so
// an index into the result is the list's own line index that Listenstueck::ersteZeile refers to.
// Example: limit 3.50, value 3.456 (rounded to 3.46), target 4.0, price 10.00 and area 100.00 give
// a shortfall of 0.04 and a deduction of 0.04 / 4.0 * 3.75 * 10 * 100 = 37.50.
std::vector<Einzelabzug> AbzugDruck::einzelabzuege(int position) const {
    const CAuswertung& a = m_daten.auswertung;
    const double grenze = positionswert(a, position, &Spaltenwerte::Grenzdicke_Einzel);
    const double soll = positionswert(a, position, &Spaltenwerte::Solldicke);
    const double preis = readBack(m_daten.durchlauf.preise().ep(position));
    const Abzugsrechnung& rechnung = m_daten.durchlauf.rechnung();
    std::vector<Einzelabzug> zeilen;
    zeilen.reserve(static_cast<size_t>(rechnung.anzahlAbzugszeilen(position)));
    // The lines of the position one after the other, as its deduction list numbers them (the
    // lookup by number would search the lines again for every one).
    for (const CAbrechnungszeile& zeile : rechnung.abzugszeilen()) {
        // Lines not flagged for this position get no entry at all, not even an unprinted one.
        if (!zeile.unter_Grenzdicke[position])
            continue;
        // The entry is appended before the checks so that a line failing them still holds its
        // index, with gedruckt left false.
        Einzelabzug& e = zeilen.emplace_back();
        const double wert = aufHundertstel(zeile.Wert[position]);
        // The value is rounded before the comparison, so 3.496 against a limit of 3.50 rounds to
        // 3.50 and is not below it. The negated tests also drop NaN, and a target of zero or less
        // is never divided by.
        if (!(grenze > wert) || !(soll > 0))
            continue;
        const double flaeche = readBack(zeile.Flaeche[position]);
        e.gedruckt = true;
        e.lfdNr = zeile.LfdNrText;
        e.unterschreitung = formatFixed(grenze - wert, 2);
        e.flaeche = formatFixed(flaeche, 2);
        e.abzug = formatFixed((grenze - wert) / soll * kAbzugsfaktor * preis * flaeche, 2);
    }
    return zeilen;
}

// Compensation lists and deduction lists share one piece layout but draw different columns.
void AbzugDruck::listenstueck(const Einzelwertliste& liste, const Listenstueck& stueck) {
    if (liste.art == Listenart::Ausgleich)
        ausgleichsliste(liste.position, stueck);
    else
        abzugsliste(liste.position, stueck);
}

void AbzugDruck::listentitel(int x0, const std::string& titel, const Listenstueck& stueck) {
    m_text.setSize(14);
    m_text.setBold(true);
    m_text.setAlign(Align::Left);
    // Every piece after the first carries the title with "(Fortsetzung)" appended.
    m_text.draw(x0, zeilenY(stueck.oben + kTitelzeile),
                stueck.fortsetzung ? titel + " (Fortsetzung)" : titel);
}

void AbzugDruck::kopftext(int x, int zeile, const std::string& text, int groesse) {
    m_text.setSize(groesse);
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    // The text is set a tenth of a line height below the line's y, the same offset the data rows
    // use.
    m_text.draw(x, zeilenY(zeile) - m_druck.g().lineHeight / 10, text);
}

// The grid has 47 units with edges a fourteenth of a column inside the frame. Headings are drawn
// only on pieces with mitKopf; oben is the top rule, placed at the table head when there is a
// heading and at the piece's first line when there is not.
void AbzugDruck::ausgleichsliste(int position, const Listenstueck& stueck) {
    const int h = m_druck.g().lineHeight;
    const Listenspalten x = listenspalten(14, 47);
    const int x0 = x.x0, x9 = x.x9;
    // Before, received from TS2, from BS and from DS, after, and the shortfall.
    const std::array<int, 6> werte = {x(9), x(16), x(22), x(28), x(35), x(43.5)};

    int zeile = stueck.oben;
    const int oben = zeilenY(stueck.mitKopf ? zeile + kTabellenkopfzeile : zeile);
    if (stueck.mitKopf) {
        listentitel(x0, "Ausgleich Einzelwerte " + schichtname(position, false), stueck);
        const int z = zeile + kTabellenkopfzeile;
        kopftext(x(2.5), z, "LfdNr", kZeilenschrift);
        kopftext(werte[0], z, "Messwert", kZeilenschrift);
        kopftext(werte[0], z + 1, "vor Ausgleich", kZeilenschrift);
        kopftext(x(22), z, "Ausgleich mit", kZeilenschrift);
        kopftext(werte[1], z + 1, "TS", kZeilenschrift);
        kopftext(werte[2], z + 1, "BS", kZeilenschrift);
        kopftext(werte[3], z + 1, "DS", kZeilenschrift);
        kopftext(werte[4], z, "Messwert", kZeilenschrift);
        kopftext(werte[4], z + 1, "nach Ausgleich", kZeilenschrift);
        kopftext(werte[5], z, "Unterschreitung", kZeilenschrift);
        kopftext(werte[5], z + 1, "der Grenzdicke", kZeilenschrift);
        for (int spalte : werte)
            kopftext(spalte, z + 2, "[cm]", 10);
        // Data rows start below the whole heading block, which includes the title lines above the
        // table head.
        zeile += kListenkopfOben;
    }

    const Abzugsrechnung& rechnung = m_daten.durchlauf.rechnung();
    // The running number is right-aligned an eighth of a column width (3/24) right of the centre
    // of its column.
    const int lfdNrX = x(2.5) + 3 * m_druck.columnWidth() / 24;
    m_text.setSize(kZeilenschrift);
    m_text.setBold(false);
    for (int i = 0; i < stueck.anzahl; ++i, ++zeile) {
        // Line numbers passed to ausgleichszeile start at 1, hence the + 1. texte[0] is the
        // running number and texte[1..6] fill the six value columns of werte in order.
        const std::array<std::string, 7> texte =
            rechnung.ausgleichszeile(position, stueck.ersteZeile + i + 1);
        const int y = zeilenY(zeile) - h / 10;
        m_text.drawRight(lfdNrX, y, texte[0]);
        m_text.setAlign(Align::Centre);
        for (size_t k = 0; k < werte.size(); ++k)
            m_text.draw(werte[k], y, m_text.localeText(texte[k + 1]));
    }

    // The bottom rule lies at the line after the last row.
    const int unten = zeilenY(zeile);
    m_druck.duenn();
    m_druck.waagerecht(oben, x0, x9);
    m_druck.waagerecht(unten, x0, x9);
    int geteilt = oben;
    if (stueck.mitKopf) {
        // A rule 3 lines below the top closes the heading. A short rule 1.1 lines down spans only
        // x(13) to x(31), under "Ausgleich mit" and above its three sub-columns.
        m_druck.waagerecht(oben - 3 * h, x0, x9);
        m_druck.waagerecht(oben - static_cast<int>(1.1 * h), x(13), x(31));
        // The rules between TS, BS and DS start just below that short rule. Without a heading they
        // run from the top.
        geteilt = oben - static_cast<int>(1.2 * h);
    }
    for (int spalte : {x0, x(5), x(13), x(31), x(39), x9})
        m_druck.senkrecht(spalte, oben, unten);
    // TS, BS and DS share the heading "Ausgleich mit".
    for (int spalte : {x(19), x(25)})
        m_druck.senkrecht(spalte, geteilt, unten);
}

// The grid has 56 units with edges a sixth of a column inside the frame. Each value column is
// centred on its heading position, and the operator columns between them carry only rules.
void AbzugDruck::abzugsliste(int position, const Listenstueck& stueck) {
    const int h = m_druck.g().lineHeight;
    const Listenspalten x = listenspalten(6, 56);
    const int x0 = x.x0, x9 = x.x9, w = x.w;
    // Values stand right-aligned a little right of the middle of their column.
    const auto rechts = [&](double einheiten) { return x(einheiten + 2); };
    const std::string waehrung = waehrungsklammer();

    int zeile = stueck.oben;
    const int oben = zeilenY(stueck.mitKopf ? zeile + kTabellenkopfzeile : zeile);
    if (stueck.mitKopf) {
        listentitel(x0, "Abzüge Einzelwerte " + schichtname(position, false), stueck);
        const int z = zeile + kTabellenkopfzeile;
        // The head reads across as a formula: shortfall ÷ target * factor * unit price * area =
        // deduction, with every operator at its own unit position.
        const std::pair<double, const char*> kopf[] = {
            {2.5, "LfdNr"}, {10, "Unterschreitung"},   {15, "÷"},   {19.5, "Solldicke"},
            {24.5, "*"},    {26.5, kAbzugsfaktorText}, {28.5, "*"}, {33, "Abrechnungs-"},
            {38, "*"},      {42.5, "zug. Fläche"},     {47.5, "="}, {52, "Abzug"}};
        for (const auto& [stelle, text] : kopf)
            kopftext(x(stelle), z, text, kZeilenschrift);
        kopftext(x(10), z + 1, "der Grenzdicke", kZeilenschrift);
        kopftext(x(33), z + 1, "einheitspreis", kZeilenschrift);
        kopftext(x(10), z + 2, "[cm]", 10);
        kopftext(x(19.5), z + 2, "[cm]", 10);
        kopftext(x(33), z + 2, waehrung, 10);
        kopftext(x(42.5), z + 2, "[m²]", 10);
        kopftext(x(52), z + 2, waehrung, 10);
        zeile += kListenkopfOben;
    }
    // Bottom of the heading block. On a piece without a heading, zeile has not moved, so this
    // equals oben.
    const int kopfUnten = zeilenY(zeile);

    // Draws a bold label ending half a unit left of the "=" column with the sum under the
    // deduction column, then moves down a line and rules under it.
    const auto summenzeile = [&](const char* text, double summe) {
        const int y = zeilenY(zeile) - h / 10;
        m_text.setSize(kZeilenschrift);
        m_text.setBold(true);
        m_text.drawRight(x(47.5) - w / 2, y, text);
        m_text.setBold(false);
        m_text.drawRight(rechts(52), y, m_text.localeText(formatFixed(summe, 2)));
        ++zeile;
        m_druck.duenn();
        m_druck.waagerecht(zeilenY(zeile), x0, x9);
    };
    const std::vector<Einzelabzug> zeilen = einzelabzuege(position);
    // The printed amounts add up as they read.
    const auto summeBis = [&](int bis) {
        double summe = 0;
        for (int i = 0; i < bis && i < static_cast<int>(zeilen.size()); ++i)
            summe += readBack(zeilen[i].abzug);
        return summe;
    };
    // A continued piece opens with the carry-over of every entry before its first one, so the
    // running total stays readable across pages.
    if (stueck.mitKopf && stueck.fortsetzung)
        summenzeile("Übertrag", summeBis(stueck.ersteZeile));

    const CAuswertung& a = m_daten.auswertung;
    const std::string soll = formatFixed(positionswert(a, position, &Spaltenwerte::Solldicke), 1);
    const std::string preis = formatFixed(readBack(m_daten.durchlauf.preise().ep(position)), 2);
    const int lfdNrX = x(2.5) + 3 * m_druck.columnWidth() / 24;
    // The end is clipped to the entries actually present, so a piece that reaches past the list
    // draws nothing extra.
    const int bis = std::min(stueck.ersteZeile + stueck.anzahl, static_cast<int>(zeilen.size()));
    for (int i = stueck.ersteZeile; i < bis; ++i) {
        const Einzelabzug& e = zeilen[i];
        // Unprinted entries take no row, so a piece can draw fewer than stueck.anzahl rows.
        if (!e.gedruckt)
            continue;
        const int y = zeilenY(zeile++) - h / 10;
        m_text.setSize(kZeilenschrift);
        m_text.setBold(false);
        m_text.drawRight(lfdNrX, y, e.lfdNr);
        m_text.drawRight(rechts(10), y, m_text.localeText(e.unterschreitung));
        m_text.drawRight(rechts(19.5), y, m_text.localeText(soll));
        m_text.setAlign(Align::Centre);
        m_text.draw(x(26.5), y, m_text.localeText(kAbzugsfaktorText));
        m_text.drawRight(rechts(33), y, m_text.localeText(preis));
        m_text.drawRight(rechts(42.5), y, m_text.localeText(e.flaeche));
        m_text.drawRight(rechts(52), y, m_text.localeText(e.abzug));
    }
    m_druck.duenn();
    m_druck.waagerecht(oben, x0, x9);
    m_druck.waagerecht(kopfUnten, x0, x9);
    // Rule under the last row drawn. The closing sum row, if any, adds its own rule beneath.
    m_druck.waagerecht(zeilenY(zeile), x0, x9);
    // Summe closes the list, and Zwischensumme closes a piece that continues later. Both total
    // every entry up to this piece's end.
    if (stueck.schluss != Listenschluss::Keiner)
        summenzeile(stueck.schluss == Listenschluss::Summe ? "Summe" : "Zwischensumme",
                    summeBis(stueck.ersteZeile + stueck.anzahl));

    const int unten = zeilenY(zeile);
    // With a heading, the operator rules start 1.2 lines below the top, so they stay clear of the
    // first heading line.
    const int geteilt = stueck.mitKopf ? oben - static_cast<int>(1.2 * h) : oben;
    m_druck.duenn();
    // Only the frame and the running-number column run full height; the value columns are
    // separated by the operator rules alone.
    for (int spalte : {x0, x(5), x9})
        m_druck.senkrecht(spalte, oben, unten);
    // The operators stand in the heading's first line, between the columns they join.
    for (double stelle : {15.0, 24.5, 28.5, 38.0, 47.5})
        m_druck.senkrecht(x(stelle), geteilt, unten);
}

} // namespace tessarin
