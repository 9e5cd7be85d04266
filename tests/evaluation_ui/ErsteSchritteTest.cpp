// The chapter "Erste Schritte" of the manual, followed step by step on the real windows: the
// first start's question, the selection view, the first sheet, the evaluation with its sums,
// the marked values, the printout as PDF and Save. The texts and figures the steps name are
// read from the chapter itself, so the chapter and the program cannot drift apart.
#include "Vorgelesen.h"
#include "app/Beispielprojekt.h"
#include "app/Blattraster.h"
#include "app/DataDirectory.h"
#include "app/Handbuch.h"
#include "evaluation_ui/Auswertungsbild.h"
#include "evaluation_ui/CViewAuswertung.h"
#include "sheet_ui/CVAGridCtrl.h"
#include "support/Markdowntabelle.h"
#include "ui/AuswahlFormular.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Listenfeld.h"
#include "ui/UiTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::test;

namespace {

class ErsteSchritte : public FrameFixture {
protected:
    // The program's first start on an empty data directory, up to the sample project's question.
    void SetUp() override {
        ASSERT_EQ(run.start(options()), StartResult::Started);
        const std::optional<std::string> ordner = handbuchVerzeichnis(programDirectory());
        ASSERT_TRUE(ordner);
        ASSERT_EQ(handbuch.laden(*ordner), std::nullopt);
    }

    // A section of the chapter as it reads, line breaks as blanks.
    QString schritt(const std::string& anker) const {
        const std::optional<std::string> text = handbuch.abschnittstext({"erste-schritte.md", anker});
        EXPECT_TRUE(text) << anker;
        return QString::fromStdString(text.value_or("")).simplified();
    }

    // Every capture of `muster` in `text`, each match's captures in a row; at least one row.
    static std::vector<QStringList> funde(const QString& text, const QString& muster) {
        std::vector<QStringList> alle;
        QRegularExpressionMatchIterator it = QRegularExpression(muster).globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch fund = it.next();
            alle.push_back(fund.capturedTexts().mid(1));
        }
        EXPECT_FALSE(alle.empty()) << muster.toStdString() << " in\n" << text.toStdString();
        // A chapter without the phrase fails the test above; empty captures keep the rest going.
        if (alle.empty())
            alle.emplace_back(QRegularExpression(muster).captureCount(), QString());
        return alle;
    }

    Handbuch handbuch;
};

bool enthaelt(const std::vector<VorgeleseneZeile>& zeilen, const QString& text) {
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const VorgeleseneZeile& z) {
        return z.texte.join(QLatin1Char(' ')).contains(text);
    });
}

// The texts of the page's row labelled `titel`; the page breaks a long label over two lines
// ("Grenzdicke der" and "Abrechnungsdicke"), whose texts are taken together then.
QStringList zeileMit(const std::vector<VorgeleseneZeile>& zeilen, const QString& titel) {
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const QStringList& texte = zeilen[i].texte;
        if (texte.isEmpty())
            continue;
        if (texte.front() == titel)
            return texte;
        if (i + 1 < zeilen.size() && !zeilen[i + 1].texte.isEmpty() &&
            texte.front() + QLatin1Char(' ') + zeilen[i + 1].texte.front() == titel)
            return texte + zeilen[i + 1].texte;
    }
    return {};
}

