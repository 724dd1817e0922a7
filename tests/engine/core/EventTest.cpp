#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(EventTest, RaisingAnEmptyEventDoesNothing) {
    Event<int> event;
    EXPECT_TRUE(event.IsEmpty());
    event.Raise(1);
    event(2);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, HandlersRunInOrderWithTheArguments) {
    Event<int, std::string> event;
    std::vector<std::string> seen;
    event.Subscribe([&](int n, std::string s) { seen.push_back("a" + std::to_string(n) + s); });
    event += [&](int n, std::string s) { seen.push_back("b" + std::to_string(n) + s); };
    event(3, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a3x", "b3x"}));
}

TEST(EventTest, UnsubscribeRemovesOnlyThatHandler) {
    Event<> event;
    int first = 0, second = 0;
    EventToken a = event.Subscribe([&] { ++first; });
    event.Subscribe([&] { ++second; });
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(EventToken{}));
    event();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(EventTest, OneShotHandlerRemovesItselfWhileRaised) {
    Event<> event;
    int oneShot = 0, steady = 0;
    EventToken token;
    token = event.Subscribe([&] {
        ++oneShot;
        event.Unsubscribe(token);
    });
    event.Subscribe([&] { ++steady; });
    event();
    event();
    EXPECT_EQ(oneShot, 1);
    EXPECT_EQ(steady, 2);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(EventTest, HandlerRemovedByAnEarlierHandlerIsNotCalledInTheSameRaise) {
    Event<> event;
    int later = 0;
    EventToken laterToken;
    event.Subscribe([&] { event.Unsubscribe(laterToken); });
    laterToken = event.Subscribe([&] { ++later; });
    event();
    EXPECT_EQ(later, 0);
}

TEST(EventTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<> event;
    int added = 0;
    bool once = false;
    event.Subscribe([&] {
        if (!once) {
            once = true;
            event.Subscribe([&] { ++added; });
        }
    });
    event();
    EXPECT_EQ(added, 0);
    event();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, ClearDuringRaiseStopsTheRest) {
    Event<> event;
    int after = 0;
    event.Subscribe([&] { event.Clear(); });
    event.Subscribe([&] { ++after; });
    event();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace Engine
