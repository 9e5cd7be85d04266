#pragma once

#include "OldDatabase.h"
#include "dbmaint/UpdateOnOpen.h"
#include "dbmaint/VersionCheck.h"
#include "store/CDb.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessarin::test {

// A database file in a directory of its own, opened the way the program opens it.
class UpdateFixture : public ::testing::Test {
protected:
    std::string path() const { return dir.file("Tessarin.mdb"); }

    // Opens the file and runs what every open runs; the update question, when it comes, gets
    // `answer`. The labels of the update's steps are collected.
    bool open(Answer answer = Answer::Yes) {
        db.close();
        db.setChanged(false);
        messenger.clear();
        labels.clear();
        EXPECT_TRUE(db.open(path(), "").ok());
        if (int number = versionNumber(version().VersNr); number >= 10 && number < kCurrentVersionNumber)
            messenger.answerNext(Question::UpdateDatabase, answer);
        return updateOnOpen(db, messenger, [&](const std::string& label) { labels.push_back(label); });
    }

    CVersion version() {
        std::vector<CVersion> rows;
        EXPECT_TRUE(db.list(store::ListQuery{}, rows));
        return rows.empty() ? CVersion{} : rows.front();
    }

    template <class Rec> std::vector<Rec> rows(store::ListQuery query = {}) {
        std::vector<Rec> out;
        EXPECT_TRUE(db.list(query, out));
        return out;
    }

    // The declared type of a column, empty when the table has no such column.
    std::string columnType(const std::string& table, const std::string& column) {
        store::Statement info;
        EXPECT_TRUE(db.database().prepare("PRAGMA table_info(" + store::quoted(table) + ")", info).ok());
        store::Status status;
        while (info.step(status, "test"))
            if (info.columnText(1) == column)
                return info.columnText(2);
        return {};
    }

    // Reads the table in the given order and compares it with `expected` field by field, so
    // that a difference names the table, the row and the field.
    template <class Table, class Rec> void expectTable(store::ListQuery order, std::vector<Rec> expected) {
        std::vector<Rec> actual;
        Table table(db.database());
        ASSERT_TRUE(table.selectList(order, actual).ok()) << Table::kTable;
        ASSERT_EQ(actual.size(), expected.size()) << Table::kTable;
        for (size_t i = 0; i < actual.size(); ++i) {
            CollectValues got, want;
            Table::exchange(got, actual[i]);
            Table::exchange(want, expected[i]);
            for (size_t f = 0; f < got.values.size(); ++f)
                EXPECT_EQ(valueText(got.values[f].second), valueText(want.values[f].second))
                    << Table::kTable << " row " << i << " field " << got.values[f].first;
        }
    }

    static std::string valueText(const store::ListQuery::Value& value) {
        if (const auto* text = std::get_if<std::string>(&value))
            return "\"" + *text + "\"";
        if (const auto* number = std::get_if<double>(&value)) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.9g", *number);
            return buffer;
        }
        return std::to_string(std::get<int64_t>(value));
    }

    void setVersion(const std::string& text) {
        store::Statement st;
        ASSERT_TRUE(db.database().prepare("UPDATE Version SET VersNr = ?", st).ok());
        st.bind(1, std::string_view(text));
        ASSERT_TRUE(st.run("test").ok());
    }

    TempDir dir;
    ScriptedMessenger messenger;
    CDb db{messenger};
    std::vector<std::string> labels;
};

} // namespace tessarin::test
