/*
 * Edits a whole list table in memory and writes it back in one transaction. oeffnen loads the
 * entries through the Listenart, zeigen copies the shown entry's texts into m_texte, and setzeText
 * and feldVerlassen carry typed texts back into the entry. Each move and ok first takes all typed
 * texts (uebernehmen) and checks the shown entry (pruefen), so a refused number, a blank name or a
 * duplicate stops it; loeschen takes the texts but does not check. ok opens a transaction, lets
 * the Listenart write every entry and commits.
 */
#include "app/Listeneditor.h"

#include "core/stations/LzaSchema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tessarin {

namespace {

constexpr const char* kDoppelt = "Dieser Eintrag ist bereits in der Datenbank vorhanden!\n";
constexpr const char* kLoeschenFrage = "Wollen Sie den Datensatz wirklich löschen?\n";

// The first `zeichen` characters of a UTF-8 text.
std::string abgeschnitten(const std::string& text, int zeichen) {
    int gezaehlt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool fortsetzung = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // Counts lead bytes, those not of the form 10xxxxxx, and cuts before the lead byte of the
        // next character once `zeichen` are counted. Example: "äb" is C3 A4 62 and a limit of 1;
        // C3 counts as the first, A4 is skipped, and at 62 the count equals 1, so "ä" is returned.
        // A shorter text comes back whole.
        if (!fortsetzung && gezaehlt++ == zeichen)
            return text.substr(0, i);
    }
    return text;
}

// Counts UTF-8 characters as bytes that are not continuation bytes, so "ä" (two bytes) counts 1.
int zeichen(const std::string& text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Puts a left field's text into its stored form: a number such as "12,34" becomes 12.34 and then
// "12.3", and 0 becomes empty; a schema goes through normaliseSchema; plain text stays as typed.
std::string gelesen(const Feld& feld, const std::string& text) {
    switch (feld.eingabe) {
    case Eingabe::Zahl:
        // Only a text the entry rule took comes here.
        return zahlAnzeige(zahlWert(text));
    case Eingabe::Schema:
        return normaliseSchema(text);
    case Eingabe::Text:
        break;
    }
    return text;
}

} // namespace

std::string zahlAnzeige(float wert) {
    // 0, negative values and NaN all fail `wert > 0` and show as an empty text.
    if (!(wert > 0))
        return {};
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.1f", static_cast<double>(wert));
    return puffer;
}

float zahlWert(const std::string& text) {
    std::string punkt = text;
    std::replace(punkt.begin(), punkt.end(), ',', '.');
    // strtod reads the leading number and ignores the rest, so "7,5 cm" gives 7.5; a text that
    // does not start with a number gives 0.
    const double wert = std::strtod(punkt.c_str(), nullptr);
    return wert > 0 ? static_cast<float>(wert) : 0.0f;
}

EntryField zahlFeld(const Feld& feld, const std::vector<std::string>& gruppen) {
    std::string name = feld.text;
    // Trailing colons and blanks of the label are dropped, so "Dicke: " becomes "Dicke".
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.pop_back();
    // The same layer stands in several groups; the group's title tells them apart.
    if (feld.gruppe >= 0 && static_cast<std::size_t>(feld.gruppe) < gruppen.size()) {
        const std::string& gruppe = gruppen[static_cast<std::size_t>(feld.gruppe)];
        // Only the first line of the group title is used: a group "Deckschicht\n(cm)" and the
        // label "Dicke" give "Deckschicht, Dicke".
        name = gruppe.substr(0, gruppe.find('\n')) + ", " + name;
    }
    return {.name = name, .min = 0, .max = 100, .decimals = 1};
}

Listeneditor::Listeneditor(CDb& db, std::unique_ptr<Listenart> art) : m_db(db), m_art(std::move(art)) {}

bool Listeneditor::oeffnen() {
    m_eintraege.clear();
    if (!m_art->laden(m_db, m_eintraege))
        return false;
    // A multi-field editor always shows an entry, so an empty list gets a new one with a free
    // identifier; it stays in memory until ok.
    if (m_eintraege.empty() && eigenschaften().form == Editorform::Mehrfeld) {
        Listeneintrag neuer = m_art->neuerEintrag();
        neuer.id = freieId();
        m_eintraege.push_back(std::move(neuer));
    }
    // An empty single-field list starts at the place of a new entry.
    zeigen(0);
    return true;
}

// Three cases: a stored entry copies its texts and asks the Listenart for its use; the place after
// the last entry of a single-field editor gets a new entry's texts; any other index sets m_aktuell
// to -1 with one empty text per field.
void Listeneditor::zeigen(int index) {
    m_aktuell = index;
    m_verwendung = Verwendung{};
    if (gueltig(index)) {
        m_texte = m_eintraege[static_cast<std::size_t>(index)].texte;
        m_verwendung = m_art->verwendung(m_db, m_eintraege[static_cast<std::size_t>(index)].id);
    } else if (eigenschaften().form == Editorform::Einfeld && index == anzahl()) {
        m_texte = m_art->neuerEintrag().texte;
    } else {
        m_aktuell = -1;
        m_texte.assign(eigenschaften().felder.size(), std::string());
    }
}

