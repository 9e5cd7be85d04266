/*
 * Builds the print jobs of the reports module. Each factory reads or checks what it needs before
 * the job exists, reports a missing record through the database's messenger and then returns no
 * job, and otherwise returns a job whose page function draws one page when asked. Data that must
 * outlive the factory sits in shared pointers captured by the page lambda, so every copy of the
 * job shares it; the database, evaluation and calculation objects are captured by reference. Each
 * page function builds a fresh CDruck on the given canvas from the shared print environment and
 * header data before drawing.
 */
#include "reports/Berichtsauftrag.h"

#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/CAuswertung.h"
#include "reports/AbzugSeite.h"
#include "reports/AufmassblattDaten.h"
#include "reports/AufmassblattSeite.h"
#include "reports/AusgleichSeite.h"
#include "reports/AuswertungDruck.h"
#include "reports/AuswertungSeite.h"
#include "reports/BauleistungSeite.h"
#include "reports/CDruck.h"
#include "reports/Dickendiagramm.h"
#include "reports/Druckumgebung.h"
#include "reports/Seitenaufteilung.h"
#include "store/CDb.h"

#include <memory>
#include <vector>

namespace tessarin {

using reports::Canvas;
using reports::Rect;
using reports::Units;

namespace {

// Shows "<was> gibt es nicht." as an error; callers pass the subject with its id, e.g. "Die
// Bauleistung 17" gives "Die Bauleistung 17 gibt es nicht.".
void nichtGefunden(CDb& db, const std::string& was) {
    db.messenger().message(was + " gibt es nicht.", Icon::Error);
}

// One environment per job, captured by every page lambda of that job, so state held in it, such as
// the bitmaps already read, lasts across all pages.
std::shared_ptr<Druckumgebung> umgebungFuer(CDb& db, const Druckeinstellungen& einstellungen) {
    return std::make_shared<Druckumgebung>(einstellungen, db.messenger());
}

// The header data of the evaluation's work item, with the client of its billing area.
std::shared_ptr<Kopfdaten> kopfFuer(CDb& db, const CAuswertung& auswertung) {
    // Loads with the evaluation's work item id and the billing area id of its header; on failure
    // the message names only the work item, and nullptr tells the caller to give no job.
    auto kopf = std::make_shared<Kopfdaten>();
    const int32_t bauleistungId = auswertung.bauleistung().Bauleistung_ID;
    if (kopfdatenLaden(db, bauleistungId, auswertung.kopf().AbrBer_ID, *kopf))
        return kopf;
    nichtGefunden(db, "Die Bauleistung " + std::to_string(bauleistungId));
    return nullptr;
}

// An unreadable currency id gives an empty text, not a failure, so the deduction printout still
// gets a job.
std::string waehrungText(CDb& db, uint8_t waehrungsId) {
    CWaehrung waehrung;
    waehrung.Waehrungs_ID = waehrungsId;
    return db.read(waehrung) ? waehrung.Waehrung : std::string();
}

// The sheets of one work item and the sheet whose pages are being drawn; a job reads each sheet
// when it gets to its first page.
struct Blattfolge {
    // Sheets in print order; aktuell holds the data of the sheet last loaded and geladen its id,
    // kNoId while nothing valid is loaded.
    std::vector<BlattImDruck> liste;
    AufmassblattDaten aktuell;
    int32_t geladen = kNoId;
};

} // namespace

std::optional<Berichtsauftrag> aufmassblattAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                   int32_t aufmassblattId) {
    // Read once before the job exists, so the page count is known up front; every page then draws
    // from this same data.
    auto daten = std::make_shared<AufmassblattDaten>();
    if (!aufmassblattLaden(db, aufmassblattId, *daten)) {
        nichtGefunden(db, "Das Aufmaßblatt " + std::to_string(aufmassblattId));
        return std::nullopt;
    }
    auto umgebung = umgebungFuer(db, einstellungen);
    Berichtsauftrag auftrag{"Aufmassblatt", Units::HundredthMm, daten->seiten(), {}};
    // The job's page number is passed on unchanged as the page within the single sheet.
    auftrag.seite = [daten, umgebung](Canvas& canvas, const Rect& bereich, int seite) {
        CDruck druck(canvas, *umgebung, daten->kopf);
        aufmassblattSeiteZeichnen(druck, *daten, bereich, seite);
        return true;
    };
    return auftrag;
}

