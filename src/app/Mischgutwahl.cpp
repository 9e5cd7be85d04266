/*
 * Builds the mix type lists that each layer of a work item offers, and judges a chosen
 * combination: whether a binder is excluded and which build-up code it has. Lists come from three
 * static catalogues filtered by identifier. The kind of a base course mix is looked up in the base
 * course catalogue, with a kind of 0 reported as kArtLeer.
 */
#include "app/Mischgutwahl.h"

#include "core/model/Mischgutkataloge.h"

#include <functional>

namespace tessarin {

namespace {

std::vector<Wahleintrag> auswahl(const CTableBase& katalog, const std::function<bool(int)>& angeboten) {
    std::vector<Wahleintrag> liste;
    for (const CMischgut& eintrag : katalog.entries())
        if (angeboten(eintrag.id))
            liste.push_back({eintrag.id, std::string(eintrag.name), {}, {}});
    return liste;
}

const CTableBase& katalogFuer(Schichtfeld schicht) {
    static const CTable_Deckschicht deckschicht;
    static const CTable_Binderschicht binderschicht;
    static const CTable_Tragschicht tragschicht;
    switch (schicht) {
    case Schichtfeld::DS:
        return deckschicht;
    case Schichtfeld::BS:
        return binderschicht;
    default:
        return tragschicht;
    }
}

int art(int16_t tragschicht) {
    static const CTable_Tragschicht katalog;
    const int gefunden = katalog.kind(tragschicht);
    // A kind of 0 from the catalogue is returned as kArtLeer.
    return gefunden == 0 ? kArtLeer : gefunden;
}

} // namespace

std::vector<Wahleintrag> mischgutliste(Schichtfeld schicht, int16_t aktuell, bool gemessen, bool blOld) {
    if (schicht == Schichtfeld::FS) {
        // This layer offers fixed entries instead of a catalogue: empty, "Ja" and the names of
        // identifiers 2 and 3.
        std::vector<Wahleintrag> liste{{0, "", {}, {}}, {1, "Ja", {}, {}}};
        for (int16_t id = 2; id <= 3; ++id)
            liste.push_back({id, std::string(fundschichtName(id)), {}, {}});
        return liste;
    }
    const CTableBase& katalog = katalogFuer(schicht);
    if (gemessen) {
        // A measured layer offers only its current mix; for the binder, an identifier without a
        // catalogue name gives an empty list.
        std::vector<Wahleintrag> liste = auswahl(katalog, [aktuell](int id) { return id == aktuell; });
        if (schicht == Schichtfeld::BS && katalog.name(aktuell).empty())
            liste.clear();
        return liste;
    }
    // Identifiers 1, 2 and 8 are never offered to base courses of current work items.
    const auto ohneAlteTragschichten = [](int id) { return id != 1 && id != 2 && id != 8; };
    switch (schicht) {
    case Schichtfeld::DS:
        // With blOld the surface offers identifiers 0 to 4, otherwise 0 and all above 4, so 0 is
        // in both lists.
        return auswahl(katalog, [blOld](int id) { return blOld ? id <= 4 : id == 0 || id > 4; });
    case Schichtfeld::BS:
        return auswahl(katalog, [blOld](int id) { return blOld ? id <= 2 : id == 0 || id > 2; });
    case Schichtfeld::TS1:
        // TS1 of old work items offers identifiers up to 2; TS2 drops 1, 2 and 8 even for old work
        // items.
        return blOld ? auswahl(katalog, [](int id) { return id <= 2; })
                     : auswahl(katalog, ohneAlteTragschichten);
    default:
        return auswahl(katalog, ohneAlteTragschichten);
    }
}

bool binderAusgeschlossen(const Mischgutauswahl& auswahl) {
    return art(auswahl.ts1) == kArtAsphalttragdeckschicht || art(auswahl.ts2) == kArtAsphalttragdeckschicht;
}

std::optional<int> aufbauCode(const Mischgutauswahl& auswahl) {
    const bool ds = auswahl.ds != 0;
    const bool bs = auswahl.bs != 0;
    const int c1 = art(auswahl.ts1);
    const int c2 = art(auswahl.ts2);
    // Surface and binder: no first base course gives 4, an asphalt base course 11, any other kind
    // no code. Binder alone needs an asphalt base course in either base course and gives 8.
    // Otherwise the first base course's kind is the code, for identifiers 0 to 14.
    if (ds && bs) {
        if (c1 != kArtLeer && c1 != kArtAsphalttragschicht)
            return std::nullopt;
        return c1 == kArtLeer ? 4 : 11;
    }
    if (bs) {
        if (c1 != kArtAsphalttragschicht && c2 != kArtAsphalttragschicht)
            return std::nullopt;
        return 8;
    }
    if (auswahl.ts1 < 0 || auswahl.ts1 > 14)
        return std::nullopt;
    return c1;
}

} // namespace tessarin
