// The data step that brings every work item down to one measurement row per point number.
//
// Older versions measured each layer on a sheet of its own, so one point could have a row on
// several sheets. The rows of a work item are collected over its sheets (sheets and rows in
// LfdNr order); every later row of the same point number is merged into the first and
// deleted, and its sheet hands its sub-item texts and column layers on to the sheet of the
// first row. A sheet left without rows is deleted.
#include "core/model/LayerCodes.h"
#include "dbmaint/DataSteps.h"

#include <map>
#include <optional>
#include <vector>

namespace tessarin {
namespace {

using store::ListQuery;

constexpr std::string CAufmassblatt::*kSubItemTexts[3] = {
    &CAufmassblatt::Teilleistung1, &CAufmassblatt::Teilleistung2, &CAufmassblatt::Teilleistung3};
constexpr uint8_t kSubItemLayers[3] = {kDS, kBS, kTS2};

class BauleistungMerge {
public:
    explicit BauleistungMerge(CDb& db) : m_db(db) {}

    bool run(int32_t bauleistungId) {
        if (!collect(bauleistungId))
            return false;
        for (size_t i = 0; i < m_rows.size(); ++i)
            for (size_t j = i + 1; j < m_rows.size();) {
                if (m_rows[j].LfdNr != m_rows[i].LfdNr) {
                    ++j;
                    continue;
                }
                CMessung later = m_rows[j];
                m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(j));
                if (!merge(m_rows[i], later))
                    return false;
            }
        return !m_previousAufmassblatt || removeIfEmpty(*m_previousAufmassblatt);
    }

private:
    bool collect(int32_t bauleistungId) {
        std::vector<CAufmassblatt> aufmassblaetter;
        if (!m_db.list(ListQuery::where("Bauleistung_ID", bauleistungId).orderBy("LfdNr"), aufmassblaetter))
            return false;
        std::vector<CMessung> rows;
        for (const CAufmassblatt& aufmassblatt : aufmassblaetter) {
            if (!m_db.list(ListQuery::where("Aufmassblatt_ID", aufmassblatt.Aufmassblatt_ID).orderBy("LfdNr"),
                           rows))
                return false;
            m_aufmassblaetter[aufmassblatt.Aufmassblatt_ID] = aufmassblatt;
            m_rowsLeft[aufmassblatt.Aufmassblatt_ID] = static_cast<int>(rows.size());
            m_rows.insert(m_rows.end(), rows.begin(), rows.end());
        }
        return true;
    }

    bool merge(CMessung& first, const CMessung& later) {
        bool changed = false;
        for (int column = 0; column < kValueColumns; ++column)
            if (first.Schicht[column] == 0 && later.Schicht[column] != 0) {
                first.Schicht[column] = later.Schicht[column];
                changed = true;
            }
        if (!later.Bemerkungen.empty() && later.Bemerkungen != first.Bemerkungen) {
            first.Bemerkungen += " " + later.Bemerkungen;
            changed = true;
        }
        if ((changed && !m_db.update(first)) || !m_db.remove(later))
            return false;
        --m_rowsLeft[later.Aufmassblatt_ID];
        if (later.Aufmassblatt_ID == m_previousAufmassblatt)
            return true;
        if (m_previousAufmassblatt && !removeIfEmpty(*m_previousAufmassblatt))
            return false;
        m_previousAufmassblatt = later.Aufmassblatt_ID;
        return handOver(m_aufmassblaetter[first.Aufmassblatt_ID], m_aufmassblaetter[later.Aufmassblatt_ID]);
    }

    // The sheet of the merged row gives its sub-item texts to the sheet of the first row, and
    // with them the layers of those columns. It keeps its own: rows of other points may still
    // be on it, and without its column layers their values would drop out of the evaluation.
    // A sheet left without rows goes anyway. Two rows of one sheet hand nothing over.
    bool handOver(CAufmassblatt& to, const CAufmassblatt& from) {
        if (to.Aufmassblatt_ID == from.Aufmassblatt_ID)
            return true;
        uint8_t layers = 0;
        for (int k = 0; k < 3; ++k) {
            const std::string& text = from.*kSubItemTexts[k];
            if (text.empty())
                continue;
            to.*kSubItemTexts[k] = text;
            layers |= kSubItemLayers[k];
            to.MessType[k] = layers;
        }
        correctColumnLayers(to.MessType);
        return m_db.update(to);
    }

    bool removeIfEmpty(int32_t aufmassblatt) {
        return m_rowsLeft[aufmassblatt] > 0 || m_db.remove(m_aufmassblaetter[aufmassblatt]);
    }

    CDb& m_db;
    std::map<int32_t, CAufmassblatt> m_aufmassblaetter;
    std::map<int32_t, int> m_rowsLeft;
    std::vector<CMessung> m_rows;
    // The sheet of the row merged last.
    std::optional<int32_t> m_previousAufmassblatt;
};

} // namespace

bool mergeRowsOfEqualPoints(UpdateContext& c) {
    if (!c.run("UPDATE Messung SET Schicht4 = 0, Schicht5 = 0") ||
        !c.run("UPDATE Bauleistung SET Tragschicht2_ID = Tragschicht_ID, AD_Tragschicht2 = AD_Tragschicht, "
               "Soll_Tragschicht2 = Soll_Tragschicht, Tragschicht_ID = 0, Soll_Tragschicht = 0, "
               "Fundschicht_ID = 0, "
               "AD_Fundchicht = 0, Soll_Fundschicht = 0"))
        return false;
    std::vector<int32_t> bauleistungen;
    if (!c.forEachRow("SELECT Bauleistung_ID FROM Bauleistung ORDER BY Bauleistung_ID", {},
                      [&](const store::Statement& row) {
                          bauleistungen.push_back(static_cast<int32_t>(row.columnInt(0)));
                      }))
        return false;
    for (int32_t id : bauleistungen)
        if (!BauleistungMerge(c.db()).run(id))
            return false;
    return true;
}

} // namespace tessarin
