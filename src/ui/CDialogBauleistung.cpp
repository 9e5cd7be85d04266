/*
 * Edits one work item in a dialog that mirrors the state held by m_logik. Values flow both ways:
 * zeigen and its helpers zeigeStationen, zeigeObjekte and schichtenAnwenden write m_logik's text
 * inputs and record into the widgets, while uebernehmen copies the widgets back. Each handler that
 * changes a format, mix or object calls uebernehmen first, so typed text survives the redisplay.
 * OK, the print preview and the MIT import all go through pruefenUndSpeichern, which stops when
 * m_logik.ok() fails and moves the focus to the field it names. verbindeBauleistung hooks the
 * dialog into the selection view's new and edit actions.
 */
#include "ui/CDialogBauleistung.h"

#include "app/TessarinRun.h"
#include "core/stations/LzaSchema.h"
#include "exchange/MitImport.h"
#include "ui/Benennung.h"
#include "ui/CDialogBauleistungObjekt.h"
#include "ui/CDialogBauleistungWeitereEinstellungen.h"
#include "ui/CFileDialogImportMIT.h"
#include "ui/CViewAuswahl.h"
#include "ui/Feldpruefung.h"
#include "ui/Importfortschritt.h"
#include "ui/OkAbbrechen.h"
#include "ui/ViewHost.h"
#include "ui/Zahlanzeige.h"
#include "ui/Zeilenumbruch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tessarin {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The layer rows in display order. The code indexes kSchichtnamen, m_mischgut and m_soll by each
// entry's enum value, and the grid loop below counts 0 to 4. Each Schichtfeld here must therefore
// convert to the position of its name in kSchichtnamen, DS to 0 through FS to 4.
constexpr std::array<Schichtfeld, 5> kSchichten{Schichtfeld::DS, Schichtfeld::BS, Schichtfeld::TS2,
                                                Schichtfeld::TS1, Schichtfeld::FS};
constexpr std::array<const char*, 5> kSchichtnamen{"&Deckschicht", "&Binderschicht", "Tragschicht &2",
                                                   "Tragschicht &1", "&Fundationsschicht"};
// The bit in CBauleistung::Flags that marks descending stations; the two direction buttons show
// and set only this bit.
constexpr int32_t kAbsteigend = 0x10;

// Returns the first dropped local file whose name ends in ".mit", in any letter case, or an empty
// string when the data is null or holds no such URL.
QString abgelegteMitDatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls())
        return {};
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".mit"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

} // namespace

QLineEdit* CDialogBauleistung::feld(int id, const QString& vorgelesen) {
    return benannt(new QLineEdit(this), id, vorgelesen);
}

// Like feld, but it also registers with m_pruefung a check that hands the field's id and typed
// text to m_logik.feldVerlassen; the id lets the logic tell the fields apart.
QLineEdit* CDialogBauleistung::zahlenfeld(int id, const QString& vorgelesen) {
    QLineEdit* edit = feld(id, vorgelesen);
    m_pruefung->beobachten(
        edit, [this, id](const std::string& eingabe) { return m_logik.feldVerlassen(id, eingabe); });
    return edit;
}

