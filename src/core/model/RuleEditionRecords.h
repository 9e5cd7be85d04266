#pragma once

#include "core/model/Ids.h"

#include <cstdint>
#include <string>

namespace tessarin {

// The stored fields of the rule editions. The evaluation layer wraps them with the values
// and flags that only exist in memory.

struct CZTVAData {
    int16_t ZTV_Asphalt_ID = kNoId;
    std::string Vorschrift;
    std::string Fassung;
    bool eigene_Def = false;
    float ED_DEBIATS = 0, ED_DEATS = 0, ED_DEBI = 0, ED_DE = 0, ED_TDS = 0;
    float AD_GR_DEBIATS = 0, AD_GR_DEATS = 0, AD_GR_DEBI = 0, AD_GR_DE = 0, AD_GR_TDS = 0;
    float AD_KL_DEBIATS = 0, AD_KL_DEATS = 0, AD_KL_DEBI = 0, AD_KL_DE = 0, AD_KL_DE3 = 15, AD_KL_DE4 = 15,
          AD_KL_TDS = 0;
    float vergueteter_ME = 0;
    int16_t def_ZTVT_ID = kNoId;
    bool operator==(const CZTVAData&) const = default;
};

struct CZTVTData {
    int16_t ZTVT_ID = kNoId;
    std::string Fassung;
    std::string Vorschrift;
    bool eigene_Def = false;
    float ED_ATS = 0;
    float AD_ATS = 0;
    bool operator==(const CZTVTData&) const = default;
};

struct CTPDData {
    int16_t TPD_ID = kNoId;
    std::string Vorschrift;
    std::string Fassung;
    bool eigene_Def = false;
    bool operator==(const CTPDData&) const = default;
};

} // namespace tessarin
