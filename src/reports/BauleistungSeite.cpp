/*
 * Draws the data sheet of a construction work, and loads the data for it: project, client and
 * contractor, work name, cost centre, axis scheme, stations, then the layer table, the objects and
 * the wrapped remarks. BauleistungSeite keeps a line counter, m_zeile, which each section moves
 * forward before it writes, and y() turns that counter into a coordinate below the top of the
 * area. For that reason the sections only line up when they run in the order zeichnen uses.
 * bemerkungUmbrechen gets the text width as a function, so it depends on no canvas.
 */
#include "reports/BauleistungSeite.h"

#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "core/stations/StationText.h"
#include "reports/CFormatText.h"
#include "reports/Mischgutnamen.h"
#include "reports/Utf8Text.h"
#include "store/CDb.h"

namespace tessarin {

using reports::Align;

namespace {

// Offsets in x from the left edge of the printable area: the label, the value, and the centres of
// the four table columns.
constexpr int kLabel = 2000;
constexpr int kWert = 8000;
constexpr int kSpalte1 = 8800;
constexpr int kSpalte2 = 11200;
constexpr int kSpalte3 = 14000;
constexpr int kSpalte4 = 17000;
// Nothing is written closer than this to the right edge of the printable area.
constexpr int kRand = 500;

// Splits only at CRLF, and always returns at least one part: an empty text gives one empty part,
// and "a\r\nb" gives "a" and "b". At the last part ende is npos, so substr takes the rest of the
// text.
std::vector<std::string> zeilenteile(std::string_view text) {
    std::vector<std::string> teile;
    size_t start = 0;
    while (true) {
        const size_t ende = text.find("\r\n", start);
        teile.emplace_back(text.substr(start, ende - start));
        if (ende == std::string_view::npos)
            return teile;
        start = ende + 2;
    }
}

class BauleistungSeite {
public:
    BauleistungSeite(reports::Canvas& canvas, const BauleistungDaten& daten, const reports::Rect& bereich,
                     char dezimaltrenner)
        : m_text(canvas, dezimaltrenner), m_daten(daten), m_bauleistung(daten.kopf.bauleistung),
          m_bereich(bereich) {}

    void zeichnen();

private:
    // Lines are 600 units apart below a top margin of 1000 units: with m_zeile 3, y is top - 2800.
    int y() const { return m_bereich.top - (1000 + 600 * m_zeile); }
    int x(int spalte) const { return m_bereich.left + spalte; }
    void links(int spalte, const std::string& text) {
        m_text.setAlign(Align::Left);
        // Text that would run past the right edge minus kRand is fitted into the space from the
        // column to that point.
        m_text.drawFitted(x(spalte), y(), text, x(spalte), m_bereich.right - kRand);
    }
    void mittig(int spalte, const std::string& text) {
        m_text.setAlign(Align::Centre);
        m_text.draw(x(spalte), y(), text);
    }
    void eintrag(const std::string& label, const std::string& wert) {
        links(kLabel, label);
        links(kWert, wert);
    }
    void adresse(const std::string& label, const std::string& z1, const std::string& z2,
                 const std::string& z3);
    void schichten();
    void objekte();
    void bemerkungen();

