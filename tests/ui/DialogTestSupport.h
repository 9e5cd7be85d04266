#pragma once

// The work item and levelling dialogs driven on the sample project: finding controls by id,
// typing into fields as the user leaves them, and running tessarin-cli on copies of the master.
#include "UiTestSupport.h"
#include "app/Beispielprojekt.h"
#include "ui/AuswahlFormular.h"
#include "ui/CViewAuswahl.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

namespace tessarin::test {

// Controls of a dialog by their id ("c<id>").
template <class W = QWidget> W* control(QWidget& dialog, int id) {
    W* gefunden = dialog.findChild<W*>(QStringLiteral("c%1").arg(id));
    EXPECT_NE(gefunden, nullptr) << id;
    return gefunden;
}
inline void klick(QWidget& dialog, int id) {
    QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton);
}
// Types into a field and leaves it, as Tab would; the focus events are sent directly, since an
// offscreen window is not always the active one.
inline void eintragen(QWidget& dialog, int id, const QString& text) {
    auto* feld = control<QLineEdit>(dialog, id);
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &hinein);
    feld->setText(text);
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &hinaus);
}
inline void waehle(QWidget& dialog, int id, const QString& text) {
    auto* liste = control<QComboBox>(dialog, id);
    const int index = liste->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}
inline QString feldtext(QWidget& dialog, int id) {
    return control<QLineEdit>(dialog, id)->text();
}

class BeispielprojektFrame : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        view = static_cast<CViewAuswahl*>(frame->view(kViewAuswahl));
        messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
        ASSERT_TRUE(
            beispielprojektAnbieten(run, messenger, TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx"));
        view->neuLaden();
        messenger.clear();
    }

    // A copy of the saved master in a data directory of its own, for tessarin-cli.
    QString kopieDesMasters(const char* name) {
        EXPECT_TRUE(run.save());
        const std::filesystem::path ziel = dir.file(name);
        std::filesystem::create_directories(ziel);
        std::filesystem::copy_file(run.masterPath(), ziel / "Tessarin.mdb",
                                   std::filesystem::copy_options::overwrite_existing);
        return QString::fromStdString(ziel.string());
    }
    std::string datei(const char* name, const std::string& inhalt) {
        const std::string pfad = dir.file(name);
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }

    CViewAuswahl* view = nullptr;
};

// tessarin-cli --json on a data directory; a null document when it printed no JSON.
inline QJsonDocument cli(const QString& dataDir, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TESSARIN_CLI),
                  QStringList{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--json")} + args);
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

} // namespace tessarin::test
