/*
 * Edits one measurement sheet: a header with a station range, five layer-code lists and five
 * counterpart lists, and a device list; a grid of values shown through AufmassTabelle over the
 * sheet model m_modell; and a footer with the check result, dates, place, remarks, OK and Cancel.
 * The controls are built once in the constructor, and activate opens the selected sheet and fills
 * them. Edits in header controls go through kopfGesetzt, which writes to the model only while
 * m_fuellt is false, so filling the controls from the sheet never counts as an edit. Grid commands
 * run model operations whose row ranges melden passes on to the table. speichern closes any open
 * cell edit, sets the station range again and saves; OK, Cancel, Escape and leaving return to the
 * selection view.
 */
#include "sheet_ui/CViewAufmassblatt.h"

#include "app/TessarinRun.h"
#include "core/model/LayerCodes.h"
#include "reports/Berichtsauftrag.h"
#include "sheet_ui/AufmassTabelle.h"
#include "sheet_ui/CEditEx.h"
#include "sheet_ui/CVAGridCtrl.h"
#include "sheet_ui/Spaltenkopf.h"
#include "ui/Benennung.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Feldpruefung.h"
#include "ui/ViewHost.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tessarin {

namespace rastercmd {
// Ids of the grid's context-menu commands: each becomes the object name "cmd<id>" of its menu
// action, and rasterBefehl receives it back.
inline constexpr int kAusfuellen = 30001;
inline constexpr int kKopieren = 3002;
inline constexpr int kEinfuegen = 3003;
inline constexpr int kLoeschen = 3004;
inline constexpr int kLeerzeile = 3005;
inline constexpr int kDuplizieren = 3006;
} // namespace rastercmd

namespace {

// Warning shown by abbrechen when an open sheet has unsaved changes.
constexpr const char* kVerlassen =
    "Das Aufmaßblatt wird verlassen ohne zu speichern.\nEvtl. vorgenommene Änderungen "
    "gehen verloren!\n";

// The cells of the grid. The position cell is chosen from the schema's positions, never typed.
// Cells hold plain text on a colour and are drawn directly: the style's item painting lays out
// icons, check boxes and elided text for every cell and made painting the grid the larger part of
// opening a sheet.
class ZellenDelegate : public QStyledItemDelegate {
public:
    // Keeps only a reference to the model, and reads the list of positions from the model's
    // context each time a position editor is created.
    ZellenDelegate(const Aufmassblattmodell& modell, QObject* parent)
        : QStyledItemDelegate(parent), m_modell(modell) {}

    // Painting order: the selection highlight replaces any background colour from the model, then
    // the text, then the focus frame on top. A selected cell is therefore drawn in the palette's
    // highlight even when BackgroundRole holds a colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool gewaehlt = option.state & QStyle::State_Selected;
        const QVariant farbe = index.data(Qt::BackgroundRole);
        if (gewaehlt)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (farbe.isValid())
            painter->fillRect(option.rect, farbe.value<QColor>());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            painter->setPen(option.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
            // When the model gives no alignment, toInt yields 0, so zeichnen keeps x at the left
            // edge.
            const auto ausrichtung = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            // The text is inset by 3 pixels on each side, so it never touches the grid lines.
            zeichnen(painter, QRect(option.rect).adjusted(3, 0, -3, 0), ausrichtung, text);
        }
        // The 2-pixel frame is inset by 1 pixel, so the pen's width stays inside the cell and
        // neighbouring cells do not paint over it. darker(130) gives a highlight colour about 30%
        // darker.
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight).darker(130), 2));
            painter->drawRect(QRect(option.rect).adjusted(1, 1, -1, -1));
        }
    }

    // Only the position column gets a combo box, filled with the context's positions in their
    // given order; every other column uses the default line editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != spalte::kLage)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* liste = new QComboBox(parent);
        liste->setAccessibleName(QStringLiteral("Lage zur Achse"));
        for (const std::string& lage : m_modell.kontext().lagen)
            liste->addItem(QString::fromStdString(lage));
        return liste;
    }
    // The combo box shows the cell's text by matching it against its entries; other editors are
    // left to the base class.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* liste = qobject_cast<QComboBox*>(editor))
            liste->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // The combo's current text is written as EditRole, so the model checks it like any typed
    // value.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* liste = qobject_cast<QComboBox*>(editor))
            model->setData(index, liste->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // The grid shows the same few number texts over and over; laid out once, a text is drawn
    // without shaping it again for every cell and every repaint.
    void zeichnen(QPainter* painter, const QRect& rechteck, Qt::Alignment ausrichtung,
                  const QString& text) const {
        // Cached layouts are valid only for the font they were prepared with, so a font change
        // empties the cache. So does going past 4000 entries, which bounds memory by emptying the
        // whole cache rather than evicting single texts.
        if (painter->font() != m_schrift || m_texte.size() > 4000) {
            m_texte.clear();
            m_schrift = painter->font();
        }
        auto gefunden = m_texte.find(text);
        if (gefunden == m_texte.end()) {
            QStaticText neu(text);
            neu.setTextFormat(Qt::PlainText);
            // Prepared with an identity transform and the current font, so the layout work happens
            // once, when the text enters the cache.
            neu.prepare(QTransform(), m_schrift);
            gefunden = m_texte.insert(text, neu);
        }
        const QSizeF groesse = gefunden->size();
        // Horizontal placement, worked: for a 60-pixel rectangle and a 40-pixel text, right
        // alignment gives x = right() + 1 - 40 = left + 20, since QRect::right() is left + width -
        // 1; centring gives left + 10.
        qreal x = rechteck.left();
        if (ausrichtung & Qt::AlignRight)
            x = rechteck.right() + 1 - groesse.width();
        else if (ausrichtung & Qt::AlignHCenter)
            x = rechteck.left() + (rechteck.width() - groesse.width()) / 2;
        // Always centred vertically, whatever the vertical alignment flags say.
        const qreal y = rechteck.top() + (rechteck.height() - groesse.height()) / 2;
        // Saving the painter and clipping cost something in every cell, so both happen only when
        // the text is wider than the rectangle and would otherwise spill into a neighbouring cell.
        const bool zuBreit = groesse.width() > rechteck.width();
        if (zuBreit) {
            painter->save();
            painter->setClipRect(rechteck, Qt::IntersectClip);
        }
        painter->drawStaticText(QPointF(x, y), *gefunden);
        if (zuBreit)
            painter->restore();
    }

    // Fields changed inside paint are mutable because paint is const.
    const Aufmassblattmodell& m_modell;
    mutable QFont m_schrift;
    mutable QHash<QString, QStaticText> m_texte;
};

