/*
 * Turns the reference texts of imported records into identifiers of the current database. Each
 * resolve chains its lookups with &&, so the first failure stops the rest and leaves m_failure
 * naming that entry, while identifiers set before it stay set. The currency list is read from the
 * store once per EdxReferences object and reused by later calls.
 */
#include "exchange/EdxReferences.h"

namespace tessarin::edx {

template <class Rec, class Id>
bool EdxReferences::find(const Rec& entry, Id& id, const char* list, const std::string& text) {
    // A negative result counts as a failure. Any other result is the entry's identifier, cast to
    // the type of the record's own field.
    int found = m_db.findOrAdd(entry);
    if (found < 0) {
        m_failure = std::string("Der Eintrag '") + text + "' der Liste " + list;
        return false;
    }
    id = static_cast<Id>(found);
    return true;
}

bool EdxReferences::currencyOf(const std::string& text, uint8_t& id) {
    if (!m_currencies) {
        std::vector<CWaehrung> rows;
        // A failed listing leaves m_currencies unset, so the next call tries the store again.
        if (!m_db.list(store::ListQuery{}.orderBy("Waehrungs_ID"), rows)) {
            m_failure = "Die Liste Waehrung";
            return false;
        }
        m_currencies = std::move(rows);
    }
    // Text that matches no currency gives 0 and still returns true, so an unknown currency does
    // not stop the import.
    id = 0;
    for (const CWaehrung& currency : *m_currencies)
        if (currency.Waehrung == text) {
            id = currency.Waehrungs_ID;
            break;
        }
    return true;
}

bool EdxReferences::resolve(EdxBaumassnahme& baumassnahme) {
    CBaumassnahme& r = baumassnahme.record;
    return find(baumassnahme.client, r.Auftraggeber_ID, "Auftraggeber", baumassnahme.client.AG1) &&
           find(baumassnahme.contractor, r.Auftragnehmer_ID, "Auftragnehmer", baumassnahme.contractor.AN1);
}

bool EdxReferences::resolve(EdxBauleistung& item) {
    CBauleistung& r = item.record;
    return find(item.client, r.Auftraggeber_ID, "Auftraggeber", item.client.AG1) &&
           find(item.contractor, r.Auftragnehmer_ID, "Auftragnehmer", item.contractor.AN1) &&
           find(item.schema, r.LZA_ID, "Lage_zur_Achse", item.schema.LZA) &&
           find(item.qsNumber, r.QSNr_ID, "QSNr", item.qsNumber.QSNr) &&
           find(item.device, r.Geraetetyp_ID, "Geraetetyp", item.device.Geraetetyp) &&
           find(item.counterPole, r.Gegenpol_ID, "Gegenpol", item.counterPole.Gegenpol) &&
           find(item.method, r.Messmethode_ID, "Messmethode", item.method.Messmethode) &&
           find(item.baseCourseEdition, r.ZTVT_ID, "ZTVT", item.baseCourseEdition.Vorschrift) &&
           find(item.asphaltEdition, r.ZTV_Asphalt_ID, "ZTV_Asphalt", item.asphaltEdition.Vorschrift) &&
           find(item.testEdition, r.TPD_ID, "TPD", item.testEdition.Vorschrift) &&
           currencyOf(item.currency.Waehrung, item.deduction.Waehrungs_ID);
}

bool EdxReferences::resolve(EdxAbrechnungsbereich& area) {
    CAbrBereich& r = area.record;
    return find(area.client, r.Auftraggeber_ID, "Auftraggeber", area.client.AG1) &&
           find(area.contractor, r.Auftragnehmer_ID, "Auftragnehmer", area.contractor.AN1);
}

bool EdxReferences::resolve(EdxAufmassblatt& aufmassblatt, int16_t bauleistungDevice) {
    CAufmassblatt& r = aufmassblatt.record;
    // A sheet without its own device takes the work item's identifier and never touches the store
    // for it.
    if (!aufmassblatt.deviceGiven)
        r.GeraeteTyp_ID = bauleistungDevice;
    else if (!find(aufmassblatt.device, r.GeraeteTyp_ID, "Geraetetyp", aufmassblatt.device.Geraetetyp))
        return false;
    for (size_t c = 0; c < kValueColumns; ++c) {
        const CGegenpol& counterPole = aufmassblatt.counterPoles[c];
        // Each column starts at 0. An empty counter-pole text stays 0 and is neither looked up nor
        // created.
        r.Gegenpol[c] = 0;
        if (!counterPole.Gegenpol.empty() &&
            !find(counterPole, r.Gegenpol[c], "Gegenpol", counterPole.Gegenpol))
            return false;
    }
    return true;
}

} // namespace tessarin::edx
