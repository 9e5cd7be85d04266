/*
 * Builds, for each reference list and rule edition that has an editor, the Listenart the list
 * editor works with: the editor properties (fields with their control ids, headings, messages and
 * protection rules) together with a Tabelle that binds the record type's key and text members, the
 * sort order and a use check. listenart switches on the Werteliste and hands each case to a
 * builder (partei, einfeld, vorschrift, or the dedicated ztvAsphalt, ztvt, tpd and geraetetyp),
 * and each of them ends in art, which wraps both parts in a Tabellenart of the record type. The
 * use checks query the store through erster and gelesen and return a Verwendung that says where an
 * entry is named, with a message that it cannot be deleted.
 */
#include "app/Wertelisten.h"

#include "app/Tabellenart.h"
#include "core/model/RuleEditionRecords.h"

#include <array>
#include <cstdio>
#include <optional>

namespace tessarin {

namespace {

using store::ListQuery;

// Passed as the third Feld argument of the party and device fields; the fields built by
// einfeldFeld, vorschriftFelder and wert pass 0 there instead.
constexpr int kZeichen = 35; // the multi-field editors' edit fields

// Fetches the rows of Rec whose column `feld` equals id and keeps only the first one. A failed
// query and an empty result both give nullopt, so a use check that relies on this treats a failed
// query as "not in use".
template <class Rec> std::optional<Rec> erster(CDb& db, std::string_view feld, int16_t id) {
    std::vector<Rec> rows;
    if (!db.list(ListQuery::where(feld, id), rows) || rows.empty())
        return std::nullopt;
    return rows.front();
}

// Reads one record by its key: only the key member is set before the read, so every other field
// comes from the store.
template <class Rec, class Id> Rec gelesen(CDb& db, Id Rec::*idFeld, Id id) {
    Rec rec;
    rec.*idFeld = id;
    db.read(rec);
    return rec;
}

// Used to put the project in front of the work item's name in the use lines, as "project, work
// item".
std::string projektName(CDb& db, int32_t id) {
    return gelesen(db, &CBaumassnahme::Baumassnahme_ID, id).Name;
}

// Clients and contractors: a work item that names the entry, else a project.
std::function<Verwendung(CDb&, int16_t)> parteiVerwendung(std::string_view feld, std::string meldung) {
    // Work items are checked before projects, so when both name the entry, the work item wins.
    // Example: an entry named by work item "B1" of project "P" gives the lines "Wird u. a.
    // verwendet in Bauleistung:" and "P, B1".
    return [feld, meldung](CDb& db, int16_t id) {
        if (auto bl = erster<CBauleistung>(db, feld, id))
            return Verwendung{true, "Wird u. a. verwendet in Bauleistung:",
                              projektName(db, bl->Baumassnahme_ID) + ", " + bl->Name, meldung};
        if (auto bm = erster<CBaumassnahme>(db, feld, id))
            return Verwendung{true, "Wird u. a. verwendet in Baumaßnahme:", bm->Name, meldung};
        return Verwendung{};
    };
}

// The lists only a work item can name.
std::function<Verwendung(CDb&, int16_t)> bauleistungVerwendung(std::string_view feld, std::string meldung) {
    // Only tells whether the entry is in use: both text lines stay empty and only the message is
    // carried.
    return [feld, meldung](CDb& db, int16_t id) {
        return erster<CBauleistung>(db, feld, id) ? Verwendung{true, {}, {}, meldung} : Verwendung{};
    };
}

// A device type counts as in use once any measuring sheet names it in GeraeteTyp_ID. The sheet's
// work item is read afterwards so that its project and name can be shown.
Verwendung geraetVerwendung(CDb& db, int16_t id) {
    const auto blatt = erster<CAufmassblatt>(db, "GeraeteTyp_ID", id);
    if (!blatt)
        return {};
    const CBauleistung bl = gelesen(db, &CBauleistung::Bauleistung_ID, blatt->Bauleistung_ID);
    char zeile1[64];
    // int{} widens LfdNr to the int that %d expects, and it would not compile if the field were
    // wider than int; snprintf cuts the text to the 64-byte buffer.
    std::snprintf(zeile1, sizeof zeile1, "Wird u. a. verwendet in Aufmassblatt %d:", int{blatt->LfdNr});
    return Verwendung{true, zeile1, "Bm.: " + projektName(db, bl.Baumassnahme_ID) + ", Bl.: " + bl.Name,
                      "Dieser Geraetetyp ist in mindestens\n"
                      "einem Aufmassblatt ausgewählt worden und\n"
                      "kann daher NICHT GELÖSCHT werden!\n"};
}

// First the work items' Gegenpol_ID, then the five sheet columns in order; the first hit ends the
// search. A sheet hit shows the name of the sheet's work item, with no project in front of it.
Verwendung gegenpolVerwendung(CDb& db, int16_t id) {
    if (auto bl = erster<CBauleistung>(db, "Gegenpol_ID", id))
        return Verwendung{true, "Dieser Gegenpol ist vorhanden in Bauleistung:", bl->Name,
                          "Dieser Gegenpoleintrag ist in mindestens\n"
                          "einer Bauleistung ausgewählt worden und\n"
                          "kann daher NICHT GELÖSCHT werden!\n"};
    // Each column needs its own query, because a sheet can carry the counter-pole in any of its
    // five slots.
    for (std::string_view spalte : {"Gegenpol1", "Gegenpol2", "Gegenpol3", "Gegenpol4", "Gegenpol5"})
        if (auto blatt = erster<CAufmassblatt>(db, spalte, id))
            return Verwendung{true, "Dieser Gegenpol ist vorhanden in Aufmassblatt:",
                              gelesen(db, &CBauleistung::Bauleistung_ID, blatt->Bauleistung_ID).Name,
                              "Dieser Gegenpoleintrag ist in mindestens\n"
                              "einem Aufmassblatt ausgewählt worden und\n"
                              "kann daher NICHT GELÖSCHT werden!\n"};
    return {};
}

// An entry is protected only while it is the default evaluation place. If the defaults record
// cannot be read, the entry counts as not in use.
Verwendung ortVerwendung(CDb& db, int16_t id) {
    CStandard standard;
    if (!db.readStandard(standard) || standard.OrtAuswertung_ID != id)
        return {};
    return Verwendung{true,
                      {},
                      {},
                      "Dieser Orteintrag ist als Standard\n"
                      "ausgewählt worden und\n"
                      "kann daher NICHT GELÖSCHT werden!\n"};
}

// The only place where properties and table meet; every builder below ends here.
template <class Rec> std::unique_ptr<Listenart> art(Listeneigenschaften eigenschaften, Tabelle<Rec> tabelle) {
    return std::make_unique<Tabellenart<Rec>>(std::move(eigenschaften), std::move(tabelle));
}

// Clients and contractors: three lines of at most 35 characters.
template <class Rec>
std::unique_ptr<Listenart> partei(std::string titel, int16_t Rec::*id,
                                  std::array<std::string Rec::*, 3> zeilen, std::string_view sortierung,
                                  std::string_view feld, std::string meldung) {
    // Three unlabeled fields with control ids 1013, 1014 and 1015, one for each line member in
    // `zeilen`, in the same order.
    Listeneigenschaften e;
    e.ueberschrift = titel;
    for (int i = 0; i < 3; ++i)
        e.felder.push_back(Feld{1013 + i, {}, kZeichen});
    e.leerMeldung = "Das 1. Eingabefeld darf nicht leer sein!\n";
    e.verwendungSperrt = true;
    e.verwendungszeilen = true;
    // nullptr fills the slot where vorschrift passes &Rec::eigene_Def; the use check looks at the
    // `feld` column of work items and projects.
    return art(std::move(e), Tabelle<Rec>{id,
                                          {zeilen[0], zeilen[1], zeilen[2]},
                                          ListQuery{}.orderBy(sortierung),
                                          nullptr,
                                          parteiVerwendung(feld, std::move(meldung))});
}

// The editors of one text field.
template <class Rec>
std::unique_ptr<Listenart> einfeld(Listeneigenschaften e, int16_t Rec::*id, std::string Rec::*text,
                                   std::string_view sortierung,
                                   std::function<Verwendung(CDb&, int16_t)> verwendung) {
    // Sets only the editor form and erstFragen; the caller supplies the heading, the field and any
    // messages.
    e.form = Editorform::Einfeld;
    e.erstFragen = true;
    return art(std::move(e),
               Tabelle<Rec>{id, {text}, ListQuery{}.orderBy(sortierung), nullptr, std::move(verwendung)});
}

// A field with length 0 whose sixth flag is leerAnzeige; the Gegenpol and Messmethode editors set
// it, Ort and QSNr do not.
Feld einfeldFeld(int control, std::string text, Eingabe eingabe = Eingabe::Text, bool leerAnzeige = false) {
    return Feld{control, std::move(text), 0, eingabe, false, leerAnzeige};
}

// Rule editions: user-defined ones first, built-in ones read-only.
template <class Rec>
std::unique_ptr<Listenart> vorschrift(Listeneigenschaften e, int16_t Rec::*id,
                                      std::vector<Feldziel<Rec>> ziele, std::string_view feld,
                                      std::string meldung) {
    // Every rule editor gets these three settings and a use check on work items only, whatever
    // list it edits.
    e.nieLeer = true;
    e.nurEigeneVergleichen = true;
    e.erstFragen = true;
    // Sorted first on eigene_Def, then by the rule's name and then by its edition; eigene_Def is
    // also given to the table as the member for the user's own definitions.
    return art(std::move(e),
               Tabelle<Rec>{id, std::move(ziele),
                            ListQuery{}.orderBy("eigene_Def", true).orderBy("Vorschrift").orderBy("Fassung"),
                            &Rec::eigene_Def, bauleistungVerwendung(feld, std::move(meldung))});
}

// Shared by the asphalt and base-course editors; the TPD editor has no empty-field message and
// uses its own use message.
constexpr const char* kVorschriftLeer = "Das Eingabefeld \"Vorschrift\" darf nicht leer sein!\n";
constexpr const char* kVorschriftVerwendet = "Diese Vorschrift ist in mindestens\n"
                                             "einer Bauleistung ausgewählt worden und\n"
                                             "kann daher NICHT GELÖSCHT werden!\n";

// Every rule editor starts with these two fields, control ids 1301 and 1302, and its member list
// starts with Vorschrift and Fassung to match.
std::vector<Feld> vorschriftFelder() {
    return {Feld{1301, "Vorschrift:", 0}, Feld{1302, "Fassung:", 0}};
}

// A numeric field whose `gruppe` is an index into Listeneigenschaften::gruppen.
Feld wert(int control, std::string text, int gruppe) {
    return Feld{control, std::move(text), 0, Eingabe::Zahl, false, false, gruppe};
}

std::unique_ptr<Listenart> ztvAsphalt() {
    Listeneigenschaften e;
    e.leerMeldung = kVorschriftLeer;
    e.felder = vorschriftFelder();
    e.gruppen = {
        "Einzelwerte der Einbaudicke (%)",
        "Mittelwert bei großen Baulosen über 6000 m² (%)\nauch kommun. Str. m. Randbesf. über 1000 m² "
        "und Deckschichten mit mehr als 50 kg/m²",
        "Mittelwert bei kleinen Baulosen bis zu 6000 m² (%)\nauch Deckschichten bis 50 kg/m²",
        "Vergütung Mehr-Einbaudicke der"};
    const std::array<const char*, 5> schichten{
        "Decke + Binder + Asphalttragschicht:", "Decke + Asphalttragschicht:", "Decke + Binder:",
        "Deckschicht:", "Tragdeckschicht:"};
    // Control ids are 1310 + 10 × group + layer: group 0 gives 1310 to 1314, group 1 gives 1320 to
    // 1324, group 2 gives 1330 to 1334. Example: group 1, layer 2 gives 1322 "Decke + Binder:".
    for (int gruppe = 0; gruppe < 3; ++gruppe)
        for (int i = 0; i < 5; ++i)
            e.felder.push_back(wert(1310 + 10 * gruppe + i, schichten[static_cast<std::size_t>(i)], gruppe));
    // The small-lot group gets two extra surface-layer fields, and the extra-thickness group gets
    // one, so there are 20 fields in all.
    e.felder.push_back(wert(1335, "Deckschicht DSK, RF:", 2));
    e.felder.push_back(wert(1336, "Deckschicht DSH, DSH-V:", 2));
    e.felder.push_back(wert(1340, "obersten Schicht bis zu (%):", 3));
    using R = CZTVAData;
    // The 20 members follow the fields in the same order: the edition's name and version, five
    // single values, five large-lot means, five small-lot means, the two extra small-lot values
    // and the paid extra thickness. Example: field 1322 is the tenth field and matches AD_GR_DEBI,
    // the tenth member. A new field needs its member at the same place.
    return vorschrift<R>(std::move(e), &R::ZTV_Asphalt_ID,
                         {&R::Vorschrift,    &R::Fassung,     &R::ED_DEBIATS, &R::ED_DEATS,
                          &R::ED_DEBI,       &R::ED_DE,       &R::ED_TDS,     &R::AD_GR_DEBIATS,
                          &R::AD_GR_DEATS,   &R::AD_GR_DEBI,  &R::AD_GR_DE,   &R::AD_GR_TDS,
                          &R::AD_KL_DEBIATS, &R::AD_KL_DEATS, &R::AD_KL_DEBI, &R::AD_KL_DE,
                          &R::AD_KL_TDS,     &R::AD_KL_DE3,   &R::AD_KL_DE4,  &R::vergueteter_ME},
                         "ZTV_Asphalt_ID", kVorschriftVerwendet);
}

// Two text fields and two numeric fields, all in the single group "Asphalttragschicht", matching
// the four members in order.
std::unique_ptr<Listenart> ztvt() {
    Listeneigenschaften e;
    e.leerMeldung = kVorschriftLeer;
    e.felder = vorschriftFelder();
    e.gruppen = {"Asphalttragschicht"};
    e.felder.push_back(wert(1311, "Einzelwerte der Einbaudicke: (cm)", 0));
    e.felder.push_back(wert(1312, "Mittelwert der Einbaudicke: (%)", 0));
    using R = CZTVTData;
    return vorschrift<R>(std::move(e), &R::ZTVT_ID, {&R::Vorschrift, &R::Fassung, &R::ED_ATS, &R::AD_ATS},
                         "ZTVT_ID", kVorschriftVerwendet);
}

// Only the name and the edition, with no numeric groups and no empty-field message.
std::unique_ptr<Listenart> tpd() {
    Listeneigenschaften e;
    e.felder = vorschriftFelder();
    using R = CTPDData;
    return vorschrift<R>(std::move(e), &R::TPD_ID, {&R::Vorschrift, &R::Fassung}, "TPD_ID",
                         "Diese TPD ist in mindestens\n"
                         "einem Aufmaßblatt ausgewählt worden und\n"
                         "kann daher NICHT GELÖSCHT werden!\n");
}

// The hint field is the only one whose fifth flag is set, and the device type is the only one with
// the sixth; all but the hint carry the length kZeichen.
std::unique_ptr<Listenart> geraetetyp() {
    Listeneigenschaften e;
    e.felder = {Feld{1013, "Gerätetyp:", kZeichen, Eingabe::Text, false, true},
                Feld{1014, "Gerätename:", kZeichen}, Feld{1015, "Letzte Kalibrierung:", kZeichen},
                Feld{1016, "Hinweis:", 0, Eingabe::Text, true}};
    e.verwendungSperrt = true;
    e.verwendungszeilen = true;
    e.nieLeer = true;
    e.vergleichsfelder = 3; // the hint does not tell two devices apart
    using R = CGeraetetyp;
    // The plain function geraetVerwendung is converted to the table's std::function use check.
    return art(std::move(e), Tabelle<R>{&R::Geraetetyp_ID,
                                        {&R::Geraetetyp, &R::Geraetename, &R::Lastcalib, &R::Info},
                                        ListQuery{}.orderBy("Geraetetyp"),
                                        nullptr,
                                        geraetVerwendung});
}

} // namespace

// Each call builds a new Listenart, which the caller owns.
std::unique_ptr<Listenart> listenart(Werteliste liste) {
    switch (liste) {
    case Werteliste::Auftraggeber:
        // The contractor case below differs from this one only in its record type, line members,
        // sort column and texts.
        return partei<CAuftraggeber>(
            "Auftraggeber", &CAuftraggeber::Auftraggeber_ID,
            {&CAuftraggeber::AG1, &CAuftraggeber::AG2, &CAuftraggeber::AG3}, "AG1", "Auftraggeber_ID",
            "Dieser Auftraggeber ist in mindestens\neiner Bauleistung oder Baumaßnahme "
            "ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n");
    case Werteliste::Auftragnehmer:
        return partei<CAuftragnehmer>(
            "Auftragnehmer", &CAuftragnehmer::Auftragnehmer_ID,
            {&CAuftragnehmer::AN1, &CAuftragnehmer::AN2, &CAuftragnehmer::AN3}, "AN1", "Auftragnehmer_ID",
            "Dieser Auftragnehmer ist in mindestens\neiner Bauleistung oder Baumaßnahme "
            "ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n");
    case Werteliste::Geraetetyp:
        return geraetetyp();
    // Names in geschuetzteNamen are listed for the counter-poles the program ships with; the
    // editor's handling of them is set in Listeneigenschaften.
    case Werteliste::Gegenpol: {
        Listeneigenschaften e;
        e.ueberschrift = "Gegenpol";
        e.felder = {einfeldFeld(1015, {}, Eingabe::Text, true)};
        // The counter-poles the program brings along.
        e.geschuetzteNamen = {"AL 30x50",     "AL 30x60", "AL 30x70", "AL 30x100", "AL 33x33",
                              "AL 16,5x16,5", "AL RO 07", "AL RO 12", "AL RO 30",  "ST RO 30"};
        e.verwendungSperrt = true;
        e.verwendungszeilen = true;
        return einfeld(std::move(e), &CGegenpol::Gegenpol_ID, &CGegenpol::Gegenpol, "Gegenpol",
                       gegenpolVerwendung);
    }
    // The text is a schema of positions separated by semicolons (Eingabe::Schema). Besides the
    // delete check, a used schema carries a message that it may not be changed.
    case Werteliste::LageZurAchse: {
        Listeneigenschaften e;
        e.ueberschrift = "Lage zur Achse";
        e.hinweis = "Die einzelnen \"Lagen\" müssen durch ein Semikolon getrennt werden.\n(Bsp.: \" li ; mi "
                    "; re \")\n"
                    "Die einzelnen \"Lagen\" dürfen keine gleichlautenden Bezeichnungen haben. \n"
                    "(Statt \"re; mi; mi; li\" besser \"re; mi1; mi2; li\")";
        e.felder = {einfeldFeld(1017, {}, Eingabe::Schema)};
        e.aenderungVerwendetMeldung = "Dieses Schema \"Lage zur Achse\" ist in mindestens\n"
                                      "einer Bauleistung ausgewählt worden und\n"
                                      "darf daher NICHT VERÄNDERT werden!\n";
        return einfeld(std::move(e), &CLZA::LZA_ID, &CLZA::LZA, "LZA",
                       bauleistungVerwendung("LZA_ID", "Dieses Schema \"Lage zur Achse\" ist in mindestens\n"
                                                       "einer Bauleistung ausgewählt worden und\n"
                                                       "kann daher NICHT GELÖSCHT werden!\n"));
    }
    // Like the counter-poles, the three measuring methods the program brings along are listed as
    // protected names.
    case Werteliste::Messmethode: {
        Listeneigenschaften e;
        e.ueberschrift = "Messmethode";
        e.felder = {einfeldFeld(1221, {}, Eingabe::Text, true)};
        e.geschuetzteNamen = {"Wirbelstromverfahren", "Puls-Induktionsverfahren", "Nivellement"};
        return einfeld(std::move(e), &CMessmethode::Messmethode_ID, &CMessmethode::Messmethode, "Messmethode",
                       bauleistungVerwendung("Messmethode_ID", "Dieser Messmethodeeintrag ist in mindestens\n"
                                                               "einer Bauleistung ausgewählt worden und\n"
                                                               "kann daher NICHT GELÖSCHT werden!\n"));
    }
    // Sorted by its key column Ort_ID, not by its text like the other single-field lists, and
    // checked against the defaults record only.
    case Werteliste::Ort: {
        Listeneigenschaften e;
        e.ueberschrift = "Ort";
        e.felder = {einfeldFeld(1091, {})};
        return einfeld(std::move(e), &COrt::Ort_ID, &COrt::Ort, "Ort_ID", ortVerwendung);
    }
    // Use is checked in the work items' QSNr_ID column; the list is sorted by its text.
    case Werteliste::QSNr: {
        Listeneigenschaften e;
        e.ueberschrift = "Qualitätssicherungs-Nr.";
        e.felder = {einfeldFeld(1061, {})};
        return einfeld(std::move(e), &CQSNr::QSNr_ID, &CQSNr::QSNr, "QSNr",
                       bauleistungVerwendung("QSNr_ID", "Dieser QSNr ist in mindestens\n"
                                                        "einer Bauleistung ausgewählt worden und\n"
                                                        "kann daher NICHT GELÖSCHT werden!\n"));
    }
    case Werteliste::ZtvAsphalt:
        return ztvAsphalt();
    case Werteliste::Ztvt:
        return ztvt();
    case Werteliste::Tpd:
        return tpd();
    }
    // Reached only by a value outside the enumerators, for example an integer cast to Werteliste.
    return nullptr;
}

} // namespace tessarin
