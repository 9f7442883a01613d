/*
 * Checks a work queue that several threads may post to and one thread drains. Four threads post at
 * once and are joined before the drain, so the counts are exact. A job that posts itself again
 * then shows that a drain runs only what was queued when it began.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/MainThreadQueue.h"

namespace fry {
namespace {

TEST(MainThreadQueueTest, RunsWorkFromOtherThreadsInOrderOnTheDrainingThread) {
    MainThreadQueue queue;
    std::vector<int> ran;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                queue.Post([&, t, i] {
                    EXPECT_EQ(std::this_thread::get_id(), main);
                    // Packs poster and index into one number: 2037 is item 37 of thread 2, split
                    // again below by / 1000 and % 1000. No lock is needed, since the jobs run
                    // inside Drain on this thread.
                    ran.push_back(t * 1000 + i);
                });
            }
        });
    }
    for (auto& p : posters) {
        p.join();
    }
    EXPECT_EQ(queue.Pending(), 400u);
    EXPECT_EQ(queue.Drain(), 400u);
    ASSERT_EQ(ran.size(), 400u);
    // Each thread's work keeps its own order.
    std::vector<int> last(4, -1);
    for (const int v : ran) {
        const auto thread = static_cast<std::size_t>(v / 1000);
        EXPECT_GT(v % 1000, last[thread]);
        last[thread] = v % 1000;
    }
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0u);
    queue.Post(nullptr);
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
}  // namespace fry
