#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
    return tessarin::runTessarin(argc, argv);
}
