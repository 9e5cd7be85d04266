/*
 * Presents the sheet model as a Qt table. It supplies cell texts with a decimal comma, background
 * colours, alignments, tooltips, and headings whose value columns name the layers they measure.
 * Edits go through the sheet model, which returns the rows it changed. Those rows are reported to
 * the view, and signals announce any change and any refused entry. The file also supplies column
 * widths and the captions spanning the value and computed columns.
 */
#include "sheet_ui/AufmassTabelle.h"

#include "core/model/LayerCodes.h"
#include "core/model/NumberText.h"

#include <QColor>
#include <QFontMetrics>
#include <algorithm>

namespace tessarin {
namespace {

// Backgrounds for editable cells, read-only cells, a station outside its range, and a refused
// entry.
const QColor kNormal(255, 255, 224);
const QColor kNurLesen(220, 220, 190);
const QColor kAusserhalb(255, 0, 0);
const QColor kAbgelehnt(255, 170, 170);

// "9999 + 999", the longest station a work item's range allows.
constexpr size_t kStationszeichen = 10;

// One heading per column, in column order. A value column's entry is its measurement number, and
// "\n" splits a heading into two lines.
const char* const kKopf[spalte::kAnzahl] = {"Nr.",
                                            "Station",
                                            "Lage zur\nAchse",
                                            "1",
                                            "2",
                                            "3",
                                            "4",
                                            "5",
                                            "Fundations-\nschicht FS",
                                            "Trag-\nschicht TS1",
                                            "Trag-\nschicht TS2",
                                            "Binder-\nschicht BS",
                                            "Deck-\nschicht DS",
                                            "Bemerkungen"};

} // namespace

// The station column grows with the font so that its widest text plus 12 pixels fits, and it is
// never narrower than 80.
int spaltenbreite(int spalte, const QFontMetrics& schrift) {
    if (spalte == spalte::kStation)
        return std::max(80, schrift.horizontalAdvance(QStringLiteral("9999 + 999")) + 12);
    return spaltenbreite(spalte);
}

int spaltenbreite(int spalte) {
    if (spalte == spalte::kNr)
        return 40;
    if (spalte == spalte::kBemerkung)
        return 200;
    // Value columns, from kWert1 up to the first computed column, are 100 wide.
    if (spalte >= spalte::kWert1 && spalte < spalte::kBerechnetFS)
        return 100;
    return 80;
}

int AufmassTabelle::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : m_modell.zeilen();
}

int AufmassTabelle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : spalte::kAnzahl;
}

QVariant AufmassTabelle::data(const QModelIndex& index, int role) const {
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // The sheet holds its numbers with the decimal point, as they are stored and copied; people
        // read and type them with the comma (the point is taken too).
        const std::string& text = m_modell.raster().text(r, c);
        // The number column and every column from kWert1 up to remarks show a comma, so "12.5"
        // reads "12,5".
        const bool zahl = c == spalte::kNr || (c >= spalte::kWert1 && c < spalte::kBemerkung);
        return QString::fromStdString(zahl ? withDecimalSeparator(text, ',') : text);
    }
    case Qt::BackgroundRole:
        // Order decides the colour. A refused cell is marked even in the station column, and the
        // number column keeps the view's own background.
        if (m_modell.abgelehnt(r, c))
            return kAbgelehnt;
        if (c == spalte::kStation && m_modell.raster().zeile(r).ausserhalb)
            return kAusserhalb;
        if (c == spalte::kNr)
            return QVariant();
        return m_modell.editierbar(r, c) ? kNormal : kNurLesen;
    case Qt::TextAlignmentRole:
        if (c == spalte::kBemerkung)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (c == spalte::kLage || (c >= spalte::kWert1 && c < spalte::kBerechnetFS))
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        // Why a marked cell keeps the sheet from being stored; and a station longer than the
        // column (one read from an older file) in full.
        if (m_modell.abgelehnt(r, c))
            return QString::fromStdString(m_modell.sperrgrund({r, c}));
        if (c == spalte::kStation && m_modell.raster().text(r, c).size() > kStationszeichen)
            return QString::fromStdString(m_modell.raster().text(r, c));
        return QVariant();
    default:
        return QVariant();
    }
}

bool AufmassTabelle::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only edit roles are taken. A refused entry still returns true, because its text stays in the
    // cell.
    if (role != Qt::EditRole)
        return false;
    const Zeilenbereich bereich =
        m_modell.setzeZelle(index.row(), index.column(), value.toString().toStdString());
    // The view is told of the changed rows before bearbeitet is emitted.
    gemeldet(bereich);
    if (!bereich.leer())
        emit bearbeitet();
    if (!bereich.ablehnung.empty())
        emit abgelehnt(index, QString::fromStdString(bereich.ablehnung));
    return true;
}

Qt::ItemFlags AufmassTabelle::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The position column becomes editable through lageWaehlbar, even where editierbar says no.
    if (m_modell.editierbar(index.row(), index.column()) ||
        (index.column() == spalte::kLage && m_modell.lageWaehlbar(index.row())))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant AufmassTabelle::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    // Value headings come from the sheet's MessType codes, indexed from the first value column.
    if (section >= spalte::kWert1 && section < spalte::kBerechnetFS)
        return wertUeberschrift(section, m_modell.blatt().MessType[section - spalte::kWert1]);
    return QString::fromUtf8(kKopf[section]);
}

QString wertUeberschrift(int spalte, uint8_t code) {
    const std::string_view schichten = schichtKombinationText(code);
    // The heading entry "3" becomes "Messwert 3", with the layer text on a second line.
    return QStringLiteral("Messwert %1\n%2")
        .arg(QString::fromUtf8(kKopf[spalte]),
             QString::fromUtf8(schichten.data(), qsizetype(schichten.size())));
}

std::vector<Spaltenkopf::Ueberschrift> kopfueberschriften() {
    // The first caption spans the value columns and the second the computed columns. Both ranges
    // include their end columns.
    return {{spalte::kWert1, spalte::kBerechnetFS - 1,
             QStringLiteral("Messwert Eingabe [cm] ('#' für fehlende Messw.)")},
            {spalte::kBerechnetFS, spalte::kBemerkung - 1, QStringLiteral("Berechnete Werte [cm]")}};
}

void AufmassTabelle::gemeldet(const Zeilenbereich& bereich) {
    if (bereich.leer())
        return;
    // Whole rows are reported, from the first column to the last.
    emit dataChanged(index(bereich.erste, 0), index(bereich.letzte, spalte::kAnzahl - 1));
}

void AufmassTabelle::neu() {
    // An empty reset tells views to drop everything and read rows, columns and headings afresh.
    beginResetModel();
    endResetModel();
}

void AufmassTabelle::kopfGeaendert() {
    // Only the value columns' headings depend on the codes.
    emit headerDataChanged(Qt::Horizontal, spalte::kWert1, spalte::kBerechnetFS - 1);
}

} // namespace tessarin