CDialogBauleistung::CDialogBauleistung(QWidget* parent, Auswahlzustand& auswahl, const CStandard& standard)
    : QDialog(parent), m_logik(auswahl, standard), m_auswahl(auswahl),
      m_pruefung(new Feldpruefung(auswahl.db().messenger(), this)) {
    setObjectName(QStringLiteral("CDialogBauleistung"));
    // A ".mit" file dragged onto the dialog starts an import; dragEnterEvent and dropEvent decide
    // which drops are taken.
    setAcceptDrops(true);
    m_projekt = benannt(new QLineEdit(this), 1139, QStringLiteral("Name der Baumaßnahme"));
    m_projekt->setReadOnly(true);
    m_projekt->setFocusPolicy(Qt::NoFocus);
    m_name = feld(1143, QStringLiteral("Name der Bauleistung"));
    m_lza = benannt(new QComboBox(this), 1144, QStringLiteral("Schema Lage zur Achse"));
    // activated fires only on a user's choice, not when zeigen refills the box.
    connect(m_lza, &QComboBox::activated, this, [this](int index) { m_logik.waehleLza(index); });
    m_lzaTyp = benannt(new QComboBox(this), 1147, QStringLiteral("Anordnung Lage zur Achse"));
    // Three arrangement entries; the list index is the LZA_Typ value itself, as zeigen and
    // uebernehmen use currentIndex directly.
    for (int typ = 0; typ < 3; ++typ)
        m_lzaTyp->addItem(text(std::string(lzaTypText(typ))));
    m_anfang = zahlenfeld(1208, QStringLiteral("Anfang"));
    m_ende = zahlenfeld(1207, QStringLiteral("Ende"));
    m_abstand = zahlenfeld(1211, QStringLiteral("Stationsabstand"));
    m_kilometer =
        benannt(new QRadioButton(QStringLiteral("&Kilometer"), this), 1212, QStringLiteral("Kilometer"));
    m_profil = benannt(new QRadioButton(QStringLiteral("&Profilnummern"), this), 1183,
                       QStringLiteral("Profilnummern"));
    m_plus = benannt(new QRadioButton(QStringLiteral("P&lus"), this), 1002, QStringLiteral("Plus"));
    m_dezimal = benannt(new QRadioButton(QStringLiteral("De&zimal"), this), 1003, QStringLiteral("Dezimal"));
    m_aufsteigend =
        benannt(new QRadioButton(QStringLiteral("Aufsteig."), this), 1005, QStringLiteral("Aufsteigend"));
    m_absteigend =
        benannt(new QRadioButton(QStringLiteral("Absteigend"), this), 1006, QStringLiteral("Absteigend"));
    // Each pair forms its own exclusive group, so checking one button unchecks the other without
    // touching the other pairs.
    for (auto [a, b] :
         {std::pair{m_kilometer, m_profil}, {m_plus, m_dezimal}, {m_aufsteigend, m_absteigend}}) {
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(a);
        gruppe->addButton(b);
    }
    for (Schichtfeld schicht : kSchichten) {
        const int i = static_cast<int>(schicht);
        // The accessible name is the layer label without its mnemonic mark, e.g. "&Binderschicht"
        // gives "Binderschicht" and "Solldicke Binderschicht".
        const QString name = QString::fromUtf8(kSchichtnamen[i]).remove(QLatin1Char('&'));
        m_mischgut[i] = benannt(new QComboBox(this), bauleistung_feld::kMischgut[i], name);
        m_soll[i] = zahlenfeld(bauleistung_feld::kSoll[i], QStringLiteral("Solldicke %1").arg(name));
        m_soll[i]->setMaximumWidth(m_soll[i]->fontMetrics().averageCharWidth() * 10);
        m_mischgut[i]->setMinimumWidth(m_mischgut[i]->fontMetrics().averageCharWidth() * 16);
        connect(m_mischgut[i], &QComboBox::activated, this, [this, schicht, i](int index) {
            uebernehmen(); // the thicknesses typed so far are shown again below
            // The mix id comes from the item's data, not its index, because each layer's list is
            // built from m_logik.mischgutliste. schichtenAnwenden then rewrites the thickness
            // fields and makes read-only those that m_logik.dickeFrei refuses.
            m_logik.setMischgut(schicht, static_cast<int16_t>(m_mischgut[i]->itemData(index).toInt()));
            schichtenAnwenden();
        });
    }
    m_rautiefeOk =
        benannt(new QCheckBox(QStringLiteral("&Rautiefe:"), this), 1234, QStringLiteral("Rautiefe"));
    m_rautiefe = zahlenfeld(bauleistung_feld::kRautiefe, QStringLiteral("Rautiefe in mm"));
    m_rautiefe->setMaximumWidth(m_rautiefe->fontMetrics().averageCharWidth() * 10);
    // Ticking Rautiefe enables its field. zeigen also sets the field's state itself, because
    // setChecked with an unchanged value emits no toggled.
    connect(m_rautiefeOk, &QCheckBox::toggled, m_rautiefe, &QWidget::setEnabled);
    m_spezial = benannt(new QComboBox(this), 1152, QStringLiteral("Spezielle Auswertung"));
    // The entry index is stored as SpAuswertung, and uebernehmen sets DeckSchicht48 for index 1
    // only, so the order of these entries matters.
    for (const char* eintrag : {"keine", "Schleswig-Holstein: Deckschicht maximal 4,8 cm",
                                "Sachsen-Anhalt: Spezielle Behandlung der Einbau und Schichtdicke",
                                "Autobahn GmbH: Spezielle Behandlung der Einbau und Schichtdicke"})
        m_spezial->addItem(QString::fromUtf8(eintrag));
    m_objekte = benannt(new QTreeWidget(this), 1000, QStringLiteral("Objekte"));
    m_objekte->setRootIsDecorated(false);
    m_objekte->setAllColumnsShowFocus(true);
    m_objekte->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Anfang"), QStringLiteral("Ende"),
                                QStringLiteral("Messw. erf.")});
    m_objekte->setColumnWidth(0, 145);
    m_objekte->setColumnWidth(3, 66);
    m_objekte->setMinimumHeight(m_objekte->fontMetrics().lineSpacing() * 6);
    // All four columns visible: name, two stations and "Messw. erf.".
    m_objekte->setMinimumWidth(145 + 2 * 68 + 66 + 2 * m_objekte->frameWidth() + 4);
    // A double-click edits the object whose number the clicked row holds in its user data.
    connect(m_objekte, &QTreeWidget::itemDoubleClicked, this, [this] { objektDialog(gewaehlteObjektNr()); });
    m_bemerkungen = benannt(new QPlainTextEdit(this), 1017, QStringLiteral("Bemerkungen"));
    // Tab leaves the remarks instead of typing a tab character; the box is no taller than four
    // lines.
    m_bemerkungen->setTabChangesFocus(true);
    m_bemerkungen->setMaximumHeight(m_bemerkungen->fontMetrics().lineSpacing() * 4);
    m_hinweis =
        benannt(new QLabel(QStringLiteral("Bitte beachten Sie, dass bei einem dreischichtigen Aufbau (DS, "
                                          "BS, TS)\ndie Tragschicht 2 (TS2) für die Eingabe verwendet "
                                          "werden muss. "),
                           this),
                1252, QStringLiteral("Hinweis"));
    // A 4-pixel red bar that schichtenAnwenden shows and hides together with m_hinweis.
    m_balken = benannt(new QLabel(this), 1253, QStringLiteral("Hinweisbalken"));
    m_balken->setFixedHeight(4);
    m_balken->setAutoFillBackground(true);
    m_balken->setStyleSheet(QStringLiteral("background-color: red"));

    // Layout: the identity on top, station and schema, layers, objects, remarks and buttons.
    auto* kopf = new QFormLayout;
    // Makes a label whose mnemonic moves the focus to its control.
    const auto label = [this](const QString& t, QWidget* fuer) {
        auto* l = new QLabel(t, this);
        l->setBuddy(fuer);
        return l;
    };
    kopf->addRow(QStringLiteral("Name der Baumaßnahme:"), m_projekt);
    kopf->addRow(label(QStringLiteral("&Name der Bauleistung:"), m_name), m_name);
    kopf->addRow(label(QStringLiteral("&Schema \"Lage zur Achse\":"), m_lza), m_lza);
    kopf->addRow(label(QStringLiteral("&Anordnung \"Lage zur A.\":"), m_lzaTyp), m_lzaTyp);

    auto* stationen = new QGroupBox(QStringLiteral("Stationswerte"), this);
    auto* sRaster = new QGridLayout(stationen);
    sRaster->addWidget(label(QStringLiteral("Anfan&g:"), m_anfang), 0, 0);
    sRaster->addWidget(m_anfang, 0, 1);
    sRaster->addWidget(new QLabel(QStringLiteral("[km]"), this), 0, 2);
    sRaster->addWidget(label(QStringLiteral("&Ende:"), m_ende), 1, 0);
    sRaster->addWidget(m_ende, 1, 1);
    sRaster->addWidget(new QLabel(QStringLiteral("[km]"), this), 1, 2);
    sRaster->addWidget(m_kilometer, 0, 3);
    sRaster->addWidget(m_profil, 1, 3);
    auto* notation = new QGroupBox(QStringLiteral("Notation"), this);
    auto* nBox = new QVBoxLayout(notation);
    nBox->addWidget(m_plus);
    nBox->addWidget(m_dezimal);
    // The notation group spans rows 0 and 1 of column 4, beside the Anfang and Ende rows.
    sRaster->addWidget(notation, 0, 4, 2, 1);
    sRaster->addWidget(m_aufsteigend, 0, 5);
    sRaster->addWidget(m_absteigend, 1, 5);
    sRaster->addWidget(label(QStringLiteral("S&tationsabstand:"), m_abstand), 2, 0);
    sRaster->addWidget(m_abstand, 2, 1);
    sRaster->addWidget(new QLabel(QStringLiteral("[m]"), this), 2, 2);

    auto* schichten = new QGroupBox(QStringLiteral("Schichten"), this);
    auto* lRaster = new QGridLayout(schichten);
    lRaster->addWidget(new QLabel(QStringLiteral("Mischgut"), this), 0, 1);
    lRaster->addWidget(new QLabel(QStringLiteral("Solldicke [cm]"), this), 0, 2);
    for (int i = 0; i < 5; ++i) {
        // Row 0 holds the column headings, so layer i sits in row i + 1; the labels keep their
        // mnemonics.
        lRaster->addWidget(label(QString::fromUtf8(kSchichtnamen[i]), m_mischgut[i]), i + 1, 0);
        lRaster->addWidget(m_mischgut[i], i + 1, 1);
        lRaster->addWidget(m_soll[i], i + 1, 2);
    }
    lRaster->addWidget(m_rautiefeOk, 6, 0);
    lRaster->addWidget(m_rautiefe, 6, 2);
    lRaster->addWidget(new QLabel(QStringLiteral("[mm]"), this), 6, 3);
    lRaster->addWidget(m_hinweis, 7, 0, 1, 4);
    lRaster->addWidget(m_balken, 8, 0, 1, 4);
    auto* spezial = new QFormLayout;
    spezial->addRow(label(QStringLiteral("Spezielle A&uswertung der Einbau- und Schichtdicke:"), m_spezial),
                    m_spezial);

    auto* objekte = new QGroupBox(QStringLiteral("Objekte"), this);
    auto* oBox = new QVBoxLayout(objekte);
    oBox->addWidget(m_objekte);
    auto* oKnoepfe = new QHBoxLayout;
    QPushButton* neu = knopf(1128, QStringLiteral("Neues &Objekt"), this);
    QPushButton* aendern = knopf(1129, QStringLiteral("Objekt &ändern"), this);
    QPushButton* loeschen = knopf(1130, QStringLiteral("Objekt lösc&hen"), this);
    for (QPushButton* k : {neu, aendern, loeschen})
        oKnoepfe->addWidget(k);
    oBox->addLayout(oKnoepfe);
    connect(neu, &QPushButton::clicked, this, [this] {
        // The entries are taken over first, so objektAnlegenErlaubt judges what is on screen.
        uebernehmen();
        if (m_logik.objektAnlegenErlaubt())
            objektDialog(-1);
    });
    connect(aendern, &QPushButton::clicked, this, [this] { objektDialog(gewaehlteObjektNr()); });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        // The list is drawn again only when m_logik reports that it deleted the object.
        if (m_logik.objektLoeschen(gewaehlteObjektNr()))
            zeigeObjekte();
    });

    QPushButton* weitere = knopf(1142, QStringLiteral("&weitere Einstellungen..."), this);
    QPushButton* mit = knopf(1149, QStringLiteral("&Import MIT Daten"), this);
    QPushButton* vorschau = knopf(1004, QStringLiteral("Druck&vorschau"), this);
    connect(weitere, &QPushButton::clicked, this, &CDialogBauleistung::weitereEinstellungen);
    connect(mit, &QPushButton::clicked, this, [this] { mitImport(); });
    // The flag is set before accept so the caller can read it after exec. If the check refuses,
    // the dialog stays open and the flag is cleared, so a later plain OK starts no preview.
    connect(vorschau, &QPushButton::clicked, this, [this] {
        m_vorschau = true;
        accept();
        if (result() != QDialog::Accepted)
            m_vorschau = false;
    });
    // The three extra buttons join the OK and Cancel box in the action role and sit in the same
    // row.
    auto* box = okAbbrechen(this);
    box->addButton(weitere, QDialogButtonBox::ActionRole);
    box->addButton(mit, QDialogButtonBox::ActionRole);
    box->addButton(vorschau, QDialogButtonBox::ActionRole);

    // clicked, not toggled: only a user's click reaches formatGeklickt, not the setChecked calls
    // in zeigeStationen.
    connect(m_kilometer, &QRadioButton::clicked, this, [this] { formatGeklickt(false); });
    connect(m_profil, &QRadioButton::clicked, this, [this] { formatGeklickt(true); });
    // Changing the notation changes how stations are written, so the entries are taken over first
    // and both the station fields and the object rows are shown again.
    const auto notationGeklickt = [this](bool plus) {
        uebernehmen();
        m_logik.setNotation(plus);
        zeigeStationen();
        zeigeObjekte();
    };
    connect(m_plus, &QRadioButton::clicked, this, [notationGeklickt] { notationGeklickt(true); });
    connect(m_dezimal, &QRadioButton::clicked, this, [notationGeklickt] { notationGeklickt(false); });

    auto* links = new QVBoxLayout;
    links->addLayout(kopf);
    links->addWidget(stationen);
    links->addWidget(schichten);
    links->addLayout(spezial);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(objekte);
    rechts->addWidget(label(QStringLiteral("Be&merkungen:"), m_bemerkungen));
    rechts->addWidget(m_bemerkungen);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(spalten);
    layout->addWidget(box);
}

