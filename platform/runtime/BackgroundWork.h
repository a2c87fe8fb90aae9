#pragma once

#include <chrono>
#include <functional>
#include <memory>

// One piece of work on a thread of its own, so that the window's thread never waits on a slow
// share. Each system starts the thread its own way (posix/, win32/). The thread is let go, not
// joined, when the object goes: Work must hold its own copy of everything it reads and writes. Work
// must not raise.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void()> Work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Whether Work has returned; what it wrote is then visible to the caller.
    bool Done() const;
    // Waits until Work has returned, Bound at most; Done() then.
    bool WaitFor(std::chrono::milliseconds Bound) const;

    // What the object and its thread share, each system's own; the last of the two frees it.
    struct Shared;

private:
    std::shared_ptr<Shared> m_Shared;
};
