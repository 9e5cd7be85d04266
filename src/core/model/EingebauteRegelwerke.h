#pragma once

#include "core/model/RuleEditionRecords.h"

#include <span>
#include <string_view>

namespace tessarin {

// The rule editions every installation carries, in one place for both the content of a new
// database and the schema updates that add them to older ones.

// An asphalt edition with the base-course edition it goes with. `daten.def_ZTVT_ID` is the
// identifier that edition has in eingebauteZTVT(); `ztvtVorschrift` names it (empty: none), so
// an update can look up the identifier the edition has in the database at hand.
struct EingebauteZTVA {
    CZTVAData daten;
    std::string_view ztvtVorschrift;
};

// In the order the updates add them; the identifiers count from 0 in that order, as adding
// them to an empty table gives.
std::span<const EingebauteZTVA> eingebauteZTVA();
std::span<const CZTVTData> eingebauteZTVT();
std::span<const CTPDData> eingebauteTPD();

// The built-in edition of that name (the updates add them one by one); a name that is not
// built in gives an empty edition.
const EingebauteZTVA& eingebauteZTVA(std::string_view vorschrift);
const CZTVTData& eingebauteZTVT(std::string_view vorschrift);
const CTPDData& eingebauteTPD(std::string_view vorschrift);

} // namespace tessarin
