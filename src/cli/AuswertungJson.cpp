#include "cli/AuswertungJson.h"

#include "cli/Json.h"
#include "core/model/NumberText.h"

#include <charconv>
#include <sstream>

namespace tessarin::cli {

namespace {

// Single values are 32-bit floats: their shortest text is the number the user entered.
std::string zahl(float wert) {
    char puffer[32];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ergebnis.ptr);
}

// The compensation computes in 64-bit; twelve digits show its results without the noise of the
// last bits (0.6 rather than 0.5999999999999996).
std::string zahl(double wert) {
    char puffer[32];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 12);
    return std::string(puffer, ergebnis.ptr);
}

std::string wahr(bool wert) {
    return wert ? "true" : "false";
}

template <class Folge, class Schreiben> std::string liste(const Folge& folge, Schreiben schreiben) {
    std::string text = "[";
    for (auto it = std::begin(folge); it != std::end(folge); ++it)
        text += (it == std::begin(folge) ? "" : ", ") + schreiben(*it);
    return text + "]";
}

std::string texte(const auto& folge) {
    return liste(folge, [](const std::string& t) { return jsonString(t); });
}

std::string flags(const auto& folge) {
    return liste(folge, [](bool b) { return wahr(b); });
}

std::string zahlen(const auto& folge) {
    return liste(folge, [](auto z) { return zahl(z); });
}

void spalten(std::ostream& j, const CAuswertung& a) {
    j << "[";
    for (int s = 0; s < kSpalten; ++s) {
        const Spaltenwerte& w = a.spalte(s);
        j << (s ? ", " : "") << "{\"slot\": " << s << ", \"Solldicke\": " << jsonString(w.Solldicke)
          << ", \"Faktor_Einzel\": " << jsonString(w.Faktor_Einzel)
          << ", \"Grenzdicke_Einzel\": " << jsonString(w.Grenzdicke_Einzel)
          << ", \"Summe\": " << jsonString(w.Summe) << ", \"Istdicke\": " << jsonString(w.Istdicke)
          << ", \"Abrechnungsdicke\": " << jsonString(w.Abrechnungsdicke)
          << ", \"Faktor_Abrechnung\": " << jsonString(w.Faktor_Abrechnung)
          << ", \"Grenzdicke_Abrechnung\": " << jsonString(w.Grenzdicke_Abrechnung)
          << ", \"Anzahl\": " << w.Anzahl << "}";
    }
    j << "]";
}

// Row by row as they are formatted: the rows of a long work item never stand in memory twice.
void zeilen(std::ostream& j, const CAuswertung& a) {
    j << "[";
    for (int r = a.kopf().ersteZeile; r <= a.kopf().letzteZeile; ++r) {
        const CAuswertungszeile& z = a.zeilen()[r];
        std::array<std::string, kSpalten> werte;
        for (int s = 0; s < kSpalten; ++s)
            werte[s] = z.wertText(s);
        // The station is a 32-bit value of the measuring point.
        j << (r > a.kopf().ersteZeile ? ", " : "") << "{\"object_row\": " << wahr(z.Objektzeile)
          << ", \"object_name\": " << jsonString(z.ObjektName) << ", \"lfdnr\": " << jsonString(z.LfdNrText)
          << ", \"station_text\": " << jsonString(z.StationText)
          << ", \"station\": " << zahl(static_cast<float>(z.Station)) << ", \"ort\": " << jsonString(z.Ort)
          << ", \"remark\": " << jsonString(z.Bemerkung) << ", \"values\": " << texte(werte)
          << ", \"unter_Grenzdicke\": " << flags(z.unter_Grenzdicke.folge())
          << ", \"fehlender_Messwert\": " << flags(z.fehlender_Messwert.folge())
          << ", \"kein_Wert\": " << flags(z.kein_Wert.folge())
          << ", \"Schicht_fehlt\": " << flags(z.Schicht_fehlt.folge()) << "}";
    }
    j << "]";
}

void ausgleich(std::ostream& j, const Ausgleichsberechnung& a) {
    j << "{\"only_next_layer\": " << wahr(a.nurNaechsteSchicht())
      << ", \"automatic\": " << wahr(a.automatisch()) << ", \"layers\": [";
    for (int l = 0; l < kAusgleichSchichten; ++l) {
        const AusgleichSchicht& s = a.schicht(l);
        j << (l ? ", " : "") << "{\"name\": " << jsonString(s.name) << ", \"present\": " << wahr(s.vorhanden)
          << ", \"Solldicke\": " << zahl(s.Solldicke) << ", \"Istdicke\": " << zahl(s.Istdicke)
          << ", \"Minderdicke\": " << zahl(s.Minderdicke) << ", \"Mehrdicke\": " << zahl(s.Mehrdicke)
          << ", \"Abrechnungsdicke\": " << zahl(s.Abrechnungsdicke) << "}";
    }
    j << "], \"protocol\": " << texte(a.protokoll()) << "}";
}

