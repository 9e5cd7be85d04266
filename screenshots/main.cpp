// tessarin-screenshots OUTDIR: starts the window program's main window on a temporary data
// directory with the sample project and writes pictures of its windows into OUTDIR.
#include "Screenshots.h"
#include "ui/Application.h"

#include <iostream>

using namespace tessarin;

int main(int argc, char** argv) {
    Application application(argc, argv);
    if (argc != 2) {
        std::cerr << "Aufruf: tessarin-screenshots VERZEICHNIS\n";
        return 2;
    }
    Screenshots screenshots(QString::fromLocal8Bit(argv[1]));
    return fensterDurchgehen(screenshots) ? 0 : 1;
}
