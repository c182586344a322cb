// Hooks: an uninstalled hook logs one error naming it and gives the neutral value; an installed
// one is called with the arguments; installing again replaces, an empty function uninstalls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Hook.h"
#include "support/EngineFixture.h"

namespace {

using client::Hook;

class HookTest : public testsupport::EngineTest {};

TEST_F(HookTest, AnUninstalledHookLogsOnceAndGivesTheNeutralValue) {
    Hook<int32_t(uint32_t)> number{"Probe:Number"};
    Hook<std::string()> text{"Probe:Text"};
    Hook<std::optional<std::string>(int)> maybe{"Probe:Maybe"};
    Hook<std::shared_ptr<int>()> pointer{"Probe:Pointer"};
    Hook<bool()> flag{"Probe:Flag"};
    Hook<void(const std::string&)> action{"Probe:Action"};
    EXPECT_EQ(number(7), 0);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(maybe(1), std::nullopt);
    EXPECT_EQ(pointer(), nullptr);
    EXPECT_FALSE(flag());
    action("x");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 6);
    for (const char* name : {"Number", "Text", "Maybe", "Pointer", "Flag", "Action"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("=== Probe:") + name + " error, its hook is not installed!"), 1)
            << name;
    EXPECT_FALSE(number.Installed());
    EXPECT_STREQ(number.Name(), "Probe:Number");
}

TEST_F(HookTest, InstallingCallsReplacesAndUninstalls) {
    Hook<std::string(const std::string&, int)> hook{"Probe:Join"};
    hook.Install([](const std::string& s, int n) { return s + std::to_string(n); });
    EXPECT_TRUE(hook.Installed());
    EXPECT_EQ(hook("a", 1), "a1");
    hook.Install([](const std::string& s, int) { return s; });
    EXPECT_EQ(hook("b", 2), "b");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    hook.Install({});
    EXPECT_FALSE(hook.Installed());
    EXPECT_EQ(hook("c", 3), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== Probe:Join error, its hook is not installed!"), 1);
}

TEST_F(HookTest, AFunctionThatReinstallsItsOwnHookFinishesItsCall) {
    Hook<int()> hook{"Probe:Self"};
    hook.Install([&hook] {
        hook.Install([] { return 2; });
        return 1;
    });
    EXPECT_EQ(hook(), 1);
    EXPECT_EQ(hook(), 2);
}

}  // namespace
