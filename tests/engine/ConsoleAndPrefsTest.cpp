#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Thread.h"
#include "support/EngineFixture.h"

namespace {

using testsupport::EngineTest;

TEST_F(EngineTest, HookFiresOnlyForMainThreadMessages) {
    engine::Debug::SetStackTraceProvider([] { return std::string("trace-line\n"); });
    std::vector<std::string> seen;
    int token = engine::Application::AddLogMessageReceived(
        [&](const std::string& c, const std::string& st, engine::LogType t) {
            seen.push_back(std::string(engine::LogTypeName(t)) + ":" + c + "|" + st);
        });
    engine::Debug::LogWarning("on main");
    std::thread worker([] { engine::Debug::LogError("off main"); });
    worker.join();
    engine::Application::RemoveLogMessageReceived(token);
    engine::Debug::LogError("after removal");
    EXPECT_EQ(seen, (std::vector<std::string>{"Warning:on main|trace-line\n"}));
    // The console still saw all three.
    EXPECT_EQ(Console().size(), 3u);
}

TEST_F(EngineTest, ThreadIdsAreStableAndDistinct) {
    int main = engine::CurrentThreadId();
    EXPECT_EQ(main, engine::CurrentThreadId());
    EXPECT_EQ(main, engine::Application::mainThreadId());
    int other = 0;
    std::thread([&] { other = engine::CurrentThreadId(); }).join();
    EXPECT_NE(other, main);
    EXPECT_GT(other, 0);
}

TEST_F(EngineTest, PreferencesRoundTripThroughTheFile) {
    engine::PlayerPrefs::SetInt("i", -7);
    engine::PlayerPrefs::SetFloat("f", 0.25f);
    engine::PlayerPrefs::SetString("s", "text \"quoted\"\n");
    engine::PlayerPrefs::SetString("gone", "x");
    engine::PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("i"), -7);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("s"), "text \"quoted\"\n");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));
    // A key read with another type gives the default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s", 5), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetString("missing", "dft"), "dft");
}

TEST_F(EngineTest, InterruptedSaveLeavesTheOldFileWhole) {
    engine::PlayerPrefs::SetString("k", "old");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    std::string before = testsupport::ReadFile(engine::PlayerPrefs::FilePath());
    engine::PlayerPrefs::SetString("k", "new");
    engine::PlayerPrefs::SetBeforeReplaceHook([] { throw std::runtime_error("power cut"); });
    EXPECT_THROW(engine::PlayerPrefs::Save(), std::runtime_error);
    engine::PlayerPrefs::SetBeforeReplaceHook({});
    EXPECT_EQ(testsupport::ReadFile(engine::PlayerPrefs::FilePath()), before);
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("k"), "old");
}

TEST_F(EngineTest, UnreadablePreferenceFileStartsEmptyWithAnError) {
    testsupport::WriteFile(engine::PlayerPrefs::FilePath(), "{ not json");
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("k"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "prefs.json"), 1);
}

TEST_F(EngineTest, PackagedResourcesAreFoundWithoutExtension) {
    testsupport::WriteFile(std::filesystem::path(mPackaged) / "Resources/Configs/core_version.txt", "core_version=1.0.0");
    std::string bytes;
    ASSERT_TRUE(engine::Resources::LoadBytes("Configs/core_version", bytes));
    EXPECT_EQ(bytes, "core_version=1.0.0");
    EXPECT_FALSE(engine::Resources::LoadBytes("Configs/pack_cfg", bytes));
}

}  // namespace
