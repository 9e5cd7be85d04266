/*
 * Derives a layer's under- or over-thickness and how much of either its moved billing thickness
 * has not yet covered.
 */
#include "evaluation/AusgleichSchicht.h"

namespace tessarin {

void AusgleichSchicht::differenzenBilden() {
    Minderdicke = 0;
    Mehrdicke = 0;
    if (!(Solldicke > Istdicke))
        Mehrdicke = Istdicke - Solldicke;
    else if (Istdicke > 0)
        Minderdicke = Solldicke - Istdicke;
}

double AusgleichSchicht::restMinderdicke() const {
    // E.g. target 4, mean 3.5 gives under-thickness 0.5; billing raised to 3.8 leaves 0.5 − 0.3 =
    // 0.2.
    return Minderdicke <= 0 ? 0 : Minderdicke - (Abrechnungsdicke - Istdicke);
}

double AusgleichSchicht::restMehrdicke() const {
    return Mehrdicke <= 0 ? 0 : Mehrdicke - (Istdicke - Abrechnungsdicke);
}

} // namespace tessarin
