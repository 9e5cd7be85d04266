#pragma once

#include <QTableView>
#include <vector>

namespace tessarin {

// The data-entry grid of the sheet view: a table that moves like a spreadsheet (Enter and the
// arrow keys end an edit and go on to the next cell) and reports its keys and context menu to
// the view, which owns the operations.
class CVAGridCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CVAGridCtrl(QWidget* parent = nullptr);

    // Rows whose station cell is selected, top to bottom; the focus row when there are none.
    std::vector<int> gewaehlteZeilen() const;
    // The selected range: top, bottom, left, right; false without a selection.
    bool gewaehlterBereich(int& oben, int& unten, int& links, int& rechts) const;
    // Takes an edit still open in a cell into the model.
    void editAbschliessen();
    using QTableView::edit;

signals:
    void kontextmenu(const QPoint& globalPos);
    void ausfuellen();
    void kopieren();
    void einfuegen();
    void rueckgaengig();
    void wiederholen();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Ends the edit in `editor`, keeping its value, and moves `zeilen` rows down (up when negative).
    void abschliessenUndGehen(QWidget* editor, int zeilen);
    // Tab at the last cell (Shift+Tab at the first) and Ctrl+Tab anywhere hand the focus on to
    // the next control of the view, as they would leave any other field; Tab elsewhere moves
    // between cells. True when the key leaves the grid.
    bool verlassen(const QKeyEvent& taste);
};

} // namespace tessarin