// Loads the work item into m_logik, kNoId for a new one. On failure nothing is shown and false
// tells the caller not to run the dialog.
bool CDialogBauleistung::oeffnen(int32_t bauleistungId, const GemesseneSchichten& gemessen) {
    if (!m_logik.oeffnen(bauleistungId, gemessen))
        return false;
    setWindowTitle(bauleistungId == kNoId ? QStringLiteral("Neue Bauleistung")
                                          : QStringLiteral("Bauleistung bearbeiten"));
    setAccessibleName(windowTitle());
    zeigen();
    return true;
}

// Fills every control from m_logik's record (bl) and text inputs (e), and ends with the stations,
// objects and layer locks so they reflect the same state.
void CDialogBauleistung::zeigen() {
    const CBauleistung& bl = m_logik.bauleistung();
    const BauleistungEingaben& e = m_logik.eingaben();
    m_projekt->setText(text(m_logik.projektName()));
    m_name->setText(text(e.name));
    {
        // The blocker keeps clearing and refilling the box from emitting its signals.
        const QSignalBlocker still(m_lza);
        m_lza->clear();
        for (const Wahleintrag& eintrag : m_logik.lzaListe().eintraege())
            m_lza->addItem(text(eintrag.text), eintrag.id);
        m_lza->setCurrentIndex(m_logik.lzaListe().index());
    }
    m_lzaTyp->setCurrentIndex(bl.LZA_Typ);
    // Both direction buttons follow the one bit: with Flags 0x12, Absteigend is checked.
    m_aufsteigend->setChecked((bl.Flags & kAbsteigend) == 0);
    m_absteigend->setChecked((bl.Flags & kAbsteigend) != 0);
    for (Schichtfeld schicht : kSchichten) {
        const int i = static_cast<int>(schicht);
        const QSignalBlocker still(m_mischgut[i]);
        m_mischgut[i]->clear();
        for (const Wahleintrag& eintrag : m_logik.mischgutliste(schicht))
            m_mischgut[i]->addItem(text(eintrag.text), eintrag.id);
        // When the stored mix is not in the list, findData gives -1 and no entry is selected.
        m_mischgut[i]->setCurrentIndex(m_mischgut[i]->findData(m_logik.mischgut(schicht)));
        m_soll[i]->setText(zahlText(e.soll[i]));
    }
    m_rautiefeOk->setChecked(bl.RautiefeOK);
    m_rautiefe->setEnabled(bl.RautiefeOK);
    m_rautiefe->setText(zahlText(e.rautiefe));
    m_spezial->setCurrentIndex(bl.SpAuswertung);
    // alsAnzeige turns the stored remarks into display text; uebernehmen converts back with
    // alsGespeichert.
    m_bemerkungen->setPlainText(alsAnzeige(e.bemerkungen));
    zeigeStationen();
    zeigeObjekte();
    schichtenAnwenden();
}

