#pragma once

#include <optional>
#include <span>

namespace tessarin {

// The command numbers of menus, toolbar and keys. Views and frame handle a command by its number,
// and its QAction carries the objectName "cmd" and the number.
namespace cmd {
inline constexpr int kHauptmenue = 32771;
inline constexpr int kAuftragnehmer = 32772;
inline constexpr int kSpeichern = 32773;
inline constexpr int kLageZurAchse = 32777;
inline constexpr int kZtvt = 32783;
inline constexpr int kGesamterBereich = 32784;
inline constexpr int kTpd = 32785;
inline constexpr int kAbrechnungsbereich = 32786;
inline constexpr int kGeraetetyp = 32787;
inline constexpr int kGegenpol = 32789;
inline constexpr int kOhneKopf = 32790;
inline constexpr int kZtvAsphalt = 32791;
inline constexpr int kVorgabeStation = 32792;
inline constexpr int kAuftraggeber = 32793;
inline constexpr int kVorgabeLage = 32794;
inline constexpr int kStandardwerte = 32795;
inline constexpr int kQsNr = 32797;
inline constexpr int kAusgleich = 32798;
inline constexpr int kOrtDatum = 32799;
inline constexpr int kAbzug = 32800;
inline constexpr int kBemerkungen = 32801;
inline constexpr int kProblemwerte = 32802;
inline constexpr int kExportieren = 32803;
inline constexpr int kImportieren = 32804;
inline constexpr int kOhneAGAN = 32805;
inline constexpr int kMessmethode = 32806;
inline constexpr int kOhneAufgestelltAN = 32807;
inline constexpr int kOhneGeprueftAG = 32808;
inline constexpr int kOrtsbezeichnung = 32809;
inline constexpr int kExcel = 32811;
inline constexpr int kAuswertung = 32814;
inline constexpr int kNivellement = 32821;
inline constexpr int kKopieren = 32823;
// Saving a printout as a PDF file is this program's own addition to the print commands.
inline constexpr int kAlsPdf = 32900;
// The thickness chart of the evaluation view, shown below the table and printed on its own page.
inline constexpr int kDiagramm = 32901;
inline constexpr int kDiagrammDrucken = 32902;
// Re-encrypting the data directory's databases with a password of the user's own.
inline constexpr int kKennwortAendern = 32910;
inline constexpr int kAlleExportieren = 32911;
inline constexpr int kDatensicherung = 32912;
inline constexpr int kRueckspielen = 32913;
inline constexpr int kNeigung = 16959;
inline constexpr int kDruckereinrichtung = 57606;
inline constexpr int kDrucken = 57607;
inline constexpr int kSeitenansicht = 57609;
inline constexpr int kInfo = 57664;
// The user manual in its help window; F1 opens it at the section of the window in front.
inline constexpr int kHandbuch = 57667;
inline constexpr int kBeenden = 57665;
inline constexpr int kSymbolleiste = 59392;
inline constexpr int kStatusleiste = 59393;
} // namespace cmd

// What the user sees of a command: the menu text (with its mnemonic and, after a tab, the key),
// the line in the status bar, the tool tip and the key.
struct CommandText {
    int id;
    const char* text;
    const char* statusTip;
    const char* toolTip;  // empty: the menu text without mnemonic and key
    const char* shortcut; // portable key text, empty for none
    bool checkable;
};

std::span<const CommandText> allCommands();
std::optional<CommandText> commandText(int id);

// The menus of the three views.
inline constexpr int kMenuAuswahl = 128;
inline constexpr int kMenuAuswertung = 129;
inline constexpr int kMenuAufmassblatt = 130;

// One entry of a menu description: a command, a separator (0) or the start of a drop-down menu
// whose title is `title` (its items follow until the next title).
struct MenuEntry {
    int id;
    const char* title = nullptr;
};

// The menu bar of a menu resource as drop-down titles with their commands.
std::span<const MenuEntry> menuEntries(int menuId);

// The toolbar from left to right; 0 is a separator.
std::span<const int> toolbarCommands();

} // namespace tessarin
