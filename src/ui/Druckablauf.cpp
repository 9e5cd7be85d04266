/*
 * Runs printing, preview, PDF export and page setup for a report job, on one high-resolution
 * QPrinter kept for the object's whole lifetime, so page-setup choices persist across commands.
 * nachBefehl() maps the print command ids to drucken(), vorschau() and alsPdf(). The preview can
 * chain into drucken(), and it exposes itself through m_vorschau while open, so
 * vorschauSchliessen() can close it. m_pdfOrdner starts at the home directory and then follows the
 * last PDF written. The public hooks druckdialog, pdfDateiWaehlen and vorschauGezeigt, when set,
 * take the place of the dialogs or observe the preview.
 */
#include "ui/Druckablauf.h"

#include "core/messenger/Messenger.h"
#include "reports/Berichtsauftrag.h"
#include "reports/qt/Druckschleife.h"
#include "reports/qt/PdfAusgabe.h"
#include "ui/Commands.h"
#include "ui/Druckfortschritt.h"
#include "ui/QtDialogbenennung.h"
#include "ui/Vorschau.h"
#include "ui/Vorschauflaeche.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QTreeView>

namespace tessarin {

namespace {

// Shared warning of drucken() and vorschau() for a job with zero or negative pages.
const char* const kKeineSeite = "Es gibt keine Seite zu drucken.";

} // namespace

Druckablauf::Druckablauf(QWidget* parent, Messenger& messenger)
    : QObject(parent), m_parent(parent), m_messenger(messenger),
      m_drucker(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_pdfOrdner(QDir::homePath().toStdString()) {}

Druckablauf::~Druckablauf() = default;

bool Druckablauf::drucken(const Berichtsauftrag& auftrag) {
    if (auftrag.seiten <= 0) {
        m_messenger.message(kKeineSeite, Icon::Warning);
        return false;
    }
    m_drucker->setDocName(QString::fromStdString(auftrag.titel));
    // Resets the range on every job, so a page range chosen for an earlier job does not carry
    // over. A from-to of 0, 0 stands for no range.
    m_drucker->setPrintRange(QPrinter::AllPages);
    m_drucker->setFromTo(0, 0);
    bool gewaehlt = false;
    if (druckdialog) {
        gewaehlt = druckdialog(*m_drucker, auftrag.seiten);
    } else {
        // The temporary dialog lives until the end of this statement, after exec() has returned.
        gewaehlt = druckDialog(*m_drucker, m_parent, auftrag.seiten)->exec() == QDialog::Accepted;
    }
    if (!gewaehlt)
        return false;
    // A range of "all pages" leaves no page numbers behind, which the page loop reads as all.
    if (m_drucker->printRange() != QPrinter::PageRange)
        m_drucker->setFromTo(0, 0);
    return seitenAusgeben(auftrag, *m_drucker);
}

bool Druckablauf::seitenAusgeben(const Berichtsauftrag& auftrag, QPrinter& drucker) {
    // The progress dialog sits over the front window, which is the preview when printing starts
    // from there.
    Druckfortschritt fortschritt(vorne(), QStringLiteral("Drucken"));
    QPainter painter;
    if (!painter.begin(&drucker)) {
        m_messenger.message("Der Drucker kann nicht angesprochen werden.", Icon::Error);
        return false;
    }
    const Seitenlauf lauf = seitenDrucken(auftrag, drucker, painter, fortschritt.funktion());
    if (lauf == Seitenlauf::Abgebrochen) {
        // Qt takes a job back from the print system only where that system lets it. A job
        // printed to a file is simply not left behind.
        const bool zurueckgenommen = drucker.abort();
        painter.end();
        const QString datei = drucker.outputFileName();
        // When the print system cannot take the job back, a job printing to a PDF file has its
        // file deleted. Otherwise the user is told that pages already drawn will still print. A
        // job that was taken back ends silently.
        if (!zurueckgenommen && drucker.outputFormat() == QPrinter::PdfFormat && !datei.isEmpty())
            QFile::remove(datei);
        else if (!zurueckgenommen)
            m_messenger.message("Der Druck wurde abgebrochen. Die schon gezeichneten Seiten konnten nicht "
                                "zurückgenommen werden und werden gedruckt.",
                                Icon::Information);
        return false;
    }
    painter.end();
    if (lauf == Seitenlauf::Schreibfehler)
        m_messenger.message("Der Ausdruck konnte nicht vollständig ausgegeben werden.", Icon::Error);
    // Only a fully drawn run counts as success; a write error gives false after its message.
    return lauf == Seitenlauf::Gezeichnet;
}

Vorschauende Druckablauf::vorschau(const Berichtsauftrag& auftrag) {
    if (auftrag.seiten <= 0) {
        m_messenger.message(kKeineSeite, Icon::Warning);
        return Vorschauende::Fehler;
    }
    m_drucker->setDocName(QString::fromStdString(auftrag.titel));
    m_drucker->setPrintRange(QPrinter::AllPages);
    m_drucker->setFromTo(0, 0);

    Vorschau dialog(m_parent, m_messenger, auftrag, *m_drucker);
    if (m_parent)
        dialog.resize(m_parent->size());
    // The lambda captures the job by reference, which holds because the dialog lives only within
    // this call.
    dialog.alsPdf = [this, &auftrag] { alsPdf(auftrag); };
    if (vorschauGezeigt)
        connect(&dialog.flaeche(), &Vorschauflaeche::seiteGemalt, &dialog, [this, &dialog] {
            if (dialog.flaeche().gemalteSeiten() == 1)
                QTimer::singleShot(0, &dialog, [this, &dialog] { vorschauGezeigt(dialog); });
        });

    // Valid only while exec() runs, so vorschauSchliessen() is a no-op before and after.
    m_vorschau = &dialog;
    const int ende = dialog.exec();
    m_vorschau = nullptr;
    // The preview's print button closes the preview and then asks with the print dialog of
    // drucken(), so cancelling that dialog ends like closing the preview.
    if (dialog.druckenGewaehlt())
        return drucken(auftrag) ? Vorschauende::Gedruckt : Vorschauende::Geschlossen;
    // The preview accepting itself counts as printed; any other close counts as closed.
    return ende == QDialog::Accepted ? Vorschauende::Gedruckt : Vorschauende::Geschlossen;
}

void Druckablauf::vorschauSchliessen() {
    if (m_vorschau)
        m_vorschau->reject();
}

std::string Druckablauf::pdfVorschlag(const Berichtsauftrag& auftrag) const {
    // For example, a job titled "Blatt 3" with the home folder as m_pdfOrdner gives the file
    // "Blatt 3.pdf" in the home folder.
    return QDir(QString::fromStdString(m_pdfOrdner))
        .filePath(QString::fromStdString(auftrag.titel) + QStringLiteral(".pdf"))
        .toStdString();
}

void Druckablauf::nachBefehl(int befehl, const Berichtsauftrag& auftrag) {
    // Ids other than the three print commands are ignored, and the results are dropped.
    if (befehl == cmd::kDrucken)
        drucken(auftrag);
    else if (befehl == cmd::kSeitenansicht)
        vorschau(auftrag);
    else if (befehl == cmd::kAlsPdf)
        alsPdf(auftrag);
}

bool Druckablauf::alsPdf(const Berichtsauftrag& auftrag) {
    const std::string vorschlag = pdfVorschlag(auftrag);
    QString pfad;
    if (pdfDateiWaehlen) {
        pfad = QString::fromStdString(pdfDateiWaehlen(vorschlag));
    } else {
        std::unique_ptr<QFileDialog> dialog = pdfDialog(vorne(), vorschlag);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            pfad = dialog->selectedFiles().constFirst();
    }
    if (pfad.isEmpty())
        return false;
    // For example, "bericht" becomes "bericht.pdf", "bericht.PDF" stays as it is, and
    // "bericht.txt" becomes "bericht.txt.pdf".
    if (QFileInfo(pfad).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        pfad += QStringLiteral(".pdf");
    // The folder is remembered before writing, so it is kept even when writing fails.
    m_pdfOrdner = QFileInfo(pfad).absolutePath().toStdString();
    Druckfortschritt fortschritt(vorne(), QStringLiteral("Als PDF speichern"));
    return pdfSchreiben(auftrag, pfad.toStdString(), m_messenger, fortschritt.funktion());
}

QWidget* Druckablauf::vorne() const {
    // Prefers the active modal window, such as an open preview, so new dialogs come up above it
    // rather than behind it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : m_parent;
}

std::unique_ptr<QPrintDialog> Druckablauf::druckDialog(QPrinter& drucker, QWidget* parent, int seiten) {
    auto dialog = std::make_unique<QPrintDialog>(&drucker, parent);
    // Pages are offered from 1 to the job's page count, with page-range selection enabled.
    dialog->setMinMax(1, seiten);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    qtDialogBenennen(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> Druckablauf::pdfDialog(QWidget* parent, const std::string& vorschlag) {
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Als PDF speichern"),
                                                QString::fromStdString(vorschlag),
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog->setObjectName(QStringLiteral("alsPdf"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(QString::fromStdString(vorschlag));
    // Wide enough for the columns of the file list with their German headings and dates.
    dialog->resize(860, 520);
    qtDialogBenennen(*dialog);
    // The column layout is adjusted only when the dialog contains a tree view; otherwise this step
    // is skipped.
    if (auto* list = dialog->findChild<QTreeView*>()) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return dialog;
}

void Druckablauf::druckerEinrichten() {
    // Edits the shared printer, so the chosen paper and margins apply to later printing, preview
    // and page counts drawn on it.
    QPageSetupDialog dialog(m_drucker.get(), m_parent);
    qtDialogBenennen(dialog);
    dialog.exec();
}

} // namespace tessarin
