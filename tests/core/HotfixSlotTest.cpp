#include <gtest/gtest.h>

#include "core/Hotfix.h"

namespace client {
class HotfixProbe {
public:
    HotfixProbe() { HOTFIX_CTOR(HotfixProbe, 0); }
    int Twice(int v) const {
        HOTFIX_FN(HotfixProbe, Twice, 0, v);
        return v * 2;
    }
    void Bump(int& counter, int by) {
        HOTFIX_VOID(HotfixProbe, Bump, 0, counter, by);
        counter += by;
    }
    static std::string Name() {
        HOTFIX_STATIC_FN(HotfixProbe, Name, 0);
        return "probe";
    }
};
}  // namespace client

namespace {

struct LambdaBridge : hotfix::Bridge {
    std::function<std::vector<hotfix::Value>(const std::vector<hotfix::Value>&)> fn;
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override { return fn(args); }
};

TEST(HotfixSlot, SlotsAreRegisteredBeforeFirstCall) {
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Twice"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Bump"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Name"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "_c__Hotfix0_ctor"), nullptr);
    EXPECT_EQ(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix1_Twice"), nullptr);
}

TEST(HotfixSlot, FilledSlotReplacesBodyAndWritesRefsBack) {
    client::HotfixProbe probe;
    LambdaBridge twice, bump, name;
    twice.fn = [](const std::vector<hotfix::Value>& a) {
        EXPECT_EQ(a.size(), 2u);
        EXPECT_NE(a[0].AsObject(), nullptr);
        return std::vector<hotfix::Value>{hotfix::Value(a[1].AsInt() * 10)};
    };
    bump.fn = [](const std::vector<hotfix::Value>& a) {
        return std::vector<hotfix::Value>{hotfix::Value(a[1].AsInt() - a[2].AsInt())};
    };
    name.fn = [](const std::vector<hotfix::Value>& a) {
        EXPECT_TRUE(a.empty());
        return std::vector<hotfix::Value>{hotfix::Value(std::string("patched"))};
    };
    auto* s1 = hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Twice");
    auto* s2 = hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Bump");
    auto* s3 = hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Name");
    s1->Set(&twice);
    s2->Set(&bump);
    s3->Set(&name);
    int counter = 5;
    probe.Bump(counter, 2);
    EXPECT_EQ(probe.Twice(3), 30);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(client::HotfixProbe::Name(), "patched");
    hotfix::Registry::ClearAll();
    EXPECT_EQ(probe.Twice(3), 6);
    probe.Bump(counter, 2);
    EXPECT_EQ(counter, 5);
}

}  // namespace
