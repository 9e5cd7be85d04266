/*
 * Exposes the evaluation picture to screen readers as a table. A factory, installed once, gives
 * each Auswertungsbild a table interface. Its rows are the recorded page lines, and its columns
 * are indexes into each line's texts. Cells are made on demand, registered with QAccessible,
 * cached under row × columns + column, and unregistered when the table interface goes. A cell
 * keeps only a guarded pointer to the picture and its position, and reads its text from the
 * picture whenever asked.
 */
#include "evaluation_ui/Auswertungszugang.h"

#include "evaluation_ui/Auswertungsbild.h"

#include <QPointer>
#include <algorithm>

namespace tessarin {

namespace {

// One text of the page; it reads the page anew each time, so it never shows a stale text.
class Seitenzelle : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Seitenzelle(Auswertungsbild* bild, int zeile, int spalte)
        : m_bild(bild), m_zeile(zeile), m_spalte(spalte) {}

    // A cell offers only the table-cell interface besides the base one.
    void* interface_cast(QAccessible::InterfaceType typ) override {
        return typ == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                      : nullptr;
    }
    // A cell turns invalid once the picture is gone, or when a new page no longer has a text at
    // its position.
    bool isValid() const override { return m_bild && eintrag(); }
    QObject* object() const override { return nullptr; }
    // Asking for the picture's interface yields its table interface through the installed factory.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bild); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text art) const override {
        const Seitentext* e = eintrag();
        if (!e)
            return {};
        // Name and Value both carry the text; Description carries its marking.
        if (art == QAccessible::Name || art == QAccessible::Value)
            return QString::fromStdString(e->text);
        if (art == QAccessible::Description)
            return QString::fromStdString(e->markierung);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.readOnly = true;
        return zustand;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_spalte; }
    int rowIndex() const override { return m_zeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Null when the line or the text lies past the end, e.g. after a shorter page replaced the old
    // one.
    const Seitentext* eintrag() const {
        const auto& zeilen = m_bild->seitenzeilen();
        if (m_zeile >= static_cast<int>(zeilen.size()) ||
            m_spalte >= static_cast<int>(zeilen[static_cast<std::size_t>(m_zeile)].size()))
            return nullptr;
        return &zeilen[static_cast<std::size_t>(m_zeile)][static_cast<std::size_t>(m_spalte)];
    }

    QPointer<Auswertungsbild> m_bild;
    int m_zeile;
    int m_spalte;
};

// Qt calls the factory for every object; other objects get null, so other factories and the
// defaults apply to them.
QAccessibleInterface* zugangFuer(const QString&, QObject* objekt) {
    if (auto* bild = qobject_cast<Auswertungsbild*>(objekt))
        return new Auswertungszugang(bild);
    return nullptr;
}

} // namespace

Auswertungszugang::Auswertungszugang(Auswertungsbild* bild) : QAccessibleWidget(bild, QAccessible::Table) {}

Auswertungszugang::~Auswertungszugang() {
    zellenVergessen();
}

void Auswertungszugang::anmelden() {
    // The function-local static runs installFactory on the first call only, however often anmelden
    // is called.
    static const bool angemeldet = (QAccessible::installFactory(&zugangFuer), true);
    (void)angemeldet;
}

Auswertungsbild* Auswertungszugang::bild() const {
    // The widget is the picture given to the constructor.
    return static_cast<Auswertungsbild*>(widget());
}

void Auswertungszugang::zellenVergessen() {
    // Deleting through QAccessible also removes each cell from its registry.
    for (QAccessible::Id id : std::as_const(m_zellen))
        QAccessible::deleteAccessibleInterface(id);
    m_zellen.clear();
}

void* Auswertungszugang::interface_cast(QAccessible::InterfaceType typ) {
    if (typ == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(typ);
}

int Auswertungszugang::rowCount() const {
    return static_cast<int>(bild()->seitenzeilen().size());
}

int Auswertungszugang::columnCount() const {
    // The widest line sets the column count; cells past the end of a shorter line do not exist.
    std::size_t breiteste = 0;
    for (const auto& zeile : bild()->seitenzeilen())
        breiteste = std::max(breiteste, zeile.size());
    return static_cast<int>(breiteste);
}

// A line without texts, or a row out of range, has no description; otherwise its first text
// describes it.
QString Auswertungszugang::rowDescription(int zeile) const {
    const auto& zeilen = bild()->seitenzeilen();
    if (zeile < 0 || zeile >= static_cast<int>(zeilen.size()) ||
        zeilen[static_cast<std::size_t>(zeile)].empty())
        return {};
    return QString::fromStdString(zeilen[static_cast<std::size_t>(zeile)].front().text);
}

QAccessibleInterface* Auswertungszugang::cellAt(int zeile, int spalte) const {
    const auto& zeilen = bild()->seitenzeilen();
    // A line has only the texts drawn on it.
    if (zeile < 0 || spalte < 0 || zeile >= rowCount() ||
        spalte >= static_cast<int>(zeilen[static_cast<std::size_t>(zeile)].size()))
        return nullptr;
    const int spalten = columnCount();
    // E.g. 10 columns, row 3, column 4 give key 34, the same number child() and indexOfChild use.
    const int schluessel = zeile * spalten + spalte;
    if (const auto gefunden = m_zellen.constFind(schluessel); gefunden != m_zellen.constEnd())
        return QAccessible::accessibleInterface(*gefunden);
    auto* zelle = new Seitenzelle(bild(), zeile, spalte);
    // Registering hands the cell to QAccessible, which owns it from then on; the cache keeps only
    // its id.
    m_zellen.insert(schluessel, QAccessible::registerAccessibleInterface(zelle));
    return zelle;
}

int Auswertungszugang::childCount() const {
    // The count spans the full grid, including positions where short lines give no cell.
    return rowCount() * columnCount();
}

QAccessibleInterface* Auswertungszugang::child(int index) const {
    const int spalten = columnCount();
    // E.g. index 23 with 10 columns is row 2, column 3.
    return spalten == 0 || index < 0 ? nullptr : cellAt(index / spalten, index % spalten);
}

int Auswertungszugang::indexOfChild(const QAccessibleInterface* kind) const {
    // tableCellInterface is not const, hence the cast. The result reverses child(): row × columns
    // + column.
    const QAccessibleTableCellInterface* zelle =
        kind ? const_cast<QAccessibleInterface*>(kind)->tableCellInterface() : nullptr;
    return zelle ? zelle->rowIndex() * columnCount() + zelle->columnIndex() : -1;
}

// Cells report no screen rectangle, so no point can be matched to a cell.
QAccessibleInterface* Auswertungszugang::childAt(int, int) const {
    return nullptr;
}

} // namespace tessarin
