// Message boxes of the window program: German buttons, icons, and the answer of each button.
#include "ui/MessageBoxMessenger.h"

#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Collects the texts of the buttons present, in the fixed order Yes, No, Ok, Cancel whatever the
// layout, with the & marks removed.
QStringList buttonTexts(QMessageBox& box) {
    QStringList texts;
    for (QMessageBox::StandardButton which :
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
        if (QAbstractButton* button = box.button(which))
            texts << button->text().remove('&');
    return texts;
}

} // namespace

// Each pair of buttons and icon maps to German texts and a QMessageBox icon; Icon::Error shows as
// Critical. The title is the same in every case.
TEST(MessageBoxMessenger, ButtonsSpeakGermanAndIconsFollowTheMessage) {
    struct Case {
        Buttons buttons;
        Icon icon;
        QStringList texts;
        QMessageBox::Icon shown;
    };
    const Case cases[] = {
        {Buttons::YesNoCancel, Icon::Question, {"Ja", "Nein", "Abbrechen"}, QMessageBox::Question},
        {Buttons::YesNo, Icon::Warning, {"Ja", "Nein"}, QMessageBox::Warning},
        {Buttons::OkCancel, Icon::Warning, {"OK", "Abbrechen"}, QMessageBox::Warning},
        {Buttons::Ok, Icon::Error, {"OK"}, QMessageBox::Critical},
        {Buttons::Ok, Icon::Information, {"OK"}, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QMessageBox> box =
            makeMessageBox("Änderungen speichern?", c.buttons, c.icon, nullptr);
        EXPECT_EQ(buttonTexts(*box), c.texts);
        EXPECT_EQ(box->icon(), c.shown);
        EXPECT_EQ(box->text(), QStringLiteral("Änderungen speichern?"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tessarin"));
    }
}

// Escape is played by reject(): with Cancel among the buttons it answers Cancel, with Yes and No
// only it answers No.
TEST(MessageBoxMessenger, TheButtonChosenIsTheAnswerAndEscapeIsTheCautiousOne) {
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButton clicked; // NoButton: Escape
        Answer answer;
    };
    const Case cases[] = {
        {Buttons::YesNoCancel, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNoCancel, QMessageBox::No, Answer::No},
        {Buttons::YesNoCancel, QMessageBox::NoButton, Answer::Cancel},
        {Buttons::YesNo, QMessageBox::NoButton, Answer::No},
        {Buttons::OkCancel, QMessageBox::Ok, Answer::Ok},
    };
    MessageBoxMessenger messenger;
    for (const Case& c : cases) {
        // The reply is scheduled before ask, which blocks while the box is shown.
        whenModalShows([&c](QWidget& modal) {
            auto& box = static_cast<QMessageBox&>(modal);
            if (c.clicked == QMessageBox::NoButton)
                box.reject();
            else
                box.button(c.clicked)->click();
        });
        // One messenger serves all the cases in turn.
        EXPECT_EQ(messenger.ask(Question::SaveChanges, "Frage?", c.buttons, Icon::Question), c.answer);
    }
}