bool Listeneditor::geschuetzt() const {
    if (!gueltig(m_aktuell))
        return false;
    const Listeneintrag& eintrag = m_eintraege[static_cast<std::size_t>(m_aktuell)];
    const auto& namen = eigenschaften().geschuetzteNamen;
    // Protected when built in, or when the first field equals one of the protected names exactly.
    return eintrag.eingebaut || std::find(namen.begin(), namen.end(), eintrag.texte[0]) != namen.end();
}

Editorzustand Listeneditor::zustand() const {
    const Listeneigenschaften& e = eigenschaften();
    const bool eintrag = gueltig(m_aktuell);
    const bool neuerPlatz = e.form == Editorform::Einfeld && m_aktuell == anzahl();
    // Use locks the entry only with verwendungSperrt; m_verwendung was read by zeigen, when the
    // entry was shown.
    const bool gesperrt = geschuetzt() || (e.verwendungSperrt && m_verwendung.verwendet);
    Editorzustand z;
    z.felder = (eintrag || neuerPlatz) && !gesperrt;
    z.loeschen = eintrag && !gesperrt;
    z.erstes = z.vorheriges = m_aktuell > 0;
    // Example with 3 entries: at index 2, naechstes and letztes are off; at the new place (3) they
    // are off as well, while erstes and vorheriges are on at every index above 0.
    z.naechstes = z.letztes = m_aktuell >= 0 && m_aktuell < anzahl() - 1;
    return z;
}

void Listeneditor::setzeText(int feld, const std::string& text) {
    std::string& ziel = m_texte[static_cast<std::size_t>(feld)];
    // The limit stops typing; a longer text that came from elsewhere (an import) is not cut.
    const int grenze =
        std::max(eigenschaften().felder[static_cast<std::size_t>(feld)].maxLaenge, zeichen(ziel));
    ziel = eigenschaften().felder[static_cast<std::size_t>(feld)].maxLaenge > 0 ? abgeschnitten(text, grenze)
                                                                                : text;
}

FieldText Listeneditor::zahlLesen(int feld, const std::string& eingabe) const {
    const Feld& f = eigenschaften().felder[static_cast<std::size_t>(feld)];
    // A field that is not a number field is never refused and keeps the input as is.
    if (f.eingabe != Eingabe::Zahl)
        return {eingabe, {}};
    const Entry entry = readEntry(zahlFeld(f, eigenschaften().gruppen), eingabe);
    if (entry.refused())
        return {eingabe, entry.refusal};
    // An accepted value is shown in the same "%.1f" form that gelesen stores.
    return {zahlAnzeige(static_cast<float>(entry.valueOr0())), {}};
}

std::string Listeneditor::ablehnung(int feld) const {
    return zahlLesen(feld, m_texte[static_cast<std::size_t>(feld)]).refusal;
}

void Listeneditor::feldVerlassen(int feld) {
    const auto f = static_cast<std::size_t>(feld);
    const Listeneigenschaften& e = eigenschaften();
    // A refused number is kept as typed for the user to correct; the entry keeps its value.
    if (!ablehnung(feld).empty())
        return;
    m_texte[f] = gelesen(e.felder[f], m_texte[f]);
    if (gueltig(m_aktuell)) {
        Listeneintrag& eintrag = m_eintraege[static_cast<std::size_t>(m_aktuell)];
        // With aenderungVerwendetMeldung set, a changed text of an entry in use is warned about
        // and reset to the entry's text; the store is asked only when the text really changed.
        if (!e.aenderungVerwendetMeldung.empty() && eintrag.texte[f] != m_texte[f] &&
            m_art->verwendung(m_db, eintrag.id).verwendet) {
            m_db.messenger().message(e.aenderungVerwendetMeldung, Icon::Warning);
            m_texte[f] = eintrag.texte[f];
            return;
        }
        eintrag.texte[f] = m_texte[f];
    } else if (e.form == Editorform::Einfeld && m_aktuell == anzahl() && !isBlankName(m_texte[f])) {
        m_eintraege.push_back(Listeneintrag{freieId(), m_texte, false});
        zeigen(anzahl() - 1);
    }
}

void Listeneditor::uebernehmen() {
    // Each field is left in turn, so the warning about an entry in use can come once for every
    // changed field.
    for (std::size_t feld = 0; feld < m_texte.size(); ++feld)
        feldVerlassen(static_cast<int>(feld));
}

bool Listeneditor::zahlenPruefen() {
    // Reset first, so a check that passes leaves -1; only the first refused field is reported and
    // stored.
    m_abgelehnt = -1;
    for (int feld = 0; feld < static_cast<int>(m_texte.size()); ++feld) {
        if (const std::string meldung = ablehnung(feld); !meldung.empty()) {
            m_db.messenger().message(meldung, Icon::Warning);
            m_abgelehnt = feld;
            return false;
        }
    }
    return true;
}

