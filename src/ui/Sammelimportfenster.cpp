#include "ui/Sammelimportfenster.h"

#include "ui/Benennung.h"
#include "ui/CDialogBMVorhanden.h"
#include "ui/Fortschrittsfenster.h"
#include "ui/ProgramInfo.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// Abgelehnt, and any value outside the switch, reads "abgelehnt".
QString ergebnistext(Importergebnis ergebnis) {
    switch (ergebnis) {
    case Importergebnis::Importiert:
        return QStringLiteral("importiert");
    case Importergebnis::Umbenannt:
        return QStringLiteral("umbenannt");
    case Importergebnis::Ersetzt:
        return QStringLiteral("ersetzt");
    case Importergebnis::Uebersprungen:
        return QStringLiteral("übersprungen");
    case Importergebnis::Abgelehnt:
        break;
    }
    return QStringLiteral("abgelehnt");
}

QString bemerkung(const Dateiergebnis& datei) {
    QStringList teile;
    if (!datei.grund.empty())
        teile << QString::fromStdString(datei.grund);
    for (const std::string& hinweis : datei.hinweise)
        teile << QString::fromStdString(hinweis);
    // Puts the reason first and the hints after it, joined by "; ", and turns line breaks into
    // spaces so that the remark fits one cell: the reason "leer" with the hint "a\nb" gives "leer;
    // a b".
    return teile.join(QStringLiteral("; ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

Konfliktantwort konfliktFragen(QWidget* parent, Messenger& messenger, const std::string& name) {
    CDialogBMVorhanden dialog(parent, messenger, name, true);
    // Blocks until the user answers the conflict dialog.
    dialog.exec();
    Konfliktantwort antwort;
    antwort.fuerAlleWeiteren = dialog.fuerAlleWeiteren();
    switch (dialog.loesung()) {
    case Konfliktloesung::Umbenennen:
        antwort.wahl = Konfliktwahl::Umbenennen;
        antwort.neuerName = dialog.name();
        break;
    case Konfliktloesung::Ersetzen:
        antwort.wahl = Konfliktwahl::Ersetzen;
        break;
    // Cancelling the dialog and closing it without a choice both answer Ueberspringen.
    case Konfliktloesung::Abbrechen:
    case Konfliktloesung::Offen:
        antwort.wahl = Konfliktwahl::Ueberspringen;
        break;
    }
    return antwort;
}

} // namespace

Sammelbilanz sammelimportFenster(QWidget* parent, CDb& db, Messenger& messenger,
                                 const std::vector<std::string>& dateien) {
    const std::unique_ptr<QProgressDialog> fenster = fortschrittsfenster(
        parent, QStringLiteral("sammelimportFortschritt"), QStringLiteral("Import mehrerer Dateien"),
        QStringLiteral("Fortschritt des Imports"), static_cast<int>(dateien.size()));
    QProgressDialog& fortschritt = *fenster;

    Sammelimport lauf(db, messenger);
    lauf.fortschritt = [&](size_t nummer, size_t anzahl, const std::string& pfad) {
        // The file number counts from 1, so the bar stands at 0 while the first file is read; for
        // the third of five files it shows 2.
        fortschritt.setValue(static_cast<int>(nummer - 1));
        fortschritt.setLabelText(
            QStringLiteral("%1\n%2").arg(QString::fromStdString(fortschrittText(nummer, anzahl)),
                                         QFileInfo(QString::fromStdString(pfad)).fileName()));
        // Lets the window repaint and a cancel click arrive. The callback returns false once the
        // user has cancelled.
        QCoreApplication::processEvents();
        return !fortschritt.wasCanceled();
    };
    lauf.konflikt = [&](const std::string& name, const std::string&) {
        // Parented to the progress window so the question stands in front of it; the second
        // argument goes unused.
        return konfliktFragen(&fortschritt, messenger, name);
    };
    const Sammelbilanz bilanz = lauf.importieren(dateien);
    // Closed before the summary opens, so the two windows never show together.
    fortschritt.close();

    CDialogSammelbilanz zusammenfassung(parent, bilanz);
    // Modal: the tally goes back to the caller only after the user closes the summary.
    zusammenfassung.exec();
    return bilanz;
}

// Builds the summary from the tally alone: a heading line, then one tree row per file with its
// name, result, construction project and remark, and an OK button.
CDialogSammelbilanz::CDialogSammelbilanz(QWidget* parent, const Sammelbilanz& bilanz) : QDialog(parent) {
    setObjectName(QStringLiteral("CDialogSammelbilanz"));
    setWindowTitle(programTitle(QStringLiteral("Import mehrerer Dateien")));
    setAccessibleName(windowTitle());
    QString kopf = QString::fromStdString(bilanzText(bilanz));
    if (bilanz.abgebrochen)
        kopf += QStringLiteral("\nDer Import wurde abgebrochen; die übrigen Dateien wurden nicht gelesen.");
    auto* zeile = benannt(new QLabel(kopf, this), 1096, QStringLiteral("Ergebnis"));
    auto* liste = benannt(new QTreeWidget(this), 1097, QStringLiteral("Dateien und ihr Ergebnis"));
    liste->setRootIsDecorated(false);
    liste->setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Ergebnis"),
                            QStringLiteral("Baumaßnahme"), QStringLiteral("Grund")});
    for (const Dateiergebnis& datei : bilanz.dateien) {
        auto* eintrag = new QTreeWidgetItem(liste);
        eintrag->setText(0, QFileInfo(QString::fromStdString(datei.pfad)).fileName());
        // The cell shows only the file name; the tooltip holds the full path.
        eintrag->setToolTip(0, QString::fromStdString(datei.pfad));
        eintrag->setText(1, ergebnistext(datei.ergebnis));
        eintrag->setText(2, QString::fromStdString(datei.name));
        eintrag->setText(3, bemerkung(datei));
        // The remark can be long, and the tooltip shows it whole.
        eintrag->setToolTip(3, eintrag->text(3));
    }
    liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste->setMinimumSize(760, 320);
    // An empty list gets no current row; otherwise the keyboard starts at the first file.
    if (liste->topLevelItemCount() > 0)
        liste->setCurrentItem(liste->topLevelItem(0));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zeile);
    layout->addWidget(liste);
    layout->addWidget(knoepfe);
}

} // namespace tessarin
