// The password dialog at start and "Datenbank-Kennwort ändern…" in the main window.
#include "UiTestSupport.h"
#include "app/Kennwortspeicher.h"
#include "store/Reencrypt.h"
#include "support/Verzeichnisstand.h"
#include "ui/CDialogKennwort.h"
#include "ui/CDialogKennwortAendern.h"
#include "ui/Commands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// The new password in both tests. The second test treats "quappe" as the password the database has
// before the change.
const std::string kEigenes = "Eigenes Kennwort";

// A keyring kept in memory: it is always available, holds at most one password, and writing or
// deleting never fails, so the test can read what the change stored.
class Schluesselbund : public Kennwortspeicher {
public:
    // Empty until written, and reset by loeschen.
    std::optional<std::string> inhalt;
    bool verfuegbar() override { return true; }
    std::optional<std::string> lesen() override { return inhalt; }
    bool schreiben(const std::string& kennwort) override {
        inhalt = kennwort;
        return true;
    }
    bool loeschen() override {
        inhalt.reset();
        return true;
    }
};

// Fills each listed field by id in ascending order, as the map sorts them. It checks that each
// field hides its input, then clicks control c1. A missing field returns from this helper only,
// without the click.
void fillAndAccept(QWidget& dialog, const std::map<int, std::string>& fields) {
    for (const auto& [id, text] : fields) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("c%1").arg(id));
        ASSERT_TRUE(edit) << id;
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        edit->setText(QString::fromStdString(text));
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("c1")), Qt::LeftButton);
}

using KennwortFenster = FrameFixture;

} // namespace

TEST_F(KennwortFenster, ThreeWrongTriesAtStartEndTheStartAndChangeNothing) {
    ASSERT_TRUE(run.save()); // the first start of a data directory leaves work to save
    // Sets a password of its own and closes the run, so the next start has to ask for it.
    ASSERT_TRUE(run.changePassword(kEigenes));
    frame.reset();
    ASSERT_EQ(run.close(), CloseResult::Closed);
    // A snapshot of the data directory; comparing it after the failed start shows that the wrong
    // tries wrote nothing.
    const auto before = verzeichnisstand(dir.file("db"));

    messenger.clear();
    TessarinRun again(messenger, profile);
    std::vector<QString> hints;
    // Each prompt schedules its reply before the modal dialog blocks. The reply records the hint
    // label and enters a wrong password numbered by the attempt.
    again.passwordPrompt = [&](int attempt) {
        whenModalShows([&](QWidget& dialog) {
            hints.push_back(dialog.findChild<QLabel*>(QStringLiteral("c2100"))->text());
            fillAndAccept(dialog, {{2101, "falsch " + std::to_string(attempt)}});
        });
        // With a limit of 3, the second prompt tells of 2 tries left and the third of 1; the first
        // hint is not checked.
        return CDialogKennwort::fragen(nullptr, attempt, 3);
    };
    EXPECT_EQ(again.start(options()), StartResult::Failed);
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_EQ(hints[1], QStringLiteral("Das Kennwort passt nicht zur Datenbank. Noch 2 von 3 Versuchen."));
    EXPECT_EQ(hints[2], QStringLiteral("Das Kennwort passt nicht zur Datenbank. Noch 1 von 3 Versuchen."));
    // Three tries failed, yet the messenger shows one mismatch message and then the closing
    // message; the remaining counts appear only in the dialog's hint.
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{"Das Kennwort passt nicht zur Datenbank.",
                                                           "Die Datenbank konnte nicht geöffnet werden!\n"
                                                           "Die Anwendung wird daher geschlossen!"}));
    EXPECT_EQ(verzeichnisstand(dir.file("db")), before);
}

TEST_F(KennwortFenster, ChangeFromTheMenuReencryptsAndDropsTheNote) {
    Schluesselbund keyring;
    // Once the keyring is connected, the status note points to the change command until a change
    // succeeds.
    verbindeKennwort(*frame, &keyring);
    auto* note = frame->findChild<QLabel*>(QStringLiteral("statusKennwort"));
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains(QStringLiteral("Datenbank-Kennwort ändern…")));

    // The first start of a data directory leaves unsaved work, which the first case meets.
    struct Case {
        // Saves before the try, so only the first case meets unsaved work.
        bool saveFirst;
        // The fields are the old password (2111) and the new one entered twice (2112, 2113).
        std::map<int, std::string> fields;
        std::string message;
    } cases[] = {
        {false,
         {{2111, "quappe"}, {2112, kEigenes}, {2113, kEigenes}},
         "Die Datenbank enthält noch nicht gespeicherte Änderungen.\n"
         "Bitte zuerst speichern, dann das Kennwort ändern."},
        {true,
         {{2111, "quappe"}, {2112, kEigenes}, {2113, "vertippt"}},
         "Die beiden Eingaben des neuen Kennworts stimmen nicht überein."},
        {true,
         {{2111, "geraten"}, {2112, kEigenes}, {2113, kEigenes}},
         "Das bisherige Kennwort ist nicht richtig."},
        {true,
         {{2111, "quappe"}, {2112, kEigenes}, {2113, kEigenes}},
         "Das Datenbank-Kennwort wurde geändert."},
    };
    // Each refused case differs from the last, successful one in exactly one respect: unsaved
    // work, a mismatched repeat, or a wrong old password.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.saveFirst) {
            ASSERT_TRUE(run.save());
        }
        messenger.clear();
        bool stayedOpen = false;
        // A dialog still visible after confirming was refused and is closed here so that the
        // command returns.
        whenModalShows([&](QWidget& dialog) {
            fillAndAccept(dialog, c.fields);
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                dialog.close();
        });
        frame->findChild<QAction*>(QStringLiteral("cmd%1").arg(cmd::kKennwortAendern))->trigger();
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{c.message});
        // Compares addresses, so only the last element counts as accepted.
        EXPECT_EQ(stayedOpen, &c != &cases[3]);
    }
    // After the change the note is hidden, the keyring holds the new password, and the master
    // opens only with the new password.
    EXPECT_TRUE(note->isHidden());
    EXPECT_EQ(keyring.inhalt, kEigenes);
    const std::string master = dir.file("db") + "/Tessarin.mdb";
    EXPECT_TRUE(store::opensWithPassword(master, kEigenes));
    EXPECT_FALSE(store::opensWithPassword(master, "quappe"));
}
