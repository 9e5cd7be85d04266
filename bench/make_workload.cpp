// Writes a data directory with one work item of the given number of points, for measuring
// whole tessarin-cli runs (time and peak memory) from scripts/bench. Prints the work item's
// and the project's identifiers.
#include "support/WorkloadDirectory.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: make_workload VERZEICHNIS PUNKTE\n");
        return 2;
    }
    const auto ids = tessarin::bench::writeWorkloadDirectory(argv[1], std::atoi(argv[2]));
    std::printf("%d %d\n", ids.bauleistungId, ids.baumassnahmeId);
    return 0;
}
