/*
 * Builds a dialog's OK/Cancel button box as a child of the dialog and wires it to accept and
 * reject, so the caller only places it in a layout.
 */
#include "ui/OkAbbrechen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tessarin {

QDialogButtonBox* okAbbrechen(QDialog* dialog) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("c2"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return knoepfe;
}

} // namespace tessarin
