/*
 * Deletes the selected project, work item or measurement sheet after a Yes/No/Cancel question,
 * then clears the selection ids that pointed at the deleted record. Each function checks that
 * something is selected, asks through frage, removes through the database and updates the
 * Auswahlzustand only after a successful removal. A No, a Cancel or a failed store leaves the
 * project and work item selection as it was. Sheet deletion differs: it makes the sheet current
 * before any check.
 */
#include "app/AuswahlLoeschen.h"

#include "store/AufmassblattDeletion.h"

#include <optional>

namespace tessarin {

namespace {

// Only Yes goes on; the answer otherwise tells the view whether to refresh.
std::optional<Loeschergebnis> frage(CDb& db, Question welche, const char* text) {
    // Cancel and any answer other than Yes or No count as Abgebrochen; std::nullopt tells the
    // caller to go on and delete.
    switch (db.messenger().ask(welche, text, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
        return std::nullopt;
    case Answer::No:
        return Loeschergebnis::Nein;
    default:
        return Loeschergebnis::Abgebrochen;
    }
}

} // namespace

Loeschergebnis baumassnahmeLoeschen(Auswahlzustand& auswahl, int32_t baumassnahmeId) {
    // Checked before the question, so no question is asked when no project is given.
    if (baumassnahmeId == kNoId)
        return Loeschergebnis::NichtsGewaehlt;
    if (auto antwort = frage(auswahl.db(), Question::DeleteBaumassnahme,
                             "Soll die Baumaßnahme wirklich gelöscht werden?"))
        return *antwort;
    CBaumassnahme bm;
    bm.Baumassnahme_ID = baumassnahmeId;
    if (!auswahl.db().remove(bm))
        return Loeschergebnis::Fehlgeschlagen;
    // All three ids go back to kNoId, since the project's work items and sheets went with it.
    auswahl.setAuswahl(Auswahl{});
    return Loeschergebnis::Geloescht;
}

Loeschergebnis bauleistungLoeschen(Auswahlzustand& auswahl) {
    if (auswahl.bauleistung() == kNoId)
        return Loeschergebnis::NichtsGewaehlt;
    if (auto antwort = frage(auswahl.db(), Question::DeleteBauleistung,
                             "Soll die Bauleistung wirklich gelöscht werden?"))
        return *antwort;
    CBauleistung bl;
    bl.Bauleistung_ID = auswahl.bauleistung();
    if (!auswahl.db().remove(bl))
        return Loeschergebnis::Fehlgeschlagen;
    // The sheet id is cleared too, because the current sheet can only have belonged to the deleted
    // work item.
    auswahl.setBauleistung(kNoId);
    auswahl.setAufmassblatt(kNoId);
    return Loeschergebnis::Geloescht;
}

Loeschergebnis aufmassblattLoeschen(Auswahlzustand& auswahl, int32_t aufmassblattId) {
    // Set before the read and the question, so the sheet stays current even when it cannot be
    // read, the user answers No or the deletion fails.
    auswahl.setAufmassblatt(aufmassblattId);
    CAufmassblatt blatt;
    blatt.Aufmassblatt_ID = aufmassblattId;
    // An unreadable sheet returns without asking anything.
    if (aufmassblattId == kNoId || !auswahl.db().read(blatt))
        return Loeschergebnis::NichtsGewaehlt;
    if (auto antwort = frage(auswahl.db(), Question::DeleteAufmassblatt,
                             "Soll das Aufmaßblatt wirklich gelöscht werden?"))
        return *antwort;
    // Deletion goes through deleteAufmassblatt rather than a plain remove, so the sheet's
    // dependent records are handled there.
    if (!deleteAufmassblatt(auswahl.db(), aufmassblattId))
        return Loeschergebnis::Fehlgeschlagen;
    auswahl.setAufmassblatt(kNoId);
    return Loeschergebnis::Geloescht;
}

} // namespace tessarin
