#pragma once

#include <string>

namespace tessarin::bench {

// A data directory whose master database holds one project with one work item of `points`
// measuring points, shaped as on a real site: three positions per station every 25 m, sheets of
// 1 000 rows with five value columns, now and then a thin surface course, and an object every
// 500 m. `dataDir` is created (and emptied first). Aborts
// when the database cannot be written, since no measurement would mean anything then.
struct WorkloadIds {
    int baumassnahmeId;
    int bauleistungId;
};
WorkloadIds writeWorkloadDirectory(const std::string& dataDir, int points);

} // namespace tessarin::bench
