/*
 * Holds, as static tables, every command's menu text, status tip, tool tip, key and checkable
 * flag; the menu bars of the three views; and the toolbar order. Callers get them as spans or, for
 * a single command, as a copy. A menu description is one flat list: an entry made by menu() has id
 * -1 and opens a drop-down with its title, an entry with id 0 is a separator, and any other id is
 * a command whose texts commandText() finds in the command table. menuEntries() picks the list by
 * menu id. All tables live for the whole program, so the returned spans never dangle.
 */
#include "ui/Commands.h"

#include <algorithm>

namespace tessarin {

namespace {

// Each command appears once here, and the table's order is the order allCommands() yields.
// commandText() takes the first entry with a matching id, so a second entry with the same id would
// never be found. The text after a tab is only what the menu shows. The shortcut column is the key
// text itself, and only Speichern and Problemwerte fill it. Entries with checkable set are toggles
// such as the bars, the evaluation range and the print options.
const CommandText kCommands[] = {
    {cmd::kHauptmenue, "&Hauptmenü",
     "Zur Auswahl der Baumaßnahmen, Bauleistungen und Aufmaßblätter zurückkehren", "Hauptmenü", "", false},
    {cmd::kSpeichern, "S&peichern\tStrg+S", "Alle Änderungen in der Datenbank speichern", "Speichern",
     "Ctrl+S", false},
    {cmd::kDrucken, "&Drucken...", "Den Ausdruck der aktuellen Ansicht drucken", "Drucken", "", false},
    {cmd::kSeitenansicht, "Sei&tenansicht", "Den Ausdruck Seite für Seite am Bildschirm zeigen",
     "Seitenansicht", "", false},
    {cmd::kAlsPdf, "Als PD&F speichern...", "Den Ausdruck der aktuellen Ansicht als PDF-Datei speichern",
     "Als PDF speichern", "", false},
    {cmd::kDruckereinrichtung, "Drucker&einrichtung...", "Drucker, Papier und Seitenränder einrichten",
     "Druckereinrichtung", "", false},
    {cmd::kKennwortAendern, "Datenbank-&Kennwort ändern…",
     "Die Datenbank mit einem neuen Kennwort verschlüsseln", "Datenbank-Kennwort ändern", "", false},
    {cmd::kBeenden, "&Beenden", "Tessarin beenden; nicht gespeicherte Änderungen werden abgefragt", "Beenden",
     "", false},
    {cmd::kSymbolleiste, "&Symbolleiste", "Die Symbolleiste ein- oder ausblenden", "Symbolleiste", "", true},
    {cmd::kStatusleiste, "S&tatusleiste", "Die Statusleiste ein- oder ausblenden", "Statusleiste", "", true},
    {cmd::kHandbuch, "&Handbuch\tF1",
     "Das Handbuch zeigen; F1 zeigt darin den Abschnitt zum Fenster, in dem Sie gerade sind", "Handbuch", "",
     false},
    {cmd::kInfo, "&Info über Tessarin...", "Programminformation, Versionsnummer und Copyright anzeigen",
     "Info", "", false},

    {cmd::kAuftraggeber, "Auftrag&geber...", "Auftraggeber bearbeiten", "Auftraggeber", "", false},
    {cmd::kAuftragnehmer, "Auftrag&nehmer...", "Auftragnehmer bearbeiten", "Auftragnehmer", "", false},
    {cmd::kZtvt, "ZTV&T...", "Ausgaben der ZTVT bearbeiten", "ZTVT", "", false},
    {cmd::kZtvAsphalt, "ZTV &Asphalt, LW, BEA", "Ausgaben der ZTV Asphalt, ZTV LW und ZTV BEA bearbeiten",
     "ZTV Asphalt, LW, BEA", "", false},
    {cmd::kTpd, "TP&D...", "Ausgaben der TPD bearbeiten", "TPD", "", false},
    {cmd::kLageZurAchse, "&Lage zur Achse...", "\"Lage zur Achse\" Typen bearbeiten", "Lage zur Achse", "",
     false},
    {cmd::kGeraetetyp, "Ge&rätetyp...", "Gerätetypen bearbeiten", "Gerätetyp", "", false},
    {cmd::kGegenpol, "Gegen&pol...", "Gegenpol bearbeiten", "Gegenpol", "", false},
    {cmd::kMessmethode, "&Messmethode...", "Messmethoden bearbeiten", "Messmethode", "", false},
    {cmd::kQsNr, "&QS-Nr...", "Qualitätssicherungs-Nummern bearbeiten", "QS-Nr", "", false},
    {cmd::kOrtsbezeichnung, "&Ortsbezeichnung Aufmaßblatt", "Ortsbezeichnungen der Aufmaßblätter bearbeiten",
     "Ortsbezeichnung Aufmaßblatt", "", false},
    {cmd::kStandardwerte, "&Standardwerte vorgeben...",
     "Standardwerte für neue Bauleistungen und den Abzug vorgeben", "Standardwerte", "", false},

    {cmd::kImportieren, "Baumaßnahme &importieren...", "Eine Baumaßnahme aus einer Exportdatei (.edx) lesen",
     "Baumaßnahme importieren", "", false},
    {cmd::kExportieren, "Baumaßnahme e&xportieren...",
     "Die ausgewählte Baumaßnahme in eine Exportdatei schreiben", "Baumaßnahme exportieren", "", false},
    {cmd::kAlleExportieren, "&Alle Baumaßnahmen exportieren...",
     "Jede Baumaßnahme in eine eigene Exportdatei in einem Ordner schreiben", "Alle Baumaßnahmen exportieren",
     "", false},
    {cmd::kDatensicherung, "Daten&sicherung...",
     "Eine geprüfte, verschlüsselte Kopie des gespeicherten Stands an einen anderen Ort schreiben",
     "Datensicherung", "", false},
    {cmd::kRueckspielen, "Datensicherung &zurückspielen...",
     "Eine Datensicherung prüfen und als Datenbank übernehmen; die bisherige bleibt erhalten",
     "Datensicherung zurückspielen", "", false},
    {cmd::kNivellement, "&Nivellement importieren", "Ein Nivellement als neues Aufmaßblatt lesen",
     "Nivellement importieren", "", false},
    {cmd::kAuswertung, "Auswertung der Dickenmessung", "Auswertung der Dickenmessung", "Auswertung", "",
     true},
    {cmd::kNeigung, "Auswertung der Quer- und Längsneigung", "Auswertung der Quer- und Längsneigung",
     "Auswertung der Quer- und Längsneigung", "", false},

    {cmd::kGesamterBereich, "Gesamter Bereich", "Die ganze Bauleistung auswerten", "Gesamter Bereich", "",
     true},
    {cmd::kAbrechnungsbereich, "Auswahl eines Abrechnungsbereichs...",
     "Nur einen Abrechnungsbereich auswerten", "Abrechnungsbereich", "", true},
    {cmd::kAusgleich, "Mehr-, Minderdicken Ausgleichsberechnung", "Mehr-, Minderdicken Ausgleichsberechnung",
     "Ausgleichsberechnung", "", false},
    {cmd::kAbzug, "Abzugsberechnung", "Ermittlung des Abzugs bei Überschreitung der Einbaudicke",
     "Abzugsberechnung", "", false},
    {cmd::kBemerkungen, "Bemerkungen", "Bemerkungen für die Auswertung der Dickenmessung", "Bemerkungen", "",
     false},
    {cmd::kOrtDatum, "Ort, Datum", "Ort und Datum für den Ausdruck eingeben", "Ort, Datum", "", false},
    {cmd::kOhneAufgestelltAN, "Ausdruck ohne Aufgestellt AN", "Ausdruck ohne \"Aufgestellt AN\"",
     "Ausdruck ohne Aufgestellt AN", "", true},
    {cmd::kOhneGeprueftAG, "Ausdruck ohne Geprüft AG", "Ausdruck ohne \"Geprüft AG\"",
     "Ausdruck ohne Geprüft AG", "", true},
    {cmd::kProblemwerte, "Problemwerte farblich markieren\tAlt+Shift+F", "Problemwerte farblich markieren",
     "Problemwerte farblich markieren", "Alt+Shift+F", true},
    {cmd::kExcel, "Textdatei für MS-Excel erstellen", "Textdatei im CSV-Format erstellen",
     "Textdatei erstellen", "", false},
    {cmd::kKopieren, "Daten in die Zwischenablage Kopieren", "Daten in die Zwischenablage Kopieren",
     "Daten Kopieren", "", false},

    {cmd::kDiagramm, "Dia&gramm anzeigen", "Die Schichtdicken entlang der Station unter der Tabelle zeigen",
     "Diagramm anzeigen", "", true},
    {cmd::kDiagrammDrucken, "Diagramm d&rucken...", "Die Schichtdicken entlang der Station drucken",
     "Diagramm drucken", "", false},

    {cmd::kOhneKopf, "Ausdruck ohne Kopf", "Das Aufmaßblatt ohne Kopf drucken", "Ausdruck ohne Kopf", "",
     true},
    {cmd::kOhneAGAN, "Ausdruck ohne AG/AN", "Das Aufmaßblatt ohne Auftraggeber und Auftragnehmer drucken",
     "Ausdruck ohne AG/AN", "", true},
    {cmd::kVorgabeStation, "Vorgabe \"Station\"", "Stationen beim Ausfüllen vorgeben", "Vorgabe Station", "",
     true},
    {cmd::kVorgabeLage, "Vorgabe \"Lage zur Achse\"", "Lage zur Achse beim Ausfüllen vorgeben",
     "Vorgabe Lage zur Achse", "", true},
};

// Builds the entry that opens a drop-down. The id -1 is used by no command and differs from the
// separator's 0, so a reader of the list can tell the three kinds apart by id alone.
constexpr MenuEntry menu(const char* title) {
    return MenuEntry{-1, title};
}
// A separator: only the id is given, so the title keeps its default nullptr.
constexpr MenuEntry kTrenner{0};

// The menu bar of the selection view. It is also what menuEntries() returns for any menu id it
// does not know. It starts with a title, so every command in it falls under a drop-down.
const MenuEntry kEntriesAuswahl[] = {
    menu("&Datei"),
    {cmd::kImportieren},
    {cmd::kExportieren},
    {cmd::kAlleExportieren},
    {cmd::kNivellement},
    kTrenner,
    {cmd::kSpeichern},
    {cmd::kKennwortAendern},
    {cmd::kDatensicherung},
    {cmd::kRueckspielen},
    kTrenner,
    {cmd::kDrucken},
    {cmd::kSeitenansicht},
    {cmd::kAlsPdf},
    {cmd::kDruckereinrichtung},
    kTrenner,
    {cmd::kBeenden},
    menu("&Wertelisten"),
    {cmd::kAuftraggeber},
    {cmd::kAuftragnehmer},
    kTrenner,
    {cmd::kZtvAsphalt},
    {cmd::kZtvt},
    {cmd::kTpd},
    kTrenner,
    {cmd::kLageZurAchse},
    {cmd::kGeraetetyp},
    {cmd::kGegenpol},
    {cmd::kMessmethode},
    {cmd::kQsNr},
    {cmd::kOrtsbezeichnung},
    kTrenner,
    {cmd::kStandardwerte},
    menu("A&uswertung"),
    {cmd::kAuswertung},
    {cmd::kNeigung},
    menu("&Ansicht"),
    {cmd::kSymbolleiste},
    {cmd::kStatusleiste},
    menu("&?"),
    {cmd::kHandbuch},
    kTrenner,
    {cmd::kInfo},
};

// The menu bar of the evaluation view. Hauptmenü under Datei leads back to the selection, and the
// Auswertung drop-down holds the range choice, the compensation and deduction calculations and the
// chart.
const MenuEntry kEntriesAuswertung[] = {
    menu("&Datei"),
    {cmd::kSpeichern},
    kTrenner,
    {cmd::kExcel},
    {cmd::kKopieren},
    kTrenner,
    {cmd::kDrucken},
    {cmd::kSeitenansicht},
    {cmd::kAlsPdf},
    {cmd::kDruckereinrichtung},
    kTrenner,
    {cmd::kHauptmenue},
    {cmd::kBeenden},
    menu("A&uswertung"),
    {cmd::kAuswertung},
    kTrenner,
    {cmd::kGesamterBereich},
    {cmd::kAbrechnungsbereich},
    kTrenner,
    {cmd::kAusgleich},
    {cmd::kAbzug},
    kTrenner,
    {cmd::kBemerkungen},
    {cmd::kOrtDatum},
    kTrenner,
    {cmd::kDiagramm},
    {cmd::kDiagrammDrucken},
    menu("&Optionen"),
    {cmd::kOhneAufgestelltAN},
    {cmd::kOhneGeprueftAG},
    kTrenner,
    {cmd::kProblemwerte},
    menu("&Ansicht"),
    {cmd::kSymbolleiste},
    {cmd::kStatusleiste},
    menu("&?"),
    {cmd::kHandbuch},
    kTrenner,
    {cmd::kInfo},
};

// The menu bar of the measurement sheet view: print options and the two fill-in presets instead of
// evaluation commands.
const MenuEntry kEntriesAufmassblatt[] = {
    menu("&Datei"),
    {cmd::kSpeichern},
    kTrenner,
    {cmd::kDrucken},
    {cmd::kSeitenansicht},
    {cmd::kAlsPdf},
    {cmd::kDruckereinrichtung},
    kTrenner,
    {cmd::kHauptmenue},
    {cmd::kBeenden},
    menu("&Optionen"),
    {cmd::kOhneKopf},
    {cmd::kOhneAGAN},
    kTrenner,
    {cmd::kVorgabeStation},
    {cmd::kVorgabeLage},
    menu("&Ansicht"),
    {cmd::kSymbolleiste},
    {cmd::kStatusleiste},
    menu("&?"),
    {cmd::kHandbuch},
    kTrenner,
    {cmd::kInfo},
};

// One toolbar shared by all views. Its 0 entries are separators, as in the menu lists. Some of its
// commands, such as kKopieren or kAbzug, appear in only one view's menu.
const int kToolbar[] = {cmd::kSpeichern,
                        cmd::kSeitenansicht,
                        cmd::kKopieren,
                        0,
                        cmd::kAuftraggeber,
                        cmd::kAuftragnehmer,
                        0,
                        cmd::kAuswertung,
                        0,
                        cmd::kAbzug,
                        cmd::kAusgleich,
                        0,
                        cmd::kInfo};

} // namespace

// The span's length comes from the array, so adding a row to the table needs no other change here.
std::span<const CommandText> allCommands() {
    return kCommands;
}

// A linear search over the table that returns a copy of the row. An id with no row gives nullopt.
// That includes the 0 of a separator and the -1 of a title, since no command uses either.
std::optional<CommandText> commandText(int id) {
    auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                              [id](const CommandText& c) { return c.id == id; });
    return found == std::end(kCommands) ? std::nullopt : std::optional(*found);
}

// Selects by the kMenu constants: kMenuAuswertung and kMenuAufmassblatt get their own lists, while
// kMenuAuswahl and every other value, for example 0, fall through to the selection view's list.
std::span<const MenuEntry> menuEntries(int menuId) {
    switch (menuId) {
    case kMenuAuswertung:
        return kEntriesAuswertung;
    case kMenuAufmassblatt:
        return kEntriesAufmassblatt;
    default:
        return kEntriesAuswahl;
    }
}

// The span covers the whole array, separators included, so the caller must treat 0 as a separator,
// not as a command.
std::span<const int> toolbarCommands() {
    return kToolbar;
}

} // namespace tessarin
