#pragma once

#include <string>

namespace tessarin {

// Holds the data directory for one run across processes: an flock on a lock file that the
// kernel releases when the process ends, however it ends. It also covers the moments when the
// working copy itself is not open (before it is made, after it is deleted).
class RunLock {
public:
    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    enum class Result { Acquired, InUse, Failed };
    // InUse when another run holds the directory; Failed when the lock file cannot be made (a
    // directory the user may not write in, for example), with errno telling why.
    Result acquire(const std::string& dataDir);
    void release();
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// What a program is told that finds the data directory of `masterPath` held by another run.
std::string belegtText(const std::string& masterPath);

} // namespace tessarin
