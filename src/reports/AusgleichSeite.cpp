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

std::string wennPositiv(double wert) {
    return wert > 0 ? formatFixed(wert, 2) : std::string();
}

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
    return {formatFixed(s.Solldicke, 1), formatFixed(s.Istdicke, 2),
            ohne(formatFixed(s.Mehrdicke, 2), "0.00"), ohne(formatFixed(s.Minderdicke, 2), "0.00"),
            formatFixed(s.Abrechnungsdicke, 2)};
}

// A row entered by hand shows nothing where nothing was entered.
Zeilentexte zusatztexte(const AusgleichSchicht& s) {
    return {ohne(formatFixed(s.Solldicke, 1), "0.0"), ohne(formatFixed(s.Istdicke, 2), "0.00"),
            ohne(formatFixed(s.Mehrdicke, 2), "0.00"), ohne(formatFixed(s.Minderdicke, 2), "0.00"),
            ohne(formatFixed(s.Abrechnungsdicke, 2), "0.00")};
}

bool leer(const Tabellenzeile& zeile) {
    for (const std::string& text : zeile.texte)
        if (!text.empty())
            return false;
    return zeile.bezeichnung.empty();
}

// The rows in the order of the layers from the top; absent layers leave no gap.
std::vector<Tabellenzeile> tabellenzeilen(const CBauleistung& bl, const Ausgleichsberechnung& ausgleich) {
    std::vector<Tabellenzeile> zeilen;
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
    if (Tabellenzeile erste = zusatz(0); !leer(erste))
        zeilen.push_back(std::move(erste));
    zeilen.push_back(zusatz(1));
    return zeilen;
}

class AusgleichDruck {
public:
    AusgleichDruck(CDruck& druck, const CAuswertung& auswertung, const Ausgleichsberechnung& ausgleich)
        : d(druck), t(druck.text()), c(druck.columns()), l(druck.lines()), a(auswertung), ag(ausgleich),
          w(druck.columnWidth()), h(druck.g().lineHeight),
          s(h / 6), x{c[2] + 5 * w / 8, c[3] + 7 * w / 8, c[5] + w / 8, c[6] + 3 * w / 8, c[8]} {}

    void titel();
    void tabelle();
    void bemerkungen();
    void legende();
    void unterschriften();

private:
    CDruck& d;
    CFormatText& t;
    const CTabulatorArray& c;
    const CTabulatorArray& l;
    const CAuswertung& a;
    const Ausgleichsberechnung& ag;
    const int w;
    const int h;
    const int s;
    // The value columns: target, mean, over-thickness, under-thickness, billing thickness.
    const std::array<int, 5> x;
};

void AusgleichDruck::titel() {
    const int xMid = d.g().xMid;
    t.setAlign(Align::Centre);
    t.setSize(16);
    t.setBold(true);
    t.draw(xMid, l[10], "Ermittlung der Abrechnungsdicke");
    t.setSize(kTabellenschrift);
    t.setBold(false);
    t.draw(xMid, l[12] + h / 3, a.kopf().Vorschriftentext);
    t.draw(xMid, l[13],
           ag.nurNaechsteSchicht()
               ? "(Ausgleich der Minderdicke mit der Mehrdicke der unmittelbar darüberliegenden Schicht)"
               : "(Ausgleich der Minderdicke mit der Mehrdicke aller darüberliegender Schichten)");
}

