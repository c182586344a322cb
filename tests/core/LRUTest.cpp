// The least-recently-used cache: a read counts as a use, evictions take the least recently used,
// a veto keeps an entry (the cache then stays above its capacity), a failing callback is logged
// and asked again, and the chain stays whole through removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/LRU.h"
#include "support/EngineFixture.h"

namespace {

using Cache = client::LRU<std::string, int>;

// The keys from the most to the least recently used, checked against the chain backwards.
std::vector<std::string> Chain(const Cache& cache) {
    std::vector<std::string> forward, backward;
    for (auto* n = cache.head; n; n = n->Next) forward.push_back(n->Key);
    for (auto* n = cache.tail; n; n = n->Previous) backward.insert(backward.begin(), n->Key);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), cache.entries.size());
    return forward;
}

bool Has(Cache& cache, const std::string& key) {
    int v = 0;
    return cache.entries.count(key) > 0 && cache.TryGetValue(key, v);
}

TEST(LRU, CapacityBelowOneIsRefused) {
    try {
        Cache cache(0);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Capacity should be greater than zero"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("capacity"), std::string::npos);
    }
    EXPECT_THROW(Cache(-3), std::out_of_range);
}

TEST(LRU, AReadIsAUseAndTheLeastRecentlyUsedGoes) {
    Cache cache(2);
    cache.Set("a", 1);
    cache.Set("b", 2);
    int v = 0;
    EXPECT_TRUE(cache.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    cache.Set("c", 3);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"c", "a"}));
    EXPECT_FALSE(cache.TryGetValue("b", v));
    EXPECT_EQ(v, 0);

    cache.Set("a", 10);  // a replacement is a use and evicts nothing
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(cache.TryGetValue("a", v));
    EXPECT_EQ(v, 10);
    std::vector<int> values = cache.GetValues();
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{3, 10}));
}

TEST(LRU, AVetoKeepsTheEntryAboveCapacity) {
    Cache cache(2);
    std::vector<std::string> asked;
    cache.onRemoveEntry = [&](const std::string& key, const int&) {
        asked.push_back(key);
        return key != "b";
    };
    cache.Set("a", 1);
    cache.Set("b", 2);
    int v = 0;
    cache.TryGetValue("a", v);
    cache.Set("c", 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"b"}));
    EXPECT_EQ(cache.entries.size(), 3u);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"c", "a", "b"}));

    // The next Set has two in excess: b is refused again, a (its predecessor) goes.
    asked.clear();
    cache.Set("d", 4);
    EXPECT_EQ(asked, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"d", "c", "b"}));
}

TEST(LRU, AllowedEvictionsUnlinkTheNodeFromTheMiddle) {
    Cache cache(1);
    cache.onRemoveEntry = [](const std::string& key, const int&) { return key != "old"; };
    cache.Set("old", 1);
    cache.Set("x", 2);  // "old" refused; excess used up
    cache.Set("y", 3);  // two in excess: "old" refused, then "x" (between y and old) goes
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"y", "old"}));
    EXPECT_FALSE(cache.entries.count("x"));
}

class LRULogTest : public testsupport::EngineTest {};

TEST_F(LRULogTest, AFailingCallbackIsLoggedAndAskedAgain) {
    Cache cache(1);
    int calls = 0;
    cache.onRemoveEntry = [&](const std::string&, const int&) -> bool {
        if (++calls == 1) throw std::runtime_error("veto broke");
        return true;
    };
    cache.Set("a", 1);
    cache.Set("b", 2);  // one step: the failure uses it up
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception, "veto broke"), 1);
    EXPECT_EQ(cache.entries.size(), 2u);
    cache.Set("c", 3);  // two steps: a is asked again and goes, then b goes
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"c"}));
}

TEST(LRU, RemoveAndClearKeepTheChainWhole) {
    Cache cache(3);
    cache.Set("a", 1);
    cache.Set("b", 2);
    cache.Set("c", 3);
    EXPECT_TRUE(cache.Remove("a"));  // the tail
    EXPECT_FALSE(cache.Remove("a"));
    cache.Set("d", 4);
    cache.Set("e", 5);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"e", "d", "c"}));
    EXPECT_FALSE(Has(cache, "b"));

    EXPECT_TRUE(cache.Remove("e"));  // the head
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"d", "c"}));
    EXPECT_TRUE(cache.Remove("c"));
    EXPECT_TRUE(cache.Remove("d"));
    EXPECT_EQ(cache.head, nullptr);
    EXPECT_EQ(cache.tail, nullptr);
    cache.Set("f", 6);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"f"}));

    cache.Set("g", 7);
    cache.Clear();
    EXPECT_TRUE(cache.entries.empty());
    EXPECT_EQ(cache.head, nullptr);
    EXPECT_EQ(cache.tail, nullptr);
    cache.Set("h", 8);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"h"}));

    cache.MoveToHead(nullptr);
    cache.MoveToHead(cache.head);
    EXPECT_EQ(Chain(cache), (std::vector<std::string>{"h"}));
}

}  // namespace
