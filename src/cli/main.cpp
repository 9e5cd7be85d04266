#include "cli/CliApp.h"
#include "core/memory/Heap.h"

#include <iostream>

int main(int argc, char** argv) {
    tessarin::keepLargeBlocksInHeap();
    return tessarin::cli::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
