#pragma once

#include "core/messenger/Messenger.h"
#include "store/CDb.h"
#include "store/Sqlite.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace tessarin::fuzz {

// Says nothing and answers every question with Yes (Ok where that is all there is), so the
// imports take their longest paths.
class QuietMessenger : public Messenger {
public:
    void message(const std::string&, Icon) override {}
    Answer ask(Question, const std::string&, Buttons buttons, Icon) override {
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
};

// A broken promise about the data (something stored although the import failed, say) is a
// finding like a crash: stop so that libFuzzer keeps the input.
inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// The same database for every input without paying for a new one each time: it is made once
// per process in a temporary directory of its own and kept open, and each input's work runs
// inside a transaction that is rolled back afterwards (the imports' own transactions nest in it).
// The directory goes when the process exits normally; scripts/fuzz also runs every target inside
// a temporary directory that it removes, so a crash leaves nothing behind either.
class FreshDatabase {
public:
    // `prepare` adds what every input's database should hold beyond a new database's content.
    explicit FreshDatabase(const std::function<void(CDb&)>& prepare = {});

    // Runs `work` on the database as it was made; nothing of it stays.
    template <class Work> void run(Work&& work) {
        store::Transaction scope(m_db.database());
        require(scope.status().ok(), "the input's transaction begins");
        m_db.setChanged(false);
        work(m_db);
    }

private:
    QuietMessenger m_quiet;
    CDb m_db{m_quiet};
};

// Rows of a table, for the checks above.
template <class Rec> size_t countOf(CDb& db) {
    std::vector<Rec> rows;
    require(db.list(store::ListQuery{}, rows), "the table can be listed");
    return rows.size();
}

} // namespace tessarin::fuzz
