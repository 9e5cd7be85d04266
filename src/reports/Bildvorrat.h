#pragma once

#include "reports/CDib.h"

#include <map>
#include <string>

namespace tessarin {

class Messenger;

// The bitmaps of one print job. Each file is read once, so a broken logo shows "Lesefehler" once
// per job and not once per page.
class Bildvorrat {
public:
    explicit Bildvorrat(Messenger& messenger) : m_messenger(messenger) {}

    const CDib& bild(const std::string& pfad);

private:
    Messenger& m_messenger;
    std::map<std::string, CDib> m_bilder;
};

} // namespace tessarin
