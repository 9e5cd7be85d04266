#pragma once

#include <string>
#include <vector>

namespace tessarin {

class CAuswertung;
class CDb;

// A measuring point of the evaluation the remarks dialog offers: its running number and row.
struct Bemerkungspunkt {
    std::string lfdNr;
    int zeile = 0;
};

// The rows of the evaluation that are measuring points, in row order.
std::vector<Bemerkungspunkt> bemerkungspunkte(const CAuswertung& auswertung);

// The remark becomes the row's remark in the evaluation and the remark of the work item's point
// with the row's running number. False when the point cannot be found or written; the row keeps
// the remark until the next evaluation either way.
bool bemerkungSpeichern(CDb& db, CAuswertung& auswertung, int zeile, const std::string& bemerkung);

} // namespace tessarin