void AusgleichDruck::tabelle() {
    t.setAlign(Align::Centre);
    t.setSize(kTabellenschrift);
    t.setBold(false);
    const int kopf = l[16] - h / 2;
    t.draw(c[1], kopf, "Mischgut");
    t.draw(x[0], kopf, "Solldicke");
    t.draw(x[1], kopf, "Istdicke");
    t.draw(c[5] + 3 * w / 4, kopf, "Mehr- oder Minderdicke");
    t.draw(x[4], kopf, "Abrechnungsdicke");
    t.draw(x[1], l[18] + 2 * s, "(arithm. Mittel)");
    for (int spalte : x)
        t.draw(spalte, l[19] + s, "[cm]");

    const std::vector<Tabellenzeile> zeilen = tabellenzeilen(a.bauleistung(), ag);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int y = l[kErsteZeilenlinie + 2 * static_cast<int>(i)] - h / 2;
        t.draw(c[1], y, zeilen[i].bezeichnung);
        for (size_t k = 0; k < x.size(); ++k)
            t.draw(x[k], y, t.leadingNumberText(zeilen[i].texte[k]));
    }

    d.duenn();
    d.waagerecht(l[16]);
    d.waagerecht(l[18], c[4] + w / 2, c[7]);
    for (int i = kErsteZeilenlinie; i <= kLetzteZeilenlinie; i += 2)
        d.waagerecht(l[i]);
    for (int spalte : {c[2], c[3] + w / 4, c[4] + w / 2, c[7]})
        d.senkrecht(spalte, l[16], l[kLetzteZeilenlinie]);
    d.senkrecht(c[5] + 3 * w / 4, l[18], l[kLetzteZeilenlinie]);
}

void AusgleichDruck::bemerkungen() {
    t.setSize(kTabellenschrift);
    t.setBold(false);
    t.drawRight(c[2], l[kBemerkungslinie], "Bemerkungen:    ");
    t.setAlign(Align::Left);
    const std::vector<std::string>& protokoll = ag.protokoll();
    d.punktiert(1);
    for (int i = 0; i < kProtokollzeilen; ++i) {
        // Two lines to a pair, a pair every three lines: 36/37, 39/40, ... 51/52.
        const int linie = kBemerkungslinie + 3 * (i / 2) + i % 2;
        const int y = l[linie] + s - (i % 2 == 1 ? h / 2 : 0);
        if (i < static_cast<int>(protokoll.size()))
            t.draw(c[2] + w / 10, y, protokoll[i]);
        // A writing line under every remark line, filled or not.
        d.waagerecht(y - h, c[2], c[9]);
    }
}

void AusgleichDruck::legende() {
    t.setSize(kTabellenschrift);
    t.setBold(false);
    t.drawRight(c[2], l[kLegendenlinie], "Legende:    ");
    t.setSize(kLegendenschrift);
    t.setAlign(Align::Left);
    const bool nurNaechste = ag.nurNaechsteSchicht();
    t.draw(c[2], l[kLegendenlinie],
           nurNaechste ? "Zum Ausgleich von Minderdicken einer Schicht wird an den Messstellen im Rahmen"
                       : "Zum Ausgleich von Minderdicken einer Schicht werden an den Messstellen im Rahmen");
    t.draw(c[2], l[kLegendenlinie + 1],
           nurNaechste ? "der Abzugsberechnung die Mehreinbaudicke der unmittelbar darüberliegenden Schicht"
                       : "der Abzugsberechnung die Mehreinbaudicken aller darüberliegenden Schichten");
    t.draw(c[2], l[kLegendenlinie + 2], "unbegrenzt berücksichtigt.");
}

void AusgleichDruck::unterschriften() {
    const Seitengeometrie& g = d.g();
    const Druckoptionen& optionen = d.optionen();
    const int y = l[g.lineCount - 5];
    t.setSize(kTabellenschrift);
    t.setAlign(Align::Centre);
    t.setBold(true);
    if (!optionen.ohneAufgestelltAN)
        t.draw(c[1], y, "Aufgestellt AN:");
    t.draw(c[4] + w / 2, y, "Ort / Datum:");
    if (!optionen.ohneGeprueftAG)
        t.draw(c[8] - w / 4, y, "Geprüft AG:");
    t.setBold(false);
    const std::string ortDatum = ag.ort() + ", den " + dateText(ag.datum());
    t.draw(c[4] + w / 2, g.yBottom + 2 * h + 2, ortDatum);
    d.unterschriftslinien(t.extent(ortDatum).cx);
}

} // namespace

void ausgleichSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung,
                            const Ausgleichsberechnung& ausgleich, const reports::Rect& druckbereich) {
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