// Text of a line edit as std::string, converted by QString::toStdString (UTF-8).
std::string eingabe(const QLineEdit* feld) {
    return feld->text().toStdString();
}

// A stored 0 shows as 1 January 2000 instead of the epoch date; any other value becomes the
// local-time date of those seconds.
QDate datumVon(int32_t sekunden) {
    if (sekunden == 0)
        return QDate(2000, 1, 1);
    return QDateTime::fromSecsSinceEpoch(sekunden).date();
}

// Midnight local time of the date, as seconds since the epoch, narrowed to int32_t for the model's
// date setters.
int32_t sekundenVon(const QDate& datum) {
    return static_cast<int32_t>(QDateTime(datum, QTime(0, 0)).toSecsSinceEpoch());
}

QLabel* beschriftung(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

} // namespace

// Only builds the controls; no sheet is loaded until activate.
CViewAufmassblatt::CViewAufmassblatt(ViewHost& frame) : FrameView(frame) {
    setAccessibleName(QStringLiteral("Aufmaßblatt"));
    aufbauen();
}

CViewAufmassblatt::~CViewAufmassblatt() = default;

// Vertical layout from top to bottom: header grid (rows 0 to 2), value grid with stretch 1, hint
// label, footer grid.
void CViewAufmassblatt::aufbauen() {
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QGridLayout();
    layout->addLayout(kopf);

    m_stationVon = benannt(new CEditEx(this), 1243, QStringLiteral("Station von"));
    m_stationBis = benannt(new CEditEx(this), 1209, QStringLiteral("Station bis"));
    auto* stationen = new QHBoxLayout();
    stationen->addWidget(beschriftung(QStringLiteral("Station:"), this));
    stationen->addWidget(m_stationVon);
    stationen->addWidget(beschriftung(QStringLiteral("–"), this));
    stationen->addWidget(m_stationBis);
    kopf->addLayout(stationen, 0, 0);
    kopf->addWidget(beschriftung(QStringLiteral("Auswahl der Messsystematik und des Gegenpols"), this), 0, 1,
                    1, 5);
    // Five header columns. Code list i sits in row 1 and counterpart list i in row 2, both in grid
    // column 1 + i; their numbers run consecutively from 1236 and from 1006. Each lambda captures
    // i by value.
    for (int i = 0; i < 5; ++i) {
        m_codes[i] =
            benannt(new QComboBox(this), 1236 + i, QStringLiteral("Messsystematik Spalte %1").arg(i + 1));
        m_gegenpole[i] =
            benannt(new QComboBox(this), 1006 + i, QStringLiteral("Gegenpol Spalte %1").arg(i + 1));
        // The caption above names the ten lists together; each needs its own label.
        listenbeschriftung(m_codes[i]);
        listenbeschriftung(m_gegenpole[i]);
        // The longest combination, "DS+BS+TS2+TS1+FS", and "nicht gemessen" are shown whole.
        m_codes[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // 16 is the character count of "DS+BS+TS2+TS1+FS".
        m_codes[i]->setMinimumContentsLength(16);
        kopf->addWidget(m_codes[i], 1, 1 + i);
        kopf->addWidget(m_gegenpole[i], 2, 1 + i);
        // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so refilling
        // the lists in kopfFuellen never calls codeGewaehlt again.
        connect(m_codes[i], &QComboBox::activated, this, [this, i] { codeGewaehlt(i); });
        connect(m_gegenpole[i], &QComboBox::activated, this, [this, i] {
            // The inner lambda captures by reference; that is fine only because kopfGesetzt runs
            // it before returning.
            kopfGesetzt([&] {
                m_modell.setzeGegenpol(i, static_cast<int16_t>(m_gegenpole[i]->currentData().toInt()));
            });
        });
    }
    // The device list; each entry also carries the device's calibration text under Qt::UserRole +
    // 1, which kalibrierungZeigen reads.
    m_geraet =
        benannt(new QComboBox(this), 1004, QStringLiteral("Gerätetyp, Gerätename, letzte Kalibrierung"));
    // Under the station range, so the five column lists have the width of their texts.
    kopf->addWidget(
        tessarin::beschriftung(QStringLiteral("Gerätetyp, Gerätename, letzte Kalibrierung"), m_geraet, this),
        1, 0);
    kopf->addWidget(m_geraet, 2, 0);
    // Column 0 (station range and device) takes the spare width, so the five lists keep the width
    // of their texts.
    kopf->setColumnStretch(0, 1);
    connect(m_geraet, &QComboBox::activated, this, [this] { geraetGewaehlt(); });

    // The table model reads from and writes to m_modell; the grid only shows it.
    m_tabelle = new AufmassTabelle(m_modell, this);
    m_raster = benannt(new CVAGridCtrl(this), 1235, QStringLiteral("Messwerte"));
    // Two lines of heading under the captions of the value and the computed columns.
    m_spaltenkopf = new Spaltenkopf(kopfueberschriften(), 2, m_raster);
    m_spaltenkopf->setSectionsClickable(true);
    m_spaltenkopf->setHighlightSections(true);
    // The custom header is installed before the model, so it is the header that gets the model's
    // sections.
    m_raster->setHorizontalHeader(m_spaltenkopf);
    m_raster->setModel(m_tabelle);
    m_raster->setItemDelegate(new ZellenDelegate(m_modell, m_raster));
    // Starting widths only; wertspaltenBreiten widens the value columns once a sheet's codes are
    // known.
    for (int c = 0; c < spalte::kAnzahl; ++c)
        m_raster->setColumnWidth(c, spaltenbreite(c, m_raster->fontMetrics()));
    layout->addWidget(m_raster, 1);
    // Any cell the table accepts marks the sheet changed, unless the controls are being filled.
    connect(m_tabelle, &AufmassTabelle::bearbeitet, this, [this] { geaendert(); });
    // The refusal is shown once the cell's editor has closed: a message box opened while the
    // editor still commits would take its focus and make it commit again.
    connect(m_tabelle, &AufmassTabelle::abgelehnt, this,
            [this](const QModelIndex& index, const QString& meldung) {
                // Only the latest refusal text is kept. When two refusals come before the timer
                // runs, the first timer shows the newer text and clears it, and the second finds
                // nothing. The persistent index follows row moves and becomes invalid if its row
                // is removed.
                m_offeneAblehnung = meldung;
                QTimer::singleShot(0, this,
                                   [this, zelle = QPersistentModelIndex(index)] { ablehnungMelden(zelle); });
            });

    // Filled in kopfFuellen from the project's evaluation setting.
    m_hinweis = benannt(new QLabel(this), 2005, QStringLiteral("Hinweis"));
    layout->addWidget(m_hinweis);

    auto* fuss = new QGridLayout();
    layout->addLayout(fuss);
    m_pruefOk = benannt(new QCheckBox(QStringLiteral("Prüfergebnis der Funktionskontrolle bestanden"), this),
                        1228, QStringLiteral("Prüfergebnis der Funktionskontrolle bestanden"));
    fuss->addWidget(m_pruefOk, 0, 0, 1, 2);
    fuss->addWidget(beschriftung(QStringLiteral("Letzte Kalibrierung:"), this), 1, 0);
    m_kalibrierung = benannt(new QDateEdit(this), 1140, QStringLiteral("Letzte Kalibrierung"));
    // Both date fields show day.month.year with a calendar popup.
    m_kalibrierung->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_kalibrierung->setCalendarPopup(true);
    fuss->addWidget(m_kalibrierung, 1, 1);
    fuss->addWidget(beschriftung(QStringLiteral("Ort:"), this), 0, 2);
    m_ort = benannt(new CEditEx(this), 1127, QStringLiteral("Ort"));
    fuss->addWidget(m_ort, 0, 3);
    fuss->addWidget(beschriftung(QStringLiteral("Datum:"), this), 1, 2);
    m_datum = benannt(new QDateEdit(this), 1139, QStringLiteral("Datum"));
    m_datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_datum->setCalendarPopup(true);
    fuss->addWidget(m_datum, 1, 3);
    fuss->addWidget(beschriftung(QStringLiteral("Interne Bemerkungen:"), this), 0, 4);
    m_bemerkungen = benannt(new CEditEx(this), 1017, QStringLiteral("Interne Bemerkungen"));
    fuss->addWidget(m_bemerkungen, 0, 5, 1, 2);
    auto* ok = knopf(1163, QStringLiteral("OK"), this);
    auto* abbrechen = knopf(1164, QStringLiteral("Abbrechen"), this);
    fuss->addWidget(ok, 1, 5);
    fuss->addWidget(abbrechen, 1, 6);
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { this->abbrechen(); });

    // The station fields are checked through the model's setters. Each result goes through
    // stationsbereich, which repaints the rows when the text is accepted and passes the result
    // back unchanged.
    m_pruefung = new Feldpruefung(frame().messenger(), this);
    m_pruefung->beobachten(m_stationVon, [this](const std::string& text) {
        return stationsbereich(m_modell.setzeStationAnfang(text));
    });
    m_pruefung->beobachten(m_stationBis, [this](const std::string& text) {
        return stationsbereich(m_modell.setzeStationEnde(text));
    });
    // toggled and dateChanged also fire on setChecked and setDate while filling, so kopfGesetzt's
    // m_fuellt check is what keeps them from counting as edits. textEdited fires only for typing,
    // not for setText.
    connect(m_pruefOk, &QCheckBox::toggled, this,
            [this](bool an) { kopfGesetzt([&] { m_modell.setzePruefOk(an); }); });
    connect(m_ort, &QLineEdit::textEdited, this,
            [this](const QString& text) { kopfGesetzt([&] { m_modell.setzeOrt(text.toStdString()); }); });
    connect(m_bemerkungen, &QLineEdit::textEdited, this, [this](const QString& text) {
        kopfGesetzt([&] { m_modell.setzeBemerkungen(text.toStdString()); });
    });
    connect(m_datum, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        kopfGesetzt([&] { m_modell.setzeAufgestelltAm(sekundenVon(datum)); });
    });
    connect(m_kalibrierung, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        kopfGesetzt([&] { m_modell.setzeKalibrierdatum(sekundenVon(datum)); });
    });

    // One context menu, shared by every right-click in the grid and shown at the position the grid
    // reports.
    m_kontext = new QMenu(this);
    m_kontext->setObjectName(QStringLiteral("menu177"));
    const std::pair<int, const char*> eintraege[] = {{rastercmd::kAusfuellen, "Ausfüllen nach &unten Ctrg+U"},
                                                     {rastercmd::kKopieren, "Zeile(n) &kopieren"},
                                                     {rastercmd::kEinfuegen, "Zeile(n) ein&fügen"},
                                                     {rastercmd::kLoeschen, "Zeile(n) &löschen"},
                                                     {rastercmd::kLeerzeile, "Leer&zeile einfügen"},
                                                     {rastercmd::kDuplizieren, "Zeile &duplizieren"}};
    // Each action is named "cmd<id>", e.g. "cmd3004" for deleting rows. id is captured as a copy
    // because a C++17 lambda cannot capture a structured binding.
    for (const auto& [id, text] : eintraege) {
        QAction* aktion = m_kontext->addAction(QString::fromUtf8(text));
        aktion->setObjectName(QStringLiteral("cmd%1").arg(id));
        connect(aktion, &QAction::triggered, this, [this, id = id] { rasterBefehl(id); });
    }
    // Paste from the grid's key goes through einfuegen, which picks row or block format. Paste
    // from the menu always inserts rows.
    connect(m_raster, &CVAGridCtrl::kontextmenu, this, [this](const QPoint& wo) { m_kontext->popup(wo); });
    connect(m_raster, &CVAGridCtrl::ausfuellen, this, [this] { rasterBefehl(rastercmd::kAusfuellen); });
    connect(m_raster, &CVAGridCtrl::kopieren, this, [this] { rasterBefehl(rastercmd::kKopieren); });
    connect(m_raster, &CVAGridCtrl::einfuegen, this, [this] { einfuegen(); });
    // Undo and redo return a row range like any other edit, so they are reported the same way.
    connect(m_raster, &CVAGridCtrl::rueckgaengig, this, [this] { melden(m_modell.rueckgaengig()); });
    connect(m_raster, &CVAGridCtrl::wiederholen, this, [this] { melden(m_modell.wiederholen()); });
}

