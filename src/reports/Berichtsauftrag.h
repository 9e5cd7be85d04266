#pragma once

#include "reports/Canvas.h"
#include "reports/Druckeinstellungen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessarin {

class Abzugsdurchlauf;
class Ausgleichsberechnung;
class CAuswertung;
class CDb;

// One print job: its title, the unit its pages are drawn in, the number of pages and how to draw
// page n (1-based) into the printable rectangle of a device. Paper, PDF, preview and the tests
// all run a job the same way.
struct Berichtsauftrag {
    std::string titel;
    reports::Units einheit = reports::Units::TenthMm;
    int seiten = 0;
    // False when the page's data could not be read; the store has said why.
    std::function<bool(reports::Canvas&, const reports::Rect&, int)> seite;
};

// The jobs read what they print through the database, which must outlive them. A sheet or work
// item that does not exist is reported through the database's messenger and gives no job.

// All pages of one measurement sheet.
std::optional<Berichtsauftrag> aufmassblattAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                   int32_t aufmassblattId);
// The sheets of a work item one after the other, in the order their points come.
std::optional<Berichtsauftrag> aufmassblaetterAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                      int32_t bauleistungId);
// The one-page summary of a work item.
std::optional<Berichtsauftrag> bauleistungAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                  int32_t bauleistungId);
// The evaluation report; the evaluation must outlive the job.
std::optional<Berichtsauftrag> auswertungAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                 const CAuswertung& auswertung);
// The evaluation as one long page on screen: draws the page with the rows on the lines from the
// first to the last given (line 0 at the top) into its rectangle (auswertungBildschirmbereich).
// The evaluation must outlive it.
using Bildschirmseite = std::function<void(reports::Canvas&, int ersteLinie, int letzteLinie)>;
std::optional<Bildschirmseite> auswertungBildschirm(CDb& db, const Druckeinstellungen& einstellungen,
                                                    const CAuswertung& auswertung);
// The thickness chart of the evaluated range on one page; the evaluation must outlive the job.
Berichtsauftrag diagrammAuftrag(const CAuswertung& auswertung);
// The compensation printout of the evaluation; both must outlive the job.
std::optional<Berichtsauftrag> ausgleichAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                                const CAuswertung& auswertung,
                                                const Ausgleichsberechnung& ausgleich);
// The deduction printout of the evaluation; both must outlive the job.
std::optional<Berichtsauftrag> abzugAuftrag(CDb& db, const Druckeinstellungen& einstellungen,
                                            const CAuswertung& auswertung, const Abzugsdurchlauf& durchlauf);

} // namespace tessarin
