#include "app/Aufmassblattmodell.h"

#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"
#include "core/model/SheetRowReading.h"
#include "core/stations/LzaSchema.h"
#include "store/CDb.h"
#include "store/NewSheet.h"

#include <algorithm>
#include <cmath>

namespace tessarin {
namespace {

constexpr float kToleranz = 0.0004f;

// The layer of each value column and of each computed column.
constexpr std::array<uint8_t, kValueColumns> kSpaltenschicht{kDS, kBS, kTS2, kTS1, kFS};
constexpr std::array<uint32_t, 5> kBerechnet{kFS, kTS1, kTS2, kBS, kDS};

bool echteStation(std::string_view text) {
    return !text.empty() && text != kGridDitto;
}

// The rows of a sheet with the station and position of their points. The points of a sheet have
// the numbers of its rows, so they come in one read of that range of numbers instead of one seek
// per row; a row whose point is missing keeps an empty station and position.
bool messungenMitPunkten(CDb& db, int32_t bauleistungId, std::vector<CMessung>& messungen,
                         std::vector<GespeicherteZeile>& gespeichert) {
    gespeichert.reserve(messungen.size());
    std::vector<CMesspunkt> punkte;
    if (!messungen.empty()) {
        using Compare = store::ListQuery::Compare;
        const store::ListQuery bereich =
            store::ListQuery::where("Bauleistung_ID", bauleistungId)
                .andWhere("LfdNr", static_cast<double>(messungen.front().LfdNr), Compare::AtLeast)
                .andWhere("LfdNr", static_cast<double>(messungen.back().LfdNr), Compare::AtMost)
                .orderBy("LfdNr");
        if (!db.list(bereich, punkte))
            return false;
    }
    auto punkt = punkte.begin();
    for (CMessung& messung : messungen) {
        while (punkt != punkte.end() && punkt->LfdNr < messung.LfdNr)
            ++punkt;
        GespeicherteZeile& zeile = gespeichert.emplace_back();
        if (punkt != punkte.end() && punkt->LfdNr == messung.LfdNr) {
            zeile.station = punkt->Station;
            zeile.lage = std::move(punkt->LZA);
        }
        zeile.messung = std::move(messung);
    }
    return true;
}

} // namespace

std::pair<float, float> erlaubterBereich(const CBauleistung& bl, const CAufmassblatt& blatt,
                                         std::span<const CAufmassblatt> blaetter) {
    std::pair<float, float> bereich{bl.Station_Anfang, bl.Station_Ende};
    for (const CAufmassblatt& anderes : blaetter) {
        if (anderes.Aufmassblatt_ID == blatt.Aufmassblatt_ID)
            continue;
        if (anderes.LfdNr < blatt.LfdNr)
            bereich.first = naechsteStation(bl, anderes.Station_Ende);
        else if (anderes.LfdNr > blatt.LfdNr)
            bereich.second = vorherigeStation(bl, anderes.Station_Anfang);
    }
    return bereich;
}

std::vector<uint8_t> codeAuswahl(const CBauleistung& bl, const Spaltencodes& codes, int spalte) {
    const uint8_t vorhanden = vorhandeneSchichten(bl);
    std::vector<uint8_t> angebot;
    for (const SchichtKombination& k : kSchichtKombinationen) {
        bool vergeben = false;
        for (int andere = 0; andere < kValueColumns; ++andere)
            vergeben |= andere != spalte && codes[andere] == k.value;
        if (k.value == 0 || ((k.value & ~vorhanden) == 0 && !vergeben))
            angebot.push_back(k.value);
    }
    return angebot;
}

bool codeSpalteAktiv(const CBauleistung& bl, int spalte) {
    return (vorhandeneSchichten(bl) & kSpaltenschicht[spalte]) != 0;
}

std::string hinweisText(int32_t spAuswertung) {
    std::string text = "Bitte '#' für fehlende Messwerte eintragen";
    if (spAuswertung == kSpSchleswigHolstein)
        text += ", '*' = Deckschicht auf 4,8 cm reduziert (SH)";
    else if (spAuswertung == kSpSachsenAnhalt)
        text += ", '*' = Spezielle Behandlung der Einbau- und Schichtdicke (LSA)";
    return text;
}

Oeffnung Aufmassblattmodell::oeffnen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId) {
    m_offen = false;
    if (bauleistungId == kNoId)
        return Oeffnung::Fehler;
    Blattkontext kontext;
    kontext.bauleistung.Bauleistung_ID = bauleistungId;
    if (!db.read(kontext.bauleistung) || !db.loadObjects(bauleistungId, kontext.objekte) ||
        !db.countPoints(bauleistungId, kontext.messpunkte))
        return Oeffnung::Fehler;
    const CBauleistung& bl = kontext.bauleistung;
    CLZA schema;
    schema.LZA_ID = bl.LZA_ID;
    if (bl.LZA_ID != kNoId && db.read(schema))
        kontext.lagen = splitSchema(schema.LZA);

    std::vector<GespeicherteZeile> gespeichert;
    if (aufmassblattId == kNoId) {
        if (!newSheet(db, bl, kontext.blatt))
            return Oeffnung::Fehler;
        if (!newSheetRange(db, bl, kontext.blatt))
            return Oeffnung::KeineStationFrei;
        const std::pair<float, float> bereich{kontext.blatt.Station_Anfang, kontext.blatt.Station_Ende};
        oeffnen(std::move(kontext), gespeichert, true, bereich);
        return Oeffnung::Offen;
    }

    kontext.blatt.Aufmassblatt_ID = aufmassblattId;
    std::vector<CAufmassblatt> blaetter;
    std::vector<CMessung> messungen;
    if (!db.read(kontext.blatt) ||
        !db.list(store::ListQuery::where("Bauleistung_ID", bauleistungId).orderBy("LfdNr"), blaetter) ||
        !db.list(store::ListQuery::where("Aufmassblatt_ID", aufmassblattId).orderBy("LfdNr"), messungen))
        return Oeffnung::Fehler;
    if (!messungenMitPunkten(db, bauleistungId, messungen, gespeichert))
        return Oeffnung::Fehler;
    const auto bereich = erlaubterBereich(bl, kontext.blatt, blaetter);
    oeffnen(std::move(kontext), gespeichert, false, bereich);
    return Oeffnung::Offen;
}

