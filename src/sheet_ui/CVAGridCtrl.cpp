/*
 * A table view with spreadsheet habits. Enter, and Up or Down in a line editor, commit the edit
 * and move one row. Tab leaves the grid at its first or last cell, or from any cell with Ctrl.
 * Ctrl shortcuts and the context menu become signals. Editors opened by edit() get this view as
 * event filter, so their keys reach eventFilter first. The view also reports the selected rows and
 * the selection's bounding rectangle.
 */
#include "sheet_ui/CVAGridCtrl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <set>

namespace tessarin {

CVAGridCtrl::CVAGridCtrl(QWidget* parent) : QTableView(parent) {
    // Any typed key starts editing the current cell, as do a double click and the edit key.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

std::vector<int> CVAGridCtrl::gewaehlteZeilen() const {
    std::set<int> zeilen;
    // Rows come only from selected cells of column 1. If none is selected there, the current row
    // stands in. The set sorts the rows and drops duplicates.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (index.column() == 1)
            zeilen.insert(index.row());
    if (zeilen.empty() && currentIndex().isValid())
        zeilen.insert(currentIndex().row());
    return {zeilen.begin(), zeilen.end()};
}

bool CVAGridCtrl::gewaehlterBereich(int& oben, int& unten, int& links, int& rechts) const {
    const QModelIndexList gewaehlt = selectionModel()->selectedIndexes();
    if (gewaehlt.isEmpty())
        return false;
    // Starting from extremes lets the first index set all four bounds. Cells (2,1) and (5,3) give
    // rows 2..5 and columns 1..3.
    oben = links = std::numeric_limits<int>::max();
    unten = rechts = -1;
    for (const QModelIndex& index : gewaehlt) {
        oben = std::min(oben, index.row());
        unten = std::max(unten, index.row());
        links = std::min(links, index.column());
        rechts = std::max(rechts, index.column());
    }
    return true;
}

void CVAGridCtrl::editAbschliessen() {
    if (state() != EditingState)
        return;
    // commitData stores the editor's text before the base closeEditor removes the editor, so no
    // move follows.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool CVAGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool offen = QTableView::edit(index, trigger, event);
    if (offen)
        if (QWidget* editor = indexWidget(index))
            editor->installEventFilter(this);
    return offen;
}

bool CVAGridCtrl::verlassen(const QKeyEvent& taste) {
    const bool tab = taste.key() == Qt::Key_Tab, backtab = taste.key() == Qt::Key_Backtab;
    if (!tab && !backtab)
        return false;
    const bool vor = tab && !(taste.modifiers() & Qt::ShiftModifier);
    const QModelIndex hier = currentIndex();
    // An invalid current cell counts as the edge. Going forward, the edge is the bottom right
    // cell; going backward, it is the top left.
    const bool amRand = !hier.isValid() || (vor ? hier.row() == model()->rowCount() - 1 &&
                                                      hier.column() == model()->columnCount() - 1
                                                : hier.row() == 0 && hier.column() == 0);
    // Without Ctrl, Tab moves between cells inside the grid.
    if (!(taste.modifiers() & Qt::ControlModifier) && !amRand)
        return false;
    // An open edit is committed first, so its value is kept when focus leaves.
    if (state() == EditingState)
        editAbschliessen();
    // QAbstractItemView would take the key as a move between cells.
    QWidget::focusNextPrevChild(vor);
    return true;
}

bool CVAGridCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (verlassen(*taste))
            return true;
        const bool hoch = taste->key() == Qt::Key_Up, runter = taste->key() == Qt::Key_Down;
        // A typed cell's editor is a line edit; the position's list keeps Up and Down for its items.
        auto* editor = qobject_cast<QLineEdit*>(watched);
        if ((hoch || runter) && taste->modifiers() == Qt::NoModifier && editor && state() == EditingState) {
            // As in a spreadsheet: the typed value is kept and the cell above or below is next.
            abschliessenUndGehen(editor, hoch ? -1 : 1);
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void CVAGridCtrl::abschliessenUndGehen(QWidget* editor, int zeilen) {
    const QModelIndex hier = currentIndex();
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The target must be valid, so Up in the first row or Down in the last only closes the editor.
    const QModelIndex ziel = model()->index(hier.row() + zeilen, hier.column());
    if (ziel.isValid())
        setCurrentIndex(ziel);
}

void CVAGridCtrl::keyPressEvent(QKeyEvent* event) {
    if (verlassen(*event))
        return;
    const bool strg = event->modifiers() == Qt::ControlModifier;
    if (strg) {
        switch (event->key()) {
        case Qt::Key_U:
            emit ausfuellen();
            return;
        case Qt::Key_C:
            emit kopieren();
            return;
        case Qt::Key_V:
            emit einfuegen();
            return;
        case Qt::Key_Z:
            emit rueckgaengig();
            return;
        case Qt::Key_Y:
            emit wiederholen();
            return;
        default:
            break;
        }
    }
    // Outside editing, Enter only moves down. In the last row it does nothing, and the key is
    // still consumed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        const QModelIndex naechste = model()->index(currentIndex().row() + 1, currentIndex().column());
        if (naechste.isValid())
            setCurrentIndex(naechste);
        return;
    }
    QTableView::keyPressEvent(event);
}

void CVAGridCtrl::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // A right click inside the selection keeps the selection; elsewhere the clicked cell becomes
    // current.
    if (!selectionModel()->isSelected(index))
        setCurrentIndex(index);
    emit kontextmenu(event->globalPos());
}

void CVAGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter ends the edit and goes down, as in a spreadsheet.
    const bool weiter = hint == QAbstractItemDelegate::SubmitModelCache;
    // NoHint is passed instead of SubmitModelCache, and the move down is made here. In the last
    // row the current cell stays.
    QTableView::closeEditor(editor, weiter ? QAbstractItemDelegate::NoHint : hint);
    if (weiter) {
        const QModelIndex naechste = model()->index(currentIndex().row() + 1, currentIndex().column());
        if (naechste.isValid())
            setCurrentIndex(naechste);
    }
}

} // namespace tessarin
