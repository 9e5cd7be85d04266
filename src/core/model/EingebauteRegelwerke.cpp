/*
 * Builds the built-in rule editions once, on first use, as function-local static tables and
 * returns them as spans over that static storage. Factory helpers fill one record each. The order
 * of the asphalt list matches the identifiers 0..6 written into it. The StB 07 and LW 16 entries
 * carry as def_ZTVT_ID the position of their base-course edition in the base-course list. The name
 * lookups scan a list for an exact Vorschrift match and otherwise fall back to a shared empty
 * record, so the returned reference stays valid for the program's life.
 */
#include "core/model/EingebauteRegelwerke.h"

#include <vector>

namespace tessarin {

namespace {

// These names are used both by the base-course table and by the asphalt entries that point at it,
// so the two refer to the same text.
constexpr std::string_view kStB95 = "ZTVT - StB 95";
constexpr std::string_view kStB95Asphaltoberbau = "ZTVT - StB 95 (Asphaltoberbau)";
// These identifiers equal the positions of the two editions in eingebauteZTVT(), where the
// Asphaltoberbau edition comes first.
constexpr int16_t kIdStB95Asphaltoberbau = 0;
constexpr int16_t kIdStB95 = 1;

// The shortfalls of ZTV Asphalt-StB 07 and its later forms, which differ only in name and
// base-course edition.
CZTVAData stb07(int16_t id, std::string vorschrift, std::string fassung, int16_t ztvtId) {
    CZTVAData e;
    e.ZTV_Asphalt_ID = id;
    e.Vorschrift = std::move(vorschrift);
    e.Fassung = std::move(fassung);
    // Comma operators chain the assignments, so each statement sets one group of related fields.
    e.ED_DEBIATS = 10, e.ED_DEATS = 15, e.ED_DEBI = 15, e.ED_DE = 25, e.ED_TDS = 25;
    e.AD_GR_DEBIATS = 0, e.AD_GR_DEATS = 0, e.AD_GR_DEBI = 10, e.AD_GR_DE = 10, e.AD_GR_TDS = 10;
    e.AD_KL_DEBIATS = 0, e.AD_KL_DEATS = 0, e.AD_KL_DEBI = 15, e.AD_KL_DE = 15, e.AD_KL_TDS = 15;
    // The columns for thin surface layers came after these editions and left them empty.
    e.AD_KL_DE3 = 0, e.AD_KL_DE4 = 0;
    e.vergueteter_ME = 5;
    e.def_ZTVT_ID = ztvtId;
    return e;
}

CZTVAData lw16() {
    CZTVAData e;
    // Identifier 5 matches this edition's position in the asphalt list.
    e.ZTV_Asphalt_ID = 5;
    e.Vorschrift = "ZTV LW 16";
    e.Fassung = "16";
    e.ED_DEATS = 15, e.ED_DE = 15, e.ED_TDS = 15;
    e.AD_GR_DE = 10, e.AD_GR_TDS = 10;
    e.AD_KL_DE = 10, e.AD_KL_TDS = 10;
    e.AD_KL_DE3 = 0, e.AD_KL_DE4 = 0;
    e.vergueteter_ME = 10;
    e.def_ZTVT_ID = kIdStB95;
    return e;
}

CZTVAData bea() {
    CZTVAData e;
    // Identifier 6 matches its position; no base-course identifier is set here, and its list entry
    // names no base-course edition.
    e.ZTV_Asphalt_ID = 6;
    e.Vorschrift = "ZTV BEA";
    e.Fassung = "09/13";
    e.AD_GR_DE = 10;
    e.AD_KL_DE3 = 15, e.AD_KL_DE4 = 15;
    return e;
}

CZTVTData ztvt(int16_t id, std::string_view vorschrift, float edAts) {
    CZTVTData e;
    e.ZTVT_ID = id;
    // Both base-course editions get Fassung "98"; they differ only in identifier, name and ED_ATS.
    e.Vorschrift = vorschrift;
    e.Fassung = "98";
    e.ED_ATS = edAts;
    e.AD_ATS = 10;
    return e;
}

CTPDData tpd(int16_t id, std::string vorschrift, std::string fassung) {
    CTPDData e;
    e.TPD_ID = id;
    e.Vorschrift = std::move(vorschrift);
    e.Fassung = std::move(fassung);
    return e;
}

template <class Edition, class Name>
const Edition& byName(std::span<const Edition> editions, std::string_view vorschrift, Name name) {
    // Function-local static, so the fallback reference for an unknown name outlives the call;
    // callers get a default-constructed record, not an error.
    static const Edition none{};
    for (const Edition& edition : editions)
        if (name(edition) == vorschrift)
            return edition;
    return none;
}

} // namespace

std::span<const EingebauteZTVA> eingebauteZTVA() {
    // Built on the first call; C++ runs this initialization once, even with concurrent callers.
    static const std::vector<EingebauteZTVA> editionen{
        {stb07(0, "ZTV Asphalt - StB 07", "07", kIdStB95), kStB95},
        {stb07(1, "ZTV Asphalt - StB 07 (Asphaltoberbau)", "07", kIdStB95Asphaltoberbau),
         kStB95Asphaltoberbau},
        {stb07(2, "ZTV Asphalt - StB 07 (Vollgeb. Oberbau)", "13", kIdStB95Asphaltoberbau),
         kStB95Asphaltoberbau},
        {stb07(3, "ZTV Asphalt - StB 07 / 13", "13", kIdStB95), kStB95},
        {stb07(4, "ZTV Asphalt - StB 07 / 13 (Vollgeb. Oberbau)", "13", kIdStB95Asphaltoberbau),
         kStB95Asphaltoberbau},
        {lw16(), kStB95},
        {bea(), {}},
    };
    return editionen;
}

std::span<const CZTVTData> eingebauteZTVT() {
    static const std::vector<CZTVTData> editionen{
        ztvt(kIdStB95Asphaltoberbau, kStB95Asphaltoberbau, 3.0f),
        ztvt(kIdStB95, kStB95, 2.5f),
    };
    return editionen;
}

std::span<const CTPDData> eingebauteTPD() {
    static const std::vector<CTPDData> editionen{
        tpd(0, "TPD - StB 89", "89"),
        tpd(1, "TP D-StB 12", "12"),
    };
    return editionen;
}

const EingebauteZTVA& eingebauteZTVA(std::string_view vorschrift) {
    // Exact, case-sensitive comparison of the full name; the first match in list order wins.
    return byName(eingebauteZTVA(), vorschrift, [](const EingebauteZTVA& e) { return e.daten.Vorschrift; });
}

const CZTVTData& eingebauteZTVT(std::string_view vorschrift) {
    return byName(eingebauteZTVT(), vorschrift, [](const CZTVTData& e) { return e.Vorschrift; });
}

const CTPDData& eingebauteTPD(std::string_view vorschrift) {
    return byName(eingebauteTPD(), vorschrift, [](const CTPDData& e) { return e.Vorschrift; });
}

} // namespace tessarin
