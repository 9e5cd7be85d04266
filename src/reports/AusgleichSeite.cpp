/*
 * Prints the page that shows how each layer's billing thickness follows from its target and mean
 * thickness, with under-thickness balanced against over-thickness of the layers above.
 * ausgleichSeiteZeichnen sets up the page, the font and the evaluation header. An AusgleichDruck
 * then draws the title, the table built by tabellenzeilen, the protocol lines, the legend and the
 * signature fields, in that order. All values and the protocol come from the Ausgleichsberechnung;
 * this page only formats and places them.
 */
#include "reports/AusgleichSeite.h"

#include "core/model/NumberText.h"
#include "evaluation/Ausgleichsberechnung.h"
#include "evaluation/CAuswertung.h"
#include "reports/CDruck.h"
#include "reports/Mischgutnamen.h"

#include <array>
#include <string>
#include <vector>

namespace tessarin {

using reports::Align;

namespace {

// Font sizes are in points.
constexpr int kSchrift = 9;
constexpr int kTabellenschrift = 12;
constexpr int kLegendenschrift = 11;
// The table has room for seven rows of two lines each, from line 20 down to line 34.
constexpr int kErsteZeilenlinie = 20;
constexpr int kLetzteZeilenlinie = 34;
// The protocol lines stand in pairs; a pair takes three lines.
constexpr int kBemerkungslinie = 36;
constexpr int kLegendenlinie = 55;

// Target, mean, over-thickness, under-thickness and billing thickness as one row prints them.
using Zeilentexte = std::array<std::string, 5>;

struct Tabellenzeile {
    std::string bezeichnung;
    Zeilentexte texte;
};

// Only a positive difference prints. Both 0 and a negative value give an empty cell.
std::string wennPositiv(double wert) {
    return wert > 0 ? formatFixed(wert, 2) : std::string();
}

// The check compares formatted text, so a value that rounds to the given text also counts as
// nothing. For example, 0.004 formats as "0.00".
std::string ohne(std::string text, const char* nichts) {
    return text == nichts ? std::string() : text;
}

// A layer row: a difference of 0 is no difference.
Zeilentexte schichttexte(const AusgleichSchicht& s) {
    return {formatFixed(s.Solldicke, 1), formatFixed(s.Istdicke, 2), wennPositiv(s.Mehrdicke),
            wennPositiv(s.Minderdicke), formatFixed(s.Abrechnungsdicke, 2)};
}

// The foundation layer shows its differences with their sign.
Zeilentexte fundationstexte(const AusgleichSchicht& s) {
    // Unlike other layer rows, a negative difference prints here. Only the text "0.00" is blanked.
    return {formatFixed(s.Solldicke, 1), formatFixed(s.Istdicke, 2),
            ohne(formatFixed(s.Mehrdicke, 2), "0.00"), ohne(formatFixed(s.Minderdicke, 2), "0.00"),
            formatFixed(s.Abrechnungsdicke, 2)};
}

// A row entered by hand shows nothing where nothing was entered.
Zeilentexte zusatztexte(const AusgleichSchicht& s) {
    // Every cell of a hand-entered row is blanked when it formats as zero at its precision.
    return {ohne(formatFixed(s.Solldicke, 1), "0.0"), ohne(formatFixed(s.Istdicke, 2), "0.00"),
            ohne(formatFixed(s.Mehrdicke, 2), "0.00"), ohne(formatFixed(s.Minderdicke, 2), "0.00"),
            ohne(formatFixed(s.Abrechnungsdicke, 2), "0.00")};
}

// A row counts as empty only when its name and all five texts are empty.
bool leer(const Tabellenzeile& zeile) {
    for (const std::string& text : zeile.texte)
        if (!text.empty())
            return false;
    return zeile.bezeichnung.empty();
}

// The rows in the order of the layers from the top; absent layers leave no gap.
std::vector<Tabellenzeile> tabellenzeilen(const CBauleistung& bl, const Ausgleichsberechnung& ausgleich) {
    std::vector<Tabellenzeile> zeilen;
    // A layer gets a row only when the computation marks it as present.
    const auto schicht = [&](int lage, std::string bezeichnung) {
        if (ausgleich.schicht(lage).vorhanden)
            zeilen.push_back({std::move(bezeichnung), schichttexte(ausgleich.schicht(lage))});
    };
    schicht(kAusglDS, "Deckschicht");
    schicht(kAusglBS, "Binderschicht");
    schicht(kAusglTS2, tragschichtBezeichnung(bl, true));
    schicht(kAusglTS1, tragschichtBezeichnung(bl, false));
    if (ausgleich.schicht(kAusglFS).vorhanden)
        zeilen.push_back({"Fundationssch.", fundationstexte(ausgleich.schicht(kAusglFS))});
    const auto zusatz = [&](int index) {
        const AusgleichSchicht& s = ausgleich.zusatzschicht(index);
        return Tabellenzeile{s.name, zusatztexte(s)};
    };
    // The first hand row is dropped when it is empty. The second is always added, even when blank.
    if (Tabellenzeile erste = zusatz(0); !leer(erste))
        zeilen.push_back(std::move(erste));
    zeilen.push_back(zusatz(1));
    return zeilen;
}

class AusgleichDruck {
public:
    // The value columns lie at fractions of a column width past grid columns 2, 3, 5 and 6, plus
    // column 8 itself. For example, the target column sits five eighths of a width right of column
    // 2.
    AusgleichDruck(CDruck& druck, const CAuswertung& auswertung, const Ausgleichsberechnung& ausgleich)
        : m_druck(druck), m_text(druck.text()), m_spalten(druck.columns()), m_linien(druck.lines()),
          m_auswertung(auswertung), m_ausgleich(ausgleich), m_spaltenbreite(druck.columnWidth()),
          m_zeilenhoehe(druck.g().lineHeight),
          m_abstand(m_zeilenhoehe / 6), m_wertspalten{m_spalten[2] + 5 * m_spaltenbreite / 8,
                                                      m_spalten[3] + 7 * m_spaltenbreite / 8,
                                                      m_spalten[5] + m_spaltenbreite / 8,
                                                      m_spalten[6] + 3 * m_spaltenbreite / 8, m_spalten[8]} {}