void abzug(std::ostream& j, const Abzugsdurchlauf& durchlauf) {
    const CEinheitsPreise& preise = durchlauf.preise();
    const Abzugsrechnung& r = durchlauf.rechnung();
    j << "{\"positions\": [";
    for (int p = 0; p < kAbzugspositionen; ++p)
        j << (p ? ", " : "") << "{\"position\": " << p << ", \"AEP\": " << jsonString(preise.aep(p))
          << ", \"EP\": " << jsonString(preise.ep(p)) << ", \"single\": " << jsonString(r.einzelabzug(p))
          << ", \"mean\": " << jsonString(r.mittelabzug(p)) << ", \"max\": " << jsonString(r.maximum(p))
          << "}";
    j << "], \"total\": " << jsonString(r.gesamtabzug()) << ", \"lines\": [";
    const auto& abzugszeilen = r.abzugszeilen();
    for (size_t i = 0; i < abzugszeilen.size(); ++i) {
        const CAbrechnungszeile& z = abzugszeilen[i];
        j << (i ? ", " : "") << "{\"lfdnr\": " << jsonString(z.LfdNrText)
          << ", \"station_text\": " << jsonString(z.StationText) << ", \"values\": " << zahlen(z.Wert)
          << ", \"measured\": " << zahlen(z.Messwert) << ", \"areas\": " << texte(z.Flaeche)
          << ", \"below_limit\": " << flags(z.unter_Grenzdicke) << ", \"received\": " << flags(z.ausgeglichen)
          << ", \"amounts\": " << zahlen(z.Abzug) << "}";
    }
    j << "]}";
}

} // namespace

void auswertungJson(std::ostream& j, int32_t bauleistungId, const Auswertungsstand& stand) {
    const CAuswertung& a = stand.auswertung;
    const AuswertungsKopf& k = a.kopf();
    j << "{\"work_item_id\": " << bauleistungId << ", \"rule_text\": " << jsonString(k.Vorschriftentext)
      << ", \"range_text\": " << jsonString(k.Bereichstext)
      << ", \"total_length\": " << jsonString(k.Gesamtlaenge) << ", \"point_count\": " << k.AnzahlMesspunkte
      << ", \"construction_code\": " << k.Bauweise << ", \"billing_area\": " << k.AbrBer_ID
      << ", \"place\": " << jsonString(k.Auswertungsort) << ", \"date\": " << jsonString(k.Auswertungsdatum)
      << ", \"columns\": ";
    spalten(j, a);
    j << ", \"rows\": ";
    zeilen(j, a);
    j << ", \"compensation\": ";
    ausgleich(j, stand.ausgleich);
    j << ", \"deduction\": ";
    abzug(j, *stand.abzug);
    j << "}\n";
}

std::string auswertungText(int32_t bauleistungId, const Auswertungsstand& stand) {
    static const char* const namen[kSpalten] = {"TS1", "BS", "", "DS", "Decke", "Decke + TS", "TS2", "FS"};
    const CAuswertung& a = stand.auswertung;
    const AuswertungsKopf& k = a.kopf();
    std::ostringstream t;
    t << "Bauleistung " << bauleistungId << ": " << k.Vorschriftentext << '\n';
    t << "Bereich: " << (k.Bereichstext.empty() ? "-" : k.Bereichstext) << ", " << k.AnzahlMesspunkte
      << " Messpunkte\n";
    for (int s = 0; s < kSpalten; ++s) {
        const Spaltenwerte& w = a.spalte(s);
        if (s == kSpalteReserve || w.Solldicke.empty())
            continue;
        t << "  " << namen[s] << ": Soll " << w.Solldicke << ", Ist "
          << (w.Istdicke.empty() ? "-" : w.Istdicke) << ", Abrechnung "
          << (w.Abrechnungsdicke.empty() ? "-" : w.Abrechnungsdicke) << '\n';
    }
    for (const std::string& zeile : stand.ausgleich.protokoll())
        t << "  " << zeile << '\n';
    const std::string& gesamt = stand.abzug->rechnung().gesamtabzug();
    t << "Gesamtabzug: " << (gesamt.empty() ? "-" : gesamt) << '\n';
    return t.str();
}

} // namespace tessarin::cli