void Aufmassblattmodell::oeffnen(Blattkontext kontext, const std::vector<GespeicherteZeile>& gespeichert,
                                 bool neu, std::pair<float, float> erlaubt) {
    m_kontext = std::move(kontext);
    m_offen = true;
    m_neu = neu;
    m_erlaubt = erlaubt;
    m_geaendert = false;
    m_rueckgaengig.clear();
    m_wiederholen.clear();
    const int groesse = rasterGroesse(m_kontext, static_cast<int>(gespeichert.size()));
    m_raster = blattzeilenErzeugen(m_kontext, gespeichert, groesse);
    // The generated texts are in their standard form already; only the marks and layers follow.
    for (int r = 0; r < m_raster.belegt(); ++r)
        zeileBerechnen(r, false);
}

bool Aufmassblattmodell::editierbar(int r, int c) const {
    const Rasterzeile& zeile = m_raster.zeile(r);
    if (c == spalte::kBemerkung)
        return true;
    if (zeile.art != Zeilenart::Messung)
        return false;
    if (c == spalte::kStation)
        return true;
    if (c >= spalte::kWert1 && c < spalte::kWert1 + kValueColumns)
        return m_kontext.blatt.MessType[c - spalte::kWert1] != 0;
    return false;
}

bool Aufmassblattmodell::lageWaehlbar(int r) const {
    return m_raster.zeile(r).art == Zeilenart::Messung && !m_kontext.lagen.empty();
}

void Aufmassblattmodell::zeileBerechnen(int r, bool texteNormieren) {
    Rasterzeile& zeile = m_raster.bearbeiten(r);
    if (zeile.art != Zeilenart::Messung) {
        zeile.ausserhalb = false;
        return;
    }
    std::string& station = zeile.zelle[spalte::kStation];
    zeile.ausserhalb = false;
    if (echteStation(station)) {
        const StationForm form = m_kontext.form();
        if (texteNormieren)
            station = formatStationText(station, form);
        const auto wert = static_cast<float>(stationValueOf(station, form));
        zeile.ausserhalb = wert < m_kontext.blatt.Station_Anfang - kToleranz ||
                           wert > m_kontext.blatt.Station_Ende + kToleranz;
    }
    float werte[kValueColumns];
    bool etwas = false;
    for (int i = 0; i < kValueColumns; ++i) {
        std::string& text = zeile.zelle[spalte::kWert1 + i];
        werte[i] = readValueCell(text);
        if (texteNormieren)
            text = schichtWertText(werte[i]);
        etwas |= werte[i] != 0;
    }
    for (int i = 0; i < 5; ++i) {
        std::string& text = zeile.zelle[spalte::kBerechnetFS + i];
        if (!etwas) {
            text.clear();
            continue;
        }
        const float dicke = schichtDicke(kBerechnet[i], m_kontext.blatt.MessType, werte);
        if (kBerechnet[i] == kDS) {
            const DeckschichtWert kappe = deckschichtKappen(dicke, m_kontext.bauleistung.SpAuswertung,
                                                            m_kontext.bauleistung.Deckschicht_ID);
            text = schichtWertText(kappe.value, kappe.capped);
        } else {
            text = schichtWertText(dicke);
        }
    }
}