    void titel();
    void tabelle();
    void bemerkungen();
    void legende();
    void unterschriften();

private:
    CDruck& m_druck;
    CFormatText& m_text;
    const CTabulatorArray& m_spalten;
    const CTabulatorArray& m_linien;
    const CAuswertung& m_auswertung;
    const Ausgleichsberechnung& m_ausgleich;
    const int m_spaltenbreite;
    const int m_zeilenhoehe;
    // The spacing is one sixth of the line height and offsets text from the lines.
    const int m_abstand;
    // The value columns: target, mean, over-thickness, under-thickness, billing thickness.
    const std::array<int, 5> m_wertspalten;
};

void AusgleichDruck::titel() {
    const int xMid = m_druck.g().xMid;
    m_text.setAlign(Align::Centre);
    m_text.setSize(16);
    m_text.setBold(true);
    m_text.draw(xMid, m_linien[10], "Ermittlung der Abrechnungsdicke");
    m_text.setSize(kTabellenschrift);
    m_text.setBold(false);
    m_text.draw(xMid, m_linien[12] + m_zeilenhoehe / 3, m_auswertung.kopf().Vorschriftentext);
    // The bracketed rule line depends on whether only the layer directly above balances.
    m_text.draw(xMid, m_linien[13],
                m_ausgleich.nurNaechsteSchicht()
                    ? "(Ausgleich der Minderdicke mit der Mehrdicke der unmittelbar darüberliegenden Schicht)"
                    : "(Ausgleich der Minderdicke mit der Mehrdicke aller darüberliegender Schichten)");
}

void AusgleichDruck::tabelle() {
    m_text.setAlign(Align::Centre);
    m_text.setSize(kTabellenschrift);
    m_text.setBold(false);
    const int kopf = m_linien[16] - m_zeilenhoehe / 2;
    m_text.draw(m_spalten[1], kopf, "Mischgut");
    m_text.draw(m_wertspalten[0], kopf, "Solldicke");
    m_text.draw(m_wertspalten[1], kopf, "Istdicke");
    m_text.draw(m_spalten[5] + 3 * m_spaltenbreite / 4, kopf, "Mehr- oder Minderdicke");
    m_text.draw(m_wertspalten[4], kopf, "Abrechnungsdicke");
    // At the table's 12 pt the note is wider than the mean's column.
    m_text.drawFitted(m_wertspalten[1], m_linien[18] + 2 * m_abstand, "(arithm. Mittel)",
                      m_spalten[3] + m_spaltenbreite / 4 + m_abstand,
                      m_spalten[4] + m_spaltenbreite / 2 - m_abstand);
    for (int spalte : m_wertspalten)
        m_text.draw(spalte, m_linien[19] + m_abstand, "[cm]");

    const std::vector<Tabellenzeile> zeilen = tabellenzeilen(m_auswertung.bauleistung(), m_ausgleich);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int y = m_linien[kErsteZeilenlinie + 2 * static_cast<int>(i)] - m_zeilenhoehe / 2;
        m_text.draw(m_spalten[1], y, zeilen[i].bezeichnung);
        for (size_t k = 0; k < m_wertspalten.size(); ++k)
            m_text.draw(m_wertspalten[k], y, m_text.leadingNumberText(zeilen[i].texte[k]));
    }

