/*
 * Maps the object name of a window, or a reference list, to the page and heading anchor that its
 * help shows. Window lookups scan one fixed table, while the reference lists all lead to sections
 * of a single page through a switch. The anchors are written in the form abschnittsanker gives
 * headings, umlauts and ß included. A heading renamed on its page therefore leaves its entry here
 * pointing to an anchor that no longer exists.
 */
#include "app/Hilfezuordnung.h"

#include <algorithm>
#include <iterator>

namespace tessarin {

namespace {

// One row holds the window's object name, the page file and the anchor of the section.
struct Zuordnung {
    const char* fenster;
    const char* seite;
    const char* abschnitt;
};

// These are the page names used by several rows.
constexpr const char* kAuswahl = "baumassnahmen-und-bauleistungen.md";
constexpr const char* kAustausch = "austausch-und-datensicherung.md";
constexpr const char* kAbzug = "abzugsberechnung.md";
constexpr const char* kDrucken = "drucken-und-pdf.md";
constexpr const char* kDatenbank = "datenbank-und-kennwort.md";
constexpr const char* kWertelisten = "regelwerke-und-wertelisten.md";

// Several names may share a section, as both windows of the nivellement import do. A name listed
// twice only ever gets its first row.
const Zuordnung kZuordnungen[] = {
    {"ansicht1", kAuswahl, "das-auswahlfenster"},
    {"ansicht3", "auswertung.md", "das-auswertungsfenster"},
    {"ansicht4", "aufmassblaetter.md", "das-aufmaßblatt-fenster"},
    {"CDialogBaumassnahme", kAuswahl, "neue-baumaßnahme-und-baumaßnahme-bearbeiten"},
    {"CDialogBauleistung", kAuswahl, "neue-bauleistung-und-bauleistung-bearbeiten"},
    {"CDialogBauleistungObjekt", kAuswahl, "neues-objekt-und-objekt-ändern"},
    {"CDialogBauleistungWeitereEinstellungen", kAuswahl, "weitere-einstellungen-der-bauleistung"},
    {"CFileDialogImportMIT", "aufmassblaetter.md", "mit-daten-importieren"},
    {"CDialogNivellement", "aufmassblaetter.md", "nivellement-importieren"},
    {"CFileDialogNivellement", "aufmassblaetter.md", "nivellement-importieren"},
    {"CDialogAbrBereich", "auswertung.md", "der-dialog-abrechnungs-bereiche"},
    {"CDialogAbrBereichBearbeiten", "auswertung.md",
     "neuer-abrechnungsbereich-und-abrechnungsbereich-ändern"},
    {"CDialogBemerkungen", "auswertung.md", "bemerkungen-eingeben"},
    {"CDialogAuswertung", "auswertung.md", "ort-und-datum-der-auswertung"},
    {"CFileDialogTabelle", kAustausch, "textdatei-für-ms-excel-erstellen"},
    {"CDialogAusgleich", "ausgleich.md", "der-dialog-ausgleichsberechnung"},
    {"CDialogAbzug", kAbzug, "überblick"},
    {"seite150", kAbzug, "seite-1-einheitspreise"},
    {"seite198", kAbzug, "seite-2-gesamtflächen"},
    {"seite199", kAbzug, "seite-3-teilflächen"},
    {"seite200", kAbzug, "seite-4-ergebnis"},
    {"CDialogStandard", kWertelisten, "standardwerte-vorgeben"},
    {"QPrintDialog", kDrucken, "drucken"},
    {"Vorschau", kDrucken, "seitenansicht"},
    {"druckfortschritt", kDrucken, "fortschritt-und-abbrechen"},
    {"alsPdf", kDrucken, "als-pdf-speichern"},
    {"QPageSetupDialog", kDrucken, "druckereinrichtung"},
    {"CFileDialogExport", kAustausch, "baumaßnahme-exportieren"},
    {"CFileDialogImport", kAustausch, "baumaßnahme-importieren"},
    {"CDialogBMVorhanden", kAustausch, "namenskonflikt-bei-import"},
    {"sammelimportFortschritt", kAustausch, "mehrere-dateien-oder-einen-ganzen-ordner-importieren"},
    {"CDialogSammelbilanz", kAustausch, "mehrere-dateien-oder-einen-ganzen-ordner-importieren"},
    {"CFileDialogDatensicherung", kAustausch, "datensicherung"},
    {"CDialogBMUmbenennen", kAustausch, "baumaßnahme-umbenennen"},
    {"CDialogUpdate", kDatenbank, "datenbank-update"},
    {"dialogKennwort", kDatenbank, "kennwortabfrage-beim-start"},
    {"dialogKennwortAendern", kDatenbank, "datenbank-kennwort-ändern"},
    {"CAboutDlg", "erste-schritte.md", "info-über-tessarin"},
    {"hilfefenster", "erste-schritte.md", "das-handbuch-im-programm"},
};

} // namespace

std::optional<Handbuchort> hilfeZuFenster(const std::string& objektname) {
    // A linear scan compares the whole name, case included, so "cdialogbauleistung" finds nothing.
    const auto gefunden = std::find_if(std::begin(kZuordnungen), std::end(kZuordnungen),
                                       [&](const Zuordnung& z) { return objektname == z.fenster; });
    if (gefunden == std::end(kZuordnungen))
        return std::nullopt;
    // The row's C strings are copied into the returned strings.
    return Handbuchort{gefunden->seite, gefunden->abschnitt};
}

Handbuchort hilfeZuWerteliste(Werteliste liste) {
    // Every list's section lies on the page of reference lists and rules, and Auftraggeber and
    // Auftragnehmer share one section.
    const auto abschnitt = [liste] {
        switch (liste) {
        case Werteliste::Auftraggeber:
        case Werteliste::Auftragnehmer:
            return "auftraggeber-und-auftragnehmer";
        case Werteliste::ZtvAsphalt:
            return "ztv-asphalt-lw-bea";
        case Werteliste::Ztvt:
            return "ztvt";
        case Werteliste::Tpd:
            return "tpd";
        case Werteliste::LageZurAchse:
            return "lage-zur-achse";
        case Werteliste::Geraetetyp:
            return "gerätetyp";
        case Werteliste::Gegenpol:
            return "gegenpol";
        case Werteliste::Messmethode:
            return "messmethode";
        case Werteliste::QSNr:
            return "qs-nr";
        case Werteliste::Ort:
            return "ortsbezeichnung-aufmaßblatt";
        }
        // This is reached only for a value outside the listed cases; the empty anchor then means
        // the top of the page.
        return "";
    }();
    return {kWertelisten, abschnitt};
}

} // namespace tessarin