std::optional<Berichtsauftrag> aufmassblaetterAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                      int32_t bauleistungId) {
    CBauleistung bl;
    bl.Bauleistung_ID = bauleistungId;
    MesspunktList punkte;
    BLObjektList objekte;
    std::vector<CAufmassblatt> blaetter;
    // Only a missing work item gets a message here; a failure of any of the later loads returns no
    // job without one.
    if (!db.read(bl)) {
        nichtGefunden(db, "Die Bauleistung " + std::to_string(bauleistungId));
        return std::nullopt;
    }
    if (!db.loadPointList(bl, punkte) || !db.loadObjects(bauleistungId, objekte) ||
        !db.list(store::ListQuery::where("Bauleistung_ID", bauleistungId), blaetter))
        return std::nullopt;
    // Each sheet is handed on with its id and station range; the list druckliste returns fixes
    // both the page count and which sheet each page belongs to.
    std::vector<Blattbereich> bereiche;
    for (const CAufmassblatt& blatt : blaetter)
        bereiche.push_back({blatt.Aufmassblatt_ID, blatt.Station_Anfang, blatt.Station_Ende});

    auto folge = std::make_shared<Blattfolge>();
    folge->liste = druckliste(punkte, bereiche, objekte);
    auto umgebung = umgebungFuer(db, einstellungen);
    Berichtsauftrag auftrag{"Aufmassblatt", Units::HundredthMm, druckSeitenzahl(folge->liste), {}};
    // The database is captured by reference, so it must outlive the job.
    auftrag.seite = [folge, umgebung, &db](Canvas& canvas, const Rect& bereich, int seite) {
        // A page number the list cannot place gives no sheet, and the page fails.
        const std::optional<Seitenzuordnung> wo = seiteZuordnen(folge->liste, seite);
        if (!wo)
            return false;
        const int32_t blattId = folge->liste[wo->blatt].Aufmassblatt_ID;
        // Reloads only when the page belongs to another sheet: pages 1 to 3 on sheet A and page 4
        // on sheet B read A at page 1, reuse it for 2 and 3 and read B at page 4. geladen is reset
        // before loading so that a failed load leaves no stale id and the next page tries again.
        if (folge->geladen != blattId) {
            folge->geladen = kNoId;
            if (!aufmassblattLaden(db, blattId, folge->aktuell))
                return false;
            folge->geladen = blattId;
        }
        CDruck druck(canvas, *umgebung, folge->aktuell.kopf);
        aufmassblattSeiteZeichnen(druck, folge->aktuell, bereich, wo->seiteImBlatt);
        return true;
    };
    return auftrag;
}

std::optional<Berichtsauftrag> bauleistungAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                  int32_t bauleistungId) {
    auto daten = std::make_shared<BauleistungDaten>();
    if (!bauleistungLaden(db, bauleistungId, *daten)) {
        nichtGefunden(db, "Die Bauleistung " + std::to_string(bauleistungId));
        return std::nullopt;
    }
    // Only the decimal separator is taken from the settings; the summary page is drawn straight on
    // the canvas without environment or CDruck.
    const char trenner = einstellungen.dezimaltrenner;
    // Always one page, so the page number argument is ignored.
    Berichtsauftrag auftrag{"Bauleistung", Units::HundredthMm, 1, {}};
    auftrag.seite = [daten, trenner](Canvas& canvas, const Rect& bereich, int) {
        bauleistungSeiteZeichnen(canvas, *daten, bereich, trenner);
        return true;
    };
    return auftrag;
}

