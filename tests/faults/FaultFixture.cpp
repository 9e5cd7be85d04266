#include "FaultFixture.h"

#include <csignal>
#include <sys/resource.h>

namespace tessarin::test {

FileSizeLimit::FileSizeLimit(uintmax_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previous;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

std::string integrityOf(CDb& db) {
    store::Statement check;
    store::Status status = db.database().prepare("PRAGMA integrity_check", check);
    if (!status || !check.step(status, "Check"))
        return "not checked: " + (status ? std::string() : status.error().text());
    return std::string(check.columnText(0));
}

edx::ImportResult importSample(TessarinRun& run, Messenger& messenger) {
    CDatei file(kSampleProject);
    EXPECT_TRUE(file.read());
    CancelDecider decider;
    return edx::importExchangeFile(run.db(), messenger, decider, file);
}

} // namespace tessarin::test
