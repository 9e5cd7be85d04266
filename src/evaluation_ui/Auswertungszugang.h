#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace tessarin {

class Auswertungsbild;

// What a screen reader finds in the painted evaluation page: a table of its lines (the head,
// every row, the sums, means, limits and the signature lines) with the texts of each line as
// its cells, following the page as it is laid out. A value the page marks says in its
// description what the mark means.
class Auswertungszugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit Auswertungszugang(Auswertungsbild* bild);
    ~Auswertungszugang() override;

    // Makes the evaluation pages known to the accessibility framework; once per program.
    static void anmelden();

    void* interface_cast(QAccessible::InterfaceType typ) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString rowDescription(int zeile) const override;
    QString columnDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The page was laid out anew: the cells handed out before stand for nothing any more.
    void modelChange(QAccessibleTableModelChangeEvent*) override { zellenVergessen(); }

private:
    Auswertungsbild* bild() const;
    void zellenVergessen();

    mutable QHash<int, QAccessible::Id> m_zellen;
};

} // namespace tessarin
