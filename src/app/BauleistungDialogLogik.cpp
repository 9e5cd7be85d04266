/*
 * Backs the work item dialog. Opening either loads a CBauleistung with its objects or prefills a
 * new one from the project and the defaults, then fills the schema and mixture lists. The field
 * texts live in m_eingaben, apart from the record. Texts are checked when a field is left and
 * again in ok, which applies its rules in a fixed order, writes the texts into the record and
 * stores it with its objects in one transaction. Every message goes through the database's
 * Messenger, and a failed check returns the field to focus.
 */
#include "app/BauleistungDialogLogik.h"

#include "app/Objektpruefung.h"
#include "core/messenger/Messenger.h"
#include "core/model/NumberText.h"
#include "core/stations/BauleistungStationFields.h"
#include "core/stations/LzaSchema.h"
#include "core/stations/StationFormatChange.h"
#include "store/Sqlite.h"

#include <algorithm>
#include <limits>

namespace tessarin {

namespace {

constexpr const char* kNameVergeben = "Der Name der Bauleistung ist bereits\n"
                                      "für eine andere Bauleistung innerhalb\n"
                                      "dieser Baumaßnahme vergeben!\n"
                                      "\n"
                                      "Wählen Sie bitte einen anderen Namen aus.";
constexpr const char* kOhneSchema = "Sie müssen ein \"Schema Lage zur Achse\" auswählen!";
constexpr const char* kOhneStationen = "Sie müssen den Anfang und das Ende der Station eintragen!";
constexpr const char* kOhneVorschriften = "Alle Vorschriften unter \"weitere Einstellungen...\"\n"
                                          "müssen ausgewählt worden sein!\n";
// The two point messages get blanks and the limiting station appended by stationenPruefen.
constexpr const char* kPunkteDavor = "Zu dieser Bauleistung gibt es bereits Messpunkte, deren\n"
                                     "Stationierung vor der hier angegebenen Anfangsstation liegen!\n"
                                     "\n"
                                     "Der größte zulässige Wert für den Stationsanfang liegt bei:\n";
constexpr const char* kPunkteDahinter = "Zu dieser Bauleistung gibt es bereits Messpunkte, deren\n"
                                        "Stationierung hinter dem hier angegebenen Stationsende liegen!\n"
                                        "\n"
                                        "Der kleinste zulässige Wert für das Stationsende liegt bei:\n";
constexpr const char* kKombination = "Die Kombination der Schichten ist nicht zulässig!";
constexpr const char* kOhneSolldicke =
    "Zu jeder ausgewählten Schicht muss\ndie Solldicke eingetragen werden!";
constexpr const char* kNeuesObjektOhneSchema = "Sie müssen ein Schema \"Lage zur Achse\" auswählen!";
constexpr const char* kNeuesObjektOhneAnfang = "Sie müssen die Anfangsstation eintragen!";
constexpr const char* kNeuesObjektOhneEnde = "Sie müssen die Endstation eintragen!";
constexpr const char* kObjektLoeschen = "Soll das Objekt wirklich gelöscht werden?";

// Bit of Flags for stations counted downwards.
constexpr int32_t kAbsteigend = 0x10;

// The entries of a schema as the schema list compares them: split at ";", every blank removed.
std::vector<std::string> eintraege(const std::string& schema) {
    std::vector<std::string> teile;
    if (schema.empty())
        return teile;
    std::string teil;
    // The appended ";" flushes the last entry. For example, "L; R ;M" gives "L", "R", "M". A
    // trailing ";" adds an empty entry, and an empty schema gives none.
    for (char zeichen : schema + ";") {
        if (zeichen == ';') {
            teile.push_back(teil);
            teil.clear();
        } else if (zeichen != ' ') {
            teil += zeichen;
        }
    }
    return teile;
}

// Every entry of `schema` is an entry of `kandidat`, which has at least as many.
bool enthaelt(const std::vector<std::string>& kandidat, const std::string& schema) {
    const std::vector<std::string> gesucht = eintraege(schema);
    // The count test also rejects a shorter candidate that holds every sought entry, as with a
    // schema that repeats one. An empty schema has no entries and is found in every candidate.
    if (kandidat.size() < gesucht.size())
        return false;
    return std::all_of(gesucht.begin(), gesucht.end(), [&](const std::string& eintrag) {
        return std::find(kandidat.begin(), kandidat.end(), eintrag) != kandidat.end();
    });
}

std::string dickeText(float wert) {
    // Zero or negative thicknesses show as an empty field.
    return wert > 0 ? formatFixed(wert, 1) : std::string();
}

// FS, and any value outside the four named cases, maps to Fundschicht_ID.
int16_t& mischgutFeld(CBauleistung& bl, Schichtfeld schicht) {
    switch (schicht) {
    case Schichtfeld::DS:
        return bl.Deckschicht_ID;
    case Schichtfeld::BS:
        return bl.Binderschicht_ID;
    case Schichtfeld::TS2:
        return bl.Tragschicht2_ID;
    case Schichtfeld::TS1:
        return bl.Tragschicht_ID;
    case Schichtfeld::FS:
        break;
    }
    return bl.Fundschicht_ID;
}

float& sollFeld(CBauleistung& bl, Schichtfeld schicht) {
    switch (schicht) {
    case Schichtfeld::DS:
        return bl.Soll_Deckschicht;
    case Schichtfeld::BS:
        return bl.Soll_Abi1;
    case Schichtfeld::TS2:
        return bl.Soll_Tragschicht2;
    case Schichtfeld::TS1:
        return bl.Soll_Tragschicht;
    case Schichtfeld::FS:
        break;
    }
    return bl.Soll_Fundschicht;
}

constexpr std::array<Schichtfeld, 5> kSchichten{Schichtfeld::DS, Schichtfeld::BS, Schichtfeld::TS2,
                                                Schichtfeld::TS1, Schichtfeld::FS};

// The layers as the target thickness fields name them, indexed by Schichtfeld.
constexpr std::array<const char*, 5> kSchichtnamen{"Deckschicht", "Binderschicht", "Tragschicht 2",
                                                   "Tragschicht 1", "Fundationsschicht"};

Mischgutauswahl auswahlVon(const CBauleistung& bl) {
    // Same layer order as kSchichten: DS, BS, TS2, TS1, FS.
    return {bl.Deckschicht_ID, bl.Binderschicht_ID, bl.Tragschicht2_ID, bl.Tragschicht_ID, bl.Fundschicht_ID};
}

// A station field's text written in the work item's form; a text the entry rule refuses stays
// as typed, for the user to correct.
std::string stationstext(const std::string& eingabe, StationForm form) {
    // Only a text read as a Value is rewritten; an empty text comes back unchanged, like a refused
    // one.
    const Entry entry = readEntry(stationField("Station", form, false), eingabe);
    return entry.state == Entry::State::Value ? formatStation(entry.value, form) : eingabe;
}

std::string blanks(size_t anzahl) {
    std::string text;
    text.append(anzahl, ' ');
    return text;
}

} // namespace

bool BauleistungDialogLogik::oeffnen(int32_t bauleistungId, const GemesseneSchichten& gemessen) {
    CDb& db = m_auswahl.db();
    // kNoId opens a new work item. Its measured layers are discarded, so hatMessungen is false for
    // it.
    m_neu = bauleistungId == kNoId;
    m_gemessen = m_neu ? GemesseneSchichten{} : gemessen;
    CBaumassnahme projekt;
    if (m_neu) {
        projekt.Baumassnahme_ID = m_auswahl.baumassnahme();
        // A new work item needs a readable current project, whose parties, cost centre and order
        // numbers it inherits.
        if (!db.read(projekt))
            return false;
        neueBauleistung(projekt);
        m_objekte = BLObjektList();
    } else {
        m_bauleistung = CBauleistung{};
        m_bauleistung.Bauleistung_ID = bauleistungId;
        if (!db.read(m_bauleistung))
            return false;
        projekt.Baumassnahme_ID = m_bauleistung.Baumassnahme_ID;
        db.read(projekt); // an orphaned work item still opens, without a project name
        if (!db.loadObjects(bauleistungId, m_objekte))
            return false;
    }
    // The loaded name lets ok skip the sibling check while the name is unchanged.
    m_projektName = projekt.Name;
    m_geladenerName = m_bauleistung.Name;
    // The lists are filled only after the record is settled, since they depend on its LZA_ID,
    // mixtures and BlOld; zeigen then writes the field texts from it.
    lzaListeFuellen();
    mischgutlistenFuellen();
    zeigen();
    return true;
}

void BauleistungDialogLogik::neueBauleistung(const CBaumassnahme& projekt) {
    CBauleistung bl;
    bl.Baumassnahme_ID = projekt.Baumassnahme_ID;
    bl.Auftraggeber_ID = projekt.Auftraggeber_ID;
    bl.Auftragnehmer_ID = projekt.Auftragnehmer_ID;
    bl.Kostenstelle = projekt.Kostenstelle;
    bl.OZ1 = projekt.OZ1;
    bl.OZ2 = projekt.OZ2;
    bl.OZ3 = projekt.OZ3;
    bl.OZ4 = projekt.OZ4;
    bl.OZ5 = projekt.OZ5;
    bl.ZTVT_ID = m_standard.ZTVT_ID;
    bl.ZTV_Asphalt_ID = m_standard.ZTVA_ID;
    bl.TPD_ID = m_standard.TPD_ID;
    bl.Geraetetyp_ID = m_standard.Geraetetyp_ID;
    bl.Messmethode_ID = m_standard.Messmethode_ID;
    bl.QSNr_ID = m_standard.QSNr_ID;
    bl.SpAuswertung = m_standard.SpAuswertung;
    // DeckSchicht48 is set only when the default evaluation kind is 1.
    bl.DeckSchicht48 = m_standard.SpAuswertung == 1;
    COrt ort;
    ort.Ort_ID = m_standard.OrtAuswertung_ID;
    // The default place is copied only when its id is set and the place can be read; otherwise
    // Auswertungsort stays empty.
    if (ort.Ort_ID != kNoId && m_auswahl.db().read(ort))
        bl.Auswertungsort = ort.Ort;
    bl.BaulosTyp = m_standard.BaulosTyp;
    bl.BaulosM2 = m_standard.BaulosM2;
    bl.GrossesBaulos = m_standard.Grosses_Baulos;
    bl.Flags = m_standard.Flags;
    bl.Gegenpol_ID = 0;
    bl.PlusNotation = true;
    bl.ProfilNr = false;
    bl.RautiefeOK = false;
    m_bauleistung = bl;
}

bool BauleistungDialogLogik::hatMessungen() const {
    // True when any one layer has measurements.
    return m_gemessen.deckschicht || m_gemessen.binderschicht || m_gemessen.tragschicht2 ||
           m_gemessen.tragschicht1 || m_gemessen.fundationsschicht;
}

void BauleistungDialogLogik::lzaListeFuellen() {
    std::vector<CLZA> alle;
    m_auswahl.db().list(store::ListQuery{}, alle);
    std::string aktuell;
    // The current schema's text; it stays empty when no row has the work item's LZA_ID, and a
    // later match overwrites an earlier one.
    for (const CLZA& lza : alle)
        if (lza.LZA_ID == m_bauleistung.LZA_ID)
            aktuell = lza.LZA;
    std::vector<Wahleintrag> liste;
    for (const CLZA& lza : alle) {
        // A work item with measurements or objects keeps every position it has used.
        if (!m_neu) {
            const std::vector<std::string> kandidat = eintraege(lza.LZA);
            // With measurements, a candidate must hold every entry of the current schema. With
            // "L;R" current, "L;M;R" stays and "L;M" is left out.
            if (hatMessungen() && !enthaelt(kandidat, aktuell))
                continue;
            const auto& objekte = m_objekte.objects();
            // Every object's position must also occur in the candidate.
            if (!std::all_of(objekte.begin(), objekte.end(),
                             [&](const CBLObjekt& objekt) { return enthaelt(kandidat, objekt.LZA); }))
                continue;
        }
        liste.push_back({lza.LZA_ID, lza.LZA, {}, {}});
    }
    m_lza.fuellen(std::move(liste), m_bauleistung.LZA_ID);
}

void BauleistungDialogLogik::mischgutlistenFuellen() {
    // Any non-zero BlOld counts as set.
    const bool blOld = m_bauleistung.BlOld != 0;
    const std::array<bool, 5> gemessen{m_gemessen.deckschicht, m_gemessen.binderschicht,
                                       m_gemessen.tragschicht2, m_gemessen.tragschicht1,
                                       m_gemessen.fundationsschicht};
    for (Schichtfeld schicht : kSchichten) {
        const int i = static_cast<int>(schicht);
        // Each list is built from the layer's current mixture, whether the layer was measured and
        // the BlOld flag.
        m_mischgutlisten[i] = tessarin::mischgutliste(schicht, mischgut(schicht), gemessen[i], blOld);
    }
}

void BauleistungDialogLogik::zeigen() {
    const StationForm f = form();
    m_eingaben.name = m_bauleistung.Name;
    m_eingaben.bemerkungen = m_bauleistung.Bemerkungen;
    // A new work item shows empty station fields instead of the formatted stations of its
    // prefilled record.
    if (m_neu) {
        m_eingaben.anfang.clear();
        m_eingaben.ende.clear();
    } else {
        m_eingaben.anfang = formatStation(m_bauleistung.Station_Anfang, f);
        m_eingaben.ende = formatStation(m_bauleistung.Station_Ende, f);
    }
    m_eingaben.abstand = spacingText(m_bauleistung.Station_Abstand);
    for (Schichtfeld schicht : kSchichten)
        m_eingaben.soll[static_cast<int>(schicht)] = dickeText(sollFeld(m_bauleistung, schicht));
    // The texture depth is always shown with one decimal, even at 0, unlike the thicknesses.
    m_eingaben.rautiefe = formatFixed(m_bauleistung.Rautiefe, 1);
}

EntryField BauleistungDialogLogik::eingabefeld(int feld) const {
    using namespace bauleistung_feld;
    if (feld == kAnfang || feld == kEnde)
        return stationField(feld == kAnfang ? "Anfang" : "Ende", form(), false);
    if (feld == kAbstand)
        return {.name = "Stationsabstand",
                .kind = EntryKind::Whole,
                .min = 0,
                .max = std::numeric_limits<int16_t>::max(),
                .unit = "m"};
    if (feld == kRautiefe)
        return {.name = "Rautiefe", .min = 0, .max = 9.9, .decimals = 1, .unit = "mm"};
    // Any other field must be one of kSoll; its position there names the layer.
    const auto soll = std::find(kSoll.begin(), kSoll.end(), feld);
    // A single layer is never a metre thick.
    return {.name = "Solldicke " + std::string(kSchichtnamen[soll - kSoll.begin()]),
            .min = 0,
            .max = 99.9,
            .decimals = 1,
            .unit = "cm"};
}

const std::string& BauleistungDialogLogik::feldtext(int feld) const {
    using namespace bauleistung_feld;
    if (feld == kAnfang)
        return m_eingaben.anfang;
    if (feld == kEnde)
        return m_eingaben.ende;
    if (feld == kAbstand)
        return m_eingaben.abstand;
    if (feld == kRautiefe)
        return m_eingaben.rautiefe;
    // As in eingabefeld, feld must be one of kSoll here.
    return m_eingaben.soll[std::find(kSoll.begin(), kSoll.end(), feld) - kSoll.begin()];
}

double BauleistungDialogLogik::wert(int feld) const {
    // The value the entry rule reads from the field's current text, not from the record.
    return readEntry(eingabefeld(feld), feldtext(feld)).valueOr0();
}

FieldText BauleistungDialogLogik::feldVerlassen(int feld, const std::string& eingabe) const {
    using namespace bauleistung_feld;
    const Entry entry = readEntry(eingabefeld(feld), eingabe);
    // A refused text comes back as typed, with the refusal; an empty text gives an empty
    // FieldText.
    if (entry.refused())
        return {eingabe, entry.refusal};
    if (entry.state == Entry::State::Empty)
        return {};
    if (feld == kAnfang || feld == kEnde)
        return {formatStation(entry.value, form()), {}};
    if (feld == kAbstand)
        return {spacingText(static_cast<int>(entry.value)), {}};
    // Rautiefe keeps "0.0", while a thickness of 0 becomes an empty text.
    return {feld == kRautiefe ? formatFixed(entry.value, 1) : dickeText(static_cast<float>(entry.value)), {}};
}

BauleistungOk BauleistungDialogLogik::eingabenPruefen() {
    using namespace bauleistung_feld;
    // Only fields in use are checked: a thickness only where dickeFrei holds, and the texture
    // depth only while RautiefeOK is set.
    std::vector<int> felder{kAnfang, kEnde, kAbstand};
    for (Schichtfeld schicht : kSchichten)
        if (dickeFrei(schicht))
            felder.push_back(kSoll[static_cast<int>(schicht)]);
    if (m_bauleistung.RautiefeOK)
        felder.push_back(kRautiefe);
    for (int feld : felder) {
        const Entry entry = readEntry(eingabefeld(feld), feldtext(feld));
        if (entry.refused()) {
            // The first refused field ends the check and is returned for focus.
            m_auswahl.db().messenger().message(entry.refusal, Icon::Warning);
            return {false, feld};
        }
    }
    return {true, kKeins};
}

void BauleistungDialogLogik::setNotation(bool plus) {
    // While ProfilNr is set, neither the notation nor the texts change.
    if (m_bauleistung.ProfilNr)
        return;
    m_bauleistung.PlusNotation = plus;
    // The texts were written in the old notation; read back they give the same values.
    m_eingaben.anfang = stationstext(m_eingaben.anfang, form());
    m_eingaben.ende = stationstext(m_eingaben.ende, form());
}

bool BauleistungDialogLogik::setProfilnummern(bool profilNr) {
    // Asking for the format already in use does nothing and counts as success.
    if (profilNr == m_bauleistung.ProfilNr)
        return true;
    BauleistungStationTexts texte{m_eingaben.anfang, m_eingaben.ende, m_eingaben.abstand};
    std::vector<CBLObjekt> objekte = m_objekte.objects();
    // Texts and objects are converted on copies; record, texts and objects change only when
    // changeStationFormat reports Changed.
    if (changeStationFormat(hatMessungen(), m_auswahl.db().messenger(), texte, objekte) !=
        StationFormatChange::Changed)
        return false;
    m_bauleistung.ProfilNr = profilNr;
    m_eingaben.anfang = texte.anfang;
    m_eingaben.ende = texte.ende;
    m_eingaben.abstand = texte.abstand;
    m_objekte = BLObjektList(std::move(objekte));
    return true;
}

int16_t BauleistungDialogLogik::mischgut(Schichtfeld schicht) const {
    // The const_cast only lets the shared accessor serve for reading; nothing is written through
    // it.
    return mischgutFeld(const_cast<CBauleistung&>(m_bauleistung), schicht);
}

void BauleistungDialogLogik::setMischgut(Schichtfeld schicht, int16_t id) {
    mischgutFeld(m_bauleistung, schicht) = id;
    // The BS target text is emptied when the new build-up locks the binder or no binder mixture is
    // chosen, so no old thickness stays in the field.
    if (!binderFrei() || m_bauleistung.Binderschicht_ID == 0)
        m_eingaben.soll[static_cast<int>(Schichtfeld::BS)].clear();
}

bool BauleistungDialogLogik::binderFrei() const {
    return !binderAusgeschlossen(auswahlVon(m_bauleistung));
}

bool BauleistungDialogLogik::dickeFrei(Schichtfeld schicht) const {
    // A locked binder allows no thickness, even with a mixture chosen.
    if (schicht == Schichtfeld::BS && !binderFrei())
        return false;
    return mischgut(schicht) != 0;
}

std::array<std::string, 4> BauleistungDialogLogik::objektZeile(const CBLObjekt& objekt) const {
    return {objekt.Name, formatStation(objekt.Station_Anfang, form()),
            formatStation(objekt.Station_Ende, form()), objekt.Messwerte_erfassen ? "ja" : "nein"};
}

bool BauleistungDialogLogik::objektAnlegenErlaubt() {
    Messenger& messenger = m_auswahl.db().messenger();
    // Checked in this order: schema, start, end. Only the first missing item is reported.
    const char* fehlt = m_lza.index() < 0           ? kNeuesObjektOhneSchema
                        : m_eingaben.anfang.empty() ? kNeuesObjektOhneAnfang
                        : m_eingaben.ende.empty()   ? kNeuesObjektOhneEnde
                                                    : nullptr;
    if (fehlt)
        messenger.message(fehlt, Icon::Warning);
    return !fehlt;
}

void BauleistungDialogLogik::objektUebernehmen(const CBLObjekt& objekt) {
    CBLObjekt neu = objekt;
    neu.Bauleistung_ID = m_bauleistung.Bauleistung_ID;
    // An object with LfdNr of 0 or less, or one whose number replace does not accept, is added
    // with LfdNr 0 instead.
    if (neu.LfdNr <= 0 || !m_objekte.replace(neu)) {
        neu.LfdNr = 0;
        m_objekte.add(neu);
    }
}

bool BauleistungDialogLogik::objektLoeschen(int lfdNr) {
    if (!m_objekte.findByLfdNr(lfdNr))
        return false;
    // Only Yes deletes; No and Cancel return false. An unknown number returns false without a
    // question.
    if (m_auswahl.db().messenger().ask(Question::DeleteObject, kObjektLoeschen, Buttons::YesNoCancel) !=
        Answer::Yes)
        return false;
    m_objekte.removeByLfdNr(lfdNr);
    // The remaining objects are sorted and numbered again after the removal.
    m_objekte.sortAndRenumber();
    return true;
}

bool BauleistungDialogLogik::nameVergeben() {
    std::vector<CBauleistung> geschwister;
    m_auswahl.db().list(store::ListQuery::where("Baumassnahme_ID", m_bauleistung.Baumassnahme_ID),
                        geschwister);
    return std::any_of(geschwister.begin(), geschwister.end(), [this](const CBauleistung& bl) {
        // A new work item has no identifier of its own yet, so every sibling with the name counts;
        // an existing one skips itself.
        return bl.Name == m_eingaben.name && (m_neu || bl.Bauleistung_ID != m_bauleistung.Bauleistung_ID);
    });
}

BauleistungOk BauleistungDialogLogik::stationenPruefen(double& anfang, double& ende) {
    Messenger& messenger = m_auswahl.db().messenger();
    const StationForm f = form();
    // The texts are first rewritten in the current form, so their values are read in that form.
    m_eingaben.anfang = stationstext(m_eingaben.anfang, f);
    m_eingaben.ende = stationstext(m_eingaben.ende, f);
    anfang = stationValueOf(m_eingaben.anfang, f);
    ende = stationValueOf(m_eingaben.ende, f);
    // Reversed stations are swapped together with their texts: a start of 1200 and an end of 500
    // become 500 and 1200.
    if (ende < anfang) {
        std::swap(anfang, ende);
        std::swap(m_eingaben.anfang, m_eingaben.ende);
    }
    if (!m_neu) {
        std::vector<CMesspunkt> punkte;
        m_auswahl.db().list(store::ListQuery::where("Bauleistung_ID", m_bauleistung.Bauleistung_ID), punkte);
        // The extremes start at the float limits; the checks below use them only when points
        // exist.
        float kleinste = std::numeric_limits<float>::max();
        float groesste = std::numeric_limits<float>::lowest();
        for (const CMesspunkt& punkt : punkte) {
            kleinste = std::min(kleinste, punkt.Station);
            groesste = std::max(groesste, punkt.Station);
        }
        // Points are compared with the float-narrowed stations they would be stored as.
        if (!punkte.empty() && kleinste < static_cast<float>(anfang)) {
            messenger.message(kPunkteDavor + blanks(21) + formatStation(kleinste, f), Icon::Warning);
            return {false, bauleistung_feld::kKeins};
        }
        if (!punkte.empty() && groesste > static_cast<float>(ende)) {
            messenger.message(kPunkteDahinter + blanks(21) + formatStation(groesste, f), Icon::Warning);
            return {false, bauleistung_feld::kKeins};
        }
    }
    // The objects must also fit the possibly swapped range.
    if (std::optional<std::string> fehler = objektfolgeFehler(m_objekte.objects(), anfang, ende, f)) {
        messenger.message(*fehler, Icon::Warning);
        return {false, bauleistung_feld::kKeins};
    }
    return {true, bauleistung_feld::kKeins};
}

BauleistungOk BauleistungDialogLogik::ok() {
    Messenger& messenger = m_auswahl.db().messenger();
    const auto warnung = [&messenger](const std::string& text, int fokus) {
        messenger.message(text, Icon::Warning);
        return BauleistungOk{false, fokus};
    };
    // A name of blanks only is no name.
    if (isBlankName(m_eingaben.name))
        m_eingaben.name.clear();
    // Field texts come first, so a refused entry is reported before any other rule.
    if (BauleistungOk eingaben = eingabenPruefen(); !eingaben.ok)
        return eingaben;
    // 1. A name is optional, but within a project it names one work item only.
    if (!m_eingaben.name.empty() && (m_neu || m_eingaben.name != m_geladenerName) && nameVergeben())
        return warnung(kNameVergeben, bauleistung_feld::kName);
    // A negative index means no schema row is selected.
    if (m_lza.index() < 0)
        return warnung(kOhneSchema, bauleistung_feld::kLza);
    // A field of blanks holds no station either: it reads as empty, and taken it became 0.
    const auto leer = [this](int feld) {
        return readEntry(eingabefeld(feld), feldtext(feld)).state == Entry::State::Empty;
    };
    if (leer(bauleistung_feld::kAnfang) || leer(bauleistung_feld::kEnde))
        return warnung(kOhneStationen, bauleistung_feld::kAnfang);
    // A negative ZTVT, ZTV Asphalt or TPD id counts as not chosen.
    if (m_bauleistung.ZTVT_ID < 0 || m_bauleistung.ZTV_Asphalt_ID < 0 || m_bauleistung.TPD_ID < 0)
        return warnung(kOhneVorschriften, bauleistung_feld::kKeins);
    double anfang = 0, ende = 0;
    if (BauleistungOk stationen = stationenPruefen(anfang, ende); !stationen.ok)
        return stationen;

    CBauleistung& bl = m_bauleistung;
    bl.Station_Anfang = static_cast<float>(anfang);
    bl.Station_Ende = static_cast<float>(ende);
    // The spacing is read again from its text; its entry field bounds it to the int16_t maximum.
    bl.Station_Abstand = static_cast<int16_t>(wert(bauleistung_feld::kAbstand));
    // A negative TS2 id becomes 0, no mixture.
    bl.Tragschicht2_ID = std::max<int16_t>(bl.Tragschicht2_ID, 0);
    // The combination is judged on the layers as the user chose them: a binder chosen before a
    // combined base and surface course locked its list is still shown there, and surface, binder
    // and a combined course cannot be built. Only an accepted build-up loses the locked binder.
    if (!aufbauCode(auswahlVon(bl)))
        return warnung(kKombination, bauleistung_feld::kKeins);
    if (!binderFrei())
        bl.Binderschicht_ID = 0;
    // Checked in the order DS, BS, TS1, TS2, FS, so the first missing thickness in that order gets
    // the focus. A binder cleared just above is not asked for.
    for (Schichtfeld schicht :
         {Schichtfeld::DS, Schichtfeld::BS, Schichtfeld::TS1, Schichtfeld::TS2, Schichtfeld::FS}) {
        const int i = static_cast<int>(schicht);
        if (mischgut(schicht) != 0 && wert(bauleistung_feld::kSoll[i]) <= 0)
            return warnung(kOhneSolldicke, bauleistung_feld::kSoll[i]);
    }
    // A layer without a mixture is stored with a target of 0.
    for (Schichtfeld schicht : kSchichten)
        sollFeld(bl, schicht) =
            mischgut(schicht) != 0
                ? static_cast<float>(wert(bauleistung_feld::kSoll[static_cast<int>(schicht)]))
                : 0.0f;
    // A texture depth that is not taken into account was not checked: a text that does not read
    // leaves the stored value as it was.
    if (const Entry rautiefe = readEntry(eingabefeld(bauleistung_feld::kRautiefe), m_eingaben.rautiefe);
        !rautiefe.refused())
        bl.Rautiefe = static_cast<float>(rautiefe.valueOr0());
    bl.Name = m_eingaben.name;
    bl.Bemerkungen = m_eingaben.bemerkungen;
    // The schema id is taken from the selected list row, which ok has checked above.
    bl.LZA_ID = static_cast<int16_t>(m_lza.id());
    if (!speichern())
        return {false, bauleistung_feld::kKeins};
    return {true, bauleistung_feld::kKeins};
}

bool BauleistungDialogLogik::speichern() {
    CDb& db = m_auswahl.db();
    // The record and its objects are written in one transaction; every early return below happens
    // before the commit.
    store::Transaction transaktion(db.database());
    if (!transaktion.status())
        return db.fail(transaktion.status());
    // The work is done on a copy, so m_bauleistung is replaced only after the commit has
    // succeeded.
    CBauleistung bl = m_bauleistung;
    if (m_neu) {
        bl.Bauleistung_ID = kNoId;
        // Only a new record gets creation and change times here.
        bl.angelegt_am = db.now();
        bl.geaendert_am = bl.angelegt_am;
        if (!db.add(bl))
            return false;
    } else if (!db.update(bl)) {
        return false;
    }
    // Renumbered before saving; this reorders m_objekte even when the save then fails.
    m_objekte.sortAndRenumber();
    // The objects are saved under bl's identifier as add or update left it.
    if (!db.saveObjects(bl.Bauleistung_ID, m_objekte))
        return false;
    if (store::Status status = transaktion.commit(); !status)
        return db.fail(status);
    // A newly stored work item becomes current, with no sheet selected.
    if (m_neu) {
        m_auswahl.setBauleistung(bl.Bauleistung_ID);
        m_auswahl.setAufmassblatt(kNoId);
    }
    m_bauleistung = bl;
    // From now on the dialog updates this record instead of adding another one.
    m_neu = false;
    m_geladenerName = bl.Name;
    return true;
}

} // namespace tessarin
