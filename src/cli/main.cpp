#include "cli/CliApp.h"
#include "core/memory/Heap.h"

#include <iostream>

int main(int argc, char** argv) {
    tessarin::keepLargeBlocksInHeap();
    // Nothing here writes through C stdio, so the streams may buffer on their own: a long
    // --json document is then written in large blocks instead of one call per piece.
    std::ios::sync_with_stdio(false);
    return tessarin::cli::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
