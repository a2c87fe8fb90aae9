// The work on a thread of the system's own: the standard library's threads would bring their
// POSIX layer into the student's exe for this one thread.

#include "BackgroundWork.h"

#include <utility>
#include <windows.h>

struct BackgroundWork::Shared {
    std::function<void()> Work;
    // Manual-reset, set once Work has returned; waiting on it also orders what Work wrote.
    HANDLE Finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);

    explicit Shared(std::function<void()> Given)
        : Work(std::move(Given))
    {
    }
    ~Shared()
    {
        if (Finished != nullptr)
            CloseHandle(Finished);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    void Run()
    {
        Work();
        if (Finished != nullptr)
            SetEvent(Finished);
    }
};

namespace {
DWORD WINAPI RunOnItsThread(LPVOID Given)
{
    // The thread's own reference: the state outlives the object that started it.
    auto* shared = static_cast<std::shared_ptr<BackgroundWork::Shared>*>(Given);
    (*shared)->Run();
    delete shared;
    return 0;
}
}

BackgroundWork::BackgroundWork(std::function<void()> Work)
    : m_Shared(std::make_shared<Shared>(std::move(Work)))
{
    auto* reference = new std::shared_ptr<Shared>(m_Shared);
    HANDLE thread = CreateThread(nullptr, 0, RunOnItsThread, reference, 0, nullptr);
    if (thread != nullptr) {
        CloseHandle(thread);
        return;
    }
    // No thread to be had: the work is done here rather than lost.
    delete reference;
    m_Shared->Run();
}

BackgroundWork::~BackgroundWork() = default;

bool BackgroundWork::Done() const { return WaitFor(std::chrono::milliseconds(0)); }

bool BackgroundWork::WaitFor(std::chrono::milliseconds Bound) const
{
    if (m_Shared->Finished == nullptr)
        return false;
    const auto bound = Bound.count() < 0 ? 0 : Bound.count();
    const DWORD millis
        = bound >= static_cast<long long>(INFINITE) ? INFINITE - 1 : static_cast<DWORD>(bound);
    return WaitForSingleObject(m_Shared->Finished, millis) == WAIT_OBJECT_0;
}
