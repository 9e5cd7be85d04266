#include "ui/Listenfeld.h"

#include "core/model/Ids.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

namespace tessarin {

namespace {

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

} // namespace

Listenfeld::Listenfeld(int id, const QString& name, std::span<const Listenspalte> spalten, QWidget* parent)
    : QTableWidget(0, static_cast<int>(spalten.size()), parent), m_spalten(spalten) {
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
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* kopf = horizontalHeader();
    kopf->setSectionsClickable(true);
    kopf->setHighlightSections(false);
    kopf->setStretchLastSection(false);
    for (int i = 0; i < columnCount(); ++i) {
        const Listenspalte& spalte = spalten[static_cast<std::size_t>(i)];
        auto* titel = new QTableWidgetItem(QString::fromUtf8(
            spalte.ueberschrift.data(), static_cast<qsizetype>(spalte.ueberschrift.size())));
        titel->setTextAlignment(ausrichtung(spalte.ausrichtung));
        setHorizontalHeaderItem(i, titel);
    }
    // The widths are those of the program's lists; a heading that needs more in this font, with
    // room for the sort mark, gets what it needs.
    const int rand = kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    const int marke = kopf->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, kopf);
    for (int i = 0; i < columnCount(); ++i) {
        const int noetig =
            kopf->fontMetrics().horizontalAdvance(horizontalHeaderItem(i)->text()) + 4 * rand + marke;
        setColumnWidth(i, std::max(spalten[static_cast<std::size_t>(i)].breite, noetig));
    }
    connect(kopf, &QHeaderView::sectionClicked, this, &Listenfeld::spalteGeklickt);
    connect(this, &QTableWidget::itemSelectionChanged, this, &Listenfeld::zeileGewaehlt);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit doppelklick(); });
}

void Listenfeld::zeileSetzen(int zeile, int32_t id, const std::string* texte, std::size_t anzahl) {
    for (std::size_t spalte = 0; spalte < anzahl; ++spalte) {
        auto* item = new QTableWidgetItem(QString::fromStdString(texte[spalte]));
        item->setTextAlignment(ausrichtung(m_spalten[spalte].ausrichtung));
        if (spalte == 0)
            item->setData(Qt::UserRole, id);
        setItem(zeile, static_cast<int>(spalte), item);
    }
}

void Listenfeld::waehleZeile(int zeile) {
    const QSignalBlocker still(this);
    clearSelection();
    if (zeile < 0 || zeile >= rowCount())
        return;
    selectRow(zeile);
    setCurrentCell(zeile, 0, QItemSelectionModel::NoUpdate);
    scrollToItem(item(zeile, 0));
}

int32_t Listenfeld::gewaehlteId() const {
    const QList<QTableWidgetItem*> gewaehlt = selectedItems();
    int erste = -1;
    for (const QTableWidgetItem* item : gewaehlt)
        if (erste < 0 || item->row() < erste)
            erste = item->row();
    if (erste < 0)
        return kNoId;
    return item(erste, 0)->data(Qt::UserRole).toInt();
}

void Listenfeld::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit doppelklick();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void Listenfeld::zeigeSortierung(int spalte, bool aufsteigend) {
    horizontalHeader()->setSortIndicatorShown(spalte >= 0);
    if (spalte >= 0)
        horizontalHeader()->setSortIndicator(spalte, aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tessarin
