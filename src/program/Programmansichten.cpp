/*
 * Builds the view factories the window program starts with. Each slot creates the evaluation view
 * or the sheet view on the host it is given.
 */
#include "program/Programmansichten.h"

#include "evaluation_ui/CViewAuswertung.h"
#include "sheet_ui/CViewAufmassblatt.h"

namespace tessarin {

ViewFactories programmansichten() {
    ViewFactories views;
    views.auswertung = [](ViewHost& host) { return new CViewAuswertung(host); };
    views.aufmassblatt = [](ViewHost& host) { return new CViewAufmassblatt(host); };
    return views;
}

} // namespace tessarin