int CViewAufmassblatt::menuId() const {
    return kMenuAufmassblatt;
}

// Opens the selection's sheet inside the scope of the wait cursor, so the cursor is back before
// anything else runs. If the sheet did not open, the view returns to the selection once the frame
// has finished switching.
void CViewAufmassblatt::activate() {
    TessarinRun& run = frame().run();
    Oeffnung oeffnung;
    {
        WaitCursor warten;
        oeffnung = m_modell.oeffnen(run.db(), run.auswahl().bauleistung(), run.auswahl().aufmassblatt());
    }
    if (oeffnung != Oeffnung::Offen) {
        // The frame is still switching to this view; leave once it has.
        QTimer::singleShot(0, this, [this] {
            // Checked again when the timer runs: by then the user may have gone to another view,
            // or the sheet may be open.
            if (frame().activeViewNumber() == kViewAufmassblatt && !m_modell.offen())
                zurAuswahl();
        });
        return;
    }
    // Order matters: kopfFuellen calls kalibrierungZeigen, which reads the device list's current
    // entry, so listenFuellen must run first. The header captions must be current before widths
    // are taken from them.
    m_tabelle->neu();
    m_tabelle->kopfGeaendert();
    wertspaltenBreiten();
    listenFuellen();
    kopfFuellen();
    const CBauleistung& bl = m_modell.kontext().bauleistung;
    // The station default can only be switched when the project has a station spacing above 0;
    // commandState disables it otherwise. The position default is switched on again each time a
    // sheet opens.
    m_vorgabeStationAktiv = bl.Station_Abstand > 0;
    m_vorgabeStation = m_vorgabeStationAktiv;
    m_vorgabeLage = true;
    // Editing starts in the first value cell of row 0.
    m_raster->setCurrentIndex(m_tabelle->index(0, spalte::kWert1));
    m_raster->setFocus();
}

