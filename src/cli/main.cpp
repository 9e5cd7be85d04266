#include "cli/CliApp.h"

#include <iostream>

int main(int argc, char** argv) {
    return tessarin::cli::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
