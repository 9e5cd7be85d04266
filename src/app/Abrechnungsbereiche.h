#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/EntryRule.h"
#include "core/model/ReferenceRecords.h"
#include "core/stations/StationText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

class CAuswZeilenListe;
class CDb;
class Messenger;

// One row of the billing-area list.
struct AbrBereichZeile {
    int16_t id = kNoId;
    std::string lfdNr;
    std::string vonStation;
    std::string bisStation;
    std::string auftraggeber;
    std::string kostenstelle;
};

// The list's sort: the column clicked last (-1 none) and the direction, kept for the whole run.
struct AbrBereichSortierung {
    int spalte = -1;
    bool absteigend = false;
};

// The billing areas of a work item as the choice dialog lists them, in the order of their first
// running number, sorted by column 1 afterwards. False after a store failure (reported); the
// rows read so far are kept.
bool abrechnungsbereicheLesen(CDb& db, int32_t bauleistungId, std::vector<AbrBereichZeile>& zeilen);
// A click on a column heading: the same column again reverses the direction, another one sorts
// ascending. Then the rows are sorted by it.
void abrechnungsbereicheSortieren(CDb& db, std::vector<AbrBereichZeile>& zeilen,
                                  AbrBereichSortierung& sortierung, int spalte);
// Sorts by `spalte` in the current direction.
void abrechnungsbereicheOrdnen(CDb& db, std::vector<AbrBereichZeile>& zeilen,
                               const AbrBereichSortierung& sortierung, int spalte);
// Deletes one billing area; false after a store failure (reported).
bool abrechnungsbereichLoeschen(CDb& db, int16_t id);

// A running number of the evaluation with the text it shows.
struct LfdNrEintrag {
    std::string text;
    int nummer = 0;
};

// The billing-area edit dialog without its controls: the running-number lists bounded by the
// other end, the stations kept in step with the numbers, and completing a half-filled range.
class AbrBereichBearbeitung {
public:
    AbrBereichBearbeitung(CDb& db, const CAuswZeilenListe& zeilen, int32_t bauleistungId, int16_t abrBerId);

    // Reads the work item, its points and (for an existing one) the area. False when the work item
    // or the area cannot be read.
    bool oeffnen();

    enum class Ergebnis { Ergaenzt, Gespeichert, Fehler, Abgelehnt };
    // "OK": refuses a station the entry rule does not take (the end is then `endeAbgelehnt`),
    // completes a half-filled range and says so, or stores the area.
    Ergebnis bestaetigen(Messenger& messenger);
    bool endeAbgelehnt() const { return m_endeAbgelehnt; }

    // Choosing a number in a list.
    void anfangGewaehlt(int nummer);
    void endeGewaehlt(int nummer);
    // Leaving a station field with what was typed: what the field shows then. A station the
    // entry rule refuses stays as typed and moves no running number.
    FieldText anfangsstationVerlassen(const std::string& text);
    FieldText endstationVerlassen(const std::string& text);
    // What a station field takes, in the work item's form.
    EntryField stationsfeld(bool anfang) const;
    // Reads a station field into its text: the station taken, or none when the text was refused
    // or emptied; `gezeigt` is what the field shows either way.
    std::optional<double> stationGelesen(bool anfang, const std::string& text, FieldText& gezeigt);

    const std::vector<LfdNrEintrag>& anfangsliste() const { return m_anfangsliste; }
    const std::vector<LfdNrEintrag>& endliste() const { return m_endliste; }
    const std::string& bauleistungsname() const { return m_bauleistung.Name; }
    int hoechsteNummer() const { return m_hoechste; }
    // The clients to choose from, by their first line.
    const std::vector<CAuftraggeber>& auftraggeber() const { return m_auftraggeber; }

    std::string anfangNummer;
    std::string endeNummer;
    std::string anfangStation;
    std::string endeStation;
    std::string kostenstelle;
    int16_t auftraggeberId = kNoId;

private:
    void listeFuellen(std::vector<LfdNrEintrag>& liste, int grenze, bool bisGrenze) const;
    // The station of point n; a number without a point keeps the station looked up last.
    double station(int nummer);
    std::string stationstext(double wert) const;
    bool hatPunkt(int nummer) const;
    int ersteNummer() const;

    CDb& m_db;
    const CAuswZeilenListe& m_zeilen;
    int32_t m_bauleistungId;
    int16_t m_abrBerId;
    CBauleistung m_bauleistung;
    CAbrBereich m_bereich;
    std::vector<CMesspunkt> m_punkte;
    std::vector<CAuftraggeber> m_auftraggeber;
    StationForm m_form = StationForm::Plus;
    std::vector<LfdNrEintrag> m_anfangsliste;
    std::vector<LfdNrEintrag> m_endliste;
    int m_hoechste = 0;
    double m_letzteStation = 0;
    bool m_endeAbgelehnt = false;
};

} // namespace tessarin