// Each list begins with an empty entry whose data is -1. An id stored on the sheet that is not in
// the list makes findData return -1, which std::max turns into 0, the empty entry.
void CViewAufmassblatt::listenFuellen() {
    const std::vector<CGegenpol>& gegenpole = m_modell.kontext().gegenpole;
    const std::vector<CGeraetetyp>& geraete = m_modell.kontext().geraete;
    m_fuellt = true;
    const CAufmassblatt& blatt = m_modell.blatt();
    for (int i = 0; i < 5; ++i) {
        QComboBox* liste = m_gegenpole[i];
        liste->clear();
        liste->addItem(QString(), -1);
        for (const CGegenpol& pol : gegenpole)
            liste->addItem(QString::fromStdString(pol.Gegenpol), pol.Gegenpol_ID);
        liste->setCurrentIndex(std::max(0, liste->findData(blatt.Gegenpol[i])));
    }
    m_geraet->clear();
    m_geraet->addItem(QString(), -1);
    for (const CGeraetetyp& geraet : geraete) {
        QString text = QString::fromStdString(geraet.Geraetetyp);
        if (!geraet.Geraetename.empty())
            text += QStringLiteral(", ") + QString::fromStdString(geraet.Geraetename);
        if (!geraet.Lastcalib.empty())
            text += QStringLiteral(", ") + QString::fromStdString(geraet.Lastcalib);
        m_geraet->addItem(text, geraet.Geraetetyp_ID);
        // The calibration text is kept beside the displayed text so kalibrierungZeigen can tell
        // whether the device supplies it.
        m_geraet->setItemData(m_geraet->count() - 1, QString::fromStdString(geraet.Lastcalib),
                              Qt::UserRole + 1);
    }
    m_geraet->setCurrentIndex(std::max(0, m_geraet->findData(blatt.GeraeteTyp_ID)));
    m_fuellt = false;
}

