/*
 * Keeps the rows of a list as flat strings in a table model and shows them in a single-selection
 * table view. The view reports heading clicks, row choices, Return and double-clicks to its owner.
 * The owner fills the model through fuellen, answers spalteGeklickt by filling again in the new
 * order, and marks that order with zeigeSortierung. A row set by the program through waehleZeile
 * is not reported back, while rows chosen by the user or by keyboard focus are. Keyboard focus and
 * Return both select a row first, so gewaehlteId has a row to answer with.
 */
#include "ui/Listenfeld.h"

#include "core/model/Ids.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

namespace tessarin {

namespace {

// Links, and any value outside the switch, gives left alignment.
Qt::Alignment ausrichtung(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Ausrichtung::Mitte:
        return Qt::AlignCenter;
    case Ausrichtung::Links:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString ueberschrift(const Listenspalte& spalte) {
    // Uses the explicit size, so the heading text needs no terminating zero.
    return QString::fromUtf8(spalte.ueberschrift.data(), static_cast<qsizetype>(spalte.ueberschrift.size()));
}

} // namespace

int Listenmodell::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(m_ids.size());
}

int Listenmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_spalten.size());
}

QVariant Listenmodell::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Relies on each row having put exactly one text per column into the flat vector.
    const auto spalte = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The cell is found by row times column count plus column: in a three-column list, row 2,
        // column 1 is element 2*3+1 = 7. The tooltip repeats the text so that a cut-off cell can
        // still be read.
        return QString::fromStdString(
            m_texte[static_cast<std::size_t>(index.row()) * m_spalten.size() + spalte]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ausrichtung(m_spalten[spalte].ausrichtung));
    case Qt::UserRole:
        // The record identifier of the row, for callers that read item data.
        return id(index.row());
    }
    return {};
}

QVariant Listenmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    // The vertical header is hidden, and out-of-range sections get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Listenspalte& spalte = m_spalten[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return ueberschrift(spalte);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ausrichtung(spalte.ausrichtung));
    return {};
}

Listenfeld::Listenfeld(int id, const QString& name, std::span<const Listenspalte> spalten, QWidget* parent)
    : QTableView(parent), m_modell(new Listenmodell(spalten, this)) {
    setModel(m_modell);
    // For example, id 12 gives the object name "c12".
    setObjectName(QStringLiteral("c%1").arg(id));
    setAccessibleName(name);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab leaves the list, the arrow keys move within it
    verticalHeader()->hide();
    // Rows as low as the text allows, as the lists of the program have always been.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line plus 4 pixels, the same for every row.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* kopf = horizontalHeader();
    kopf->setSectionsClickable(true);
    kopf->setHighlightSections(false);
    kopf->setStretchLastSection(false);
    // The widths are those of the program's lists; a heading that needs more in this font, with
    // room for the sort mark, gets what it needs.
    const int rand = kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    const int marke = kopf->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, kopf);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        // With a 60-pixel heading, a margin of 4 and a mark of 10, the column needs 60+16+10 = 86
        // pixels: a given width of 70 becomes 86, and one of 120 stays 120.
        const int noetig = kopf->fontMetrics().horizontalAdvance(ueberschrift(spalten[i])) + 4 * rand + marke;
        setColumnWidth(static_cast<int>(i), std::max(spalten[i].breite, noetig));
    }
    connect(kopf, &QHeaderView::sectionClicked, this, &Listenfeld::spalteGeklickt);
    // Only changes made while the selection model is unblocked reach the owner.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit zeileGewaehlt(); });
    connect(this, &QTableView::doubleClicked, this, [this] { emit doppelklick(); });
}

QString Listenfeld::text(int zeile, int spalte) const {
    return m_modell->data(m_modell->index(zeile, spalte), Qt::DisplayRole).toString();
}

int Listenfeld::aktuelleZeile() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void Listenfeld::waehleZeile(int zeile) {
    // Blocked so that the program's own choice is not reported as a user choice; the blocker ends
    // at the return.
    const QSignalBlocker still(selectionModel());
    clearSelection();
    if (zeile < 0 || zeile >= zeilen()) {
        // The view must not see a focus row that no longer stands for the current record.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        viewport()->update();
        return;
    }
    const QModelIndex index = m_modell->index(zeile, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    viewport()->update();
}

int32_t Listenfeld::gewaehlteId() const {
    // With single selection at most one row is selected, and taking the lowest row keeps the
    // answer defined in any case.
    const QModelIndexList gewaehlt = selectionModel()->selectedRows();
    if (gewaehlt.isEmpty())
        return kNoId;
    const auto erste =
        std::min_element(gewaehlt.begin(), gewaehlt.end(),
                         [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return m_modell->id(erste->row());
}

void Listenfeld::fokuszeileWaehlen() {
    // Does nothing in an empty list or when the focused row (row 0 when none has the focus) is
    // already selected. Otherwise the change goes out as zeileGewaehlt.
    if (zeilen() == 0 || selectionModel()->isRowSelected(std::max(aktuelleZeile(), 0)))
        return;
    const QModelIndex index = m_modell->index(std::max(aktuelleZeile(), 0), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void Listenfeld::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // A click chooses its own row.
    if (event->reason() != Qt::MouseFocusReason && !selectionModel()->hasSelection())
        fokuszeileWaehlen();
}

void Listenfeld::keyPressEvent(QKeyEvent* event) {
    // In an empty list Return gets the table view's usual handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && zeilen() > 0) {
        // Selecting first means the owner's doppelklick handler finds a chosen row.
        fokuszeileWaehlen();
        emit doppelklick();
        return;
    }
    QTableView::keyPressEvent(event);
}

void Listenfeld::zeigeSortierung(int spalte, bool aufsteigend) {
    // A negative column hides the indicator.
    horizontalHeader()->setSortIndicatorShown(spalte >= 0);
    if (spalte >= 0)
        horizontalHeader()->setSortIndicator(spalte, aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tessarin
