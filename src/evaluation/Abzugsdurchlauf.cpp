/*
 * Runs the wizard pages over this deduction through an Abzugsassistent, and computes the unit
 * prices before the amounts, which read them.
 */
#include "evaluation/Abzugsdurchlauf.h"

#include "evaluation/Abzugsassistent.h"

namespace tessarin {

void Abzugsdurchlauf::durchlaufen(AuswertungsQuelle& quelle) {
    Abzugsassistent assistent(*this, quelle);
    assistent.durchreichen();
}

void Abzugsdurchlauf::ergebnisBerechnen() {
    m_preise.berechnen();
    m_rechnung.berechnen(m_abzug, m_preise);
}

} // namespace tessarin
