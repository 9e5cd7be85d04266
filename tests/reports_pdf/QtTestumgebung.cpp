/*
 * Makes one QtAnwendung for the whole test program through a gtest global environment. It also
 * gives tests two helpers that run poppler's pdftotext and pdfinfo on a file and read their output
 * through a pipe.
 */
#include "QtTestumgebung.h"

#include "reports/qt/QtAnwendung.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <regex>

namespace tessarin::test {

namespace {

// One Qt application object for the whole test program, made before the first test and gone
// before the program ends.
class QtUmgebung : public ::testing::Environment {
public:
    void SetUp() override { m_anwendung = std::make_unique<reports::QtAnwendung>(); }
    void TearDown() override { m_anwendung.reset(); }

private:
    std::unique_ptr<reports::QtAnwendung> m_anwendung;
};

// Registering during static initialisation puts the environment in place before the tests run;
// gtest owns and deletes the object.
[[maybe_unused]] ::testing::Environment* const g_qt = ::testing::AddGlobalTestEnvironment(new QtUmgebung);

// Reads the command's standard output to its end; the result is empty when the pipe cannot be
// opened.
std::string ausgabe(const std::string& befehl) {
    std::string text;
    if (FILE* rohr = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        size_t n = 0;
        while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0)
            text.append(puffer, n);
        pclose(rohr);
    }
    return text;
}

} // namespace

std::string pdfText(const std::string& pfad) {
    return ausgabe("pdftotext -layout '" + pfad + "' - 2>/dev/null");
}

int pdfSeiten(const std::string& pfad) {
    std::smatch treffer;
    const std::string info = ausgabe("pdfinfo '" + pfad + "' 2>/dev/null");
    // Without a "Pages:" line, for instance when pdfinfo cannot read the file, the result is −1.
    // Its error output is discarded.
    if (!std::regex_search(info, treffer, std::regex("Pages:\\s+(\\d+)")))
        return -1;
    return std::stoi(treffer[1]);
}

} // namespace tessarin::test
