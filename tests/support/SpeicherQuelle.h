#pragma once

#include "evaluation/AuswertungsQuelle.h"

#include <vector>

namespace tessarin::test {

// The layer thicknesses of one measuring point; 0 means not measured, -1 missing ("#").
struct Dicken {
    float DS = 0, BS = 0, TS2 = 0, TS1 = 0, FS = 0;
};

// A work item with its editions, points and objects in memory. The built-in editions are
// stored; the work item starts as a surface, binder and asphalt base course on the current
// ZTV Asphalt, and every point is measured on one sheet with a column per layer.
class SpeicherQuelle : public AuswertungsQuelle {
public:
    SpeicherQuelle();

    bool leseBauleistung(int32_t bauleistungId, CBauleistung& bauleistung) override;
    bool leseZTVA(int16_t ztvaId, CZTVAData& edition) override;
    bool leseZTVT(int16_t ztvtId, CZTVTData& edition) override;
    bool leseTPD(int16_t tpdId, CTPDData& edition) override;
    bool leseAbrBereich(int16_t abrBerId, CAbrBereich& bereich) override;
    bool leseAbzugsberechnung(int32_t bauleistungId, CAbzugsberechnung& abzug) override;
    const MesspunktList& punktliste(const CBauleistung& bauleistung) override;
    bool leseObjekte(int32_t bauleistungId, BLObjektList& objekte) override;

    // Adds a measuring point and its measurement row.
    CMessung& messpunkt(float lfdNr, float station, Dicken dicken);
    void objekt(const char* name, float anfang, float ende, bool messwerte);

    CBauleistung bauleistung;
    std::vector<CZTVAData> ztva;
    std::vector<CZTVTData> ztvt;
    std::vector<CTPDData> tpd;
    std::vector<CAbrBereich> bereiche;
    std::vector<CAbzugsberechnung> abzuege;
    std::vector<CMesspunkt> punkte;
    CAufmassblatt blatt;
    std::vector<CMessung> messungen;
    std::vector<CBLObjekt> objekte;

private:
    MesspunktList m_punktliste;
};

} // namespace tessarin::test