void Aufmassblattmodell::berechnen(int erste, int letzte) {
    // Blank rows have nothing to compute.
    for (int r = erste; r <= std::min(letzte, m_raster.belegt() - 1); ++r)
        zeileBerechnen(r);
    m_raster.kuerzen();
}

void Aufmassblattmodell::alleBerechnen() {
    berechnen(0, m_raster.anzahl() - 1);
}

template <class Op> Zeilenbereich Aufmassblattmodell::aufzeichnen(int erste, int letzte, Op op) {
    erste = std::max(erste, 0);
    letzte = std::min(letzte, m_raster.anzahl() - 1);
    if (letzte < erste)
        return {};
    Aenderung aenderung;
    aenderung.erste = erste;
    aenderung.letzte = letzte;
    aenderung.vorher = m_raster.ausschnitt(erste, letzte);
    op();
    berechnen(erste, letzte);
    aenderung.nachher = m_raster.ausschnitt(erste, letzte);
    if (aenderung.nachher == aenderung.vorher)
        return {};
    m_rueckgaengig.push_back(std::move(aenderung));
    m_wiederholen.clear();
    m_geaendert = true;
    return {erste, letzte};
}

Zeilenbereich Aufmassblattmodell::tauschen(std::vector<Aenderung>& von, std::vector<Aenderung>& nach,
                                           bool zurueck) {
    if (von.empty())
        return {};
    Aenderung aenderung = std::move(von.back());
    von.pop_back();
    m_raster.ersetzen(aenderung.erste, aenderung.letzte, zurueck ? aenderung.vorher : aenderung.nachher);
    // The column codes may have changed since.
    berechnen(aenderung.erste, aenderung.letzte);
    const Zeilenbereich bereich{aenderung.erste, aenderung.letzte};
    nach.push_back(std::move(aenderung));
    m_geaendert = true;
    return bereich;
}

Zeilenbereich Aufmassblattmodell::rueckgaengig() {
    return tauschen(m_rueckgaengig, m_wiederholen, true);
}

Zeilenbereich Aufmassblattmodell::wiederholen() {
    return tauschen(m_wiederholen, m_rueckgaengig, false);
}

Zeilenbereich Aufmassblattmodell::setzeZelle(int r, int c, std::string text) {
    if (r < 0 || r >= m_raster.anzahl())
        return {};
    const bool erlaubtesFeld = editierbar(r, c) || (c == spalte::kLage && lageWaehlbar(r));
    if (!erlaubtesFeld || m_raster.text(r, c) == text)
        return {};
    return aufzeichnen(r, r, [&] { m_raster.setText(r, c, std::move(text)); });
}

Zeilenbereich Aufmassblattmodell::setzeCode(int spalteIndex, uint8_t code) {
    if (m_kontext.blatt.MessType[spalteIndex] == code)
        return {};
    m_kontext.blatt.MessType[spalteIndex] = code;
    alleBerechnen();
    m_geaendert = true;
    return {0, m_raster.anzahl() - 1};
}

std::string Aufmassblattmodell::setzeStationAnfang(std::string_view text) {
    return setzeStation(text, m_kontext.blatt.Station_Anfang,
                        [this](float wert) { return std::max(wert, m_erlaubt.first); });
}

std::string Aufmassblattmodell::setzeStationEnde(std::string_view text) {
    return setzeStation(text, m_kontext.blatt.Station_Ende,
                        [this](float wert) { return std::min(wert, m_erlaubt.second); });
}

std::string Aufmassblattmodell::setzeStation(std::string_view text, float& station,
                                             const std::function<float(float)>& begrenzt) {
    const StationForm form = m_kontext.form();
    const float wert = begrenzt(static_cast<float>(stationValueOf(normaliseStationText(text, form), form)));
    if (wert != station) {
        station = wert;
        m_geaendert = true;
        alleBerechnen();
    }
    return m_kontext.stationText(wert);
}

float Aufmassblattmodell::stationVon(int r) const {
    for (; r >= 0; --r) {
        const Rasterzeile& zeile = m_raster.zeile(r);
        if (zeile.art == Zeilenart::Messung && echteStation(zeile.zelle[spalte::kStation]))
            return static_cast<float>(stationValueOf(zeile.zelle[spalte::kStation], m_kontext.form()));
    }
    return m_kontext.absteigend() ? m_kontext.blatt.Station_Ende : m_kontext.blatt.Station_Anfang;
}

