// The manual in the window program, over every window the screenshot program reaches: F1 shows
// a section of the manual that names the window, and every picture of the manual is one the
// screenshot program takes.
#include "app/Handbuch.h"

#include "Screenshots.h"
#include "app/DataDirectory.h"
#include "ui/Hilfefenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace tessarin;

namespace {

Handbuch handbuchDerQuellen() {
    Handbuch handbuch;
    const std::optional<std::string> ordner = handbuchVerzeichnis(programDirectory());
    EXPECT_TRUE(ordner);
    EXPECT_EQ(handbuch.laden(ordner.value_or("")), std::nullopt);
    return handbuch;
}

// The title a user reads on the window, without the program's name and version before it.
QString titelOhneProgramm(const QWidget& fenster) {
    const QString titel = fenster.windowTitle();
    const qsizetype trenner = titel.indexOf(QStringLiteral(" - "));
    return titel.startsWith(QStringLiteral("Tessarin ")) && trenner > 0 ? titel.mid(trenner + 3) : titel;
}

TEST(Handbuch, F1InEveryWindowShowsTheSectionThatNamesIt) {
    const Handbuch handbuch = handbuchDerQuellen();
    QTemporaryDir bilder;
    Screenshots durchgang(bilder.path());
    std::map<QString, QString> befunde;
    std::set<QString> seiten;
    durchgang.betrachter = [&](QWidget& w, const QString& name) {
        if (!w.isWindow() || qobject_cast<QMenu*>(&w))
            return;
        // A message box has no section of its own: F1 shows that of the window behind it, the
        // contents for a box without one (the question of the first start).
        const bool meldung = qobject_cast<QMessageBox*>(&w);
        const QWidget* benannt = meldung && w.parentWidget() ? w.parentWidget()->window() : &w;
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w.focusWidget() ? w.focusWidget() : &w, &taste);
        Hilfefenster* hilfe = offenesHilfefenster();
        if (!hilfe || !hilfe->ort()) {
            befunde[name] = QStringLiteral("kein Hilfefenster");
            return;
        }
        const Handbuchort ort = *hilfe->ort();
        hilfe->close();
        const std::optional<std::string> abschnitt = handbuch.abschnittstext(ort);
        const QString titel =
            meldung && !w.parentWidget() ? QStringLiteral("Tessarin Handbuch") : titelOhneProgramm(*benannt);
        if (!abschnitt)
            befunde[name] =
                QStringLiteral("kein Abschnitt %1#%2")
                    .arg(QString::fromStdString(ort.seite), QString::fromStdString(ort.abschnitt));
        // A line break of the Markdown is a blank as the page reads.
        else if (titel.isEmpty() || !QString::fromStdString(*abschnitt).simplified().contains(titel))
            befunde[name] =
                QStringLiteral("%1#%2 nennt „%3“ nicht")
                    .arg(QString::fromStdString(ort.seite), QString::fromStdString(ort.abschnitt), titel);
        seiten.insert(QString::fromStdString(ort.seite + "#" + ort.abschnitt));
    };
    EXPECT_TRUE(fensterDurchgehen(durchgang));
    // The views, the dialogs of the lists, the wizard pages, Qt's own dialogs and the help window.
    EXPECT_GT(seiten.size(), 40u);
    for (const auto& [name, befund] : befunde)
        ADD_FAILURE() << name.toStdString() << ": " << befund.toStdString();
}

TEST(Handbuch, EveryPictureIsOneTheScreenshotProgramTakes) {
    const Handbuch handbuch = handbuchDerQuellen();
    QTemporaryDir bilder;
    Screenshots durchgang(bilder.path());
    std::set<std::string> aufgenommen;
    durchgang.betrachter = [&](QWidget&, const QString& name) { aufgenommen.insert(name.toStdString()); };
    EXPECT_TRUE(fensterDurchgehen(durchgang));
    const std::vector<std::string> gezeigt = handbuch.bildnamen();
    EXPECT_GT(gezeigt.size(), 60u);
    for (const std::string& bild : gezeigt)
        EXPECT_TRUE(aufgenommen.count(bild)) << bild << " nimmt das Screenshot-Programm nicht auf";
    for (const std::string& fehler : handbuch.verweisfehler())
        ADD_FAILURE() << fehler;
}

} // namespace
