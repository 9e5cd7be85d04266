// Whole sessions of a user against a model of what the database must hold: random sequences of
// creating, editing, typing, deleting, evaluating, exporting and importing, saving, closing,
// crashing and starting again. A failing sequence is shrunk to a short one and printed with the
// RC_PARAMS that replay it. ctest runs a few fixed seeds; scripts/soak runs as long as it is told.
#include "sessions/Sitzung.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <rapidcheck/gtest.h>

using namespace tessarin::test;

namespace {

// The length of the first sequence that failed, before it was shrunk.
std::optional<size_t> g_ersteFehlfolge;

void sitzungenPruefen() {
    const auto folge = *rc::gen::container<std::vector<Schritt>>(schritte());
    try {
        Sitzung sitzung;
        for (const Schritt& schritt : folge)
            sitzung.ausfuehren(schritt);
    } catch (...) {
        if (!g_ersteFehlfolge)
            g_ersteFehlfolge = folge.size();
        throw;
    }
}

void fehlfolgeMelden() {
    if (g_ersteFehlfolge)
        std::cout << "die erste fehlgeschlagene Folge hatte " << *g_ersteFehlfolge << " Schritte\n";
}

// "VmHWM" (the peak) or "VmRSS" of this process in kB.
long speicher(const std::string& feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(feld + ":", 0) == 0)
            return std::strtol(zeile.c_str() + feld.size() + 1, nullptr, 10);
    return -1;
}

} // namespace

TEST(Sitzungen, DieDatenbankHaeltWasDasModellSagt) {
    rc::detail::checkGTest(&sitzungenPruefen);
    fehlfolgeMelden();
    RecordProperty("operationen", static_cast<int>(Sitzung::operationen()));
    std::cout << Sitzung::operationen() << " Operationen\n";
}

// Runs seed after seed until TESSARIN_SOAK_SECONDS have passed, then reports the operations done
// and the peak memory after the first round and at the end; a leak shows as growth between them.
TEST(Dauerlauf, SolangeVorgegeben) {
    const char* sekunden = std::getenv("TESSARIN_SOAK_SECONDS");
    if (!sekunden)
        GTEST_SKIP() << "nur mit TESSARIN_SOAK_SECONDS (scripts/soak)";
    using Uhr = std::chrono::steady_clock;
    const Uhr::time_point ende = Uhr::now() + std::chrono::seconds(std::atol(sekunden));
    rc::detail::TestParams params;
    params.maxSuccess = 20;
    params.maxSize = 150;
    long spitzeAmAnfang = -1, rssAmAnfang = -1;
    for (uint64_t seed = static_cast<uint64_t>(std::time(nullptr)); Uhr::now() < ende; ++seed) {
        params.seed = seed;
        const auto ergebnis =
            rc::detail::checkTestable(&sitzungenPruefen, rc::detail::TestMetadata{}, params);
        if (!ergebnis.template is<rc::detail::SuccessResult>()) {
            rc::detail::printResultMessage(ergebnis, std::cerr);
            fehlfolgeMelden();
            FAIL() << "nachzustellen mit RC_PARAMS=\"seed=" << seed << " max_success=" << params.maxSuccess
                   << " max_size=" << params.maxSize << "\" session_tests --gtest_filter=Sitzungen.*";
        }
        if (spitzeAmAnfang < 0) {
            spitzeAmAnfang = speicher("VmHWM");
            rssAmAnfang = speicher("VmRSS");
        }
        std::cout << "Seed " << seed << ": " << Sitzung::operationen() << " Operationen, VmRSS "
                  << speicher("VmRSS") << " kB" << std::endl;
    }
    std::cout << "Dauerlauf: " << Sitzung::operationen()
              << " Operationen; Spitzenspeicher nach der ersten Runde " << spitzeAmAnfang << " kB (VmRSS "
              << rssAmAnfang << " kB), am Ende " << speicher("VmHWM") << " kB (VmRSS " << speicher("VmRSS")
              << " kB)" << std::endl;
}
