/*
 * Writes an evaluation state for the command line, as one JSON object and as a short text.
 * auswertungJson streams through a JsonSchreiber: the header fields, then one helper each for the
 * column slots, the rows of the evaluated range, the compensation and the deduction, and finally
 * leeren. Texts go through text() and are written as JSON strings, while counts, flags and
 * thicknesses are streamed as they are. auswertungText reads the same state, leaves out the
 * reserve column and columns without a target, and gives its numbers a decimal comma. Both
 * dereference stand.abzug, which must be set.
 */
#include "cli/AuswertungJson.h"

#include "cli/JsonSchreiber.h"
#include "core/model/NumberText.h"

#include <sstream>

namespace tessarin::cli {

namespace {

// Wraps a text in JsonText, so that the writer outputs it as a JSON string and not as raw
// characters.
JsonText text(const std::string& wert) {
    return {wert};
}

// "[a, b, c]" with each element written by `schreiben`.
template <class Folge, class Schreiben>
void liste(JsonSchreiber& j, const Folge& folge, Schreiben schreiben) {
    j << "[";
    for (auto it = std::begin(folge); it != std::end(folge); ++it) {
        if (it != std::begin(folge))
            j << ", ";
        schreiben(*it);
    }
    j << "]";
}

// Texts as strings, flags and numbers as they are.
void texte(JsonSchreiber& j, const auto& folge) {
    // The elements must bind to const std::string&.
    liste(j, folge, [&j](const std::string& t) { j << text(t); });
}

// Each element is passed by value and streamed with the writer's own overload, so bools and
// numbers come out as such.
void werte(JsonSchreiber& j, const auto& folge) {
    liste(j, folge, [&j](auto wert) { j << wert; });
}

// All kSpalten slots are written, the reserve one too, each with its index as "slot"; only Anzahl
// is a number, and the other values stay texts.
void spalten(JsonSchreiber& j, const CAuswertung& a) {
    j << "[";
    for (int s = 0; s < kSpalten; ++s) {
        const Spaltenwerte& w = a.spalte(s);
        j << (s ? ", " : "") << "{\"slot\": " << s << ", \"Solldicke\": " << text(w.Solldicke)
          << ", \"Faktor_Einzel\": " << text(w.Faktor_Einzel)
          << ", \"Grenzdicke_Einzel\": " << text(w.Grenzdicke_Einzel) << ", \"Summe\": " << text(w.Summe)
          << ", \"Istdicke\": " << text(w.Istdicke) << ", \"Abrechnungsdicke\": " << text(w.Abrechnungsdicke)
          << ", \"Faktor_Abrechnung\": " << text(w.Faktor_Abrechnung)
          << ", \"Grenzdicke_Abrechnung\": " << text(w.Grenzdicke_Abrechnung) << ", \"Anzahl\": " << w.Anzahl
          << "}";
    }
    j << "]";
}

// Row by row as they are formatted: the rows of a long work item never stand in memory twice.
void zeilen(JsonSchreiber& j, const CAuswertung& a) {
    j << "[";
    std::array<std::string, kSpalten> wertTexte;
    // The range is inclusive of both ends and indexes a.zeilen() directly. If letzteZeile is below
    // ersteZeile, the result is "[]".
    for (int r = a.kopf().ersteZeile; r <= a.kopf().letzteZeile; ++r) {
        // wertTexte is reused from row to row, so each row formats its kSpalten value texts into
        // the same array.
        const CAuswertungszeile& z = a.zeilen()[r];
        for (int s = 0; s < kSpalten; ++s)
            wertTexte[s] = z.wertText(s);
        // The station is a 32-bit value of the measuring point.
        j << (r > a.kopf().ersteZeile ? ", " : "") << "{\"object_row\": " << z.Objektzeile
          << ", \"object_name\": " << text(z.ObjektName) << ", \"lfdnr\": " << text(z.LfdNrText)
          << ", \"station_text\": " << text(z.StationText)
          << ", \"station\": " << static_cast<float>(z.Station) << ", \"ort\": " << text(z.Ort)
          << ", \"remark\": " << text(z.Bemerkung) << ", \"values\": ";
        // The four flag sequences after the values come from the row's per-column sets through
        // folge().
        texte(j, wertTexte);
        j << ", \"unter_Grenzdicke\": ";
        werte(j, z.unter_Grenzdicke.folge());
        j << ", \"fehlender_Messwert\": ";
        werte(j, z.fehlender_Messwert.folge());
        j << ", \"kein_Wert\": ";
        werte(j, z.kein_Wert.folge());
        j << ", \"Schicht_fehlt\": ";
        werte(j, z.Schicht_fehlt.folge());
        j << "}";
        j.absatz();
    }
    j << "]";
}

// The compensation always lists kAusgleichSchichten layers, present or not; their thicknesses are
// raw numbers, and the protocol lines are strings.
void ausgleich(JsonSchreiber& j, const Ausgleichsberechnung& a) {
    j << "{\"only_next_layer\": " << a.nurNaechsteSchicht() << ", \"automatic\": " << a.automatisch()
      << ", \"layers\": [";
    for (int l = 0; l < kAusgleichSchichten; ++l) {
        const AusgleichSchicht& s = a.schicht(l);
        j << (l ? ", " : "") << "{\"name\": " << text(s.name) << ", \"present\": " << s.vorhanden
          << ", \"Solldicke\": " << s.Solldicke << ", \"Istdicke\": " << s.Istdicke
          << ", \"Minderdicke\": " << s.Minderdicke << ", \"Mehrdicke\": " << s.Mehrdicke
          << ", \"Abrechnungsdicke\": " << s.Abrechnungsdicke << "}";
    }
    j << "], \"protocol\": ";
    texte(j, a.protokoll());
    j << "}";
}

// Each position's unit prices come from the stored record, and its deductions come from the
// calculation run. Both are texts, and so is the total.
void abzug(JsonSchreiber& j, const Abzugsdurchlauf& durchlauf) {
    const CEinheitsPreise& preise = durchlauf.preise();
    const Abzugsrechnung& r = durchlauf.rechnung();
    j << "{\"positions\": [";
    for (int p = 0; p < kAbzugspositionen; ++p)
        j << (p ? ", " : "") << "{\"position\": " << p << ", \"AEP\": " << text(preise.aep(p))
          << ", \"EP\": " << text(preise.ep(p)) << ", \"single\": " << text(r.einzelabzug(p))
          << ", \"mean\": " << text(r.mittelabzug(p)) << ", \"max\": " << text(r.maximum(p)) << "}";
    j << "], \"total\": " << text(r.gesamtabzug()) << ", \"lines\": [";
    const auto& abzugszeilen = r.abzugszeilen();
    // Only the lines the calculation produced are written; areas are texts, while values, flags
    // and amounts are streamed as they are.
    for (size_t i = 0; i < abzugszeilen.size(); ++i) {
        const CAbrechnungszeile& z = abzugszeilen[i];
        j << (i ? ", " : "") << "{\"lfdnr\": " << text(z.LfdNrText)
          << ", \"station_text\": " << text(z.StationText) << ", \"values\": ";
        werte(j, z.Wert);
        j << ", \"measured\": ";
        werte(j, z.Messwert);
        j << ", \"areas\": ";
        texte(j, z.Flaeche);
        j << ", \"below_limit\": ";
        werte(j, z.unter_Grenzdicke);
        j << ", \"received\": ";
        werte(j, z.ausgeglichen);
        j << ", \"amounts\": ";
        werte(j, z.Abzug);
        j << "}";
        j.absatz();
    }
    j << "]}";
}

} // namespace

// The header goes first, then the sections in a fixed order; the object ends with a newline and
// leeren flushes the writer.
void auswertungJson(std::ostream& out, int32_t bauleistungId, const Auswertungsstand& stand) {
    const CAuswertung& a = stand.auswertung;
    const AuswertungsKopf& k = a.kopf();
    JsonSchreiber j(out);
    j << "{\"work_item_id\": " << bauleistungId << ", \"rule_text\": " << text(k.Vorschriftentext)
      << ", \"range_text\": " << text(k.Bereichstext) << ", \"total_length\": " << text(k.Gesamtlaenge)
      << ", \"point_count\": " << k.AnzahlMesspunkte << ", \"construction_code\": " << k.Bauweise
      << ", \"billing_area\": " << k.AbrBer_ID << ", \"place\": " << text(k.Auswertungsort)
      << ", \"date\": " << text(k.Auswertungsdatum) << ", \"columns\": ";
    spalten(j, a);
    j << ", \"rows\": ";
    zeilen(j, a);
    j << ", \"compensation\": ";
    ausgleich(j, stand.ausgleich);
    j << ", \"deduction\": ";
    abzug(j, *stand.abzug);
    j << "}\n";
    j.leeren();
}

std::string auswertungText(int32_t bauleistungId, const Auswertungsstand& stand) {
    // Indexed by column slot, so it needs exactly kSpalten entries.
    static const char* const namen[kSpalten] = {"TS1", "BS", "", "DS", "Decke", "Decke + TS", "TS2", "FS"};
    const CAuswertung& a = stand.auswertung;
    const AuswertungsKopf& k = a.kopf();
    std::ostringstream t;
    t << "Bauleistung " << bauleistungId << ": " << k.Vorschriftentext << '\n';
    // An empty range text is shown as "-".
    t << "Bereich: " << (k.Bereichstext.empty() ? "-" : k.Bereichstext) << ", " << k.AnzahlMesspunkte
      << " Messpunkte\n";
    for (int s = 0; s < kSpalten; ++s) {
        const Spaltenwerte& w = a.spalte(s);
        // The reserve slot and any column whose target text is empty are left out. For example, a
        // work item without a base course shows no "BS" line.
        if (s == kSpalteReserve || w.Solldicke.empty())
            continue;
        t << "  " << namen[s] << ": Soll " << w.Solldicke << ", Ist "
          << (w.Istdicke.empty() ? "-" : w.Istdicke) << ", Abrechnung "
          << (w.Abrechnungsdicke.empty() ? "-" : w.Abrechnungsdicke) << '\n';
    }
    for (const std::string& zeile : stand.ausgleich.protokoll())
        t << "  " << zeile << '\n';
    // Without a stored deduction record nothing is deducted, and an empty total is shown as "-".
    const std::string& gesamt = stand.abzug->rechnung().gesamtabzug();
    t << "Gesamtabzug: " << (gesamt.empty() ? "-" : gesamt) << '\n';
    // The evaluation holds its numbers with the point; people read them with the comma.
    return withDecimalComma(t.str());
}

} // namespace tessarin::cli
