#include "exchange/D66Import.h"

#include "core/model/NumberText.h"
#include "core/stations/LzaSchema.h"
#include "store/AufmassblattStore.h"
#include "store/NewAufmassblatt.h"

#include <algorithm>

namespace tessarin {
namespace {

// The value columns of a levelling sheet: DS, DS+BS, DS+BS+TS2, DS+BS+TS2+TS1, unused.
enum Wertspalte : int { kWertDS = 0, kWertBS = 1, kWertTS2 = 2, kWertTS1 = 3 };

// The layer between two levels that follow each other from the top down, or -1.
int schichtZwischen(int oben, int unten, const CImpIList& c) {
    if (oben == c[kEbeneDS] && unten == c[kEbeneBS])
        return kWertDS;
    if (c[kEbeneTS1] != 0) {
        if (oben == c[kEbeneBS] && unten == c[kEbeneTS2])
            return kWertBS;
        if (oben == c[kEbeneTS2] && unten == c[kEbeneTS1])
            return kWertTS2;
        if (oben == c[kEbeneTS1] && unten == c[kEbeneUnterkante])
            return kWertTS1;
        return -1;
    }
    if (c[kEbeneTS2] != 0) {
        if (oben == c[kEbeneBS] && unten == c[kEbeneTS2])
            return kWertBS;
        if (oben == c[kEbeneTS2] && unten == c[kEbeneUnterkante])
            return kWertTS2;
        return -1;
    }
    return oben == c[kEbeneBS] && unten == c[kEbeneUnterkante] ? kWertBS : -1;
}

// Which level's height each height field of a row carries: HoeheDecke the existing surface,
// HoeheDeckbuch the design height, Hoehe3 the top of the surface course, Hoehe4 the milled
// surface, Hoehe5 the top of the frost protection layer.
constexpr std::pair<Ebene, int> kHoehen[kHeights] = {
    {kEbeneBestand, 0}, {kEbeneZiel, 1}, {kEbeneDS, 2}, {kEbeneUnterkante, 3}, {kEbeneSTS, 4}};

// The schema position of a data column, or -1 when its rows are not stored. A two-position
// schema takes the outer columns of a three-column survey and leaves out the middle one.
int lageIndex(int spalte, int datenSpalten, int schemaLagen) {
    if (schemaLagen == 2 && datenSpalten != 2) {
        if (spalte == 1)
            return -1;
        if (spalte == 2)
            return 1;
    }
    return spalte < schemaLagen ? spalte : -1;
}

float km(int32_t millimeter) {
    return static_cast<float>(millimeter / 1000000.0);
}

float begrenzt(float station, const CBauleistung& bl) {
    return std::min(std::max(station, bl.Station_Anfang), bl.Station_Ende);
}

// One row from the heights of one station and column, highest level first.
AufmassblattRow zeileAus(std::vector<d66Element> gruppe, const CImpIList& c) {
    std::stable_sort(gruppe.begin(), gruppe.end(),
                     [](const d66Element& a, const d66Element& b) { return a.code > b.code; });
    AufmassblattRow row;
    row.punkt.Station = km(gruppe.front().station);
    row.messung.LageZurAchse = gruppe.front().lage;
    float* v = row.messung.Schicht;
    v[kWertDS] = v[kWertBS] = kMissingValue;
    v[kWertTS2] = c[kEbeneTS2] != 0 ? kMissingValue : 0;
    v[kWertTS1] = c[kEbeneTS1] != 0 ? kMissingValue : 0;
    for (size_t i = 0; i + 1 < gruppe.size(); ++i)
        if (const int schicht = schichtZwischen(gruppe[i].code, gruppe[i + 1].code, c); schicht >= 0)
            v[schicht] = static_cast<float>((gruppe[i].hoehe - gruppe[i + 1].hoehe) * 0.1);
    for (const d66Element& e : gruppe)
        for (const auto& [ebene, feld] : kHoehen)
            if (e.code == c[ebene])
                row.messung.Hoehe[feld] = e.hoehe / 1000.0;
    // The columns measure from the top down, so each one adds the layers above it.
    auto aufaddieren = [&](int unten, int oben) {
        if (v[unten] != kMissingValue && v[oben] != kMissingValue)
            v[unten] += v[oben];
    };
    aufaddieren(kWertBS, kWertDS);
    if (c[kEbeneTS2] != 0)
        aufaddieren(kWertTS2, kWertBS);
    if (c[kEbeneTS1] != 0)
        aufaddieren(kWertTS1, kWertTS2);
    return row;
}

std::vector<AufmassblattRow> zeilenBilden(const D66Daten& daten, const CImpIList& c,
                                          const std::vector<std::string>& schema,
                                          const CAufmassblatt& blatt) {
    std::vector<AufmassblattRow> rows;
    const int spalten = static_cast<int>(daten.spalten.size());
    for (size_t anfang = 0; anfang < daten.elemente.size();) {
        size_t ende = anfang;
        while (ende < daten.elemente.size() && daten.elemente[ende].station == daten.elemente[anfang].station)
            ++ende;
        for (int spalte = 0; spalte < spalten; ++spalte) {
            std::vector<d66Element> gruppe;
            for (size_t i = anfang; i < ende; ++i)
                if (daten.spalte[i] == spalte)
                    gruppe.push_back(daten.elemente[i]);
            const int lage = lageIndex(spalte, spalten, static_cast<int>(schema.size()));
            if (gruppe.empty() || lage < 0)
                continue;
            AufmassblattRow row = zeileAus(std::move(gruppe), c);
            if (row.punkt.Station < blatt.Station_Anfang || row.punkt.Station > blatt.Station_Ende)
                continue;
            row.punkt.LZA = schema[lage];
            rows.push_back(std::move(row));
        }
        anfang = ende;
    }
    return rows;
}

// Another sheet of the work item that covers the new start or end.
bool bereichBelegt(CDb& db, const CAufmassblatt& neu) {
    std::vector<CAufmassblatt> blaetter;
    if (!db.list(store::ListQuery::where("Bauleistung_ID", neu.Bauleistung_ID).orderBy("LfdNr"), blaetter))
        return true;
    auto deckt = [](const CAufmassblatt& b, float station) {
        return b.Station_Anfang <= station && station < b.Station_Ende;
    };
    for (const CAufmassblatt& b : blaetter) {
        if (!deckt(b, neu.Station_Anfang) && !deckt(b, neu.Station_Ende))
            continue;
        db.messenger().message("Der Stationsbereich km " + formatFixed(neu.Station_Anfang, 3) + " - " +
                                   formatFixed(neu.Station_Ende, 3) + " ist von:\nAufmaßblatt " +
                                   std::to_string(b.LfdNr) + " Stationen km " +
                                   formatFixed(b.Station_Anfang, 3) + " - " + formatFixed(b.Station_Ende, 3) +
                                   " belegt",
                               Icon::Warning);
        return true;
    }
    return false;
}

} // namespace

std::optional<int32_t> d66Importieren(CDb& db, const CBauleistung& bl, const D66Daten& daten,
                                      const CImpIList& codes) {
    if (daten.elemente.empty()) {
        db.messenger().message("Die Dateien enthalten keine Nivellementdaten zu den gewählten Ebenen.",
                               Icon::Warning);
        return std::nullopt;
    }
    const CImpIList c = ebenencodesFuer(bl, codes);
    // DS; DS+BS; DS+BS+TS2 and DS+BS+TS2+TS1 only when their levels are surveyed.
    Spaltencodes spalten = kStandardSpaltencodes;
    if (c[kEbeneTS2] == 0)
        spalten[kWertTS2] = 0;
    if (c[kEbeneTS1] == 0)
        spalten[kWertTS1] = 0;
    spalten[kValueColumns - 1] = 0;
    CAufmassblatt blatt;
    if (!newAufmassblatt(db, bl, blatt, spalten))
        return std::nullopt;
    blatt.aufgestellt_am = db.now();
    blatt.Station_Anfang = begrenzt(km(daten.kleinsteStation), bl);
    blatt.Station_Ende = begrenzt(km(daten.groessteStation), bl);
    if (bereichBelegt(db, blatt))
        return std::nullopt;

    CLZA lza;
    lza.LZA_ID = bl.LZA_ID;
    const std::vector<std::string> schema = db.read(lza) ? splitSchema(lza.LZA) : std::vector<std::string>{};
    const std::vector<AufmassblattRow> rows = zeilenBilden(daten, c, schema, blatt);
    if (rows.empty()) {
        db.messenger().message(
            "Keine der Nivellementdaten liegt im Stationsbereich der Bauleistung auf einer Lage "
            "ihres Lageschemas.",
            Icon::Warning);
        return std::nullopt;
    }
    if (!saveAufmassblatt(db, blatt, rows))
        return std::nullopt;
    return blatt.Aufmassblatt_ID;
}

} // namespace tessarin