TEST_F(ErsteSchritte, FromTheFirstStartToThePrintedEvaluationAsTheChapterSays) {
    // The sample project: the question the chapter quotes, answered Yes.
    const QString laden = schritt("das-beispielprojekt-laden");
    messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
    ASSERT_TRUE(
        beispielprojektAnbieten(run, messenger, beispielprojektDatei(dir.path().string()).value_or("")));
    ASSERT_EQ(messenger.shown().size(), 1u);
    EXPECT_TRUE(laden.contains(QString::fromStdString(messenger.shown()[0].text).simplified()))
        << messenger.shown()[0].text;
    messenger.clear();
    frame = std::make_unique<CMainFrame>(run, messenger, profile, programmansichten());
    frame->resize(1100, 760);
    frame->show();

    // Step 1: every text the chapter quotes is shown by the selection view, the sheets with their ranges.
    auto& auswahl = static_cast<CViewAuswahl*>(frame->view(kViewAuswahl))->formular();
    QStringList gezeigt{auswahl.projektZusammenfassung->toPlainText(), auswahl.bauleistungen->currentText(),
                        auswahl.bauleistungsZusammenfassung->toPlainText()};
    for (Listenfeld* liste : {auswahl.projekte, auswahl.blaetter})
        for (int s = 0; s < liste->model()->columnCount(); ++s) {
            gezeigt << liste->model()->headerData(s, Qt::Horizontal).toString();
            for (int z = 0; z < liste->zeilen(); ++z)
                gezeigt << liste->text(z, s);
        }
    const QString schritt1 = schritt("schritt-1-baumaßnahme-und-bauleistung-wählen");
    for (const QStringList& zitat : funde(schritt1, QStringLiteral("„([^“]+)“")))
        EXPECT_TRUE(gezeigt.join(QLatin1Char('\n')).contains(zitat[0])) << zitat[0].toStdString();
    const std::vector<QStringList> blaetter =
        funde(schritt1, QStringLiteral("Blatt (\\d) von (?:Station )?(\\d+,\\d+) bis (\\d+,\\d+)"));
    const QStringList aufgestellt =
        funde(schritt1, QStringLiteral("in (\\w+) am ([\\d.]+) aufgestellt")).front();
    ASSERT_EQ(auswahl.blaetter->zeilen(), static_cast<int>(blaetter.size()));
    for (size_t i = 0; i < blaetter.size(); ++i) {
        QStringList zeile;
        for (int s = 0; s < auswahl.blaetter->model()->columnCount(); ++s)
            zeile << auswahl.blaetter->text(static_cast<int>(i), s).trimmed();
        for (const QString& wert : blaetter[i] + aufgestellt)
            EXPECT_TRUE(zeile.contains(wert))
                << wert.toStdString() << " in " << zeile.join(" | ").toStdString();
    }

    // Step 2: sheet 1 with "Bearbeiten", its first row measured and computed as the chapter
    // reckons, and back with "Abbrechen".
    const QString schritt2 = schritt("schritt-2-ein-aufmaßblatt-ansehen");
    auswahl.blaetter->waehleZeile(0);
    QTest::mouseClick(auswahl.blattBearbeiten, Qt::LeftButton);
    ASSERT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    auto* raster = frame->findChild<CVAGridCtrl*>(QStringLiteral("c1235"));
    ASSERT_NE(raster, nullptr);
    const auto zelle = [raster](int s) {
        return raster->model()->index(0, s).data().toString().toStdString();
    };
    const QStringList ort =
        funde(schritt2, QStringLiteral("ersten Zeile \\(Station ([\\d,]+), (\\w+)\\)")).front();
    EXPECT_EQ(zelle(spalte::kStation), ort[0].toStdString());
    EXPECT_EQ(zelle(spalte::kLage), ort[1].toStdString());
    const QStringList gemessen =
        funde(schritt2, QStringLiteral("gemessen: ([\\d,]+) cm, ([\\d,]+) cm und ([\\d,]+) cm")).front();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zelle(spalte::kWert1 + i), gemessen[i].toStdString()) << "Messwert " << i + 1;
    // The computed columns are FS, TS1, TS2, BS, DS.
    EXPECT_EQ(
        zelle(spalte::kBerechnetFS + 4),
        funde(schritt2, QStringLiteral("folgen die Deckschicht ([\\d,]+) cm")).front()[0].toStdString());
    EXPECT_EQ(zelle(spalte::kBerechnetFS + 3),
              funde(schritt2, QStringLiteral("Binderschicht [\\d,]+ − [\\d,]+ = ([\\d,]+) cm"))
                  .front()[0]
                  .toStdString());
    EXPECT_EQ(zelle(spalte::kBerechnetFS + 2),
              funde(schritt2, QStringLiteral("Tragschicht 2 [\\d,]+ − [\\d,]+ = ([\\d,]+) cm"))
                  .front()[0]
                  .toStdString());
    QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("c1164")), Qt::LeftButton);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_TRUE(messenger.shown().empty()) << messenger.texts().front();

    // Step 3: "Auswertung", with the rule, the range, the points and the sums the chapter shows.
    QTest::mouseClick(auswahl.auswertung, Qt::LeftButton);
    ASSERT_EQ(frame->activeViewNumber(), kViewAuswertung);
    auto& auswertung = *static_cast<CViewAuswertung*>(frame->view(kViewAuswertung));
    std::vector<VorgeleseneZeile> zeilen = vorgelesen(auswertung.bild());
    const QString schritt3 = schritt("schritt-3-die-auswertung-öffnen");
    for (const QStringList& zitat : funde(schritt3, QStringLiteral("„(ZTV[^“]+|Rautiefe[^“]+)“")))
        EXPECT_TRUE(enthaelt(zeilen, zitat[0])) << zitat[0].toStdString();
    const QStringList umfang =
        funde(schritt3,
              QStringLiteral("Bereich ([\\d,]+ - [\\d,]+), die Gesamtlänge (\\d+) m und (\\d+) Messpunkte"))
            .front();
    for (const QString& wert : umfang)
        EXPECT_TRUE(enthaelt(zeilen, wert)) << wert.toStdString();
    const std::vector<std::vector<std::string>> summen = tabellenzeilen(
        handbuch.abschnittstext({"erste-schritte.md", "schritt-3-die-auswertung-öffnen"}).value_or(""));
    for (const char* kopf :
         {"Istdicke (arith. Mittel)", "Abrechnungsdicke", "Grenzdicke der Abrechnungsdicke"}) {
        const std::vector<std::string> imKapitel = tabellenzeile(summen, kopf);
        ASSERT_EQ(imKapitel.size(), 6u) << kopf;
        const QStringList imProgramm = zeileMit(zeilen, QString::fromUtf8(kopf));
        ASSERT_FALSE(imProgramm.isEmpty()) << kopf;
        for (size_t i = 1; i < imKapitel.size(); ++i) {
            // A dash: the chapter shows no figure there.
            const QString zahl = QString::fromStdString(zahlDerZelle(imKapitel[i])).replace('.', ',');
            EXPECT_TRUE(zahl.isEmpty() || imProgramm.contains(zahl))
                << kopf << ": " << imKapitel[i] << " in " << imProgramm.join(" | ").toStdString();
        }
    }

    // Step 4: the key the chapter names marks the values it lists.
    const QString schritt4 = schritt("schritt-4-problemwerte-markieren");
    QAction* markieren = frame->action(cmd::kProblemwerte);
    const QString taste = funde(schritt4, QStringLiteral("drücken Sie ([\\w+]+)\\)")).front()[0];
    EXPECT_EQ(markieren->shortcut().toString(),
              QString(taste).replace(QStringLiteral("Umschalt"), QStringLiteral("Shift")));
    markieren->trigger();
    zeilen = vorgelesen(auswertung.bild());
    std::vector<std::pair<QString, QString>> rot;
    for (const QStringList& f :
         funde(schritt4,
               QStringLiteral("Messpunkte (\\d+) \\([^)]*\\) und (\\d+) \\([^)]*\\) mit ([\\d,]+) cm")))
        rot.insert(rot.end(), {{f[0], f[2]}, {f[1], f[2]}});
    for (const QStringList& f : funde(schritt4, QStringLiteral("Messpunkts (\\d+) mit ([\\d,]+) cm")))
        rot.emplace_back(f[0], f[1]);
    EXPECT_EQ(rot.size(), 4u);
    for (const auto& [lfdnr, wert] : rot) {
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(),
                                        [&](const VorgeleseneZeile& z) { return z.texte.contains(lfdnr); });
        ASSERT_NE(zeile, zeilen.end()) << lfdnr.toStdString();
        EXPECT_TRUE(zeile->markiert.contains(wert)) << lfdnr.toStdString() << ": " << wert.toStdString()
                                                    << " in " << zeile->markiert.join(" ").toStdString();
    }

    // Step 5: the printout has the pages and the place and date the chapter names; as PDF under
    // the name it says is proposed.
    const QString schritt5 = schritt("schritt-5-seitenansicht-und-druck");
    std::string vorschlag;
    const std::string pdf = dir.file("Auswertung.pdf");
    frame->druckablauf().pdfDateiWaehlen = [&](const std::string& v) {
        vorschlag = v;
        return pdf;
    };
    frame->runCommand(cmd::kAlsPdf);
    EXPECT_EQ(std::filesystem::path(vorschlag).filename().string(),
              funde(schritt5, QStringLiteral("schlägt den Namen `([^`]+)` vor")).front()[0].toStdString());
    const QString seiten = funde(schritt5, QStringLiteral("„Blatt-Nr\\.: 1 von (\\d+)“")).front()[0];
    EXPECT_EQ(pdfPageCount(pdf), seiten.toInt());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString gedruckt = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("Blatt-Nr.: %1 von %1").arg(seiten)));
    EXPECT_TRUE(gedruckt.contains(funde(schritt5, QStringLiteral("\\((\\w+, den [\\d.]+)\\)")).front()[0]));

    // Step 6: Save, "Hauptmenü", "Beenden": saved, nothing is asked and the window closes.
    frame->runCommand(cmd::kSpeichern);
    frame->runCommand(cmd::kHauptmenue);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    messenger.clear();
    frame->runCommand(cmd::kBeenden);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(messenger.shown().empty()) << messenger.texts().front();
    EXPECT_FALSE(run.isOpen());
}

} // namespace
