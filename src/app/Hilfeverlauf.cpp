/*
 * Keeps the visited places in a list with a cursor; going back and forth only moves the cursor,
 * and a new visit cuts the list after it.
 */
#include "app/Hilfeverlauf.h"

namespace tessarin {

void Hilfeverlauf::besuchen(const Handbuchort& ort) {
    if (aktuell() == ort)
        return;
    // For example, with [A, B, C] at B, visiting D leaves [A, B, D].
    if (!m_orte.empty())
        m_orte.resize(m_stelle + 1);
    m_orte.push_back(ort);
    m_stelle = m_orte.size() - 1;
}

std::optional<Handbuchort> Hilfeverlauf::aktuell() const {
    if (m_orte.empty())
        return std::nullopt;
    return m_orte[m_stelle];
}

std::optional<Handbuchort> Hilfeverlauf::zurueck() {
    if (!kannZurueck())
        return std::nullopt;
    return m_orte[--m_stelle];
}

std::optional<Handbuchort> Hilfeverlauf::vor() {
    if (!kannVor())
        return std::nullopt;
    return m_orte[++m_stelle];
}

} // namespace tessarin
