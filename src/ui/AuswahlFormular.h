#pragma once

#include "app/VAAutoResize.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class Listenfeld;

// The form of the selection view: the project, work item and sheet areas with their lists,
// summaries and buttons at fixed places in a form of 940 × 600 pixels, moved and stretched by the
// selection view's table when the window is larger; a band with the program's picture runs down
// the left edge. The form holds no data; the view fills it.
class AuswahlFormular : public QWidget {
public:
    explicit AuswahlFormular(QWidget* parent);

    QGroupBox* projektBereich;
    Listenfeld* projekte;
    QPlainTextEdit* projektZusammenfassung;
    QPushButton* projektNeu;
    QPushButton* projektBearbeiten;
    QPushButton* projektLoeschen;

    QGroupBox* bauleistungsBereich;
    QComboBox* bauleistungen;
    QPlainTextEdit* bauleistungsZusammenfassung;
    QPushButton* bauleistungNeu;
    QPushButton* bauleistungBearbeiten;
    QPushButton* bauleistungLoeschen;
    QPushButton* auswertung;

    QGroupBox* blattBereich;
    Listenfeld* blaetter;
    QPushButton* blattNeu;
    QPushButton* blattBearbeiten;
    QPushButton* blattLoeschen;
    QPushButton* alleAusdrucken;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    VAAutoResize m_anordnung;
};

} // namespace tessarin
