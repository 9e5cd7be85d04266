/*
 * Lists, sorts and deletes the billing areas of a work item, and edits a single area through
 * AbrBereichBearbeitung. oeffnen has to run first: it loads the work item, its measuring points
 * ordered by number, and the clients, and it fills the start and end lists from the evaluation
 * lines. The public number and station texts are kept consistent: a chosen start limits the end
 * list to numbers at or above it, a chosen end limits the start list to numbers at or below it,
 * and a typed station is mapped to a point number. bestaetigen refuses bad stations, completes a
 * missing end with a warning, or stores the area.
 */
#include "app/Abrechnungsbereiche.h"

#include "core/messenger/Messenger.h"
#include "core/model/NumberText.h"
#include "evaluation/CAuswZeilenListe.h"
#include "store/CDb.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <strings.h>

namespace tessarin {

namespace {

// Text that does not read as a number gives 0, and any fraction is cut off.
int nummerAus(const std::string& text) {
    return static_cast<int>(readNumber(text).value_or(0));
}

bool bereichLesen(CDb& db, int16_t id, CAbrBereich& bereich) {
    bereich.AbrBer_ID = id;
    return db.read(bereich);
}

std::string auftraggeberName(CDb& db, int16_t id) {
    CAuftraggeber ag;
    ag.Auftraggeber_ID = id;
    // kNoId is checked before any read, and an unreadable client also gives an empty name.
    return id != kNoId && db.read(ag) ? ag.AG1 : std::string();
}

// -1, 0 or 1 as the column's keys of two areas compare.
int vergleichen(CDb& db, int spalte, int16_t links, int16_t rechts) {
    CAbrBereich a;
    CAbrBereich b;
    // An area that cannot be read compares with empty keys.
    const bool aDa = bereichLesen(db, links, a);
    const bool bDa = bereichLesen(db, rechts, b);
    const auto text = [](const std::string& x, const std::string& y) {
        const int c = strcasecmp(x.c_str(), y.c_str());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
    const auto zahl = [](double x, double y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (spalte) {
    case 1: {
        char x[16] = "";
        char y[16] = "";
        if (aDa)
            std::snprintf(x, sizeof x, "%3d", static_cast<int>(a.LfdNr_von));
        if (bDa)
            std::snprintf(y, sizeof y, "%3d", static_cast<int>(b.LfdNr_von));
        return text(x, y);
    }
    case 2:
        return zahl(aDa ? a.Station_Anfang : 0, bDa ? b.Station_Anfang : 0);
    case 3:
        return zahl(aDa ? a.Station_Ende : 0, bDa ? b.Station_Ende : 0);
    case 4:
        return text(aDa ? auftraggeberName(db, a.Auftraggeber_ID) : "",
                    bDa ? auftraggeberName(db, b.Auftraggeber_ID) : "");
    case 5:
        return text(aDa ? a.Kostenstelle : "", bDa ? b.Kostenstelle : "");
    default:
        return 0;
    }
}

} // namespace

bool abrechnungsbereicheLesen(CDb& db, int32_t bauleistungId, std::vector<AbrBereichZeile>& zeilen) {
    zeilen.clear();
    CBauleistung bl;
    bl.Bauleistung_ID = bauleistungId;
    if (!db.read(bl))
        return false;
    const StationForm form = stationFormOf(bl);
    std::vector<CAbrBereich> bereiche;
    // The rows are built from whatever the list returned, and the result reports whether the
    // listing succeeded. The number text reads "von - bis", for example "3 - 17".
    const bool gelesen =
        db.list(store::ListQuery::where("Bauleistung_ID", bauleistungId).orderBy("LfdNr_von"), bereiche);
    for (const CAbrBereich& b : bereiche) {
        zeilen.push_back({b.AbrBer_ID,
                          std::to_string(static_cast<int>(b.LfdNr_von)) + " - " +
                              std::to_string(static_cast<int>(b.LfdNr_bis)),
                          formatStation(b.Station_Anfang, form), formatStation(b.Station_Ende, form),
                          auftraggeberName(db, b.Auftraggeber_ID), b.Kostenstelle});
    }
    return gelesen;
}

void abrechnungsbereicheOrdnen(CDb& db, std::vector<AbrBereichZeile>& zeilen,
                               const AbrBereichSortierung& sortierung, int spalte) {
    // The sort is stable, so rows with equal keys keep their current order; descending order only
    // flips the comparison.
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const AbrBereichZeile& a, const AbrBereichZeile& b) {
        const int c = vergleichen(db, spalte, a.id, b.id);
        return sortierung.absteigend ? c > 0 : c < 0;
    });
}

void abrechnungsbereicheSortieren(CDb& db, std::vector<AbrBereichZeile>& zeilen,
                                  AbrBereichSortierung& sortierung, int spalte) {
    // Choosing the same column again flips the direction, and a new column starts ascending.
    // Clicking column 2 twice therefore gives ascending, then descending.
    sortierung.absteigend = spalte == sortierung.spalte ? !sortierung.absteigend : false;
    sortierung.spalte = spalte;
    abrechnungsbereicheOrdnen(db, zeilen, sortierung, spalte);
}

bool abrechnungsbereichLoeschen(CDb& db, int16_t id) {
    CAbrBereich bereich;
    bereich.AbrBer_ID = id;
    return db.remove(bereich);
}

AbrBereichBearbeitung::AbrBereichBearbeitung(CDb& db, const CAuswZeilenListe& zeilen, int32_t bauleistungId,
                                             int16_t abrBerId)
    : m_db(db), m_zeilen(zeilen), m_bauleistungId(bauleistungId), m_abrBerId(abrBerId) {}

bool AbrBereichBearbeitung::oeffnen() {
    m_bauleistung.Bauleistung_ID = m_bauleistungId;
    if (!m_db.read(m_bauleistung))
        return false;
    m_form = stationFormOf(m_bauleistung);
    // The listing result is not checked; without points, station lookups find nothing.
    m_db.list(store::ListQuery::where("Bauleistung_ID", m_bauleistungId).orderBy("LfdNr"), m_punkte);
    // m_hoechste ends up as the number of the last line that is not an object line.
    for (const CAuswertungszeile& z : m_zeilen)
        if (!z.Objektzeile)
            m_hoechste = nummerAus(z.LfdNrText);
    m_db.list(store::ListQuery{}, m_auftraggeber);
    // Listed by the first line of the client.
    std::stable_sort(m_auftraggeber.begin(), m_auftraggeber.end(),
                     [](const CAuftraggeber& a, const CAuftraggeber& b) { return a.AG1 < b.AG1; });

    // A new area takes its cost centre and client from the work item. Its start list holds every
    // number up to m_hoechste and its end list every number from 0 up.
    if (m_abrBerId == kNoId) {
        kostenstelle = m_bauleistung.Kostenstelle;
        auftraggeberId = m_bauleistung.Auftraggeber_ID;
        listeFuellen(m_anfangsliste, m_hoechste, true);
        listeFuellen(m_endliste, 0, false);
        return true;
    }
    if (!bereichLesen(m_db, m_abrBerId, m_bereich))
        return false;
    kostenstelle = m_bereich.Kostenstelle;
    auftraggeberId = m_bereich.Auftraggeber_ID;
    const int von = static_cast<int>(m_bereich.LfdNr_von);
    const int bis = static_cast<int>(m_bereich.LfdNr_bis);
    anfangNummer = std::to_string(von);
    endeNummer = std::to_string(bis);
    // An existing area lets the start range up to its own end number and the end range from its
    // own start number.
    listeFuellen(m_anfangsliste, bis, true);
    listeFuellen(m_endliste, von, false);
    anfangStation = stationstext(m_bereich.Station_Anfang);
    endeStation = stationstext(m_bereich.Station_Ende);
    return true;
}

void AbrBereichBearbeitung::listeFuellen(std::vector<LfdNrEintrag>& liste, int grenze, bool bisGrenze) const {
    liste.clear();
    for (const CAuswertungszeile& z : m_zeilen) {
        if (z.Objektzeile)
            continue;
        const int n = nummerAus(z.LfdNrText);
        if (bisGrenze ? n <= grenze : n >= grenze)
            liste.push_back({z.LfdNrText, n});
    }
}

bool AbrBereichBearbeitung::hatPunkt(int nummer) const {
    return std::any_of(m_punkte.begin(), m_punkte.end(),
                       [&](const CMesspunkt& p) { return static_cast<int>(p.LfdNr) == nummer; });
}

// When no point has this number, the station last found is returned again.
double AbrBereichBearbeitung::station(int nummer) {
    for (const CMesspunkt& p : m_punkte)
        if (static_cast<int>(p.LfdNr) == nummer) {
            m_letzteStation = p.Station;
            break;
        }
    return m_letzteStation;
}

std::string AbrBereichBearbeitung::stationstext(double wert) const {
    return formatStation(wert, m_form);
}

// Returns 0 when every line is an object line or there are no lines.
int AbrBereichBearbeitung::ersteNummer() const {
    for (const CAuswertungszeile& z : m_zeilen)
        if (!z.Objektzeile)
            return nummerAus(z.LfdNrText);
    return 0;
}

// The end list is narrowed to numbers from the new start up. The station text is emptied when no
// point has that number.
void AbrBereichBearbeitung::anfangGewaehlt(int nummer) {
    anfangNummer = std::to_string(nummer);
    listeFuellen(m_endliste, nummer, false);
    anfangStation = hatPunkt(nummer) ? stationstext(station(nummer)) : std::string();
}

void AbrBereichBearbeitung::endeGewaehlt(int nummer) {
    endeNummer = std::to_string(nummer);
    listeFuellen(m_anfangsliste, nummer, true);
    endeStation = hatPunkt(nummer) ? stationstext(station(nummer)) : std::string();
}

EntryField AbrBereichBearbeitung::stationsfeld(bool anfang) const {
    return stationField(anfang ? "Stationierung Anfang" : "Stationierung Ende", m_form);
}

// There are three outcomes. A value replaces the field with its formatted text and is returned. A
// refused text stays as typed, together with its refusal. An emptied entry clears the field. Only
// the first outcome returns a value.
std::optional<double> AbrBereichBearbeitung::stationGelesen(bool anfang, const std::string& text,
                                                            FieldText& gezeigt) {
    std::string& feld = anfang ? anfangStation : endeStation;
    const Entry entry = readEntry(stationsfeld(anfang), text);
    if (entry.state != Entry::State::Value) {
        // A refused text stays for correcting and moves no number; an emptied field empties.
        feld = entry.refused() ? text : std::string();
        gezeigt = {feld, entry.refusal};
        return std::nullopt;
    }
    feld = stationstext(entry.value);
    gezeigt = {feld, {}};
    return entry.value;
}

FieldText AbrBereichBearbeitung::anfangsstationVerlassen(const std::string& text) {
    FieldText gezeigt;
    const std::optional<double> gelesen = stationGelesen(true, text, gezeigt);
    if (!gelesen)
        return gezeigt;
    const double s = *gelesen;
    // The start number is the reference; if it is empty, the end number is used instead.
    const std::string& bezug = !anfangNummer.empty() ? anfangNummer : endeNummer;
    const bool mitBezug = !bezug.empty();
    int r = mitBezug ? nummerAus(bezug) : 1;
    const double q = mitBezug ? station(r) : -FLT_MAX;
    // With points 1 to 5 at 0.1 to 0.5, a start of 4 and a typed 0.25, the walk goes from 4 to 3
    // because 0.3 lies within [0.25, 0.4], and stops there because 0.2 is below 0.25.
    if (mitBezug && q >= s) {
        // Down from the reference while the stations stay between the typed one and its own.
        while (r > 1) {
            const double t = station(r - 1);
            if (t < s || t > q)
                break;
            --r;
        }
    } else {
        // Without a usable reference, the first point at or beyond the typed station is taken.
        // Past the last point, the last point is taken, so 0.6 gives 5; with no points at all, 1
        // is taken.
        std::vector<CMesspunkt> punkte = m_punkte;
        std::stable_sort(punkte.begin(), punkte.end(),
                         [](const CMesspunkt& a, const CMesspunkt& b) { return a.Station < b.Station; });
        auto treffer =
            std::find_if(punkte.begin(), punkte.end(), [&](const CMesspunkt& p) { return p.Station >= s; });
        r = treffer != punkte.end() ? static_cast<int>(treffer->LfdNr)
            : punkte.empty()        ? 1
                                    : static_cast<int>(punkte.back().LfdNr);
    }
    listeFuellen(m_endliste, r, false);
    // The start list is rebuilt up to the end number only when that end still lies at or after the
    // new start.
    if (!endeNummer.empty() && nummerAus(endeNummer) >= r)
        listeFuellen(m_anfangsliste, nummerAus(endeNummer), true);
    anfangNummer = std::to_string(r);
    return gezeigt;
}

FieldText AbrBereichBearbeitung::endstationVerlassen(const std::string& text) {
    FieldText gezeigt;
    const std::optional<double> gelesen = stationGelesen(false, text, gezeigt);
    if (!gelesen)
        return gezeigt;
    const double s = *gelesen;
    const std::string& bezug = !endeNummer.empty() ? endeNummer : anfangNummer;
    const bool mitBezug = !bezug.empty();
    int r = mitBezug ? nummerAus(bezug) : 1;
    const double q = mitBezug ? station(r) : FLT_MAX;
    // This mirrors the start case: with an end of 2 at 0.2 and a typed 0.45, the walk goes up to 4
    // because 0.5 exceeds 0.45. The walk never goes past m_hoechste.
    if (mitBezug && s >= q) {
        while (r < m_hoechste) {
            const double t = station(r + 1);
            if (t > s || t < q)
                break;
            ++r;
        }
    } else {
        // The last point at or before the typed station is taken. Below the first point, the first
        // point is taken; with no points at all, 1 is taken.
        std::vector<CMesspunkt> punkte = m_punkte;
        std::stable_sort(punkte.begin(), punkte.end(),
                         [](const CMesspunkt& a, const CMesspunkt& b) { return a.Station < b.Station; });
        auto treffer =
            std::find_if(punkte.rbegin(), punkte.rend(), [&](const CMesspunkt& p) { return p.Station <= s; });
        r = treffer != punkte.rend() ? static_cast<int>(treffer->LfdNr)
            : punkte.empty()         ? 1
                                     : static_cast<int>(punkte.front().LfdNr);
    }
    listeFuellen(m_anfangsliste, r, true);
    if (!anfangNummer.empty() && r >= nummerAus(anfangNummer))
        listeFuellen(m_endliste, nummerAus(anfangNummer), false);
    endeNummer = std::to_string(r);
    return gezeigt;
}

AbrBereichBearbeitung::Ergebnis AbrBereichBearbeitung::bestaetigen(Messenger& messenger) {
    // A station as typed that the entry rule refuses is neither completed from nor stored.
    for (const bool anfang : {true, false}) {
        const Entry entry = readEntry(stationsfeld(anfang), anfang ? anfangStation : endeStation);
        if (entry.refused()) {
            messenger.message(entry.refusal, Icon::Warning);
            m_endeAbgelehnt = !anfang;
            return Ergebnis::Abgelehnt;
        }
    }
    // One end at a time: the start is completed first, the end on the next OK.
    const auto ergaenzen = [&](std::string& nummer, std::string& stationText, int vorgabe, bool anfang) {
        // With no number, the number is taken from the typed station or, without one, from the
        // default: the first line for the start, m_hoechste for the end. A number without a
        // station fills in the station and counts as completed only when a point supplied one.
        // When both are present, nothing is changed.
        if (nummer.empty()) {
            if (stationText.empty())
                anfang ? anfangGewaehlt(vorgabe) : endeGewaehlt(vorgabe);
            else
                anfang ? anfangsstationVerlassen(stationText) : endstationVerlassen(stationText);
            return true;
        }
        if (stationText.empty()) {
            anfang ? anfangGewaehlt(nummerAus(nummer)) : endeGewaehlt(nummerAus(nummer));
            // A number without a point has no station to complete it with.
            return !stationText.empty();
        }
        return false;
    };
    // The || short-circuits, so a call that completes the start leaves the end for the next
    // confirmation.
    if (ergaenzen(anfangNummer, anfangStation, ersteNummer(), true) ||
        ergaenzen(endeNummer, endeStation, m_hoechste, false)) {
        messenger.message("Die Bereichsangaben waren unvollständig\nund wurden automatisch ergänzt!\n",
                          Icon::Warning);
        return Ergebnis::Ergaenzt;
    }
    // The copy keeps the fields not set here. For a new area these come from the default
    // m_bereich; for an existing one they come from the record read, including its id.
    CAbrBereich bereich = m_bereich;
    bereich.LfdNr_von = static_cast<float>(nummerAus(anfangNummer));
    bereich.LfdNr_bis = static_cast<float>(nummerAus(endeNummer));
    // A station field left empty is stored as 0.
    bereich.Station_Anfang = static_cast<float>(readEntry(stationsfeld(true), anfangStation).valueOr0());
    bereich.Station_Ende = static_cast<float>(readEntry(stationsfeld(false), endeStation).valueOr0());
    bereich.Kostenstelle = kostenstelle;
    bereich.Auftraggeber_ID = auftraggeberId;
    bereich.Bauleistung_ID = m_bauleistungId;
    // On success m_bereich takes the stored values; on failure it keeps the previous ones.
    const bool gespeichert = m_abrBerId == kNoId ? m_db.add(bereich) : m_db.update(bereich);
    if (gespeichert)
        m_bereich = bereich;
    return gespeichert ? Ergebnis::Gespeichert : Ergebnis::Fehler;
}

} // namespace tessarin
