/*
 * Edits the billing areas of the evaluation's work item in a single-selection list and hands the
 * chosen one to the caller's callback on OK. The rows live in m_zeilen, which is read from the
 * database for the work item's id and ordered through the shared sorting state. fuellen rebuilds
 * the list from those rows and keeps each area's id as item data in the hidden column 0. After
 * each create, change or delete, the rows are read and ordered again and the list is refilled, so
 * it shows what is stored. A click on a column header sorts by that column and keeps the chosen
 * area selected.
 */
#include "evaluation_ui/CDialogAbrBereich.h"

#include "core/messenger/Messenger.h"
#include "evaluation/CAuswertung.h"
#include "evaluation_ui/CDialogAbrBereichBearbeiten.h"
#include "ui/Benennung.h"
#include "ui/OkAbbrechen.h"
#include "ui/ProgramInfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// Turns the std::string fields of a row into text for the list items.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Rows no higher than 15 pixels, as the list's image list makes them.
constexpr int kZeilenhoehe = 15;

} // namespace

// The list is built in the member initialiser, so it exists before the body sets it up.
CDialogAbrBereich::CDialogAbrBereich(QWidget* parent, CDb& db, Messenger& messenger,
                                     const CAuswertung& auswertung, std::function<bool(int16_t)> waehlen,
                                     AbrBereichSortierung& sortierung)
    : QDialog(parent), m_db(db), m_messenger(messenger), m_auswertung(auswertung),
      m_waehlen(std::move(waehlen)), m_sortierung(sortierung),
      m_liste(benannt(new QTreeWidget(this), 1167, QStringLiteral("Abrechnungsbereiche"))) {
    setObjectName(QStringLiteral("CDialogAbrBereich"));
    setWindowTitle(QStringLiteral("Tessarin - Abrechnungs-Bereiche"));
    setAccessibleName(windowTitle());
    m_liste->setRootIsDecorated(false);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setUniformRowHeights(true);
    // Gives every item a height of kZeilenhoehe, so the style reads "height: 15px", and draws a
    // grey line on the right and bottom of each cell.
    m_liste->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; border-right: 1px solid #d0d0d0; "
                                          "border-bottom: 1px solid #d0d0d0; }")
                               .arg(kZeilenhoehe));
    m_liste->setHeaderLabels({QString(), QStringLiteral("LfdNr"), QStringLiteral("von Station"),
                              QStringLiteral("bis Station"), QStringLiteral("Auftraggeber"),
                              QStringLiteral("Kostenstelle")});
    // Column 0 gets width 0 and is hidden below; it only carries the area id in Qt::UserRole. The
    // six widths match the six header labels one to one.
    const int breiten[] = {0, 50, 100, 100, 172, 172};
    for (int spalte = 0; spalte < 6; ++spalte) {
        m_liste->setColumnWidth(spalte, breiten[spalte]);
        // Auftraggeber and Kostenstelle (columns 4 and 5) are left-aligned; the number and station
        // columns are centred.
        m_liste->headerItem()->setTextAlignment(spalte, spalte >= 4 ? Qt::AlignLeft : Qt::AlignCenter);
    }
    m_liste->setColumnHidden(0, true);
    m_liste->header()->setSectionsClickable(true);
    m_liste->setMinimumWidth(620);
    // The chosen id is read before fuellen, because clearing the list drops the current item.
    // Afterwards the row with the same id is searched for and made current again.
    connect(m_liste->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        abrechnungsbereicheSortieren(m_db, m_zeilen, m_sortierung, spalte);
        const int id = gewaehlterBereich();
        fuellen();
        for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
            if (m_liste->topLevelItem(i)->data(0, Qt::UserRole).toInt() == id)
                m_liste->setCurrentItem(m_liste->topLevelItem(i));
    });
    // A double click goes through accept, so it gets the same selection check and callback as OK.
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* neu = knopf(1168, QStringLiteral("&Neuer Bereich"), this);
    auto* aendern = knopf(1169, QStringLiteral("Bereich än&dern"), this);
    auto* loeschenKnopf = knopf(1170, QStringLiteral("Bereich &löschen"), this);
    // A new area is passed kNoId as its id.
    connect(neu, &QPushButton::clicked, this,
            [this] { bearbeiten(kNoId, QStringLiteral("Neuer Abrechnungsbereich")); });
    connect(aendern, &QPushButton::clicked, this, [this] {
        // Nothing happens when no row is selected; the id read back is narrowed to int16_t, the
        // type the area ids are passed as.
        if (const int id = gewaehlterBereich(); id != kNoId)
            bearbeiten(static_cast<int16_t>(id), QStringLiteral("Abrechnungsbereich ändern"));
    });
    connect(loeschenKnopf, &QPushButton::clicked, this, &CDialogAbrBereich::loeschen);

    auto* knoepfe = okAbbrechen(this);
    // OK is the default button, so Enter accepts the selected row.
    knoepfe->button(QDialogButtonBox::Ok)->setDefault(true);

    auto* bereichsknoepfe = new QHBoxLayout;
    bereichsknoepfe->addWidget(neu);
    bereichsknoepfe->addWidget(aendern);
    bereichsknoepfe->addWidget(loeschenKnopf);
    bereichsknoepfe->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_liste);
    layout->addLayout(bereichsknoepfe);
    layout->addWidget(knoepfe);

    // The first fill reads the work item's areas and orders them before anything is shown.
    abrechnungsbereicheLesen(m_db, m_auswertung.bauleistung().Bauleistung_ID, m_zeilen);
    abrechnungsbereicheOrdnen(m_db, m_zeilen, m_sortierung, 1);
    fuellen();
}

