/*
 * Invokes a listener list twice while one callback removes a listener and adds another, and checks
 * who was called and in which order.
 */
#include "platform/callbacks/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OrcaWorks::Platform {
namespace {

TEST(ListenerListTest, ListenersRunInOrderAndChangesDuringACallTakeEffectSafely) {
    ListenerList<int> list;
    std::vector<std::string> calls;
    int second = 0;
    int added = 0;
    list.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list.Remove(second);  // not called in this round any more
        // The guard allows a single addition. The new listener misses round 1, which is already
        // running, and is first called in round 2.
        if (added == 0) added = list.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = list.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });

    list.Invoke(1);
    list.Invoke(2);

    EXPECT_EQ((std::vector<std::string>{"first 1", "first 2", "added 2"}), calls);
    EXPECT_FALSE(list.Remove(second));
    EXPECT_TRUE(list.Remove(added));
    // An empty function is refused with 0, so 0 can stand for "no listener", as it does for the
    // ids above.
    EXPECT_EQ(0, list.Add(nullptr));
    EXPECT_EQ(1u, list.Count());
}

}  // namespace
}  // namespace OrcaWorks::Platform
