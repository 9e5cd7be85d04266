#pragma once

#include "exchange/CDatei.h"
#include "exchange/EdxImport.h"
#include "store/CDb.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessarin::test {

// Answers name conflicts from a script; an unscripted conflict cancels.
class ScriptedDecider : public edx::NameConflictDecider {
public:
    edx::NameConflictDecision decide(const std::string& name) override {
        asked.push_back(name);
        if (decisions.empty())
            return {};
        edx::NameConflictDecision next = decisions.front();
        decisions.pop_front();
        return next;
    }
    void renameTo(const std::string& name) {
        decisions.push_back({edx::NameConflictDecision::Kind::Rename, name});
    }
    void replace() { decisions.push_back({edx::NameConflictDecision::Kind::Replace, {}}); }

    std::deque<edx::NameConflictDecision> decisions;
    std::vector<std::string> asked;
};

// A new database with the content every database starts with, opened through CDb.
class EdxFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Imports file bytes (Windows-1252) into the database.
    edx::ImportResult importBytes(const std::string& bytes);
    edx::ImportResult importFile(CDatei& file) {
        return edx::importExchangeFile(db, messenger, decider, file);
    }
    // The exchange file of a project as bytes or lines; fails the test when it cannot be built.
    std::string exportBytes(int32_t baumassnahmeId);
    std::vector<std::string> exportLines(int32_t baumassnahmeId);

    template <class Rec> std::vector<Rec> all() {
        std::vector<Rec> rows;
        EXPECT_TRUE(db.list(store::ListQuery{}, rows));
        return rows;
    }
    template <class Rec>
    std::vector<Rec> where(std::string_view field, int64_t value, std::string_view sort) {
        std::vector<Rec> rows;
        EXPECT_TRUE(db.list(store::ListQuery::where(field, value).orderBy(sort), rows));
        return rows;
    }
    // How many entries every reference list and rule-edition table holds.
    std::vector<size_t> referenceCounts();

    TempDir dir;
    ScriptedMessenger messenger;
    ScriptedDecider decider;
    CDb db{messenger};
    int32_t clock = 1700000000;
};

// A file of these lines, for building test files by hand, and the bytes it has on disk.
CDatei fileOf(const std::vector<std::string>& lines);
std::string windows1252Bytes(const std::vector<std::string>& lines);

// The record lines of the sections of a hand-made exchange file.
struct EdxSections {
    std::vector<std::string> baumassnahme = {}, bauleistungen = {}, objects = {}, areas = {}, points = {},
                             aufmassblaetter = {}, rows = {};
};
// The version line and the seven sections with their begin and end lines.
std::vector<std::string> exchangeLines(const EdxSections& sections);

} // namespace tessarin::test
