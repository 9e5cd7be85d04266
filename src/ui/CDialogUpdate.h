#pragma once

#include "app/TessarinRun.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace tessarin {

// The update dialog of an older database: "Die Datenbank ist veraltet!" with the question and
// "Ja"/"Nein"; on "Ja" the buttons and the first line go, the question line reads "Update läuft.
// Bitte etwas Geduld..." and the progress line follows the labels of the update's steps.
class CDialogUpdate : public QDialog {
    Q_OBJECT
public:
    explicit CDialogUpdate(QWidget* parent = nullptr);

    // The dialog from "Ja" on, while `update` runs on this one thread; it gets the function that
    // shows a step's label. Ends the dialog: Cancel when `update` says so, OK otherwise.
    void run(const std::function<bool(const std::function<void(const std::string&)>&)>& update);

    bool running() const { return m_running; }

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QLabel* progressLine() const { return m_progress; }

signals:
    void yesChosen();
    // A step's label has just been painted into the progress line.
    void progressShown(const QString& label);

protected:
    void done(int result) override;

private:
    void showProgress(const std::string& label);

    QLabel* m_outdated;
    QLabel* m_question;
    QLabel* m_progress;
    QPushButton* m_yes;
    QPushButton* m_no;
    bool m_running = false;
};

// Opening a database in the window program: the current version goes on without a dialog; an
// older one gets the update dialog; a version conflict or a failing update ends with "Fehler bei
// Update!". `parent` gives the window the dialog stands in front of (none at start-up).
VersionHook updateDialogHook(std::function<QWidget*()> parent);

} // namespace tessarin
