/*
 * Builds what the selection view shows for the current project's work items. ladeBauleistungsliste
 * reads them in identifier order into entries, then picks the current one and fills its summary
 * and schema text. The summary pads the start and end station texts with buendigeStationen so that
 * their separators line up; trennstelle finds where the kilometres end.
 */
#include "app/Bauleistungsliste.h"

#include <algorithm>

namespace tessarin {

namespace {

// Where the kilometres end: before " + " or ",".
std::size_t trennstelle(const std::string& text, StationForm form) {
    // Without a separator the whole text counts as kilometres, so that text is aligned by its end.
    const std::size_t stelle = text.find(form == StationForm::Plus ? " + " : ",");
    return stelle == std::string::npos ? text.size() : stelle;
}

std::string lzaText(CDb& db, int16_t lzaId) {
    CLZA schema;
    schema.LZA_ID = lzaId;
    // A schema that cannot be read leaves the text empty.
    return db.read(schema) ? schema.LZA : std::string();
}

} // namespace

std::string bauleistungsText(const CBauleistung& bl) {
    return bl.Name.empty() ? "unbenannt" : bl.Name;
}

std::pair<std::string, std::string> buendigeStationen(double anfang, double ende, StationForm form) {
    std::string erste = formatStation(anfang, form), zweite = formatStation(ende, form);
    if (form != StationForm::ProfilNr) {
        const std::size_t a = trennstelle(erste, form), b = trennstelle(zweite, form);
        // E.g. with separators at positions 1 and 3, two blanks go before the first text; equal
        // positions insert nothing.
        if (a < b)
            erste.insert(0, b - a, ' ');
        else
            zweite.insert(0, a - b, ' ');
    }
    return {std::move(erste), std::move(zweite)};
}

std::string bauleistungsZusammenfassung(const CBauleistung& bl) {
    const auto [anfang, ende] = buendigeStationen(bl.Station_Anfang, bl.Station_Ende, stationFormOf(bl));
    std::string text = "Station Anfang: " + anfang + "\r\nStation Ende:   " + ende + "\r\n";
    if (!bl.Bemerkungen.empty())
        text += "\r\nBemerkungen:\r\n" + bl.Bemerkungen;
    return text;
}

bool ladeBauleistungsliste(Auswahlzustand& auswahl, Bauleistungsliste& liste) {
    // Reset first, so each early return leaves an empty list with gewaehlt at -1.
    liste = Bauleistungsliste{};
    if (auswahl.baumassnahme() == kNoId)
        return true;
    std::vector<CBauleistung> bauleistungen;
    if (!auswahl.db().list(
            store::ListQuery::where("Baumassnahme_ID", auswahl.baumassnahme()).orderBy("Bauleistung_ID"),
            bauleistungen))
        return false;
    std::vector<int32_t> ids;
    for (const CBauleistung& bl : bauleistungen) {
        liste.eintraege.push_back(Bauleistungseintrag{bl.Bauleistung_ID, bauleistungsText(bl)});
        ids.push_back(bl.Bauleistung_ID);
    }
    // bauleistungUnter may change the current work item, and the search below uses the identifier
    // it holds afterwards. When it returns false the summary stays empty, but the schema text is
    // still filled.
    const bool gefunden = auswahl.bauleistungUnter(ids);
    const auto aktuell = std::find(ids.begin(), ids.end(), auswahl.bauleistung());
    if (aktuell == ids.end())
        return true;
    const CBauleistung& bl = bauleistungen[static_cast<std::size_t>(aktuell - ids.begin())];
    liste.gewaehlt = static_cast<int>(aktuell - ids.begin());
    if (gefunden)
        liste.zusammenfassung = bauleistungsZusammenfassung(bl);
    liste.lzaSchema = lzaText(auswahl.db(), bl.LZA_ID);
    return true;
}

} // namespace tessarin