    m_druck.duenn();
    m_druck.waagerecht(m_linien[16]);
    m_druck.waagerecht(m_linien[18], m_spalten[4] + m_spaltenbreite / 2, m_spalten[7]);
    for (int i = kErsteZeilenlinie; i <= kLetzteZeilenlinie; i += 2)
        m_druck.waagerecht(m_linien[i]);
    for (int spalte :
         {m_spalten[2], m_spalten[3] + m_spaltenbreite / 4, m_spalten[4] + m_spaltenbreite / 2, m_spalten[7]})
        m_druck.senkrecht(spalte, m_linien[16], m_linien[kLetzteZeilenlinie]);
    m_druck.senkrecht(m_spalten[5] + 3 * m_spaltenbreite / 4, m_linien[18], m_linien[kLetzteZeilenlinie]);
}

void AusgleichDruck::bemerkungen() {
    m_text.setSize(kTabellenschrift);
    m_text.setBold(false);
    m_text.drawRight(m_spalten[2], m_linien[kBemerkungslinie], "Bemerkungen:    ");
    m_text.setAlign(Align::Left);
    const std::vector<std::string>& protokoll = m_ausgleich.protokoll();
    m_druck.punktiert(1);
    for (int i = 0; i < kProtokollzeilen; ++i) {
        // Two lines to a pair, a pair every three lines: 36/37, 39/40, ... 51/52.
        const int linie = kBemerkungslinie + 3 * (i / 2) + i % 2;
        // The second line of a pair stands half a line higher than its own line.
        const int y = m_linien[linie] + m_abstand - (i % 2 == 1 ? m_zeilenhoehe / 2 : 0);
        // Entries past kProtokollzeilen are not printed, and fewer entries leave blank writing
        // lines.
        if (i < static_cast<int>(protokoll.size()))
            m_text.draw(m_spalten[2] + m_spaltenbreite / 10, y, protokoll[i]);
        // A writing line under every remark line, filled or not.
        m_druck.waagerecht(y - m_zeilenhoehe, m_spalten[2], m_spalten[9]);
    }
}

void AusgleichDruck::legende() {
    m_text.setSize(kTabellenschrift);
    m_text.setBold(false);
    m_text.drawRight(m_spalten[2], m_linien[kLegendenlinie], "Legende:    ");
    m_text.setSize(kLegendenschrift);
    m_text.setAlign(Align::Left);
    const bool nurNaechste = m_ausgleich.nurNaechsteSchicht();
    m_text.draw(m_spalten[2], m_linien[kLegendenlinie],
                nurNaechste
                    ? "Zum Ausgleich von Minderdicken einer Schicht wird an den Messstellen im Rahmen"
                    : "Zum Ausgleich von Minderdicken einer Schicht werden an den Messstellen im Rahmen");
    m_text.draw(m_spalten[2], m_linien[kLegendenlinie + 1],
                nurNaechste
                    ? "der Abzugsberechnung die Mehreinbaudicke der unmittelbar darüberliegenden Schicht"
                    : "der Abzugsberechnung die Mehreinbaudicken aller darüberliegenden Schichten");
    m_text.draw(m_spalten[2], m_linien[kLegendenlinie + 2], "unbegrenzt berücksichtigt.");
}

void AusgleichDruck::unterschriften() {
    const Seitengeometrie& g = m_druck.g();
    const Druckoptionen& optionen = m_druck.optionen();
    // The signature heads stand on the fifth line counted back from the page's last line.
    const int y = m_linien[g.lineCount - 5];
    m_text.setSize(kTabellenschrift);
    m_text.setAlign(Align::Centre);
    m_text.setBold(true);
    // The print options can hide the contractor and client heads. The place and date head always
    // prints.
    if (!optionen.ohneAufgestelltAN)
        m_text.draw(m_spalten[1], y, "Aufgestellt AN:");
    m_text.draw(m_spalten[4] + m_spaltenbreite / 2, y, "Ort / Datum:");
    if (!optionen.ohneGeprueftAG)
        m_text.draw(m_spalten[8] - m_spaltenbreite / 4, y, "Geprüft AG:");
    m_text.setBold(false);
    const std::string ortDatum = m_ausgleich.ort() + ", den " + dateText(m_ausgleich.datum());
    // Place and date are printed below the frame's bottom edge.
    m_text.draw(m_spalten[4] + m_spaltenbreite / 2, g.yBottom + 2 * m_zeilenhoehe + 2, ortDatum);
    // The signature lines are sized from the printed width of the place and date text.
    m_druck.unterschriftslinien(m_text.extent(ortDatum).cx);
}

} // namespace

void ausgleichSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung,
                            const Ausgleichsberechnung& ausgleich, const reports::Rect& druckbereich) {
    // The page has to be set up before AusgleichDruck is built, because its constructor reads the
    // column width and line height once.
    druck.seiteEinrichten(druckbereich, kAusgleichZeilen, false);
    druck.setFontSize(kSchrift);
    druck.auswertungsKopf();
    AusgleichDruck bericht(druck, auswertung, ausgleich);
    bericht.titel();
    bericht.tabelle();
    bericht.bemerkungen();
    bericht.legende();
    bericht.unterschriften();
}

} // namespace tessarin
