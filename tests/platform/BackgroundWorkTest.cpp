// Work on a thread of its own, as each system starts it: the caller sees it finish, waits for it
// within a bound, and may let it go before it ends.

#include "BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {
// A gate the work waits at until the test opens it.
struct Gate {
    std::promise<void> Opened;
    std::shared_future<void> Wait = Opened.get_future().share();
};

// Whether Flag became true within a few seconds.
bool BecomesTrue(const std::atomic<bool>& Flag)
{
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!Flag && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    return Flag;
}
}

TEST(BackgroundWorkTest, IsNotDoneUntilItsWorkReturnsAndThenShowsWhatItWrote)
{
    Gate gate;
    auto written = std::make_shared<int>(0);
    BackgroundWork work([wait = gate.Wait, written] {
        wait.wait();
        *written = 42;
    });
    EXPECT_FALSE(work.Done());
    EXPECT_FALSE(work.WaitFor(20ms)) << "the bound passed with the work still waiting";
    gate.Opened.set_value();
    ASSERT_TRUE(work.WaitFor(10s));
    EXPECT_TRUE(work.Done());
    EXPECT_EQ(*written, 42);
}

TEST(BackgroundWorkTest, GoesOnAfterTheObjectThatStartedItIsGone)
{
    Gate gate;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        BackgroundWork work([wait = gate.Wait, finished] {
            wait.wait();
            *finished = true;
        });
    }
    EXPECT_FALSE(*finished);
    gate.Opened.set_value();
    EXPECT_TRUE(BecomesTrue(*finished));
}

TEST(BackgroundWorkTest, ManyAtOnceEachFinish)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    std::vector<std::unique_ptr<BackgroundWork>> works;
    for (int i = 0; i < 32; ++i)
        works.push_back(std::make_unique<BackgroundWork>([count] { ++*count; }));
    for (const auto& work : works)
        EXPECT_TRUE(work->WaitFor(10s));
    EXPECT_EQ(*count, 32);
}
