/*
 * Starts the program with its real evaluation and sheet views.
 */
#include "program/ProgramStart.h"
#include "program/Programmansichten.h"

int main(int argc, char** argv) {
    return tessarin::runTessarin(argc, argv, tessarin::programmansichten());
}