// The station texts come from the text inputs and the format buttons from the record; entries not
// yet taken over are overwritten.
void CDialogBauleistung::zeigeStationen() {
    const CBauleistung& bl = m_logik.bauleistung();
    m_anfang->setText(text(m_logik.eingaben().anfang));
    m_ende->setText(text(m_logik.eingaben().ende));
    m_abstand->setText(text(m_logik.eingaben().abstand));
    m_kilometer->setChecked(!bl.ProfilNr);
    m_profil->setChecked(bl.ProfilNr);
    m_plus->setChecked(bl.PlusNotation);
    m_dezimal->setChecked(!bl.PlusNotation);
    // Profile numbers have neither a notation nor a spacing of their own.
    m_abstand->setReadOnly(bl.ProfilNr);
    m_plus->setEnabled(!bl.ProfilNr);
    m_dezimal->setEnabled(!bl.ProfilNr);
}

void CDialogBauleistung::zeigeObjekte() {
    m_objekte->clear();
    const BLObjektList& objekte = m_logik.objekte();
    // With more than six objects the two station columns shrink from 68 to 60 pixels; six lines is
    // also the list's minimum height.
    const int breite = objekte.size() > 6 ? 60 : 68;
    m_objekte->setColumnWidth(1, breite);
    m_objekte->setColumnWidth(2, breite);
    for (const CBLObjekt& objekt : objekte.objects()) {
        const std::array<std::string, 4> zeile = m_logik.objektZeile(objekt);
        auto* item =
            new QTreeWidgetItem(m_objekte, {text(zeile[0]), text(zeile[1]), text(zeile[2]), text(zeile[3])});
        // The row keeps the object's LfdNr, which gewaehlteObjektNr reads back; the row position
        // is not used.
        item->setData(0, Qt::UserRole, objekt.LfdNr);
        for (int spalte = 1; spalte < 4; ++spalte)
            item->setTextAlignment(spalte, Qt::AlignCenter);
    }
}

