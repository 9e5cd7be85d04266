#pragma once

#include "reports/Bildvorrat.h"
#include "reports/Druckeinstellungen.h"

#include <utility>

namespace tessarin {

// What the pages of one print job share beyond their data: the settings and the bitmaps.
struct Druckumgebung {
    Druckumgebung(Druckeinstellungen e, Messenger& messenger)
        : einstellungen(std::move(e)), bilder(messenger) {}

    Druckeinstellungen einstellungen;
    Bildvorrat bilder;
};

} // namespace tessarin
