/*
 * Gives each test a fresh database file: SetUp creates it exclusively, lays down the current
 * schema, closes it and reopens it through cdb, whose clock then reads the clock field.
 */
#pragma once

#include "store/CDb.h"
#include "store/Schema.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tessarin::test {

// An empty database with the current schema, opened through CDb.
class StoreFixture : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "quappe";

    void SetUp() override {
        path = dir.file("Tessarin.mdb");
        store::Database db;
        ASSERT_TRUE(db.open(path, kPassword, {.exclusive = true, .create = true}).ok());
        ASSERT_TRUE(store::createSchema(db).ok());
        db.close();
        ASSERT_TRUE(cdb.open(path, kPassword).ok());
        cdb.setClock([this] { return clock; });
    }

    TempDir dir;
    std::string path;
    ScriptedMessenger messenger;
    // Declared after messenger so that messenger is built before cdb is given it.
    CDb cdb{messenger};
    int32_t clock = 1000;
};

} // namespace tessarin::test
