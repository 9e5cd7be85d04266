/*
 * Takes pictures of the work-item dialogs, two refusal messages, the MIT import dialog and the
 * levelling dialog. The sample input files are generated into a temporary directory that is
 * removed when the step returns. mitBeispiel and d66Beispiel build fixed-format text and schreiben
 * writes it to disk. One Nivellementimport supplies the work item and the schema shared by the
 * object, further-settings and levelling dialogs; if it cannot read, the step ends after the first
 * two pictures.
 */
#include "Screenshots.h"
#include "app/Aufmassblattmodell.h"
#include "app/BauleistungDialogLogik.h"
#include "app/Blattliste.h"
#include "app/Nivellementimport.h"
#include "app/TessarinRun.h"
#include "ui/CDialogBauleistung.h"
#include "ui/CDialogBauleistungObjekt.h"
#include "ui/CDialogBauleistungWeitereEinstellungen.h"
#include "ui/CDialogNivellement.h"
#include "ui/CFileDialogImportMIT.h"
#include "ui/CMainFrame.h"
#include "ui/MessageBoxMessenger.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace tessarin {

namespace {

// A file that cannot be opened is skipped without any report.
void schreiben(const QString& pfad, const std::string& inhalt) {
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
}

// Readings of two places along the first kilometres of a road.
std::string mitBeispiel() {
    std::string text;
    char zeile[160];
    int nummer = 0;
    for (const char* ort : {"Nord", "Sued"})
        for (int meter = 100; meter <= 400; meter += 100)
            for (const char* lage : {"L", "M", "R"}) {
                ++nummer;
                std::snprintf(zeile, sizeof zeile, "%d;14.09.23;10:%02d;%s:12 km%d m;%d;Los 1;DB;%s;0\r\n",
                              nummer, nummer % 60, ort, meter, 95 + nummer % 7, lage);
                text += zeile;
            }
    return text;
}

// Levels 10, 20, 70, 80, 90 and 99 at three positions across the road every 50 m.
std::string d66Beispiel() {
    // Five stations from 12100000 to 12300000 in steps of 50000, with six codes each, give 30
    // fixed-width lines. Each line holds three offset/height pairs; for station 12100000 and code
    // 99 these are -3000/10460, 0/10462 and 3000/10457.
    std::string text;
    char zeile[160];
    for (int station = 12100000; station <= 12300000; station += 50000)
        for (auto [code, hoehe] :
             {std::pair{99, 10460}, {90, 10450}, {80, 10410}, {70, 10330}, {20, 10150}, {10, 10120}}) {
            std::snprintf(zeile, sizeof zeile, "%7d%2d%9d  %8d%7d%8d%7d%8d%7d\r\n", 66, code, station, -3000,
                          hoehe, 0, hoehe + 2, 3000, hoehe - 3);
            text += zeile;
        }
    return text;
}

} // namespace

void Screenshots::captureBauleistung(CMainFrame& frame) {
    TessarinRun& run = frame.run();
    // The dialogs below are declared after ablage and are destroyed before it, so the files stay
    // in place while the dialogs exist.
    QTemporaryDir ablage;
    const QString daten = ablage.path();

    // The new pass uses kNoId and an empty Blattliste. The editing pass loads the sheets so that
    // gemessen reflects the selected work item.
    for (const bool neu : {true, false}) {
        Blattliste blaetter;
        if (!neu)
            ladeBlattliste(run.auswahl(), blaetter);
        CDialogBauleistung dialog(&frame, run.auswahl(), run.standard());
        if (dialog.oeffnen(neu ? kNoId : run.auswahl().bauleistung(), blaetter.gemessen))
            shoot(dialog,
                  neu ? QStringLiteral("bauleistung_neu.png") : QStringLiteral("bauleistung_bearbeiten.png"));
    }

    Nivellementimport nivellementimport(run.db(), run.auswahl().bauleistung());
    // When the import data cannot be read, no further pictures are taken and no failure is
    // recorded.
    if (!nivellementimport.lesen())
        return;
    const CBauleistung& bauleistung = nivellementimport.bauleistung();
    CBLObjekt objekt;
    objekt.Name = "Brücke Ried";
    objekt.Station_Anfang = 12.4f;
    objekt.Station_Ende = 12.55f;
    objekt.Messwerte_erfassen = true;
    objekt.LZA = nivellementimport.schema();
    CDialogBauleistungObjekt objektDialog(&frame, frame.messenger(), QStringLiteral("Objekt ändern"), objekt,
                                          stationFormOf(bauleistung), nivellementimport.schema());
    shoot(objektDialog, QStringLiteral("bauleistung_objekt.png"));
    // Two refusals of a hurried user's typing, as the work item dialog and the sheet grid say them.
    BauleistungDialogLogik logik(run.auswahl(), run.standard());
    Aufmassblattmodell blatt;
    // Both refusal texts come from the logic itself, by feeding it unacceptable input. They are
    // shown only if both the dialog logic and the sheet model open.
    if (logik.oeffnen(bauleistung.Bauleistung_ID, {}) &&
        blatt.oeffnen(run.db(), bauleistung.Bauleistung_ID, run.auswahl().aufmassblatt()) ==
            Oeffnung::Offen) {
        const std::string meldungen[] = {logik.feldVerlassen(bauleistung_feld::kAbstand, "70000").refusal,
                                         blatt.setzeZelle(0, spalte::kWert1, "4,0cm").ablehnung};
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<QMessageBox> box =
                makeMessageBox(meldungen[i], Buttons::Ok, Icon::Warning, &frame);
            shoot(*box, QStringLiteral("ablehnung_%1.png").arg(i + 1));
        }
    }
    CDialogBauleistungWeitereEinstellungen weitere(&frame, run.db(), bauleistung);
    shoot(weitere, QStringLiteral("bauleistung_weitere_einstellungen.png"));

    const QString mit = QDir(daten).filePath(QStringLiteral("Messung_Los1.mit"));
    schreiben(mit, mitBeispiel());
    CFileDialogImportMIT mitDialog(&frame, daten);
    mitDialog.resize(1100, 560);
    mitDialog.selectFile(mit);
    mitDialog.vorschau(mit);
    shoot(mitDialog, QStringLiteral("import_mit.png"));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand so that the dialog
    // reacts as it does to a user's choice.
    if (auto* orte = mitDialog.findChild<QComboBox*>(QStringLiteral("c1214")); orte && orte->count() > 1) {
        orte->setCurrentIndex(1);
        emit orte->activated(1);
        shoot(mitDialog, QStringLiteral("import_mit_ort.png"));
    }

    const QString d66 = QDir(daten).filePath(QStringLiteral("Nivellement.d66"));
    schreiben(d66, d66Beispiel());
    CImpIList codes = kStandardEbenencodes;
    CDialogNivellement nivellement(&frame, nivellementimport, codes);
    shoot(nivellement, QStringLiteral("nivellement.png"));
    // Replacing the file chooser makes the button load the generated file without opening a file
    // dialog. d66 is captured by reference and outlives the dialog.
    nivellement.dateienWaehlen = [&d66] { return std::vector<std::string>{d66.toStdString()}; };
    if (auto* auswaehlen = nivellement.findChild<QPushButton*>(QStringLiteral("c3")))
        auswaehlen->click();
    shoot(nivellement, QStringLiteral("nivellement_statistik.png"));
}

} // namespace tessarin
