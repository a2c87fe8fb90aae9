// The work on a thread of the standard library's.

#include "BackgroundWork.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

struct BackgroundWork::Shared {
    std::mutex Lock;
    std::condition_variable Finished;
    bool Done = false;
};

BackgroundWork::BackgroundWork(std::function<void()> Work)
    : m_Shared(std::make_shared<Shared>())
{
    // The thread captures its own reference to the shared state, so the object may be destroyed
    // while the work still runs.
    std::thread([shared = m_Shared, work = std::move(Work)] {
        work();
        // Taken only after the work returns, so Done never waits for the work; setting the flag
        // under it keeps WaitFor from missing the notification.
        const std::lock_guard<std::mutex> lock(shared->Lock);
        shared->Done = true;
        shared->Finished.notify_all();
    }).detach();
}

BackgroundWork::~BackgroundWork() = default;

bool BackgroundWork::Done() const
{
    const std::lock_guard<std::mutex> lock(m_Shared->Lock);
    return m_Shared->Done;
}

bool BackgroundWork::WaitFor(std::chrono::milliseconds Bound) const
{
    std::unique_lock<std::mutex> lock(m_Shared->Lock);
    return m_Shared->Finished.wait_for(lock, Bound, [this] { return m_Shared->Done; });
}
