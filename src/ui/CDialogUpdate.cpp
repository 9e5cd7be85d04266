/*
 * Asks whether an outdated database should be updated and, on "Ja", runs the update inside the
 * same dialog. updateDialogHook passes a dialog to updateInDialog and connects yesChosen to run.
 * run hides the question's buttons, shows the progress line, calls the update with showProgress as
 * its step callback, then closes the dialog with the update's result. While m_running is set, done
 * ignores every request to close. exec returns Accepted only after a successful update; "Nein" and
 * a failed update both give Rejected.
 */
#include "ui/CDialogUpdate.h"

#include "ui/Benennung.h"
#include "ui/ProgramInfo.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// The accessible name is the label's text, so a screen reader reads the line as it stands.
QLabel* textLine(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    return label;
}

} // namespace

CDialogUpdate::CDialogUpdate(QWidget* parent)
    : QDialog(parent),
      m_outdated(textLine(QStringLiteral("veraltet"), QString::fromUtf8(kDatenbankVeraltet), this)),
      m_question(
          textLine(QStringLiteral("frage"), QStringLiteral("Soll ein Update durchgeführt werden?"), this)),
      m_progress(textLine(QStringLiteral("fortschritt"), QString(), this)),
      m_yes(knopf(6, QStringLiteral("&Ja"), this)), m_no(knopf(7, QStringLiteral("&Nein"), this)) {
    setObjectName(QStringLiteral("CDialogUpdate"));
    setWindowTitle(programTitle(QStringLiteral("Datenbank-Update")));
    setAccessibleName(windowTitle());
    QFont bold = m_outdated->font();
    bold.setBold(true);
    m_outdated->setFont(bold);
    m_progress->setAccessibleName(QStringLiteral("Fortschritt"));
    // Room for the longest label, so the dialog does not jump while the steps go by.
    m_progress->setMinimumWidth(m_progress->fontMetrics().horizontalAdvance(
        QStringLiteral("Update auf Version 1.2 vom 11.10.1999 XXXXXXXX")));
    m_progress->hide();
    m_yes->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_outdated);
    layout->addWidget(m_question);
    layout->addWidget(m_progress);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog's size follows its contents and cannot be resized by the user, so hiding the
    // buttons shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Forwards the click as the dialog's own signal; the hook decides what "Ja" starts.
    connect(m_yes, &QPushButton::clicked, this, &CDialogUpdate::yesChosen);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
}

void CDialogUpdate::run(const std::function<bool(const std::function<void(const std::string&)>&)>& update) {
    m_running = true;
    m_yes->hide();
    m_no->hide();
    m_outdated->hide();
    m_question->setText(QStringLiteral("Update läuft. Bitte etwas Geduld..."));
    m_question->setAccessibleName(m_question->text());
    m_progress->show();
    // Lets the new layout be drawn before the long update blocks the thread, without taking user
    // input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool ok = false;
    {
        WaitCursor warten;
        ok = update([this](const std::string& label) { showProgress(label); });
    }
    // Must be cleared before done, which would otherwise ignore the closing result.
    m_running = false;
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void CDialogUpdate::showProgress(const std::string& label) {
    const QString text = QString::fromStdString(label);
    m_progress->setText(text);
    // The update runs on the one thread the window paints on: the line is painted now, and the
    // events it takes to show it are handled without letting the user act in between.
    m_progress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit progressShown(text);
}

void CDialogUpdate::done(int result) {
    // While the update runs nothing closes the dialog; it ends itself when the update is through.
    if (m_running)
        return;
    QDialog::done(result);
}

VersionHook updateDialogHook(std::function<QWidget*()> parent) {
    return updateInDialog(
        [parent = std::move(parent)](const std::function<bool(const UpdateProgress&)>& update) {
            CDialogUpdate dialog(parent ? parent() : nullptr);
            // The lambda captures the dialog by reference, which is safe here only because the
            // dialog lives until exec returns.
            QObject::connect(&dialog, &CDialogUpdate::yesChosen, &dialog, [&] { dialog.run(update); });
            return dialog.exec() == QDialog::Accepted;
        });
}

} // namespace tessarin