    CFormatText m_text;
    const BauleistungDaten& m_daten;
    const CBauleistung& m_bauleistung;
    reports::Rect m_bereich;
    int m_zeile = 0;
};

// The first address line is always written, even when it is empty. An empty second or third line
// uses no line.
void BauleistungSeite::adresse(const std::string& label, const std::string& z1, const std::string& z2,
                               const std::string& z3) {
    eintrag(label, z1);
    for (const std::string* weitere : {&z2, &z3}) {
        if (weitere->empty())
            continue;
        ++m_zeile;
        links(kWert, *weitere);
    }
}

void BauleistungSeite::zeichnen() {
    const StationForm form = stationFormOf(m_bauleistung);
    m_text.setSize(12);
    m_text.setBold(true);
    eintrag("Baumaßnahme:", m_daten.kopf.projekt.Name);

    m_zeile += 2;
    m_text.setSize(10);
    m_text.setBold(false);
    const CAuftraggeber& ag = m_daten.kopf.auftraggeber;
    adresse("Auftraggeber:", ag.AG1, ag.AG2, ag.AG3);
    ++m_zeile;
    const CAuftragnehmer& an = m_daten.kopf.auftragnehmer;
    adresse("Auftragnehmer:", an.AN1, an.AN2, an.AN3);

    m_zeile += 2;
    m_text.setSize(12);
    m_text.setBold(true);
    eintrag("Bauleistung:", m_bauleistung.Name);

    m_zeile += 2;
    m_text.setSize(10);
    m_text.setBold(false);
    eintrag("Kostenstelle:", m_bauleistung.Kostenstelle);
    ++m_zeile;
    eintrag("Schema \"Lage zur Achse\":", m_daten.lzaSchema);
    ++m_zeile;
    eintrag("Stationierung Anfang:", formatStation(m_bauleistung.Station_Anfang, form));
    ++m_zeile;
    eintrag("Stationierung Ende:", formatStation(m_bauleistung.Station_Ende, form));

    schichten();
    objekte();
    bemerkungen();
}

void BauleistungSeite::schichten() {
    m_zeile += 2;
    m_text.setBold(true);
    links(kLabel, "Schichtenaufbau");
    mittig(kSpalte1, "Schicht");
    mittig(kSpalte2, "Solldicke");
    mittig(kSpalte3, "Ordnungszahl");

    // Layers with a mix ID of 0 are left out. The others are listed from the surface layer down,
    // one line each.
    const CTable_Deckschicht deckschichten;
    const CTable_Binderschicht binderschichten;
    const CTable_Tragschicht tragschichten;
    struct Schicht {
        int16_t mischgut;
        const char* label;
        std::string name;
        float soll;
        const std::string& oz;
    };
    const Schicht schichten[] = {
        {m_bauleistung.Deckschicht_ID,
         "Deckschicht:", std::string(deckschichten.name(m_bauleistung.Deckschicht_ID)),
         m_bauleistung.Soll_Deckschicht, m_bauleistung.OZ1},
        {m_bauleistung.Binderschicht_ID,
         "Binderschicht:", std::string(binderschichten.name(m_bauleistung.Binderschicht_ID)),
         m_bauleistung.Soll_Abi1, m_bauleistung.OZ2},
        {m_bauleistung.Tragschicht2_ID,
         "Tragschicht 2:", std::string(tragschichten.name(m_bauleistung.Tragschicht2_ID)),
         m_bauleistung.Soll_Tragschicht2, m_bauleistung.OZ3},
        {m_bauleistung.Tragschicht_ID,
         "Tragschicht 1:", std::string(tragschichten.name(m_bauleistung.Tragschicht_ID)),
         m_bauleistung.Soll_Tragschicht, m_bauleistung.OZ4},
        {m_bauleistung.Fundschicht_ID,
         "Fundationsschicht:", std::string(fundschichtName(m_bauleistung.Fundschicht_ID)),
         m_bauleistung.Soll_Fundschicht, m_bauleistung.OZ5},
    };
    m_text.setBold(false);
    for (const Schicht& schicht : schichten) {
        if (schicht.mischgut == 0)
            continue;
        ++m_zeile;
        links(kLabel, schicht.label);
        mittig(kSpalte1, schicht.name);
        mittig(kSpalte2, formatFixed(schicht.soll, 1));
        mittig(kSpalte3, schicht.oz);
    }
    if (m_bauleistung.RautiefeOK) {
        ++m_zeile;
        links(kLabel, "Rautiefe:");
        // The roughness depth is printed divided by 10, with one decimal.
        mittig(kSpalte2, formatFixed(m_bauleistung.Rautiefe / 10, 1));
    }
}

void BauleistungSeite::objekte() {
    const StationForm form = stationFormOf(m_bauleistung);
    m_zeile += 2;
    m_text.setBold(true);
    links(kLabel, "Objekte:");
    mittig(kSpalte1, "Anfang");
    mittig(kSpalte2, "Ende");
    mittig(kSpalte3, "Messwerte erf.");
    mittig(kSpalte4, "Lage z. Achse");
    m_text.setBold(false);
    // Each object gets its own line, in list order, with its stations in the same form as the
    // work's stations.
    for (const CBLObjekt& objekt : m_daten.objekte.objects()) {
        ++m_zeile;
        links(kLabel, objekt.Name);
        mittig(kSpalte1, formatStation(objekt.Station_Anfang, form));
        mittig(kSpalte2, formatStation(objekt.Station_Ende, form));
        mittig(kSpalte3, objekt.Messwerte_erfassen ? "ja" : "nein");
        mittig(kSpalte4, objekt.LZA);
    }
}

void BauleistungSeite::bemerkungen() {
    m_zeile += 2;
    m_text.setBold(true);
    links(kLabel, "Bemerkungen:");
    m_text.setSize(10);
    m_text.setBold(false);
    const auto breite = [this](std::string_view text) { return m_text.extent(text).cx; };
    // The text is wrapped to kBemerkungsbreite, as measured in the current font, so the font size
    // must be set before this call.
    for (const std::string& text : bemerkungUmbrechen(m_bauleistung.Bemerkungen, kBemerkungsbreite, breite)) {
        ++m_zeile;
        links(kLabel, text);
    }
}

} // namespace

// The data is reset first, so it is left empty when the head data fails and false is returned. If
// the axis scheme cannot be read, lzaSchema stays empty and loading goes on. The result is that of
// loading the objects.
bool bauleistungLaden(CDb& db, int32_t bauleistungId, BauleistungDaten& daten) {
    daten = BauleistungDaten{};
    if (!kopfdatenLaden(db, bauleistungId, -1, daten.kopf))
        return false;
    CLZA schema;
    schema.LZA_ID = daten.kopf.bauleistung.LZA_ID;
    if (db.read(schema))
        daten.lzaSchema = schema.LZA;
    return db.loadObjects(bauleistungId, daten.objekte);
}

// Each CRLF part is cut into lines. While a line is too wide, the word after its last blank moves
// to the front of the rest; a line with no blank gives up its last character instead. For example,
// "ab cd" at a width that fits only "ab" becomes "ab" and "cd".
std::vector<std::string> bemerkungUmbrechen(std::string_view bemerkungen, int breite,
                                            const std::function<int(std::string_view)>& textbreite) {
    std::vector<std::string> zeilen;
    if (bemerkungen.empty())
        return zeilen;
    for (std::string rest : zeilenteile(bemerkungen)) {
        do {
            std::string zeile = std::move(rest);
            rest.clear();
            bool wortGeteilt = false;
            while (textbreite(zeile) > breite) {
                const size_t blank = zeile.rfind(' ');
                if (blank != std::string::npos) {
                    const std::string wort = zeile.substr(blank + 1);
                    zeile.resize(blank);
                    if (!wort.empty())
                        rest = rest.empty() ? wort : wort + " " + rest;
                    continue;
                }
                std::string kuerzer = zeile;
                const std::string zeichen = letztesZeichenAbtrennen(kuerzer);
                if (kuerzer.empty())
                    break; // one character wider than the column still gets its line
                // Only the first character split off gets a blank before the words already
                // carried, and later characters join it directly. For example, "abcdef" with rest
                // "more" becomes "ef more" after two cuts.
                rest = zeichen + (wortGeteilt || rest.empty() ? "" : " ") + rest;
                wortGeteilt = true;
                zeile = std::move(kuerzer);
            }
            zeilen.push_back(std::move(zeile));
        } while (!rest.empty());
    }
    return zeilen;
}

void bauleistungSeiteZeichnen(reports::Canvas& canvas, const BauleistungDaten& daten,
                              const reports::Rect& druckbereich, char dezimaltrenner) {
    // The page object lives only for this call and draws right away.
    BauleistungSeite(canvas, daten, druckbereich, dezimaltrenner).zeichnen();
}

} // namespace tessarin
