// Which rows a one-step request carries, when it waits, and what it is told.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "upload/UploadAtOnceQueue.h"

namespace
{

using namespace tovrel;

TEST(UploadAtOnceQueue, RequestsShareARunAndAreToldTheirOwnOutcome)
{
    UploadAtOnceQueue queue;
    std::map<int, bool> told;
    queue.add({1, 2}, [&](bool all) { told[1] = all; });
    queue.add({3}, [&](bool all) { told[2] = all; });
    queue.add({2, 4}, [&](bool all) { told[3] = all; });
    EXPECT_EQ(queue.takeNextRun(), (std::vector<int32_t>{1, 2, 3, 4}));
    // A request arriving while the run goes waits for the next one.
    queue.add({5}, [&](bool all) { told[4] = all; });
    EXPECT_TRUE(queue.takeNextRun().empty());
    const std::set<int32_t> failed = {4};
    queue.runEnded([&](int32_t id) { return !failed.contains(id); });
    EXPECT_EQ(told, (std::map<int, bool>{{1, true}, {2, true}, {3, false}}));
    EXPECT_EQ(queue.takeNextRun(), (std::vector<int32_t>{5}));
    queue.runEnded([](int32_t) { return true; });
    EXPECT_TRUE(told[4]);
    EXPECT_FALSE(queue.waiting());
}

TEST(UploadAtOnceQueue, AnotherRunsEndLeavesWaitingRequestsAndEmptyOnesFailAtOnce)
{
    UploadAtOnceQueue queue;
    int calls = 0;
    bool outcome = true;
    queue.add({}, [&](bool all) {
        ++calls;
        outcome = all;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(outcome);

    queue.add({7}, [&](bool) { ++calls; });
    // The user's own run ended: ours has not even started.
    queue.runEnded([](int32_t) { return true; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(queue.takeNextRun(), (std::vector<int32_t>{7}));
    queue.runNotStarted();
    EXPECT_TRUE(queue.waiting());
    EXPECT_EQ(queue.takeNextRun(), (std::vector<int32_t>{7}));
}

} // namespace