std::optional<Berichtsauftrag> auswertungAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                 const CAuswertung& auswertung) {
    std::shared_ptr<Kopfdaten> kopf = kopfFuer(db, auswertung);
    if (!kopf)
        return std::nullopt;
    auto umgebung = umgebungFuer(db, einstellungen);
    // Counted once and captured, so each page can print its number against the same total.
    const int seiten = auswertungDruckseiten(auswertung);
    // The running totals are built once from the evaluation and shared, const, by all pages
    // instead of being recomputed per page.
    auto laufsummen = std::make_shared<const Laufsummen>(auswertung);
    Berichtsauftrag auftrag{"Auswertung", Units::TenthMm, seiten, {}};
    auftrag.seite = [kopf, umgebung, laufsummen, &auswertung, seiten](Canvas& canvas, const Rect& bereich,
                                                                      int seite) {
        CDruck druck(canvas, *umgebung, *kopf);
        auswertungSeiteZeichnen(druck, auswertung, *laufsummen, bereich, seite, seiten);
        return true;
    };
    return auftrag;
}

// The screen variant draws a range of lines instead of pages and has no page count, so it returns
// a plain function rather than a job.
std::optional<Bildschirmseite> auswertungBildschirm(CDb& db, const Druckeinstellungen& einstellungen,
                                                    const CAuswertung& auswertung) {
    std::shared_ptr<Kopfdaten> kopf = kopfFuer(db, auswertung);
    if (!kopf)
        return std::nullopt;
    auto umgebung = umgebungFuer(db, einstellungen);
    return [kopf, umgebung, &auswertung](Canvas& canvas, int ersteLinie, int letzteLinie) {
        CDruck druck(canvas, *umgebung, *kopf);
        auswertungBildschirmZeichnen(druck, auswertung, ersteLinie, letzteLinie);
    };
}

// Needs no database and cannot fail, so it returns a job directly; the chart series are derived
// from the evaluation again at every draw.
Berichtsauftrag diagrammAuftrag(const CAuswertung& auswertung) {
    Berichtsauftrag auftrag{"Diagramm", Units::TenthMm, 1, {}};
    auftrag.seite = [&auswertung](Canvas& canvas, const Rect& bereich, int) {
        dickendiagrammZeichnen(canvas, bereich, diagrammreihen(auswertung));
        return true;
    };
    return auftrag;
}

std::optional<Berichtsauftrag> ausgleichAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                const CAuswertung& auswertung,
                                                const Ausgleichsberechnung& ausgleich) {
    std::shared_ptr<Kopfdaten> kopf = kopfFuer(db, auswertung);
    if (!kopf)
        return std::nullopt;
    auto umgebung = umgebungFuer(db, einstellungen);
    Berichtsauftrag auftrag{"Ausgleichsberechnung", Units::TenthMm, 1, {}};
    // Both the evaluation and the compensation calculation are captured by reference; only header
    // and environment are shared pointers.
    auftrag.seite = [kopf, umgebung, &auswertung, &ausgleich](Canvas& canvas, const Rect& bereich, int) {
        CDruck druck(canvas, *umgebung, *kopf);
        ausgleichSeiteZeichnen(druck, auswertung, ausgleich, bereich);
        return true;
    };
    return auftrag;
}

std::optional<Berichtsauftrag> abzugAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                            const CAuswertung& auswertung, const Abzugsdurchlauf& durchlauf) {
    std::shared_ptr<Kopfdaten> kopf = kopfFuer(db, auswertung);
    if (!kopf)
        return std::nullopt;
    auto umgebung = umgebungFuer(db, einstellungen);
    // The currency text is read once while the job is built and bundled with the evaluation and
    // the run into one shared print data object.
    auto daten = std::make_shared<AbzugDruckdaten>(
        AbzugDruckdaten{auswertung, durchlauf, waehrungText(db, durchlauf.abzug().Waehrungs_ID)});
    const int seiten = abzugDruckseiten(durchlauf);
    Berichtsauftrag auftrag{"Abzugsberechnung", Units::TenthMm, seiten, {}};
    auftrag.seite = [kopf, umgebung, daten, seiten](Canvas& canvas, const Rect& bereich, int seite) {
        CDruck druck(canvas, *umgebung, *kopf);
        abzugSeiteZeichnen(druck, *daten, bereich, seite, seiten);
        return true;
    };
    return auftrag;
}

} // namespace tessarin
