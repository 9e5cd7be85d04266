#pragma once

#include "core/model/EntryRule.h"
#include "store/CDb.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarin {

// One entry of a list editor: the record's identifier and the texts of its fields as the editor
// shows them. Built-in rule editions come with `eingebaut` and are read-only.
struct Listeneintrag {
    int32_t id = kNoId;
    std::vector<std::string> texte;
    bool eingebaut = false;
};

// How a field reads what is typed into it.
enum class Eingabe {
    Text,
    Zahl,   // a percentage or centimetre value of 0 to 100: "%.1f", empty for 0; "," and "." accepted
    Schema, // a position schema: names trimmed and joined with " ; "
};

struct Feld {
    int control;       // the edit control's number
    std::string text;  // its label; the fields of a list without labels stand under its heading
    int maxLaenge = 0; // characters; 0 for no limit
    Eingabe eingabe = Eingabe::Text;
    bool mehrzeilig = false;
    bool leerAnzeige = false; // a stored single blank is shown as "<leer>"
    int gruppe = -1;          // the group of fields it stands in (Listeneigenschaften::gruppen)
};

inline constexpr const char* kLeer = "<leer>";

// Values of rule editions: shown "%.1f", and empty for 0 or less; read with "," or "." as the
// decimal separator, a text that is no number or 0 or less giving 0.
std::string zahlAnzeige(float wert);
float zahlWert(const std::string& text);

// What a number field of a rule edition takes: percentages and centimetres with one decimal,
// from 0 to 100. The name says the field as its label and group do.
EntryField zahlFeld(const Feld& feld, const std::vector<std::string>& gruppen);

// Whether and where an entry is used, as the editor says it: the two usage lines (empty when the
// editor shows none) and the refusal of its deletion.
struct Verwendung {
    bool verwendet = false;
    std::string zeile1;
    std::string zeile2;
    std::string meldung;
};

// Editors of several fields step through stored entries only; a new entry is added at once.
// Editors of one field also have the place after the last entry, where a typed text becomes a
// new entry when the field is left.
enum class Editorform { Mehrfeld, Einfeld };

struct Listeneigenschaften {
    Editorform form = Editorform::Mehrfeld;
    // The text above the fields, and a hint below them.
    std::string ueberschrift;
    std::string hinweis;
    std::vector<Feld> felder;
    std::vector<std::string> gruppen;
    std::string leerMeldung = "Das Eingabefeld darf nicht leer sein!\n";
    // Entries that can be neither changed nor deleted, compared exactly with the first field.
    std::vector<std::string> geschuetzteNamen;
    // An entry in use can be neither changed nor deleted (otherwise only its deletion is refused).
    bool verwendungSperrt = false;
    // The editor shows the two usage lines.
    bool verwendungszeilen = false;
    // Deleting the last entry leaves a new one, so that the list is never empty.
    bool nieLeer = false;
    // How many leading fields make two entries equal; -1 for all.
    int vergleichsfelder = -1;
    // Only user-defined entries count as equal to another (rule editions).
    bool nurEigeneVergleichen = false;
    // Deleting asks first and checks the use afterwards.
    bool erstFragen = false;
    // Refuses a change of the text of an entry in use; empty when changes are allowed.
    std::string aenderungVerwendetMeldung;
};

// What a list editor needs to know of its table: its fields and rules, how the entries are read
// in the editor's order and written back, and where an entry is used.
class Listenart {
public:
    explicit Listenart(Listeneigenschaften eigenschaften) : m_eigenschaften(std::move(eigenschaften)) {}
    virtual ~Listenart() = default;

    const Listeneigenschaften& eigenschaften() const { return m_eigenschaften; }

    // All entries, in the editor's order, with their texts as shown. False after a store failure.
    virtual bool laden(CDb& db, std::vector<Listeneintrag>& eintraege) const = 0;
    // Makes the table hold exactly these entries: stored rows matched by identifier are updated,
    // rows without an entry deleted, the other entries inserted. Runs inside the caller's
    // transaction.
    virtual bool schreiben(CDb& db, const std::vector<Listeneintrag>& eintraege) const = 0;
    // The use of the stored row with this identifier.
    virtual Verwendung verwendung(CDb& db, int32_t id) const = 0;
    // The texts of a new entry; "<leer>" where a blank is shown so.
    virtual Listeneintrag neuerEintrag() const = 0;

private:
    Listeneigenschaften m_eigenschaften;
};

// Which controls of a list editor can be used.
struct Editorzustand {
    bool felder = false;
    bool loeschen = false;
    bool erstes = false;
    bool vorheriges = false;
    bool naechstes = false;
    bool letztes = false;

    bool operator==(const Editorzustand&) const = default;
};

// A list editor without its window: the whole table in memory, one entry shown at a time, and
// the table written back in one transaction on OK. Nothing reaches the store before OK; Cancel
// is simply not calling ok(). Messages and questions go through the database's Messenger.
class Listeneditor {
public:
    Listeneditor(CDb& db, std::unique_ptr<Listenart> art);

    const Listeneigenschaften& eigenschaften() const { return m_art->eigenschaften(); }

    // Loads the list and shows its first entry. False when the store could not be read.
    bool oeffnen();

    int anzahl() const { return static_cast<int>(m_eintraege.size()); }
    // The shown entry; -1 without one, anzahl() at the place of a new entry.
    int aktuell() const { return m_aktuell; }
    const std::vector<std::string>& texte() const { return m_texte; }
    const Verwendung& verwendung() const { return m_verwendung; }
    Editorzustand zustand() const;

    // What was typed into a field (cut to its limit).
    void setzeText(int feld, const std::string& text);
    // The user leaves a field: its text is read and taken into the entry. A number the entry
    // rule refuses stays as typed and is not taken; ablehnung() says why.
    void feldVerlassen(int feld);
    // The refusal of what a number field shows, empty when it is taken (or no number field).
    std::string ablehnung(int feld) const;
    // What a number field shows once it is left with `eingabe`.
    FieldText zahlLesen(int feld, const std::string& eingabe) const;
    // The field the last refused step stopped at, -1 for none.
    int abgelehntesFeld() const { return m_abgelehnt; }

    // Each takes the typed texts first and checks the shown entry before it moves.
    bool erstes();
    bool vorheriges();
    bool naechstes();
    bool letztes();
    bool neu();
    bool loeschen();
    // Writes the list. False keeps the editor open: the entry was refused or the store failed.
    bool ok();

private:
    bool gehe(int index);
    void zeigen(int index);
    void uebernehmen();
    bool pruefen();
    bool gueltig(int index) const { return index >= 0 && index < anzahl(); }
    bool geschuetzt() const;
    int32_t freieId() const;
    // Every number field of the shown entry by the entry rule; the first refusal is shown.
    bool zahlenPruefen();

    CDb& m_db;
    std::unique_ptr<Listenart> m_art;
    std::vector<Listeneintrag> m_eintraege;
    int m_aktuell = -1;
    std::vector<std::string> m_texte;
    Verwendung m_verwendung;
    int m_abgelehnt = -1;
};

} // namespace tessarin
