#pragma once

#include "app/Handbuchtext.h"

#include <optional>
#include <vector>

namespace tessarin {

// The places of the manual the help window has shown, for "Zurück" and "Vorwärts" as a web
// browser has them: a new place after going back drops the places ahead.
class Hilfeverlauf {
public:
    // A place the user goes to; the same place as now adds nothing.
    void besuchen(const Handbuchort& ort);
    std::optional<Handbuchort> aktuell() const;

    bool kannZurueck() const { return m_stelle > 0; }
    bool kannVor() const { return m_stelle + 1 < m_orte.size(); }
    // The place before (after) the current one, which becomes current; none at the end.
    std::optional<Handbuchort> zurueck();
    std::optional<Handbuchort> vor();

private:
    std::vector<Handbuchort> m_orte;
    size_t m_stelle = 0;
};

} // namespace tessarin