// Clearing also drops the selection, so callers that need it must read it first, as the
// header-click handler does.
void CDialogAbrBereich::fuellen() {
    m_liste->clear();
    // Room for the vertical scroll bar once there are more than six areas.
    const bool eng = m_zeilen.size() > 6;
    // With more than six areas, columns 4 and 5 shrink from 172+172=344 to 167+161=328 pixels,
    // leaving 16 pixels for the scroll bar.
    m_liste->setColumnWidth(4, eng ? 167 : 172);
    m_liste->setColumnWidth(5, eng ? 161 : 172);
    for (const AbrBereichZeile& z : m_zeilen) {
        auto* item =
            new QTreeWidgetItem(m_liste, {QString(), text(z.lfdNr), text(z.vonStation), text(z.bisStation),
                                          text(z.auftraggeber), text(z.kostenstelle)});
        // gewaehlterBereich and the header-click handler read this id back.
        item->setData(0, Qt::UserRole, z.id);
        for (int spalte = 1; spalte <= 3; ++spalte)
            item->setTextAlignment(spalte, Qt::AlignCenter);
    }
}

// A current item must also be selected; a current row that is not selected counts as no choice and
// gives kNoId.
int CDialogAbrBereich::gewaehlterBereich() const {
    const QTreeWidgetItem* item = m_liste->currentItem();
    return item && item->isSelected() ? item->data(0, Qt::UserRole).toInt() : kNoId;
}

// If the area cannot be read or the user cancels, nothing is reread. After OK, the rows are read,
// ordered and refilled, and no row is selected afterwards.
void CDialogAbrBereich::bearbeiten(int16_t id, const QString& titel) {
    CDialogAbrBereichBearbeiten dialog(this, m_db, m_messenger, m_auswertung.zeilen(),
                                       m_auswertung.bauleistung().Bauleistung_ID, id, titel);
    if (!dialog.oeffnen() || dialog.exec() != QDialog::Accepted)
        return;
    abrechnungsbereicheLesen(m_db, m_auswertung.bauleistung().Bauleistung_ID, m_zeilen);
    abrechnungsbereicheOrdnen(m_db, m_zeilen, m_sortierung, 1);
    fuellen();
}

void CDialogAbrBereich::loeschen() {
    const int id = gewaehlterBereich();
    if (id == kNoId)
        return;
    // Only Yes deletes; No and Cancel both leave the area as it is.
    if (m_messenger.ask(Question::DeleteAbrechnungsbereich,
                        "Soll der Abrechnungsbereich wirklich gelöscht werden?",
                        Buttons::YesNoCancel) != Answer::Yes)
        return;
    abrechnungsbereichLoeschen(m_db, static_cast<int16_t>(id));
    abrechnungsbereicheLesen(m_db, m_auswertung.bauleistung().Bauleistung_ID, m_zeilen);
    abrechnungsbereicheOrdnen(m_db, m_zeilen, m_sortierung, 1);
    fuellen();
}

// Without a selection, a warning is shown and the dialog stays open. With a selection, it closes
// only when m_waehlen returns true, so the caller can refuse an area.
void CDialogAbrBereich::accept() {
    const int id = gewaehlterBereich();
    if (id == kNoId) {
        m_messenger.message("Sie haben keinen Abrechnungsbereich selektiert!", Icon::Warning);
        return;
    }
    if (m_waehlen(static_cast<int16_t>(id)))
        QDialog::accept();
}

} // namespace tessarin
