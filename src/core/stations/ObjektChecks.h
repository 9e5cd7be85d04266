#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/stations/StationText.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

class Messenger;

// An object (a bridge, a crossing) may only use positions its work item knows, otherwise its
// measurements could not be placed across the road: every name of the object's schema must be
// a name of the work item's schema, compared exactly, upper and lower case included. Pure
// test without messages; an empty name or an empty schema is no subset.
bool isSchemaSubset(std::string_view objektSchema, std::string_view bauleistungSchema);

// What the schema field of the object dialog shows after the user leaves it.
struct ObjektSchemaFieldResult {
    bool refused = false; // at least one warning was shown
    std::string text;     // the new field text: normalised, the previous text, or empty
};

// Leaving the schema field of the object dialog. With recording on, the names are checked in
// order: an empty name is refused at once; an unknown name is refused with its own warning and
// the check goes on, so the user hears about every wrong name in one go. Any refusal puts the
// previous text back, otherwise the field gets the normalised text. With recording off a schema
// makes no sense, so a non-empty field is refused and emptied. As long as the user has not
// chosen either way (no value), the text is left as it is.
ObjektSchemaFieldResult checkObjektSchemaField(std::string_view entered, std::string_view previous,
                                               std::optional<bool> messwerteErfassen,
                                               std::string_view bauleistungSchema, Messenger& messenger);

// The field the dialog should put the focus on after a refused save.
enum class ObjektField { None, Name, Anfang, Ende, MesswerteErfassen, Schema };

// The object dialog's fields as the user left them.
struct ObjektEingabe {
    std::string name;
    std::string anfang; // station texts in the work item's form
    std::string ende;
    std::optional<bool> messwerteErfassen; // no value: neither "ja" nor "nein" chosen
    std::string schema;
};

struct ObjektSaveResult {
    bool ok = false;
    ObjektField field = ObjektField::None; // where the refusal points, when refused
    // When ok: the object to store, with Name, stations, Messwerte_erfassen and LZA set; the
    // caller adds Bauleistung_ID and LfdNr.
    CBLObjekt objekt;
};

// The checks before an object is taken over, in the order the user meets them: name, start,
// end, start not after end, the recording choice, and a schema when recording. The first
// failing check shows its warning and ends the checking. An object without recording is
// stored with an empty schema.
ObjektSaveResult checkObjektForSave(const ObjektEingabe& eingabe, StationForm form, Messenger& messenger);

} // namespace tessarin
