/*
 * Finds children of a Qt dialog by Qt's internal object names and names or relabels them. A child
 * the dialog lacks is skipped, so one call serves the file, print and page set-up dialogs alike.
 */
#include "ui/QtDialogbenennung.h"

#include "ui/Benennung.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <utility>

namespace tessarin {

namespace {

template <class W> W* teil(QWidget& dialog, const char* name) {
    // findChild also searches grandchildren and gives nullptr when no child of that type has the
    // name.
    return dialog.findChild<W*>(QLatin1String(name));
}

void liste(QComboBox* liste, const char* vorgelesen) {
    // A dialog without this list has nothing to name.
    if (!liste)
        return;
    liste->setAccessibleName(QString::fromUtf8(vorgelesen));
    listenbeschriftung(liste);
}

} // namespace

void qtDialogBenennen(QWidget& dialog) {
    for (const auto& [name, vorgelesen] :
         {std::pair{"lookInCombo", "Suchen in"}, std::pair{"fileTypeCombo", "Dateityp"},
          std::pair{"unitCombo", "Einheit"}})
        liste(teil<QComboBox>(dialog, name), vorgelesen);

    // The print dialog: "Ausgabe&datei" beside "&Drucken", "&Eigenschaften" beside "&Einstellungen".
    if (auto* ausgabe = teil<QLabel>(dialog, "lOutput"))
        ausgabe->setText(QStringLiteral("A&usgabedatei:"));
    if (auto* eigenschaften = teil<QAbstractButton>(dialog, "properties"))
        eigenschaften->setText(QStringLiteral("Eigenscha&ften"));
}

} // namespace tessarin
