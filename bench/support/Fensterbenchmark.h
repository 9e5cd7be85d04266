#pragma once

#include "ui/Application.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <functional>

namespace tessarin::bench {

// The main of a benchmark of windows: offscreen, under the program's own application object.
// `abbauen` closes the windows the benchmarks kept, before the application object goes.
inline int fensterbenchmarks(int argc, char** argv, const std::function<void()>& abbauen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    abbauen();
    return 0;
}

} // namespace tessarin::bench
