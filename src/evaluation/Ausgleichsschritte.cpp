// The computing part of Ausgleichsberechnung: transfers, cuts and minimum thicknesses.
#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/Ausgleichsberechnung.h"

#include <algorithm>

namespace tessarin {

void Ausgleichsberechnung::berechnen(bool nurNaechsteSchicht) {
    // Computed mode has no hand-filled rows, and the protocol describes only this run.
    m_zusatz = {};
    m_protokoll.clear();
    // Billing restarts at the means, so calling berechnen again does not move thicknesses twice.
    for (AusgleichSchicht& s : m_schichten) {
        s.Abrechnungsdicke = s.Istdicke;
        s.ausgeglichen = false;
    }
    // The layer directly below the surface and the binder course is the next one that is built.
    const bool bs = m_schichten[kAusglBS].vorhanden;
    const bool ts2 = m_schichten[kAusglTS2].vorhanden;
    // E.g. without a binder course but with TS2, the surface course gives first to TS2, and the
    // binder course's pair is skipped because it is not vorhanden.
    const int unterDS = bs ? kAusglBS : ts2 ? kAusglTS2 : kAusglTS1;
    const int unterBS = ts2 ? kAusglTS2 : kAusglTS1;
    // The nearest layers trade first, so a giver's over-thickness goes to the layer directly below
    // before any layer further down gets it.
    uebertragen(kAusglDS, unterDS);
    uebertragen(kAusglBS, unterBS);
    uebertragen(kAusglTS2, kAusglTS1);
    // The farther pairs use only what the near transfers left; a pair that was already the near
    // one is skipped. The foundation layer never gives or receives.
    if (!nurNaechsteSchicht) {
        if (unterDS != kAusglTS2)
            uebertragen(kAusglDS, kAusglTS2);
        if (unterBS != kAusglTS1)
            uebertragen(kAusglBS, kAusglTS1);
        if (unterDS != kAusglTS1)
            uebertragen(kAusglDS, kAusglTS1);
    }
    mehreinbauKappen();
}

void Ausgleichsberechnung::uebertragen(int geberLage, int empfaengerLage) {
    AusgleichSchicht& geber = m_schichten[geberLage];
    AusgleichSchicht& empfaenger = m_schichten[empfaengerLage];
    if (!geber.vorhanden || !empfaenger.vorhanden)
        return;
    const double fehlt = empfaenger.restMinderdicke();
    const double uebrig = geber.restMehrdicke();
    if (!(fehlt > 0) || !(uebrig > 0))
        return;
    // E.g. receiver missing 0.5 and giver having 0.3 to spare moves 0.3.
    const double menge = std::min(fehlt, uebrig);
    // Taken before the move, so the protocol line shows both thicknesses as they were.
    const std::string geberVorher = formatFixed(geber.Abrechnungsdicke, 2);
    const std::string empfaengerVorher = formatFixed(empfaenger.Abrechnungsdicke, 2);
    empfaenger.Abrechnungsdicke += menge;
    geber.Abrechnungsdicke -= menge;
    // Only the receiver is marked; the giver's flag stays as it was.
    empfaenger.ausgeglichen = true;
    protokollieren("Ausgleich: " + formatFixed(menge, 2) + " cm von '" + geber.name + "' " + geberVorher +
                   " nach '" + empfaenger.name + "' " + empfaengerVorher);
}

void Ausgleichsberechnung::mehreinbauKappen() {
    AusgleichSchicht& ds = m_schichten[kAusglDS];
    AusgleichSchicht& bs = m_schichten[kAusglBS];
    AusgleichSchicht& ts2 = m_schichten[kAusglTS2];
    AusgleichSchicht& ts1 = m_schichten[kAusglTS1];
    // Only the top layer's over-thickness is paid for, up to the factor; every layer below is
    // paid up to its target.
    if (ds.vorhanden) {
        // E.g. target 4 and factor 1.05 cap at 4.2; billing 4.5 logs 0.30 cm unpaid and then 0.20
        // cm, 5.0 %, as paid.
        kappen(ds, ds.Solldicke * m_faktor);
        // Positive only when the cap lies above a non-zero target, so the percentage never divides
        // by zero.
        const double mehr = ds.Abrechnungsdicke - ds.Solldicke;
        if (mehr > 0)
            protokollieren("Deckschicht: " + formatFixed(mehr / ds.Solldicke * 100, 1) +
                           " % vergüteter Mehreinbau, entspricht " + formatFixed(mehr, 2) + " cm");
    }
    if (bs.vorhanden)
        kappen(bs, ds.vorhanden ? bs.Solldicke : bs.Solldicke * m_faktor);
    if (ts2.vorhanden)
        kappen(ts2, ds.vorhanden || bs.vorhanden ? ts2.Solldicke : ts2.Solldicke * m_faktor);
    // The first base course is capped at its target even when it is the top layer; the foundation
    // layer is never capped.
    if (ts1.vorhanden)
        kappen(ts1, ts1.Solldicke);
}

void Ausgleichsberechnung::kappen(AusgleichSchicht& schicht, double grenze) {
    // A billing thickness at or below the limit stays and leaves no protocol line.
    if (!(schicht.Abrechnungsdicke > grenze))
        return;
    protokollieren(schicht.name + ": " + formatFixed(schicht.Abrechnungsdicke - grenze, 2) +
                   " cm nicht vergüteter Mehreinbau");
    schicht.Abrechnungsdicke = grenze;
}

void Ausgleichsberechnung::mindestdickenPruefen(const CBauleistung& bl) {
    // A layer must be at least two and a half times as thick as its largest grain.
    const auto koernung = [&](const CTableBase& katalog, int16_t mischgut, int lage, const char* anfang) {
        const int d = katalog.grain(mischgut);
        // The grain is divided by ten, e.g. grain 11 gives 1.1 × 2.5 = 2.75 cm.
        const double mindestdicke = d / 10.0 * 2.5;
        // A grain below 1 skips the check, and so does a missing mix.
        if (d >= 1 && m_schichten[lage].Abrechnungsdicke < mindestdicke)
            protokollieren(std::string(anfang) + "\"" + std::string(katalog.name(mischgut)) + "\" (" +
                           formatFixed(mindestdicke, 2) + " cm) ist unterschritten");
    };
    koernung(CTable_Deckschicht(), bl.Deckschicht_ID, kAusglDS, "Die Mindestdicke der Deckschicht  ");
    koernung(CTable_Binderschicht(), bl.Binderschicht_ID, kAusglBS, "Die Mindestdicke der Binderschicht ");
    // Graded base-course mixes need 8 cm whatever their grain.
    const CTable_Tragschicht tragschichten;
    const auto gestuft = [&](int16_t mischgut, int lage, const char* nummer) {
        // Only mixes whose marker is 1 are checked; the grain plays no part here.
        if (tragschichten.marker(mischgut) == 1 && m_schichten[lage].Abrechnungsdicke < 8)
            protokollieren(std::string("Die Mindestdicke der Tragschicht ") + nummer + " \"" +
                           std::string(tragschichten.name(mischgut)) + "\" (8 cm) ist unterschritten");
    };
    // Checked after the cuts are finished, TS2 before TS1, and only while the protocol has room.
    gestuft(bl.Tragschicht2_ID, kAusglTS2, "2");
    gestuft(bl.Tragschicht_ID, kAusglTS1, "1");
}

} // namespace tessarin