// Rewrites every header and footer control from the sheet while m_fuellt is set. The five codes
// are copied into one Spaltencodes, because what codeAuswahl offers for one column depends on the
// codes of all five.
void CViewAufmassblatt::kopfFuellen() {
    m_fuellt = true;
    const Blattkontext& k = m_modell.kontext();
    const CAufmassblatt& blatt = k.blatt;
    m_stationVon->setText(QString::fromStdString(k.stationText(blatt.Station_Anfang)));
    m_stationBis->setText(QString::fromStdString(k.stationText(blatt.Station_Ende)));
    Spaltencodes codes;
    std::copy(std::begin(blatt.MessType), std::end(blatt.MessType), codes.begin());
    for (int i = 0; i < 5; ++i) {
        QComboBox* liste = m_codes[i];
        liste->clear();
        for (uint8_t code : codeAuswahl(k.bauleistung, codes, i)) {
            const std::string_view text = schichtKombinationText(code);
            liste->addItem(QString::fromUtf8(text.data(), qsizetype(text.size())), code);
        }
        // A stored code that is not offered selects the first offered entry.
        liste->setCurrentIndex(std::max(0, liste->findData(blatt.MessType[i])));
        // An inactive column disables both its code list and its counterpart list.
        const bool aktiv = codeSpalteAktiv(k.bauleistung, i);
        liste->setEnabled(aktiv);
        m_gegenpole[i]->setEnabled(aktiv);
    }
    m_hinweis->setText(QString::fromStdString(hinweisText(k.bauleistung.SpAuswertung)));
    m_pruefOk->setChecked(blatt.PruefOK);
    m_ort->setText(QString::fromStdString(blatt.Ort));
    m_bemerkungen->setText(QString::fromStdString(blatt.Bemerkungen));
    m_datum->setDate(datumVon(blatt.aufgestellt_am));
    // The device's text of the sheet before may still hold the date at its lowest.
    m_kalibrierung->setSpecialValueText(QString());
    // Both the special text and the minimum are cleared before setDate, so the date shows and is
    // not held up at the previous sheet's minimum.
    m_kalibrierung->clearMinimumDate();
    m_kalibrierung->setDate(datumVon(blatt.LastKalDate));
    kalibrierungZeigen();
    m_fuellt = false;
}

