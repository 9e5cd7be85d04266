#include "ui/CAboutDlg.h"

#include "ui/ProgramInfo.h"
#include "ui/ToolbarIcons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// One line of the box: its accessible name is its whole text, and the mouse can select that text
// but cannot change it.
QLabel* line(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(QStringLiteral("Info über Tessarin"));
    setAccessibleName(windowTitle());

    auto* symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("infoSymbol"));
    symbol->setAccessibleName(QStringLiteral("Tessarin-Symbol"));
    symbol->setPixmap(programIcon().pixmap(64, 64));
    symbol->setAlignment(Qt::AlignTop);

    QLabel* name =
        line(QStringLiteral("infoVersion"),
             QStringLiteral("Tessarin Version %1").arg(QString::fromLatin1(kProgramVersion)), this);
    // The name line is bold at 1.2 times the font's point size, so a 9-point font becomes 10.8
    // points.
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    name->setFont(bold);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(line(QStringLiteral("infoZweck"),
                         QStringLiteral("Auswertung von Schichtdickenmessungen an Asphaltbefestigungen\n"
                                        "nach ZTV Asphalt-StB, ZTVT-StB, TP D-StB, ZTV LW und ZTV BEA"),
                         this));
    text->addSpacing(8);
    text->addWidget(line(QStringLiteral("infoCopyright"),
                         QStringLiteral("Copyright © 1999–2020 Tessarin-Entwicklung"), this));
    text->addWidget(
        line(QStringLiteral("infoKontakt"),
             QStringLiteral("Kundendienst: Tessarin-Entwicklung, Am Prüfstand 4, 12345 Musterstadt\n"
                            "E-Mail: kundendienst@tessarin.example\n"
                            "Internet: https://www.tessarin.example"),
             this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Named "c1" in the same "c<id>" pattern that benannt gives form controls, so the same lookup
    // finds this button.
    ok->setObjectName(QStringLiteral("c1"));
    ok->setAccessibleName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(symbol, 0, 0);
    layout->addLayout(text, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    // The dialog takes the layout's size hint as its fixed size, so the user cannot resize it and
    // it fits its longest line.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tessarin
