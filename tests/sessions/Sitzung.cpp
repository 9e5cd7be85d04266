/*
 * Runs one simulated user session against the application for the property test and keeps a model
 * of what the database must hold. Sitzung starts a TessarinRun on a temporary directory and seeds
 * a client and a contractor. ausfuehren then hands each step to a handler that works through the
 * dialog logic, the deletion helpers, the evaluation view, exchange export and import, or a killed
 * child process. The handler checks the outcome against the rule-based expectation and updates the
 * model m_arbeit, and pruefen compares the database with that model. m_gespeichert follows the
 * last saved state, which is the expectation after closing without saving or after a crash.
 */
#include "sessions/Sitzung.h"

#include "app/Abrechnungsbereiche.h"
#include "app/Aufmassblattmodell.h"
#include "app/AuswahlLoeschen.h"
#include "app/BauleistungDialogLogik.h"
#include "app/BaumassnahmeDialogLogik.h"
#include "app/DbAbzugsablage.h"
#include "app/DbAuswertungsQuelle.h"
#include "cli/AuswertungJson.h"
#include "core/model/LayerCodes.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxImport.h"
#include "support/KilledChild.h"

#include <atomic>
#include <sstream>
#include <unistd.h>

namespace tessarin::test {
namespace {

// Shared by all sessions and incremented once per executed step.
std::atomic<long> g_operationen{0};

// RC_FAIL ends the current property case with the given message.
void verlange(bool bedingung, const std::string& was) {
    if (!bedingung)
        RC_FAIL(was);
}

// Joins all shown texts as "[a] [b] " for failure messages; the result is empty when nothing was
// shown.
std::string texte(const ScriptedMessenger& messenger) {
    std::string alle;
    for (const std::string& t : messenger.texts())
        alle += "[" + t + "] ";
    return alle;
}

// Lets the close step tell whether the save question was actually asked.
bool gefragt(const ScriptedMessenger& messenger, Question frage) {
    for (const auto& shown : messenger.shown())
        if (shown.question == frage)
            return true;
    return false;
}

// A value cell of the sheet takes what the entry rule reads there, the missing mark included.
const EntryField kMesswert{.name = "Messwert",
                           .min = 0,
                           .max = 199.9,
                           .decimals = 1,
                           .cutDecimals = true,
                           .missingMark = true,
                           .unit = "cm"};

// The evaluation object without the work item's identifier, which a copy has another of.
std::string ohneKennung(const std::string& json) {
    // Keeps the text from the first comma on, so the leading member, the identifier, drops out; a
    // text without a comma is returned whole.
    const size_t komma = json.find(',');
    return komma == std::string::npos ? json : json.substr(komma);
}

// Chooses the first client and contractor when the dialog starts without them.
void auftragspartnerWaehlen(BaumassnahmeDialogLogik& dialog) {
    // A negative index means nothing is chosen; index 0 is picked only when the list has entries,
    // otherwise the dialog's own ok() decides.
    if (dialog.auftragnehmerIndex() < 0 && !dialog.auftragnehmer().empty())
        dialog.waehleAuftragnehmer(0);
    if (dialog.auftraggeberIndex() < 0 && !dialog.auftraggeber().empty())
        dialog.waehleAuftraggeber(0);
}

// Renames the imported copy.
class Umbenennen : public edx::NameConflictDecider {
public:
    explicit Umbenennen(std::string name) : m_name(std::move(name)) {}
    // Ignores the clashing name and always renames to the name fixed before the import.
    edx::NameConflictDecision decide(const std::string&) override {
        return {edx::NameConflictDecision::Kind::Rename, m_name};
    }

private:
    std::string m_name;
};

} // namespace

// The total number of steps run by all sessions.
long Sitzung::operationen() {
    return g_operationen;
}

// The directory is new, so there is no working copy to take over.
Sitzung::Sitzung() : m_profile(m_dir.file("profile.conf")) {
    starten(false);
    // A new database has no client or contractor, and a project needs both.
    CAuftraggeber ag;
    ag.AG1 = "Landkreis";
    CAuftragnehmer an;
    an.AN1 = "Straßenbau GmbH";
    // The partners are not part of Datenstand, so seeding them leaves the empty model and saved
    // state equal to what is read.
    verlange(m_run->db().findOrAdd(ag) >= 0 && m_run->db().findOrAdd(an) >= 0 && m_run->save(),
             "Auftragspartner nicht angelegt");
}

// beenden leaves the working copy behind, just as a crash does.
Sitzung::~Sitzung() {
    beenden();
}

// uebernahmeErwartet says whether start must find and take over a working copy left by a run that
// was not closed. The view is rebuilt each time because it is built on the database of the current
// run.
void Sitzung::starten(bool uebernahmeErwartet) {
    m_run = std::make_unique<TessarinRun>(m_messenger, m_profile);
    const StartResult start =
        m_run->start(RunOptions{m_dir.path().string(), m_dir.file("db"), std::string()});
    verlange(start == StartResult::Started, "Start gescheitert: " + texte(m_messenger));
    verlange(m_run->takenOver() == uebernahmeErwartet,
             uebernahmeErwartet ? "Arbeitskopie nicht übernommen" : "Arbeitskopie unerwartet übernommen");
    m_ansicht = std::make_unique<Auswertungsansicht>(m_run->db(), m_messenger);
}

void Sitzung::beenden() {
    // The view goes first because it was built on this run's database.
    m_ansicht.reset();
    if (m_run)
        m_run->abandon();
    m_run.reset();
}

void Sitzung::pruefen(const char* nach) {
    // The first check is that the database is consistent; only then is it compared with the model,
    // and both states are printed if they differ.
    std::vector<std::string> fehler;
    const Datenstand gefunden = bestandLesen(m_run->db(), fehler);
    std::ostringstream bericht;
    for (const std::string& f : fehler)
        bericht << f << '\n';
    verlange(fehler.empty(), std::string("Bestand nach ") + nach + " unmöglich:\n" + bericht.str());
    // Only == is defaulted, hence the negation.
    if (!(gefunden == m_arbeit)) {
        bericht << "erwartet:\n" << m_arbeit << "gefunden:\n" << gefunden;
        RC_FAIL(std::string("Bestand nach ") + nach + " weicht ab:\n" + bericht.str());
    }
}

void Sitzung::ausfuehren(const Schritt& s) {
    // Messages and scripted answers from one step must not leak into the next.
    m_messenger.clear();
    m_messenger.forgetAnswers();
    switch (s.art) {
    case Art::ProjektAnlegen:
        projektAnlegen(s);
        break;
    case Art::ProjektUmbenennen:
        projektUmbenennen(s);
        break;
    case Art::ProjektLoeschen:
        projektLoeschen(s);
        break;
    case Art::BauleistungAnlegen:
        bauleistungAnlegen(s);
        break;
    case Art::BauleistungLoeschen:
        bauleistungLoeschen(s);
        break;
    case Art::BlattErfassen:
        blattErfassen(s);
        break;
    case Art::BlattLoeschen:
        blattLoeschen(s);
        break;
    case Art::BereichAnlegen:
        bereichAnlegen(s);
        break;
    case Art::BereichLoeschen:
        bereichLoeschen(s);
        break;
    case Art::AbzugSpeichern:
        abzugSpeichern(s);
        break;
    case Art::Auswerten:
        auswerten(s);
        break;
    case Art::AustauschUndZurueck:
        austauschUndZurueck(s);
        break;
    case Art::Speichern:
        speichern();
        break;
    case Art::SchliessenUndStarten:
        schliessenUndStarten(s);
        break;
    case Art::Absturz:
        absturz();
        break;
    case Art::AbsturzWaehrendArbeit:
        absturzWaehrendArbeit(s);
        break;
    }
    // Counted before the check, so a failing step is counted too.
    ++g_operationen;
    pruefen(name(s.art));
}

// Picks a record by its position in identifier order: wahl 7 with three projects gives 7 % 3 = 1,
// the second. With none, nullopt makes the handler do nothing.
std::optional<int32_t> Sitzung::projekt(int wahl) const {
    if (m_arbeit.projekte.empty())
        return std::nullopt;
    return std::next(m_arbeit.projekte.begin(), wahl % static_cast<int>(m_arbeit.projekte.size()))->first;
}

std::optional<int32_t> Sitzung::bauleistung(int wahl) const {
    if (m_arbeit.bauleistungen.empty())
        return std::nullopt;
    return std::next(m_arbeit.bauleistungen.begin(), wahl % static_cast<int>(m_arbeit.bauleistungen.size()))
        ->first;
}

std::optional<int32_t> Sitzung::blatt(int wahl) const {
    if (m_arbeit.blaetter.empty())
        return std::nullopt;
    return std::next(m_arbeit.blaetter.begin(), wahl % static_cast<int>(m_arbeit.blaetter.size()))->first;
}

// Tries "basis (1)", "basis (2)" and so on and returns the first name no project has; with "X (1)"
// taken it returns "X (2)".
std::string Sitzung::neuerProjektname(const std::string& basis) const {
    for (int n = 1;; ++n) {
        std::string name = basis + " (" + std::to_string(n) + ")";
        bool vergeben = false;
        for (const auto& [id, p] : m_arbeit.projekte)
            vergeben = vergeben || p.name == name;
        if (!vergeben)
            return name;
    }
}

void Sitzung::projektAnlegen(const Schritt& s) {
    // Only six names, so clashes are frequent and the dialog's refusal of a taken name gets
    // tested.
    const std::string name = "Baumaßnahme " + std::to_string(s.zahl % 6);
    bool vergeben = false;
    for (const auto& [id, p] : m_arbeit.projekte)
        vergeben = vergeben || p.name == name;
    BaumassnahmeDialogLogik dialog(m_run->auswahl());
    verlange(dialog.oeffnen(kNoId), "Projektdialog öffnet nicht");
    dialog.setName(name);
    auftragspartnerWaehlen(dialog);
    const bool ok = dialog.ok();
    verlange(ok == !vergeben,
             "Projekt \"" + name + "\": " + (ok ? "angelegt" : "abgelehnt") + " " + texte(m_messenger));
    if (ok)
        m_arbeit.projekte[naechsteId(m_arbeit.projekte)] = ProjektStand{name};
}

void Sitzung::projektUmbenennen(const Schritt& s) {
    const std::optional<int32_t> id = projekt(s.wahl);
    if (!id)
        return;
    const std::string name = "Baumaßnahme " + std::to_string(s.zahl % 6);
    bool vergeben = false;
    // Keeping the project's own current name is no clash; only the other projects count.
    for (const auto& [andere, p] : m_arbeit.projekte)
        vergeben = vergeben || (andere != *id && p.name == name);
    BaumassnahmeDialogLogik dialog(m_run->auswahl());
    verlange(dialog.oeffnen(*id), "Projektdialog öffnet nicht");
    dialog.setName(name);
    const bool ok = dialog.ok();
    verlange(ok == !vergeben, "Umbenennen in \"" + name + "\": " + texte(m_messenger));
    if (ok)
        m_arbeit.projekte[*id].name = name;
}

void Sitzung::projektLoeschen(const Schritt& s) {
    const std::optional<int32_t> id = projekt(s.wahl);
    if (!id)
        return;
    // The answer is scripted before the call: Yes must delete, No must return Nein. The model then
    // drops the project with its work items and sheets.
    m_messenger.answerNext(Question::DeleteBaumassnahme, s.ja ? Answer::Yes : Answer::No);
    const Loeschergebnis ergebnis = tessarin::baumassnahmeLoeschen(m_run->auswahl(), *id);
    verlange(ergebnis == (s.ja ? Loeschergebnis::Geloescht : Loeschergebnis::Nein), "Projekt löschen");
    if (s.ja)
        m_arbeit.projektEntfernen(*id);
}

void Sitzung::bauleistungAnlegen(const Schritt& s) {
    const std::optional<int32_t> projektId = projekt(s.wahl);
    if (!projektId)
        return;
    using namespace bauleistung_feld;
    Auswahlzustand& auswahl = m_run->auswahl();
    // The dialog creates the work item under the selected project.
    auswahl.setAuswahl(Auswahl{*projektId, kNoId, kNoId});
    BauleistungDialogLogik dialog(auswahl, m_run->standard());
    verlange(dialog.oeffnen(kNoId, {}), "Bauleistungsdialog öffnet nicht");
    const std::string name = "Los " + std::to_string(s.zahl % 4);
    dialog.eingaben().name = name;
    // If several entries carry this text, the last one is chosen; if none does, the dialog keeps
    // its default.
    for (size_t i = 0; i < dialog.lzaListe().eintraege().size(); ++i)
        if (dialog.lzaListe().eintraege()[i].text == "li ; re")
            dialog.waehleLza(static_cast<int>(i));
    dialog.eingaben().anfang = s.texte[0];
    dialog.eingaben().ende = s.texte[1];
    dialog.eingaben().abstand = "50";
    // The first mix with a positive identifier, or 0 when there is none.
    int16_t mischgut = 0;
    for (const Wahleintrag& e : dialog.mischgutliste(Schichtfeld::DS))
        if (mischgut == 0 && e.id > 0)
            mischgut = static_cast<int16_t>(e.id);
    dialog.setMischgut(Schichtfeld::DS, mischgut);
    dialog.eingaben().soll[static_cast<int>(Schichtfeld::DS)] = s.texte[2];

    // What is typed is stored as the entry rule reads it, or the work item is refused.
    const Entry anfang = readEntry(dialog.eingabefeld(kAnfang), s.texte[0]);
    const Entry ende = readEntry(dialog.eingabefeld(kEnde), s.texte[1]);
    const Entry soll = readEntry(dialog.eingabefeld(kSoll[static_cast<int>(Schichtfeld::DS)]), s.texte[2]);
    // Names clash only within the same project.
    bool vergeben = false;
    for (int32_t andere : m_arbeit.bauleistungenVon(*projektId))
        vergeben = vergeben || m_arbeit.bauleistungen.at(andere).name == name;
    // The expectation follows the entry rule: refused text, a start or end that is not a plain
    // value, a target of 0 or less, or a taken name. A start beyond the end is allowed.
    const bool abzulehnen = anfang.refused() || ende.refused() || soll.refused() || vergeben ||
                            anfang.state != Entry::State::Value || ende.state != Entry::State::Value ||
                            soll.valueOr0() <= 0;
    const BauleistungOk ok = dialog.ok();
    verlange(ok.ok == !abzulehnen, "Bauleistung \"" + s.texte[0] + "\" bis \"" + s.texte[1] + "\", Soll \"" +
                                       s.texte[2] + "\": " + (ok.ok ? "angelegt" : "abgelehnt ") +
                                       texte(m_messenger));
    if (!ok.ok) {
        // A refusal must tell the user why.
        verlange(!m_messenger.texts().empty(), "Bauleistung ohne Meldung abgelehnt");
        return;
    }
    // The model stores the range in ascending order whatever order it was typed in.
    const float von = static_cast<float>(std::min(anfang.value, ende.value));
    const float bis = static_cast<float>(std::max(anfang.value, ende.value));
    m_arbeit.bauleistungen[naechsteId(m_arbeit.bauleistungen)] =
        BauleistungStand{*projektId, name, von, bis, static_cast<float>(soll.value), {}, {}};
}

void Sitzung::bauleistungLoeschen(const Schritt& s) {
    const std::optional<int32_t> id = bauleistung(s.wahl);
    if (!id)
        return;
    // Deletion works on the selection, so project and work item are selected first.
    m_run->auswahl().setAuswahl(Auswahl{m_arbeit.bauleistungen.at(*id).projekt, *id, kNoId});
    m_messenger.answerNext(Question::DeleteBauleistung, s.ja ? Answer::Yes : Answer::No);
    const Loeschergebnis ergebnis = tessarin::bauleistungLoeschen(m_run->auswahl());
    verlange(ergebnis == (s.ja ? Loeschergebnis::Geloescht : Loeschergebnis::Nein), "Bauleistung löschen");
    if (s.ja)
        m_arbeit.bauleistungEntfernen(*id);
}

void Sitzung::blattErfassen(const Schritt& s) {
    const std::optional<int32_t> blId = bauleistung(s.wahl);
    if (!blId)
        return;
    const std::vector<int32_t> vorhanden = m_arbeit.blaetterVon(*blId);
    // One slot past the existing sheets means a new sheet: with two sheets, zahl 17 gives 17 % 3 =
    // 2, a new one.
    const size_t wahl = static_cast<size_t>(s.zahl) % (vorhanden.size() + 1);
    const bool neu = wahl == vorhanden.size();
    const int32_t blattId = neu ? kNoId : vorhanden[wahl];

    Aufmassblattmodell modell;
    const Oeffnung oeffnung = modell.oeffnen(m_run->db(), *blId, blattId);
    // A new sheet may find no station free only when the work item already has sheets; the first
    // one must always fit.
    if (neu && oeffnung == Oeffnung::KeineStationFrei) {
        verlange(!vorhanden.empty(), "kein Platz für das erste Blatt");
        return;
    }
    verlange(oeffnung == Oeffnung::Offen, "Blatt öffnet nicht: " + texte(m_messenger));
    if (neu)
        modell.setzeCode(0, kDS);
    std::vector<int> messzeilen;
    // Measurement rows with a filled position; they pair one to one, in order, with the model's
    // values.
    for (int r = 0; r < modell.raster().belegt(); ++r)
        if (modell.raster().zeile(r).art == Zeilenart::Messung &&
            !modell.raster().text(r, spalte::kLage).empty())
            messzeilen.push_back(r);
    std::vector<float> werte =
        neu ? std::vector<float>(messzeilen.size(), 0.0f) : m_arbeit.blaetter.at(blattId).werte;
    verlange(werte.size() == messzeilen.size(), "das Blatt zeigt " + std::to_string(messzeilen.size()) +
                                                    " Messzeilen statt " + std::to_string(werte.size()));

    // What each typed cell holds. The last typing is undone when the step says no, if it changed
    // the cell: typing what a cell shows already is no change and leaves nothing to undo.
    std::vector<std::pair<size_t, std::string>> getippt;
    bool zuletztGeaendert = false;
    for (const auto& [zeile, text] : s.zellen) {
        if (messzeilen.empty())
            break;
        // Rows wrap: row 12 on five measurement rows is row 2. A non-empty change from setzeZelle
        // means the cell really changed.
        const size_t k = static_cast<size_t>(zeile) % messzeilen.size();
        zuletztGeaendert = !modell.setzeZelle(messzeilen[k], spalte::kWert1, text).leer();
        getippt.emplace_back(k, text);
    }
    // Only the last typing is undone, and its entry is dropped, so the model never sees it.
    if (!s.ja && zuletztGeaendert) {
        verlange(!modell.rueckgaengig().leer(), "nichts rückgängig gemacht");
        getippt.pop_back();
    }
    // The last text typed into a row wins.
    std::map<size_t, std::string> zellen;
    for (const auto& [k, text] : getippt)
        zellen[k] = text;
    bool abgelehnt = false;
    // Any refused text must make saving fail; a cell without a value counts as 0.
    for (const auto& [k, text] : zellen) {
        const Entry eintrag = readEntry(kMesswert, text);
        abgelehnt = abgelehnt || eintrag.refused();
        werte[k] = static_cast<float>(eintrag.valueOr0());
    }
    // Only messages from saving count, and a refusal must show exactly one.
    m_messenger.clear();
    const bool gespeichert = modell.speichern(m_run->db()).has_value();
    verlange(gespeichert == !abgelehnt,
             std::string("Blatt ") + (gespeichert ? "gespeichert" : "abgelehnt") + " " + texte(m_messenger));
    if (!gespeichert) {
        verlange(m_messenger.texts().size() == 1, "abgelehntes Blatt ohne Meldung");
        return;
    }
    if (neu) {
        // A new sheet is numbered one past the work item's highest: sheets 1 and 3 give 4, and no
        // sheets gives 1.
        int16_t nummer = 0;
        for (int32_t b : vorhanden)
            nummer = std::max(nummer, m_arbeit.blaetter.at(b).nummer);
        m_arbeit.blaetter[naechsteId(m_arbeit.blaetter)] =
            BlattStand{*blId, static_cast<int16_t>(nummer + 1), werte};
    } else {
        m_arbeit.blaetter[blattId].werte = werte;
    }
}

void Sitzung::blattLoeschen(const Schritt& s) {
    const std::optional<int32_t> id = blatt(s.wahl);
    if (!id)
        return;
    const int32_t blId = m_arbeit.blaetter.at(*id).bauleistung;
    // The helper deletes under the selected work item; the model then moves the later sheets up a
    // number.
    m_run->auswahl().setAuswahl(Auswahl{m_arbeit.bauleistungen.at(blId).projekt, blId, kNoId});
    m_messenger.answerNext(Question::DeleteAufmassblatt, s.ja ? Answer::Yes : Answer::No);
    const Loeschergebnis ergebnis = tessarin::aufmassblattLoeschen(m_run->auswahl(), *id);
    verlange(ergebnis == (s.ja ? Loeschergebnis::Geloescht : Loeschergebnis::Nein),
             "Blatt löschen: " + texte(m_messenger));
    if (s.ja)
        m_arbeit.blattEntfernen(*id);
}

void Sitzung::bereichAnlegen(const Schritt& s) {
    const std::optional<int32_t> blId = bauleistung(s.wahl);
    if (!blId)
        return;
    // The area editor works on the rows of the view's current evaluation, and kNoId opens a new
    // area.
    verlange(m_ansicht->aktivieren(*blId), "Auswertung nicht aktiv");
    AbrBereichBearbeitung bearbeitung(m_run->db(), m_ansicht->auswertung().zeilen(), *blId, kNoId);
    verlange(bearbeitung.oeffnen(), "Bereichsdialog öffnet nicht");
    // Each OK completes one missing end of the range; the third stores it.
    AbrBereichBearbeitung::Ergebnis ergebnis = AbrBereichBearbeitung::Ergebnis::Ergaenzt;
    // At most three OK presses, stopping as soon as one does not merely complete the range.
    for (int ok = 0; ok < 3 && ergebnis == AbrBereichBearbeitung::Ergebnis::Ergaenzt; ++ok)
        ergebnis = bearbeitung.bestaetigen(m_messenger);
    // With points the range is completed from the first and the last one; a work item without
    // points may get an area all the same, whatever it covers.
    const bool gespeichert = ergebnis == AbrBereichBearbeitung::Ergebnis::Gespeichert;
    verlange(gespeichert || m_arbeit.punkteVon(*blId) == 0,
             "Abrechnungsbereich nicht gespeichert " + texte(m_messenger));
    if (gespeichert)
        m_arbeit.bauleistungen[*blId].bereiche.insert(m_arbeit.naechsterBereich());
}

void Sitzung::bereichLoeschen(const Schritt& s) {
    // All pairs of work item and area, in identifier order, so wahl picks one by position.
    std::vector<std::pair<int32_t, int16_t>> bereiche;
    for (const auto& [id, bl] : m_arbeit.bauleistungen)
        for (int16_t b : bl.bereiche)
            bereiche.emplace_back(id, b);
    if (bereiche.empty())
        return;
    const auto [blId, bereich] = bereiche[static_cast<size_t>(s.wahl) % bereiche.size()];
    // The area is deleted by its number alone, which is unique across work items.
    verlange(abrechnungsbereichLoeschen(m_run->db(), bereich), "Abrechnungsbereich nicht gelöscht");
    m_arbeit.bauleistungen[blId].bereiche.erase(bereich);
}

void Sitzung::abzugSpeichern(const Schritt& s) {
    const std::optional<int32_t> blId = bauleistung(s.wahl);
    if (!blId)
        return;
    BauleistungStand& bl = m_arbeit.bauleistungen[*blId];
    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = *blId;
    // zahl 37 gives a price of 9.25; the second argument tells whether the work item has no record
    // yet.
    abzug.AEP_DS = static_cast<float>(s.zahl) * 0.25f;
    DbAuswertungsQuelle quelle(m_run->db());
    DbAbzugsablage ablage(m_run->db(), quelle);
    verlange(ablage.abzugSpeichern(abzug, !bl.abzugPreisDS),
             "Abzug nicht gespeichert: " + texte(m_messenger));
    bl.abzugPreisDS = abzug.AEP_DS;
}

// Builds the evaluation straight from the database, optionally for one area, as JSON for a byte
// comparison with the view.
std::string Sitzung::frischeAuswertung(int32_t bauleistungId, std::optional<int> bereich) {
    DbAuswertungsQuelle quelle(m_run->db());
    Auswertungsstand stand;
    verlange(auswertungsstandBilden(quelle, m_messenger, bauleistungId, bereich, stand),
             "keine Auswertung: " + texte(m_messenger));
    std::ostringstream json;
    cli::auswertungJson(json, bauleistungId, stand);
    return json.str();
}

void Sitzung::auswerten(const Schritt& s) {
    const std::optional<int32_t> blId = bauleistung(s.wahl);
    if (!blId)
        return;
    // The view keeps its evaluation between activations; it must show what a fresh one shows.
    verlange(m_ansicht->aktivieren(*blId), "Auswertung nicht aktiv");
    std::ostringstream ansicht;
    cli::auswertungJson(ansicht, *blId, m_ansicht->stand());
    verlange(ansicht.str() == frischeAuswertung(*blId, std::nullopt),
             "Ansicht weicht von frischer Auswertung ab");
    const std::set<int16_t>& bereiche = m_arbeit.bauleistungen.at(*blId).bereiche;
    if (bereiche.empty())
        return;
    // zahl picks the area by position, wrapping around the count.
    const int16_t bereich = *std::next(bereiche.begin(), s.zahl % static_cast<int>(bereiche.size()));
    verlange(m_ansicht->abrechnungsbereichWaehlen(bereich), "Bereich nicht gewählt");
    std::ostringstream mitBereich;
    cli::auswertungJson(mitBereich, *blId, m_ansicht->stand());
    verlange(mitBereich.str() == frischeAuswertung(*blId, bereich),
             "Bereich " + std::to_string(bereich) + " weicht von frischer Auswertung ab");
}

void Sitzung::austauschUndZurueck(const Schritt& s) {
    const std::optional<int32_t> id = projekt(s.wahl);
    if (!id)
        return;
    const std::string pfad = m_dir.file("austausch.edx");
    // A file from an earlier step may still be there.
    m_messenger.answerNext(Question::OverwriteFile, Answer::Yes);
    verlange(edx::exportBaumassnahme(m_run->db(), m_messenger, *id, pfad) == edx::ExportResult::Written,
             "Export gescheitert: " + texte(m_messenger));
    CDatei datei(pfad);
    verlange(datei.read(), "Austauschdatei nicht lesbar");
    const std::string kopie = neuerProjektname(m_arbeit.projekte.at(*id).name);
    Umbenennen decider(kopie);
    const edx::ImportResult ergebnis = edx::importExchangeFile(m_run->db(), m_messenger, decider, datei);
    verlange(ergebnis.outcome == edx::ImportOutcome::Imported, "Import gescheitert: " + texte(m_messenger));

    // The copy's records get identifiers of their own; everything else is the original's.
    std::vector<std::string> fehler;
    // The copy's identifiers are only known from what the database now holds.
    const Datenstand gefunden = bestandLesen(m_run->db(), fehler);
    m_arbeit.projekte[ergebnis.baumassnahmeId] = ProjektStand{kopie};
    const std::vector<int32_t> originale = m_arbeit.bauleistungenVon(*id);
    const std::vector<int32_t> kopien = gefunden.bauleistungenVon(ergebnis.baumassnahmeId);
    verlange(originale.size() == kopien.size(), "Kopie mit anderer Zahl Bauleistungen");
    // Originals and copies are paired by position in identifier order; each copy takes its area
    // numbers from the database, after the counts are checked.
    for (size_t i = 0; i < kopien.size(); ++i) {
        BauleistungStand bl = m_arbeit.bauleistungen.at(originale[i]);
        const BauleistungStand& neu = gefunden.bauleistungen.at(kopien[i]);
        bl.projekt = ergebnis.baumassnahmeId;
        verlange(bl.bereiche.size() == neu.bereiche.size(), "Kopie mit anderer Zahl Abrechnungsbereiche");
        bl.bereiche = neu.bereiche;
        // A work item without deduction settings gets those of a new record in the copy.
        const bool mitAbzug = bl.abzugPreisDS.has_value();
        if (!mitAbzug)
            bl.abzugPreisDS = neu.abzugPreisDS;
        m_arbeit.bauleistungen[kopien[i]] = bl;
        const std::vector<int32_t> blaetter = m_arbeit.blaetterVon(originale[i]);
        const std::vector<int32_t> blattKopien = gefunden.blaetterVon(kopien[i]);
        verlange(blaetter.size() == blattKopien.size(), "Kopie mit anderer Zahl Blätter");
        // Sheets are matched to their copies by sheet number within the work item.
        for (int32_t blatt : blaetter) {
            BlattStand b = m_arbeit.blaetter.at(blatt);
            b.bauleistung = kopien[i];
            for (int32_t k : blattKopien)
                if (gefunden.blaetter.at(k).nummer == b.nummer)
                    m_arbeit.blaetter[k] = b;
        }
        // An exported project re-imports to the same evaluation.
        std::string original = ohneKennung(frischeAuswertung(originale[i], std::nullopt));
        std::string zurueck = ohneKennung(frischeAuswertung(kopien[i], std::nullopt));
        // Without an original record the deduction parts may differ, so both texts are compared
        // only up to the "deduction" key; if the key is absent, find gives npos and the whole text
        // is kept.
        if (!mitAbzug) {
            original = original.substr(0, original.find("\"deduction\""));
            zurueck = zurueck.substr(0, zurueck.find("\"deduction\""));
        }
        verlange(original == zurueck, "die Kopie von Bauleistung " + std::to_string(originale[i]) +
                                          " wertet anders aus:\n" + original + "\n" + zurueck);
    }
}

void Sitzung::speichern() {
    // The model becomes the saved state only once saving succeeds.
    verlange(m_run->save(), "Speichern gescheitert: " + texte(m_messenger));
    m_gespeichert = m_arbeit;
}

void Sitzung::schliessenUndStarten(const Schritt& s) {
    // The view is dropped before the run closes, since it is built on the run's database.
    m_ansicht.reset();
    m_messenger.answerNext(Question::SaveChanges, s.ja ? Answer::Yes : Answer::No);
    verlange(m_run->close() == CloseResult::Closed, "nicht geschlossen");
    m_run.reset();
    // With no question there may be no unsaved change; Yes makes the model the saved state, and No
    // turns the model back to the saved state.
    if (!gefragt(m_messenger, Question::SaveChanges))
        verlange(m_arbeit == m_gespeichert, "ungespeicherte Änderungen ohne Frage verworfen");
    else if (s.ja)
        m_gespeichert = m_arbeit;
    else
        m_arbeit = m_gespeichert;
    // A closed run leaves no working copy to take over.
    starten(false);
}

void Sitzung::absturz() {
    // The run ends without closing, so the restart must take over its working copy, and the model
    // stays as it was.
    beenden();
    starten(true);
}

void Sitzung::absturzWaehrendArbeit(const Schritt& s) {
    beenden();
    // An even zahl kills the child while it saves, and an odd one while it creates a project.
    const bool speichernAbbrechen = s.zahl % 2 == 0;
    const std::string name = neuerProjektname("Absturz");
    // The child runs on the same directory with its own profile and exits with code 2 if it cannot
    // start; forkUntilReady returns once bereit is called.
    const pid_t kind = forkUntilReady([&](const std::function<void()>& bereit) {
        ScriptedMessenger still;
        KeyValueProfile profil(m_dir.file("kind.conf"));
        TessarinRun run(still, profil);
        if (run.start(RunOptions{m_dir.path().string(), m_dir.file("db"), std::string()}) !=
            StartResult::Started)
            _exit(2);
        bereit();
        if (speichernAbbrechen) {
            run.save();
        } else {
            BaumassnahmeDialogLogik dialog(run.auswahl());
            dialog.oeffnen(kNoId);
            dialog.setName(name);
            auftragspartnerWaehlen(dialog);
            dialog.ok();
        }
    });
    verlange(kind > 0, "der Kindprozess startet nicht");
    // Waits 0 to 9603 microseconds, so the kill lands at different points of the work.
    usleep(static_cast<useconds_t>(s.zahl * 97));
    verlange(killChild(kind), "der Kindprozess endete nicht durch den Abbruch");

    // The state expected if the child finished creating its project.
    Datenstand danach = m_arbeit;
    if (!speichernAbbrechen)
        danach.projekte[naechsteId(danach.projekte)] = ProjektStand{name};
    // The master is the last saved state or, when the kill hit Save, the one being saved.
    {
        ScriptedMessenger still;
        CDb master(still);
        // When the kill hits a save, the master may hold either the saved state or the working
        // one; m_gespeichert adopts whichever it holds.
        verlange(master.open(m_dir.file("db/Tessarin.mdb"), "", false).ok(), "der Master öffnet nicht");
        std::vector<std::string> fehler;
        const Datenstand stand = bestandLesen(master, fehler);
        verlange(fehler.empty() && (stand == m_gespeichert || (speichernAbbrechen && stand == m_arbeit)),
                 "Master nach Abbruch weder alt noch neu");
        m_gespeichert = stand;
    }
    // The restart takes over the child's working copy, which holds the state from before or after
    // the kill; the model adopts what it finds.
    starten(true);
    std::vector<std::string> fehler;
    const Datenstand gefunden = bestandLesen(m_run->db(), fehler);
    verlange(gefunden == m_arbeit || gefunden == danach,
             "Arbeitskopie nach Abbruch weder vorher noch nachher");
    m_arbeit = gefunden;
}

} // namespace tessarin::test