// The model's row range goes to the table first, then the captions and widths follow the new code.
// Refilling the header clears the lists and can move focus, so focus goes back to the list the
// user chose from. Refilling also rewrites the other header fields from the sheet.
void CViewAufmassblatt::codeGewaehlt(int spalteIndex) {
    const auto code = static_cast<uint8_t>(m_codes[spalteIndex]->currentData().toInt());
    m_tabelle->gemeldet(m_modell.setzeCode(spalteIndex, code));
    m_tabelle->kopfGeaendert();
    wertspaltenBreiten();
    // The other lists offer what this column no longer uses, and not what it uses now.
    QComboBox* fokus = m_codes[spalteIndex];
    kopfFuellen();
    fokus->setFocus();
    geaendert();
}

// Each value column gets the larger of its default width and the width its heading needs. For
// example, a default of 60 and a heading needing 90 gives 90.
void CViewAufmassblatt::wertspaltenBreiten() {
    // A value column widens for a heading with a long layer combination, so that the heading is
    // never cut; only then, so that the computed columns stay in view beside the values.
    for (int i = 0; i < kValueColumns; ++i) {
        const int c = spalte::kWert1 + i;
        const QString kopf = wertUeberschrift(c, m_modell.blatt().MessType[i]);
        m_raster->setColumnWidth(c, std::max(spaltenbreite(c), m_spaltenkopf->breiteFuer(kopf)));
    }
}

// The calibration control is switched even while filling, since it depends only on the device
// list's current entry.
void CViewAufmassblatt::geraetGewaehlt() {
    kopfGesetzt([&] { m_modell.setzeGeraet(static_cast<int16_t>(m_geraet->currentData().toInt())); });
    kalibrierungZeigen();
}

// With a device text, the minimum date is set to the shown date, so the date sits at its minimum
// and QDateEdit shows the special text instead. m_fuellt is saved and restored rather than reset
// to false, because kopfFuellen calls this while already filling.
void CViewAufmassblatt::kalibrierungZeigen() {
    // One control either way, so the footer looks the same for every sheet: the device's own
    // calibration text read-only in place of the date, or the date to pick.
    const QString kalibriert = m_geraet->currentData(Qt::UserRole + 1).toString();
    const bool vomGeraet = !kalibriert.isEmpty();
    const bool fuellt = m_fuellt;
    m_fuellt = true;
    if (vomGeraet) {
        const QDate datum = m_kalibrierung->date();
        m_kalibrierung->setMinimumDate(datum);
        m_kalibrierung->setSpecialValueText(kalibriert);
    } else {
        m_kalibrierung->setSpecialValueText(QString());
        m_kalibrierung->clearMinimumDate();
    }
    m_kalibrierung->setReadOnly(vomGeraet);
    m_fuellt = fuellt;
}

// Applies the setter and refreshes the frame's commands, so Save follows the model's changed
// state.
void CViewAufmassblatt::kopfGesetzt(const std::function<void()>& setzen) {
    // Filling the controls from the sheet is no edit.
    if (m_fuellt)
        return;
    setzen();
    frame().updateCommands();
}

// Only user edits mark the sheet; nothing is marked while the controls are filled.
void CViewAufmassblatt::geaendert() {
    if (m_fuellt)
        return;
    m_modell.setGeaendert(true);
    frame().updateCommands();
}

