#pragma once
// Admits one running instance of the program per user: a lock file named after the mutex in
// the runtime folder, held for as long as the guard lives.
#include <QLockFile>
#include <QString>

class InstanceGuard {
public:
    explicit InstanceGuard(const QString& mutexName);
    // True when no other instance holds the guard; this one now holds it.
    bool acquired() const { return lock_.isLocked(); }

private:
    QLockFile lock_;
};