float Aufmassblattmodell::schritt(float station, int schritte) const {
    const CBauleistung& bl = m_kontext.bauleistung;
    for (int i = 0; i < schritte; ++i)
        station = m_kontext.absteigend() ? vorherigeStation(bl, station) : naechsteStation(bl, station);
    return station;
}

Zeilenbereich Aufmassblattmodell::ausfuellen(int r0, int r1, int c0, int c1) {
    r1 = std::min(r1, m_raster.anzahl() - 1);
    if (r0 < 0 || r1 <= r0 || c0 > c1)
        return {};
    const int lagen = std::max<int>(1, static_cast<int>(m_kontext.lagen.size()));
    return aufzeichnen(r0, r1, [&] {
        for (int c = std::max(c0, spalte::kStation); c <= std::min(c1, spalte::kAnzahl - 1); ++c) {
            if (c == spalte::kStation) {
                const float oben = stationVon(r0);
                float vorige = oben;
                int k = 0;
                for (int r = r0; r <= r1; ++r) {
                    if (m_raster.zeile(r).art != Zeilenart::Messung)
                        continue;
                    if (r > r0) {
                        const float station = schritt(oben, k / lagen);
                        const bool gleich = std::fabs(station - vorige) < kToleranz;
                        m_raster.setText(r, c,
                                         gleich ? std::string(kGridDitto) : m_kontext.stationText(station));
                        vorige = station;
                    }
                    ++k;
                }
            } else if (c == spalte::kLage) {
                std::vector<std::string> folge;
                for (int r = r0; r <= r1 && !m_raster.text(r, c).empty(); ++r)
                    folge.push_back(m_raster.text(r, c));
                if (folge.empty())
                    continue;
                size_t k = 0;
                for (int r = r0; r <= r1; ++r)
                    if (lageWaehlbar(r))
                        m_raster.setText(r, c, folge[k++ % folge.size()]);
            } else if (c < spalte::kBerechnetFS || c == spalte::kBemerkung) {
                const std::string oben = m_raster.text(r0, c);
                for (int r = r0 + 1; r <= r1; ++r)
                    if (editierbar(r, c))
                        m_raster.setText(r, c, oben);
            }
        }
    });
}

Zeilenbereich Aufmassblattmodell::leerzeilenEinfuegen(int r) {
    if (r < 0 || r >= m_raster.anzahl())
        return {};
    auto mitStation = [&](int von) {
        for (int i = von; i >= 0; --i)
            if (m_raster.zeile(i).art == Zeilenart::Messung &&
                echteStation(m_raster.text(i, spalte::kStation)))
                return i;
        return -1;
    };
    const int nachbar = mitStation(r);
    if (nachbar < 0)
        return {};
    const int davor = mitStation(nachbar - 1);
    const StationForm form = m_kontext.form();
    const auto oben = static_cast<float>(stationValueOf(m_raster.text(nachbar, spalte::kStation), form));
    const float unten = davor >= 0
                            ? static_cast<float>(stationValueOf(m_raster.text(davor, spalte::kStation), form))
                            : (m_kontext.absteigend() ? naechsteStation(m_kontext.bauleistung, oben)
                                                      : vorherigeStation(m_kontext.bauleistung, oben));
    const int anzahl = std::max<int>(1, static_cast<int>(m_kontext.lagen.size()));
    const bool normal = m_kontext.bauleistung.LZA_Typ == kLzaNormal;
    return aufzeichnen(r, m_raster.anzahl() - 1, [&] {
        std::optional<float> vorige;
        for (int k = 0; k < anzahl; ++k) {
            // "Normal" puts every position at one station halfway; the other arrangements spread
            // their rows evenly between the two stations. A station is never closer than a metre.
            float abstand = normal ? (oben - unten) / 2 : (oben - unten) * (k + 1) / (anzahl + 1);
            if (std::fabs(abstand) < 0.001f)
                abstand = std::copysign(0.001f, oben - unten == 0 ? 1.0f : oben - unten);
            const float station = unten + abstand;
            m_raster.leerzeileEinfuegen(r + k);
            const bool gleich = vorige && std::fabs(*vorige - station) < kToleranz;
            m_raster.setText(r + k, spalte::kStation,
                             gleich ? std::string(kGridDitto) : m_kontext.stationText(station));
            if (!m_kontext.lagen.empty())
                m_raster.setText(r + k, spalte::kLage, m_kontext.lagen[k % m_kontext.lagen.size()]);
            vorige = station;
        }
    });
}