// The range is always passed on to the table. Only a non-empty range counts as a change. A refusal
// text is shown as a warning, and focus then goes to the first locked cell.
void CViewAufmassblatt::melden(const Zeilenbereich& bereich) {
    m_tabelle->gemeldet(bereich);
    if (!bereich.leer())
        geaendert();
    if (!bereich.ablehnung.empty()) {
        frame().messenger().message(bereich.ablehnung, Icon::Warning);
        zurSperre();
    }
}

// The refused cell gets focus again when its row still exists; the grid takes focus either way.
void CViewAufmassblatt::ablehnungMelden(const QPersistentModelIndex& zelle) {
    // Saving or leaving the sheet since has told the user already, or nothing is left to tell.
    if (m_offeneAblehnung.isEmpty())
        return;
    const std::string meldung = m_offeneAblehnung.toStdString();
    m_offeneAblehnung.clear();
    frame().messenger().message(meldung, Icon::Warning);
    if (zelle.isValid())
        m_raster->setCurrentIndex(zelle);
    m_raster->setFocus();
}

// No locked cell leaves the current cell and focus as they are.
void CViewAufmassblatt::zurSperre() {
    if (const std::optional<Zelle> sperre = m_modell.ersteSperre()) {
        m_raster->setCurrentIndex(m_tabelle->index(sperre->r, sperre->c));
        m_raster->setFocus();
    }
}

// An accepted range can change any row's outside mark, so all rows from 0 to zeilen() - 1 are
// reported. With no rows, that range is {0, -1}.
FieldText CViewAufmassblatt::stationsbereich(FieldText ergebnis) {
    if (!ergebnis.refused()) {
        // Every row's outside mark follows the range.
        m_tabelle->gemeldet({0, m_modell.zeilen() - 1});
        frame().updateCommands();
    }
    return ergebnis;
}

// Nothing happens without clipboard text or a current cell. Text in row format is inserted as
// whole rows at the focus row; any other text is pasted as a block starting at the focus cell.
void CViewAufmassblatt::einfuegen() {
    const QString text = QApplication::clipboard()->text();
    const QModelIndex fokus = m_raster->currentIndex();
    if (text.isEmpty() || !fokus.isValid())
        return;
    const std::string inhalt = text.toStdString();
    if (istZeilenformat(inhalt))
        melden(m_modell.zeilenEinfuegen(fokus.row(), inhalt));
    else
        melden(m_modell.blockEinfuegen(fokus.row(), fokus.column(), inhalt));
}

// Focus and selected rows are read once, before any command changes the grid. gewaehlteZeilen
// falls back to the focus row, so duplicating with nothing selected copies the focus row once.
void CViewAufmassblatt::rasterBefehl(int id) {
    const QModelIndex fokus = m_raster->currentIndex();
    const std::vector<int> zeilen = m_raster->gewaehlteZeilen();
    switch (id) {
    case rastercmd::kAusfuellen: {
        int oben = 0, unten = 0, links = 0, rechts = 0;
        if (m_raster->gewaehlterBereich(oben, unten, links, rechts))
            melden(m_modell.ausfuellen(oben, unten, links, rechts));
        break;
    }
    case rastercmd::kKopieren:
        if (!zeilen.empty())
            QApplication::clipboard()->setText(QString::fromStdString(m_modell.zeilenKopieren(zeilen)));
        break;
    case rastercmd::kEinfuegen:
        if (fokus.isValid())
            melden(m_modell.zeilenEinfuegen(fokus.row(), QApplication::clipboard()->text().toStdString()));
        break;
    case rastercmd::kLoeschen:
        if (fokus.isValid())
            melden(m_modell.zeilenLoeschen(zeilen));
        break;
    case rastercmd::kLeerzeile:
        if (fokus.isValid())
            melden(m_modell.leerzeilenEinfuegen(fokus.row()));
        break;
    case rastercmd::kDuplizieren:
        if (fokus.isValid() && !zeilen.empty())
            melden(m_modell.zeileDuplizieren(zeilen.front(), static_cast<int>(zeilen.size())));
        break;
    default:
        break;
    }
}

