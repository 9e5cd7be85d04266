/*
 * Checks the object dialog's input, both for the schema field when the user leaves it and for the
 * whole form on save. Both checks report problems through the Messenger as warnings and return a
 * result for the dialog to apply. Schema names are split with splitSchema and looked up in the
 * work item's schema by exact string equality. The save check reads the station texts through
 * readEntry using the station field of the given form. It stops at the first failure and names the
 * field to focus.
 */
#include "core/stations/ObjektChecks.h"

#include "core/messenger/Messenger.h"
#include "core/model/EntryRule.h"
#include "core/stations/LzaSchema.h"

#include <algorithm>
#include <vector>

namespace tessarin {

namespace {

// The messages are kept in the pieces the user has always seen them in, line breaks included.
constexpr const char* kEmptySchemaNameMessage = "Sie müssen ein Schema \"Lage zur Achse\" eingeben!\n";
constexpr const char* kSchemaWithoutMeasurementsMessage =
    "Wenn keine Messwerte erfasst werden sollen,\n"
    "kann kein Schema \"Lage zur Achse\" eingegeben werden!\n";
constexpr const char* kNoNameMessage = "Sie müssen dem Objekt einen Namen geben!";
constexpr const char* kNoStartMessage = "Sie müssen den Anfang der Station eintragen!";
constexpr const char* kNoEndMessage = "Sie müssen das Ende der Station eintragen!";
constexpr const char* kStartAfterEndMessage = "Station-Anfang darf nicht größer als Station-Ende sein!\n";
constexpr const char* kNoRecordingChoiceMessage = "Sie müssen wählen, ob Messwerte erfasst werden sollen\n"
                                                  "oder nicht!\n";
constexpr const char* kRecordingWithoutSchemaMessage =
    "Wenn Messwerte erfaßt werden sollen, muss auch\n"
    "mindestens ein Eintrag in \"Schema: Lage zur Achse\"\n"
    "vorhanden sein!\n";

// Builds one warning per unknown name, with that name quoted, so every wrong name in the field
// gets its own message.
std::string unknownNameMessage(std::string_view name) {
    std::string text = "Der Eintrag \"";
    text += name;
    text += "\" in der Zeichenkette \"Schema: Lage zur Achse\"\n";
    text += "existiert nicht in der Zeichenkette der Bauleistung.\n";
    text += "\n";
    text += "Die Einträge des Objekts müssen aber eine Teilmenge der Einträge\n";
    text += "der Bauleistung sein, d.h. jeder Eintrag im Objekt muss auch\n";
    text += "in der Zeichenkette der Bauleistung vorkommen.\n";
    return text;
}

// A linear search using ==, so names that differ only in upper or lower case do not match.
bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A field holding nothing but blanks has not been filled in.
bool isBlank(std::string_view text) {
    // The blank characters are space, tab, CR and LF. An empty view is blank too, because
    // find_first_not_of then returns npos.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

bool isSchemaSubset(std::string_view objektSchema, std::string_view bauleistungSchema) {
    const std::vector<std::string> names = splitSchema(objektSchema);
    const std::vector<std::string> known = splitSchema(bauleistungSchema);
    // Without this check, all_of over an empty list would return true, and an empty object schema
    // would count as a subset of any work item schema.
    if (names.empty())
        return false;
    // An empty name is rejected here even if the work item's schema also yields an empty name.
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return !name.empty() && contains(known, name); });
}

ObjektSchemaFieldResult checkObjektSchemaField(std::string_view entered, std::string_view previous,
                                               std::optional<bool> messwerteErfassen,
                                               std::string_view bauleistungSchema, Messenger& messenger) {
    ObjektSchemaFieldResult result;
    // When no recording choice has been made, the entered text passes through unchanged, no
    // warning is shown and refused stays false.
    if (!messwerteErfassen) {
        result.text = entered;
        return result;
    }
    // With recording off, result.text stays empty in both branches. A blank entry is therefore
    // emptied silently, and a non-empty one is emptied with a warning.
    if (!*messwerteErfassen) {
        if (!isBlank(entered)) {
            messenger.message(kSchemaWithoutMeasurementsMessage, Icon::Warning);
            result.refused = true;
        }
        return result;
    }

    const std::vector<std::string> known = splitSchema(bauleistungSchema);
    std::vector<std::string> seen;
    // An empty name stops the loop at once and puts the previous text back. An unknown name only
    // sets refused, so the loop goes on. For example, names X (unknown) then an empty one give the
    // warning for X, then the empty-name warning, and then the previous text.
    for (const std::string& name : splitSchema(entered)) {
        if (name.empty()) {
            messenger.message(kEmptySchemaNameMessage, Icon::Warning);
            result.refused = true;
            result.text = previous;
            return result;
        }
        // Every non-empty name goes into seen in the order it was entered, unknown ones included.
        // The list is only used when nothing was refused.
        seen.push_back(name);
        if (!contains(known, name)) {
            messenger.message(unknownNameMessage(name), Icon::Warning);
            result.refused = true;
        }
    }
    // On success the field shows the names joined again by joinSchema. Any refusal shows the
    // previous text instead.
    result.text = result.refused ? std::string(previous) : joinSchema(seen);
    return result;
}

ObjektSaveResult checkObjektForSave(const ObjektEingabe& eingabe, StationForm form, Messenger& messenger) {
    ObjektSaveResult result;
    // Records the focus field and returns a copy of result with ok still false. Every early return
    // goes through it, so the message and the focus field always belong together.
    const auto refuse = [&](const std::string& text, ObjektField field) {
        messenger.message(text, Icon::Warning);
        result.field = field;
        return result;
    };

    // The blank checks come before readEntry, so an empty field gets its specific "missing"
    // message and not readEntry's refusal.
    if (isBlank(eingabe.name))
        return refuse(kNoNameMessage, ObjektField::Name);
    if (isBlank(eingabe.anfang))
        return refuse(kNoStartMessage, ObjektField::Anfang);
    if (isBlank(eingabe.ende))
        return refuse(kNoEndMessage, ObjektField::Ende);

    const Entry anfangEintrag = readEntry(stationField("Anfang", form), eingabe.anfang);
    if (anfangEintrag.refused())
        return refuse(anfangEintrag.refusal, ObjektField::Anfang);
    const Entry endeEintrag = readEntry(stationField("Ende", form), eingabe.ende);
    if (endeEintrag.refused())
        return refuse(endeEintrag.refusal, ObjektField::Ende);
    const double anfang = anfangEintrag.value;
    const double ende = endeEintrag.value;
    // Only a start strictly greater than the end is refused. For example, 12.5 to 12.5 passes.
    if (anfang > ende)
        return refuse(kStartAfterEndMessage, ObjektField::Anfang);

    // The recording choice is checked only after both stations are valid.
    if (!eingabe.messwerteErfassen)
        return refuse(kNoRecordingChoiceMessage, ObjektField::MesswerteErfassen);
    const bool recording = *eingabe.messwerteErfassen;
    // The schema is normalised only when recording is on. Without recording the object is stored
    // with an empty schema, whatever the field holds. With recording on, a schema that normalises
    // to empty is refused.
    const std::string schema = recording ? normaliseSchema(eingabe.schema) : std::string();
    if (recording && schema.empty())
        return refuse(kRecordingWithoutSchemaMessage, ObjektField::Schema);

    result.ok = true;
    result.objekt.Name = eingabe.name;
    // The values are read as double but stored as float, so the stored stations carry float
    // precision.
    result.objekt.Station_Anfang = static_cast<float>(anfang);
    result.objekt.Station_Ende = static_cast<float>(ende);
    result.objekt.Messwerte_erfassen = recording;
    result.objekt.LZA = schema;
    return result;
}

} // namespace tessarin
