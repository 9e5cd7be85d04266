#pragma once

#include <string>

namespace tessarin {

// How a message box looks; the window layer maps these onto its icons, the CLI onto
// "Fehler:", "Warnung:" and "Hinweis:" prefixes. None is a plain box without an icon.
enum class Icon { Information, Warning, Error, Question, None };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

enum class Answer { Ok, Cancel, Yes, No };

// Every question the program asks, so that whoever answers without a person — the CLI's flags, a
// test's script — decides by what is asked and not by the wording, which carries names and
// values and may change.
enum class Question {
    SaveChanges,              // closing with unsaved changes
    UpdateDatabase,           // the database is older than the program
    ChangeStationFormat,      // a new station format rewrites the stations of a work item
    FixPositionSchema,        // an imported work item names an invalid position schema
    OverwriteFile,            // a file to be written exists already
    DeleteBaumassnahme,       // the selection view deletes a project with its work items
    DeleteBauleistung,        // ... a work item with its sheets
    DeleteAufmassblatt,       // ... a sheet with its rows and points
    LoadBeispielprojekt,      // the first start of the window program on an empty database
    DeleteListEntry,          // a reference list or rule edition editor deletes an entry
    ReplaceBaumassnahme,      // an imported project replaces the stored one of the same name
    LeaveAufmassblatt,        // the sheet view is left without saving its changes
    DeleteObject,             // the work item dialog deletes an object from its list
    DeleteAbrechnungsbereich, // the evaluation view deletes a billing area of the work item
    OpenOldMaster,            // the master cannot be opened; start on old.mdb, the state of the Save before
    RestoreBackup,            // a checked backup becomes the database; the current one is kept beside it
};

// The one channel through which code below the window layer shows a message or asks a
// question in the middle of an operation. Windows implement it with message boxes, the CLI
// with stderr and flags, tests with a scripted double.
class Messenger {
public:
    virtual ~Messenger() = default;

    virtual void message(const std::string& text, Icon icon) = 0;
    virtual Answer ask(Question question, const std::string& text, Buttons buttons,
                       Icon icon = Icon::Question) = 0;
};

// The answer a cautious user gives when nobody is there to decide: Cancel where it exists (it
// leaves everything as it is), otherwise No, and Ok for a plain acknowledgement.
Answer cautiousAnswer(Buttons buttons);

} // namespace tessarin