// The open cell edit is taken into the model first, and a pending refusal or field check is
// dropped because the save reports on its own. Both station setters run before either result is
// checked, since the initializer list is built first. The first refused field takes focus and
// stops the save.
bool CViewAufmassblatt::speichern() {
    if (!m_modell.offen())
        return false;
    // An edit still open in the grid belongs to the sheet; what it refused, the save says.
    m_raster->editAbschliessen();
    m_offeneAblehnung.clear();
    m_pruefung->verwerfen();
    // A station range field that holds a refused text would leave the sheet with a range the
    // field does not show.
    for (auto [feld, ergebnis] :
         {std::pair{m_stationVon, m_modell.setzeStationAnfang(eingabe(m_stationVon))},
          std::pair{m_stationBis, m_modell.setzeStationEnde(eingabe(m_stationBis))}}) {
        if (ergebnis.refused()) {
            frame().messenger().message(ergebnis.refusal, Icon::Warning);
            feld->setFocus();
            return false;
        }
    }
    std::optional<SavedAufmassblatt> gespeichert;
    {
        WaitCursor warten;
        gespeichert = m_modell.speichern(frame().run().db());
    }
    if (!gespeichert) {
        zurSperre();
        return false;
    }
    // On success, the selection records the sheet's id, and all rows are reported again so the
    // table shows the saved state.
    m_seiten = gespeichert->seiten;
    frame().run().auswahl().setAufmassblatt(m_modell.blatt().Aufmassblatt_ID);
    m_tabelle->gemeldet({0, m_modell.zeilen() - 1});
    frame().updateCommands();
    return true;
}

void CViewAufmassblatt::zurAuswahl() {
    frame().switchView(kViewAuswahl, QStringLiteral("Auswahl"));
}

// With no open sheet this leaves at once. Otherwise it leaves only after a successful save, and
// stays on the sheet while m_druckt is set.
void CViewAufmassblatt::ok() {
    if (!m_modell.offen()) {
        zurAuswahl();
        return;
    }
    if (speichern() && !m_druckt)
        zurAuswahl();
}

// Closing the cell edit first makes a value still being typed count in geaendert. The question is
// asked only for an open, changed sheet, and any answer but OK keeps the view.
void CViewAufmassblatt::abbrechen() {
    // A value still being typed counts as a change the user is asked about.
    m_raster->editAbschliessen();
    m_offeneAblehnung.clear();
    if (m_modell.offen() && m_modell.geaendert() &&
        frame().messenger().ask(Question::LeaveAufmassblatt, kVerlassen, Buttons::OkCancel, Icon::Warning) !=
            Answer::Ok)
        return;
    zurAuswahl();
}

// Only Escape with no modifier cancels; every other key goes to the base view.
void CViewAufmassblatt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        abbrechen();
        return;
    }
    FrameView::keyPressEvent(event);
}

// Leaving the view behaves like OK: it saves and returns to the selection.
void CViewAufmassblatt::leave() {
    ok();
}

// Returns true for each command this view handles, even when saving or printing fails, and false
// for all others. Saving also saves the run and clears the changed flag, which speichern alone
// does not. Printing saves first with m_druckt set and stops if the save or the print job fails.
bool CViewAufmassblatt::handleCommand(int id) {
    switch (id) {
    case cmd::kSpeichern:
        if (speichern()) {
            WaitCursor warten;
            frame().run().save();
            m_modell.setGeaendert(false);
        }
        return true;
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf: {
        m_druckt = true;
        const bool gespeichert = speichern();
        m_druckt = false;
        if (!gespeichert)
            return true;
        const std::optional<Berichtsauftrag> auftrag = aufmassblattAuftrag(
            frame().run().db(), frame().druckeinstellungen(), m_modell.blatt().Aufmassblatt_ID);
        if (!auftrag)
            return true;
        frame().druckablauf().nachBefehl(id, *auftrag);
        return true;
    }
    case cmd::kOhneKopf:
        frame().run().standard().Aufm_AG = !frame().run().standard().Aufm_AG;
        return true;
    case cmd::kOhneAGAN:
        frame().run().standard().Aufm_AN = !frame().run().standard().Aufm_AN;
        return true;
    case cmd::kVorgabeStation:
        m_vorgabeStation = !m_vorgabeStation;
        return true;
    case cmd::kVorgabeLage:
        m_vorgabeLage = !m_vorgabeLage;
        return true;
    default:
        return false;
    }
}

// The first value follows whether the command can act (changes present, station spacing set); the
// second carries the toggle's state. std::nullopt means the view has no state for that command.
std::optional<CommandState> CViewAufmassblatt::commandState(int id) const {
    switch (id) {
    case cmd::kSpeichern:
        return CommandState{m_modell.geaendert(), false};
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf:
        return CommandState{};
    case cmd::kOhneKopf:
        return CommandState{true, frame().run().standard().Aufm_AG};
    case cmd::kOhneAGAN:
        return CommandState{true, frame().run().standard().Aufm_AN};
    case cmd::kVorgabeStation:
        return CommandState{m_vorgabeStationAktiv, m_vorgabeStation};
    case cmd::kVorgabeLage:
        return CommandState{true, m_vorgabeLage};
    default:
        return std::nullopt;
    }
}

} // namespace tessarin
