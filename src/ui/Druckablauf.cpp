#include "ui/Druckablauf.h"

#include "core/messenger/Messenger.h"
#include "reports/Berichtsauftrag.h"
#include "reports/qt/Druckschleife.h"
#include "reports/qt/PdfAusgabe.h"
#include "ui/Benennung.h"
#include "ui/Commands.h"
#include "ui/ProgramInfo.h"
#include "ui/QtDialogbenennung.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

namespace tessarin {

namespace {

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
    m_drucker->setPrintRange(QPrinter::AllPages);
    m_drucker->setFromTo(0, 0);
    bool gewaehlt = false;
    if (druckdialog) {
        gewaehlt = druckdialog(*m_drucker, auftrag.seiten);
    } else {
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
    WaitCursor warten;
    QPainter painter;
    if (!painter.begin(&drucker)) {
        m_messenger.message("Der Drucker kann nicht angesprochen werden.", Icon::Error);
        return false;
    }
    const Seitenlauf lauf = seitenDrucken(auftrag, drucker, painter);
    painter.end();
    if (lauf == Seitenlauf::Schreibfehler)
        m_messenger.message("Der Ausdruck konnte nicht vollständig ausgegeben werden.", Icon::Error);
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

    QPrintPreviewDialog dialog(m_drucker.get(), m_parent);
    dialog.setWindowTitle(programTitle(QStringLiteral("Seitenansicht")));
    qtDialogBenennen(dialog);
    if (m_parent)
        dialog.resize(m_parent->size());
    // The preview draws its pages with the same loop as paper; its print button hands the real
    // printer to the same slot.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&auftrag](QPrinter* drucker) {
        QPainter painter(drucker);
        seitenDrucken(auftrag, *drucker, painter);
    });
    if (QToolBar* leiste = dialog.findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* pdf = leiste->addAction(QStringLiteral("Als PDF speichern..."));
        pdf->setObjectName(QStringLiteral("vorschauAlsPdf"));
        pdf->setToolTip(QStringLiteral("Als PDF speichern"));
        connect(pdf, &QAction::triggered, &dialog, [this, &auftrag] { alsPdf(auftrag); });
    }
    // The preview's print button closes the preview and then asks with the print dialog of
    // drucken(), so cancelling that dialog ends like closing the preview.
    bool druckenGewaehlt = false;
    const QString druckenText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* aktion : dialog.findChildren<QAction*>()) {
        if (aktion->text() != druckenText)
            continue;
        aktion->setObjectName(QStringLiteral("vorschauDrucken"));
        QObject::disconnect(aktion, &QAction::triggered, &dialog, nullptr);
        connect(aktion, &QAction::triggered, &dialog, [&dialog, &druckenGewaehlt] {
            druckenGewaehlt = true;
            dialog.accept();
        });
    }
    if (vorschauGezeigt)
        QTimer::singleShot(0, &dialog, [this, &dialog] { vorschauGezeigt(dialog); });

    m_vorschau = &dialog;
    const int ende = dialog.exec();
    m_vorschau = nullptr;
    if (druckenGewaehlt)
        return drucken(auftrag) ? Vorschauende::Gedruckt : Vorschauende::Geschlossen;
    return ende == QDialog::Accepted ? Vorschauende::Gedruckt : Vorschauende::Geschlossen;
}

void Druckablauf::vorschauSchliessen() {
    if (m_vorschau)
        m_vorschau->reject();
}

std::string Druckablauf::pdfVorschlag(const Berichtsauftrag& auftrag) const {
    return QDir(QString::fromStdString(m_pdfOrdner))
        .filePath(QString::fromStdString(auftrag.titel) + QStringLiteral(".pdf"))
        .toStdString();
}

void Druckablauf::nachBefehl(int befehl, const Berichtsauftrag& auftrag) {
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
        QWidget* vorne = QApplication::activeModalWidget();
        std::unique_ptr<QFileDialog> dialog = pdfDialog(vorne ? vorne : m_parent, vorschlag);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            pfad = dialog->selectedFiles().constFirst();
    }
    if (pfad.isEmpty())
        return false;
    if (QFileInfo(pfad).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        pfad += QStringLiteral(".pdf");
    m_pdfOrdner = QFileInfo(pfad).absolutePath().toStdString();
    WaitCursor warten;
    return pdfSchreiben(auftrag, pfad.toStdString(), m_messenger);
}

std::unique_ptr<QPrintDialog> Druckablauf::druckDialog(QPrinter& drucker, QWidget* parent, int seiten) {
    auto dialog = std::make_unique<QPrintDialog>(&drucker, parent);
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
    if (auto* list = dialog->findChild<QTreeView*>()) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return dialog;
}

void Druckablauf::druckerEinrichten() {
    QPageSetupDialog dialog(m_drucker.get(), m_parent);
    qtDialogBenennen(dialog);
    dialog.exec();
}

} // namespace tessarin