bool Listeneditor::pruefen() {
    if (!zahlenPruefen())
        return false;
    // With no stored entry shown (the new place, or -1) only the numbers are checked.
    if (!gueltig(m_aktuell))
        return true;
    const Listeneigenschaften& e = eigenschaften();
    const Listeneintrag& eintrag = m_eintraege[static_cast<std::size_t>(m_aktuell)];
    // A name of blanks only names nothing.
    if (isBlankName(eintrag.texte[0])) {
        m_db.messenger().message(e.leerMeldung, Icon::Warning);
        return false;
    }
    const std::size_t felder =
        e.vergleichsfelder < 0 ? eintrag.texte.size() : std::size_t(e.vergleichsfelder);
    for (int i = 0; i < anzahl(); ++i) {
        const Listeneintrag& anderer = m_eintraege[static_cast<std::size_t>(i)];
        // With nurEigeneVergleichen, any pair with a built-in edition is skipped, so a user entry
        // may repeat a built-in one.
        if (i == m_aktuell || (e.nurEigeneVergleichen && (eintrag.eingebaut || anderer.eingebaut)))
            continue;
        if (std::equal(eintrag.texte.begin(), eintrag.texte.begin() + static_cast<std::ptrdiff_t>(felder),
                       anderer.texte.begin())) {
            m_db.messenger().message(kDoppelt, Icon::Warning);
            return false;
        }
    }
    return true;
}

bool Listeneditor::gehe(int index) {
    uebernehmen();
    // A refused check keeps the shown entry; an index out of range (vorheriges at 0, naechstes at
    // the last entry) returns false after the texts were already taken.
    if (!pruefen() || !gueltig(index))
        return false;
    zeigen(index);
    return true;
}

bool Listeneditor::erstes() {
    return gehe(0);
}
bool Listeneditor::vorheriges() {
    // From the new place of a single-field editor this steps to the last stored entry.
    return gehe(m_aktuell - 1);
}
bool Listeneditor::naechstes() {
    return gehe(m_aktuell + 1);
}
bool Listeneditor::letztes() {
    return gehe(anzahl() - 1);
}

bool Listeneditor::neu() {
    uebernehmen();
    if (!pruefen())
        return false;
    if (eigenschaften().form == Editorform::Einfeld) {
        // Single-field editors add no entry here; feldVerlassen adds one once a non-blank text is
        // left.
        zeigen(anzahl());
        return true;
    }
    Listeneintrag neuer = m_art->neuerEintrag();
    neuer.id = freieId();
    m_eintraege.push_back(std::move(neuer));
    zeigen(anzahl() - 1);
    return true;
}

bool Listeneditor::loeschen() {
    uebernehmen();
    // Unlike the moves, deleting does not run pruefen on the shown entry.
    if (!gueltig(m_aktuell) || geschuetzt())
        return false;
    const Listeneigenschaften& e = eigenschaften();
    const int32_t id = m_eintraege[static_cast<std::size_t>(m_aktuell)].id;
    auto verwendet = [&] {
        const Verwendung v = m_art->verwendung(m_db, id);
        if (v.verwendet)
            m_db.messenger().message(v.meldung, Icon::Warning);
        return v.verwendet;
    };
    // erstFragen sets the order: the use is checked before the question or after Yes. Either way
    // an entry in use shows its refusal and stays; any answer but Yes (No, Cancel) leaves the list
    // unchanged.
    if (!e.erstFragen && verwendet())
        return false;
    if (m_db.messenger().ask(Question::DeleteListEntry, kLoeschenFrage, Buttons::YesNoCancel,
                             Icon::Question) != Answer::Yes)
        return false;
    if (e.erstFragen && verwendet())
        return false;
    m_eintraege.erase(m_eintraege.begin() + m_aktuell);
    // Example: deleting index 2 of 3 shows index 1; deleting index 0 shows the next entry at 0. A
    // multi-field list left empty without nieLeer gets -1, and zeigen shows no entry.
    int index = std::min(m_aktuell, anzahl() - 1);
    if (m_eintraege.empty()) {
        if (e.form == Editorform::Einfeld) {
            index = 0; // the place of a new entry, as after "Neu"
        } else if (e.nieLeer) {
            Listeneintrag neuer = m_art->neuerEintrag();
            neuer.id = freieId();
            m_eintraege.push_back(std::move(neuer));
            index = 0;
        }
    }
    zeigen(index);
    return true;
}

bool Listeneditor::ok() {
    uebernehmen();
    if (!pruefen())
        return false;
    // schreiben runs inside this transaction; a failed schreiben returns before commit, and a
    // failed start or commit goes to m_db.fail.
    store::Transaction transaktion(m_db.database());
    if (!transaktion.status())
        return m_db.fail(transaktion.status());
    if (!m_art->schreiben(m_db, m_eintraege))
        return false;
    if (store::Status status = transaktion.commit(); !status)
        return m_db.fail(status);
    return true;
}

int32_t Listeneditor::freieId() const {
    // The smallest non-negative identifier no entry in memory has: ids 0, 1 and 3 give 2.
    int32_t id = 0;
    while (std::any_of(m_eintraege.begin(), m_eintraege.end(),
                       [id](const Listeneintrag& e) { return e.id == id; }))
        ++id;
    return id;
}

} // namespace tessarin