std::string Aufmassblattmodell::zeilenKopieren(std::span<const int> reihen) const {
    return zwischenablageText(m_raster, reihen);
}

Zeilenbereich Aufmassblattmodell::zeilenEinfuegen(int r, std::string_view text) {
    if (r < 0 || r >= m_raster.anzahl())
        return {};
    return aufzeichnen(r, m_raster.anzahl() - 1, [&] { m_raster.zeilenEinfuegen(r, text); });
}

Zeilenbereich Aufmassblattmodell::zeilenLoeschen(std::span<const int> reihen) {
    if (reihen.empty())
        return {};
    const int erste = *std::min_element(reihen.begin(), reihen.end());
    return aufzeichnen(erste, m_raster.anzahl() - 1,
                       [&] { m_raster.loeschen(std::vector<int>(reihen.begin(), reihen.end())); });
}

Zeilenbereich Aufmassblattmodell::zeileDuplizieren(int f, int n) {
    if (f < 0 || f >= m_raster.anzahl() || n < 1)
        return {};
    return aufzeichnen(f, m_raster.anzahl() - 1, [&] { m_raster.duplizieren(f, n); });
}

int Aufmassblattmodell::naechsteMessung(int r) const {
    while (r < m_raster.anzahl() && m_raster.zeile(r).art != Zeilenart::Messung)
        ++r;
    return r;
}

Zeilenbereich Aufmassblattmodell::blockEinfuegen(int r, int c, std::string_view text) {
    const auto block = tabellenblock(text);
    if (block.empty() || r < 0 || r >= m_raster.anzahl())
        return {};
    // The rows the block reaches, object rows passed over.
    int letzte = r - 1;
    for (size_t i = 0; i < block.size(); ++i) {
        const int ziel = naechsteMessung(letzte + 1);
        if (ziel >= m_raster.anzahl())
            break;
        letzte = ziel;
    }
    return aufzeichnen(r, letzte, [&] {
        int ziel = r - 1;
        for (const std::vector<std::string>& felder : block) {
            ziel = naechsteMessung(ziel + 1);
            if (ziel > letzte)
                break;
            for (size_t j = 0; j < felder.size() && c + static_cast<int>(j) < spalte::kAnzahl; ++j) {
                const int zielspalte = c + static_cast<int>(j);
                if (editierbar(ziel, zielspalte))
                    m_raster.setText(ziel, zielspalte, felder[j]);
            }
        }
    });
}

std::vector<SheetRow> Aufmassblattmodell::speicherZeilen() const {
    std::vector<SheetRowTexts> texte;
    std::vector<const Rasterzeile*> herkunft;
    for (const Rasterzeile& zeile : m_raster.zeilen()) {
        if (zeile.art != Zeilenart::Messung)
            continue;
        SheetRowTexts& t = texte.emplace_back();
        t.station = zeile.zelle[spalte::kStation];
        t.position = zeile.zelle[spalte::kLage];
        for (int i = 0; i < kValueColumns; ++i)
            t.values[i] = zeile.zelle[spalte::kWert1 + i];
        t.remark = zeile.zelle[spalte::kBemerkung];
        if (!t.position.empty())
            herkunft.push_back(&zeile);
    }
    std::vector<SheetRow> zeilen = readSheetRows(texte, m_kontext.form());
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Rasterzeile& quelle = *herkunft[i];
        if (quelle.hoehen) {
            std::copy(quelle.hoehen->begin(), quelle.hoehen->end(), std::begin(zeilen[i].messung.Hoehe));
            zeilen[i].messung.LageZurAchse = quelle.lageZurAchse;
        }
    }
    return zeilen;
}

std::optional<SavedSheet> Aufmassblattmodell::speichern(CDb& db) {
    const std::vector<SheetRow> zeilen = speicherZeilen();
    std::optional<SavedSheet> gespeichert = saveSheet(db, m_kontext.blatt, zeilen);
    if (!gespeichert)
        return std::nullopt;
    int nummer = gespeichert->ersteNummer;
    for (int r = 0; r < m_raster.belegt(); ++r) {
        Rasterzeile& zeile = m_raster.bearbeiten(r);
        if (zeile.art == Zeilenart::Messung)
            zeile.zelle[spalte::kNr] =
                zeile.zelle[spalte::kLage].empty() ? std::string() : nummerText(static_cast<float>(nummer++));
    }
    m_neu = false;
    m_geaendert = false;
    m_rueckgaengig.clear();
    m_wiederholen.clear();
    return gespeichert;
}

} // namespace tessarin