void CDialogBauleistung::schichtenAnwenden() {
    for (Schichtfeld schicht : kSchichten) {
        const int i = static_cast<int>(schicht);
        m_soll[i]->setReadOnly(!m_logik.dickeFrei(schicht));
        // The thickness texts are rewritten from the text inputs, which is why callers run
        // uebernehmen before changing a mix.
        m_soll[i]->setText(zahlText(m_logik.eingaben().soll[i]));
    }
    // A locked binder list keeps showing the binder chosen before: OK refuses that build-up, and
    // the user is to see why.
    m_mischgut[static_cast<int>(Schichtfeld::BS)]->setEnabled(m_logik.binderFrei());
    m_hinweis->setVisible(m_logik.hinweisSichtbar());
    m_balken->setVisible(m_logik.hinweisSichtbar());
}

int CDialogBauleistung::gewaehlteObjektNr() const {
    const QTreeWidgetItem* item = m_objekte->currentItem();
    // -1 when no row is current.
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The objects are drawn again only when setProfilnummern returns true. The stations are shown
// every time, because the read-only and enabled states depend on ProfilNr.
void CDialogBauleistung::formatGeklickt(bool profilNr) {
    uebernehmen();
    if (m_logik.setProfilnummern(profilNr))
        zeigeObjekte();
    zeigeStationen();
}

// An lfdNr above 0 edits a copy of the stored object, and an unknown number returns without a
// dialog. Any other value opens a default CBLObjekt titled "Neues Objekt". The result reaches
// objektUebernehmen only on OK.
void CDialogBauleistung::objektDialog(int lfdNr) {
    CBLObjekt objekt;
    QString titel = QStringLiteral("Neues Objekt");
    std::string schema = m_logik.lzaText();
    if (lfdNr > 0) {
        const CBLObjekt* vorhanden = m_logik.objekte().findByLfdNr(lfdNr);
        if (!vorhanden)
            return;
        objekt = *vorhanden;
        titel = QStringLiteral("Objekt ändern");
    }
    CDialogBauleistungObjekt dialog(this, m_auswahl.db().messenger(), titel, objekt, m_logik.form(), schema);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_logik.objektUebernehmen(dialog.objekt());
    zeigeObjekte();
}

void CDialogBauleistung::weitereEinstellungen() {
    CDialogBauleistungWeitereEinstellungen dialog(this, m_auswahl.db(), m_logik.bauleistung());
    // The whole record is replaced by the dialog's result only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        m_logik.bauleistung() = dialog.ergebnis();
}

// Copies each control back into m_logik; numbers stay text as typed, and parsing and checks are
// left to m_logik.
void CDialogBauleistung::uebernehmen() {
    BauleistungEingaben& e = m_logik.eingaben();
    CBauleistung& bl = m_logik.bauleistung();
    e.name = m_name->text().toStdString();
    e.anfang = m_anfang->text().toStdString();
    e.ende = m_ende->text().toStdString();
    e.abstand = m_abstand->text().toStdString();
    for (int i = 0; i < 5; ++i)
        e.soll[i] = m_soll[i]->text().toStdString();
    e.rautiefe = m_rautiefe->text().toStdString();
    e.bemerkungen = alsGespeichert(m_bemerkungen->toPlainText());
    // currentIndex is -1 when nothing is selected; that is stored as 0.
    bl.LZA_Typ = static_cast<int16_t>(std::max(0, m_lzaTyp->currentIndex()));
    bl.SpAuswertung = std::max(0, m_spezial->currentIndex());
    bl.DeckSchicht48 = bl.SpAuswertung == 1;
    bl.RautiefeOK = m_rautiefeOk->isChecked();
    // Only the direction bit changes: Flags 0x13 with Aufsteigend checked becomes 0x03.
    bl.Flags = m_absteigend->isChecked() ? (bl.Flags | kAbsteigend) : (bl.Flags & ~kAbsteigend);
}

bool CDialogBauleistung::pruefenUndSpeichern() {
    m_pruefung->verwerfen();
    uebernehmen();
    const BauleistungOk ergebnis = m_logik.ok();
    if (!ergebnis.ok) {
        // ergebnis.fokus is a control id; the widget is found by the "c<id>" object name that
        // benannt gave it, and kKeins leaves the focus where it is.
        if (ergebnis.fokus != bauleistung_feld::kKeins)
            if (auto* ziel = findChild<QWidget*>(QStringLiteral("c%1").arg(ergebnis.fokus)))
                ziel->setFocus();
        return false;
    }
    // After a passed check, the station fields are shown again as m_logik now holds them.
    zeigeStationen();
    return true;
}

void CDialogBauleistung::accept() {
    if (pruefenUndSpeichern())
        QDialog::accept();
}

void CDialogBauleistung::mitImport(const std::string& vorgegeben) {
    // The import writes into the record, so the entries are checked and taken over first; a
    // refused check ends the import.
    if (!pruefenUndSpeichern())
        return;
    std::string datei = vorgegeben;
    MitDatei inhalt;
    // The file comes from a given path (a drop), from the mitDateiWaehlen hook when it is set, or
    // else from the import file dialog, which starts in the home directory.
    if (!datei.empty()) {
        inhalt.lesen(dateiInhalt(datei));
    } else if (mitDateiWaehlen) {
        if (!mitDateiWaehlen(datei, inhalt))
            return;
    } else {
        CFileDialogImportMIT dialog(this, QDir::homePath());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        datei = dialog.selectedFiles().front().toStdString();
        inhalt = std::move(dialog.inhalt());
        // If the content the dialog read is not importable, the file is read again.
        if (!inhalt.importierbar())
            inhalt.lesen(dateiInhalt(datei));
    }
    // The progress display is sized by the file's byte count and kMitBytesProSekunde; it lasts
    // until this method returns.
    Importfortschritt fortschritt(this, QStringLiteral("Die MIT Daten werden importiert ..."),
                                  QFileInfo(QString::fromStdString(datei)).size(), kMitBytesProSekunde);
    CBauleistung& bl = m_logik.bauleistung();
    if (mitImportieren(m_auswahl.db(), bl, inhalt)) {
        m_mitImportiert = true;
        // The import may have widened the range; the dialog shows what is stored now.
        m_logik.eingaben().anfang = formatStation(bl.Station_Anfang, m_logik.form());
        m_logik.eingaben().ende = formatStation(bl.Station_Ende, m_logik.form());
        zeigeStationen();
    }
}

void CDialogBauleistung::dragEnterEvent(QDragEnterEvent* event) {
    if (!abgelegteMitDatei(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CDialogBauleistung::dropEvent(QDropEvent* event) {
    const QString datei = abgelegteMitDatei(event->mimeData());
    if (datei.isEmpty())
        return;
    event->acceptProposedAction();
    // A zero-delay timer runs the import after the drop handling has returned; the path is
    // captured by value.
    QTimer::singleShot(0, this, [this, datei] { mitImport(datei.toStdString()); });
}

// The actions keep a reference to frame, so frame must outlive the selection view's actions;
// without a selection view nothing is hooked up.
void verbindeBauleistung(ViewHost& frame) {
    auto* ansicht = dynamic_cast<CViewAuswahl*>(frame.view(kViewAuswahl));
    if (!ansicht)
        return;
    const auto oeffnen = [&frame, ansicht](bool neu) {
        TessarinRun& run = frame.run();
        Blattliste blaetter;
        // For an existing item, the sheet list is loaded to give oeffnen the measured layers.
        if (!neu)
            ladeBlattliste(run.auswahl(), blaetter);
        CDialogBauleistung dialog(&frame.mainWindow(), run.auswahl(), run.standard());
        if (!dialog.oeffnen(neu ? kNoId : run.auswahl().bauleistung(), blaetter.gemessen))
            return false;
        const bool ok = dialog.exec() == QDialog::Accepted;
        if (ok && dialog.vorschauGewuenscht())
            QTimer::singleShot(0, ansicht, [ansicht] { ansicht->bauleistungsblattVorschau(); });
        // The action also reports true when the dialog is cancelled after a successful MIT import,
        // because the import has already changed the record.
        return ok || dialog.mitImportiert();
    };
    ansicht->setAktion(CViewAuswahl::kBauleistungNeu, [oeffnen] { return oeffnen(true); });
    ansicht->setAktion(CViewAuswahl::kBauleistungBearbeiten, [oeffnen] { return oeffnen(false); });
}

} // namespace tessarin
