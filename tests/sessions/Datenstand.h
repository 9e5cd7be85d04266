#pragma once

#include "store/CDb.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tessarin::test {

// What the session test expects a database to hold, and what it finds there: the projects, their
// work items with their sheets and measured values, billing areas and deduction records. Kept flat,
// each record under its identifier with its owner's, so a comparison shows exactly what differs.
struct ProjektStand {
    std::string name;
    bool operator==(const ProjektStand&) const = default;
};

struct BauleistungStand {
    int32_t projekt = kNoId;
    std::string name;
    float anfang = 0;
    float ende = 0;
    float sollDS = 0;
    std::set<int16_t> bereiche;
    // The unit price of the surface course in the deduction record; none without a record.
    std::optional<float> abzugPreisDS;
    bool operator==(const BauleistungStand&) const = default;
};

struct BlattStand {
    int32_t bauleistung = kNoId;
    int16_t nummer = 0;
    // The surface-course value of each measurement row, in point order.
    std::vector<float> werte;
    bool operator==(const BlattStand&) const = default;
};

struct Datenstand {
    std::map<int32_t, ProjektStand> projekte;
    std::map<int32_t, BauleistungStand> bauleistungen;
    std::map<int32_t, BlattStand> blaetter;
    bool operator==(const Datenstand&) const = default;

    // The work items of a project, the sheets of a work item, by identifier.
    std::vector<int32_t> bauleistungenVon(int32_t projekt) const;
    std::vector<int32_t> blaetterVon(int32_t bauleistung) const;
    size_t punkteVon(int32_t bauleistung) const;
    // Billing areas are numbered across all work items.
    int16_t naechsterBereich() const;
    // Removes a project or work item with everything that belongs to it.
    void projektEntfernen(int32_t id);
    void bauleistungEntfernen(int32_t id);
    // A removed sheet's later sheets move up a number.
    void blattEntfernen(int32_t id);
};

std::ostream& operator<<(std::ostream& out, const Datenstand& stand);

// Reads what the database holds. Everything that cannot be: a record whose owner is missing, two
// records under one identifier, measurement rows and measuring points that do not pair up, or two
// deduction records of one work item, goes into `fehler`.
Datenstand bestandLesen(CDb& db, std::vector<std::string>& fehler);

// The next identifier the store gives a project, work item, sheet or billing area: 0 in an empty
// table, else the highest plus 1.
template <class Map> int32_t naechsteId(const Map& ids) {
    return ids.empty() ? 0 : ids.rbegin()->first + 1;
}

} // namespace tessarin::test
