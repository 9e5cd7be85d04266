/*
 * Starts the program, giving each main frame an evaluation view built by this factory.
 */
#include "evaluation_ui/CViewAuswertung.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
    tessarin::ViewFactories views;
    views.auswertung = [](tessarin::CMainFrame& frame) { return new tessarin::CViewAuswertung(frame); };
    return tessarin::runTessarin(argc, argv, views);
}
