/*
 * Returns each path's bitmap from a cache, reading the file only on first request.
 */
#include "reports/Bildvorrat.h"

namespace tessarin {

const CDib& Bildvorrat::bild(const std::string& pfad) {
    auto it = m_bilder.find(pfad);
    if (it == m_bilder.end())
        it = m_bilder.emplace(pfad, bitmapDateiLesen(pfad, m_messenger)).first;
    return it->second;
}

} // namespace tessarin
