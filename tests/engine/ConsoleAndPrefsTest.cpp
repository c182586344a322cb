#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Thread.h"
#include "engine/device/PlayerPrefs.h"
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

// Another client on the same folder, as a child process: it reads the preferences afresh, sets
// its own key once told to go, says so and saves. Ends with its save's result.
class OtherClient {
public:
    explicit OtherClient(const std::string& key) {
        if (::pipe(mGo) != 0 || ::pipe(mReady) != 0) return;
        mPid = ::fork();
        if (mPid != 0) return;
        char c = 0;
        if (::read(mGo[0], &c, 1) != 1) ::_exit(3);
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::SetString(key, "other");
        if (::write(mReady[1], "r", 1) != 1) ::_exit(4);
        ::_exit(engine::PlayerPrefs::Save() ? 0 : 1);
    }
    bool Started() const { return mPid > 0; }
    // Sets it going and waits until it is about to save.
    void Go() {
        char c = 0;
        if (::write(mGo[1], "g", 1) == 1) (void)::read(mReady[0], &c, 1);
    }
    // Whether its save waits for the lock (the kernel's list of locks shows it blocked), or it
    // has ended: the one or the other, within a generous bound.
    void WaitUntilBlockedOrDone() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            if (Ended(false)) return;
            std::ifstream locks("/proc/locks");
            std::string line;
            while (std::getline(locks, line))
                if (line.find("-> POSIX") != std::string::npos && line.find(" " + std::to_string(mPid) + " ") != std::string::npos)
                    return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Its exit status once ended (-1 when it did not end within a generous bound).
    int Status() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Ended(false) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!mEnded) {
            ::kill(mPid, SIGKILL);
            Ended(true);
            return -1;
        }
        return mStatus;
    }
    ~OtherClient() {
        if (mPid > 0 && !mEnded) {
            ::kill(mPid, SIGKILL);
            Ended(true);
        }
    }

private:
    bool Ended(bool wait) {
        if (mEnded) return true;
        int status = 0;
        if (::waitpid(mPid, &status, wait ? 0 : WNOHANG) != mPid) return false;
        mEnded = true;
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return true;
    }
    int mGo[2] = {-1, -1};
    int mReady[2] = {-1, -1};
    pid_t mPid = -1;
    bool mEnded = false;
    int mStatus = -1;
};

// Two clients on one folder keep each other's entries: a save lays its own changes over what the
// file holds then, and a save waits for the other's to end.
TEST_F(EngineTest, TwoClientsOnOneFolderBothKeepTheirPreferences) {
    engine::PlayerPrefs::SetString("shared", "before");
    engine::PlayerPrefs::SetString("gone", "x");
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    {
        // One after the other: this client's later save keeps what the other saved.
        OtherClient other("theirs");
        ASSERT_TRUE(other.Started());
        engine::PlayerPrefs::SetString("mine", "a");
        engine::PlayerPrefs::DeleteKey("gone");
        other.Go();
        EXPECT_EQ(other.Status(), 0);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        EXPECT_EQ(engine::PlayerPrefs::GetString("theirs"), "other") << "what the file holds after the save is what is read";
    }
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("mine"), "a");
    EXPECT_EQ(engine::PlayerPrefs::GetString("theirs"), "other");
    EXPECT_EQ(engine::PlayerPrefs::GetString("shared"), "before");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));

    {
        // At the same time: the other client saves while this one is between writing its file and
        // putting it in place.
        OtherClient other("theirs2");
        ASSERT_TRUE(other.Started());
        engine::PlayerPrefs::SetString("mine2", "b");
        engine::PlayerPrefs::SetBeforeReplaceHook([&] {
            other.Go();
            other.WaitUntilBlockedOrDone();
        });
        EXPECT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::SetBeforeReplaceHook({});
        EXPECT_EQ(other.Status(), 0);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    engine::PlayerPrefs::Reload();
    for (const char* key : {"mine", "theirs", "mine2", "theirs2", "shared"}) EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;

    // Everything deleted here goes, whatever the file held.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("only", 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("mine"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("only"), 1);
}

TEST_F(EngineTest, UnreadablePreferenceFileStartsEmptyWithAnError) {
    testsupport::WriteFile(engine::PlayerPrefs::FilePath(), "{ not json");
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("k"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "prefs.json"), 1);
}

// The files beside prefs.json that a damaged one was moved to.
std::vector<std::filesystem::path> SetAside(const std::string& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(EngineTest, ADamagedPreferenceFileIsSetAsideAndNeverOverwritten) {
    const std::string path = engine::PlayerPrefs::FilePath();
    // One stray comma: every stored value would be lost if the file were written over.
    const std::string damaged = R"({ "LoginName": { "t": "s", "v": "mia" }, "PREFS_MUSIC_VOLUME": { "t": "f", "v": 0.5 }, })";
    const char* cases[] = {damaged.c_str(), "", "[1, 2]", "\xff\xfe{"};
    for (const char* text : cases) {
        for (const auto& old : SetAside(mPersistent)) std::filesystem::remove(old);
        testsupport::WriteFile(path, text);
        ClearConsole();
        engine::PlayerPrefs::Reload();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginName"));
        auto aside = SetAside(mPersistent);
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(testsupport::ReadFile(aside[0].string()), text);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "it is kept as " + aside[0].string()), 1) << text;
        // Saving writes a new file; the damaged one stays as it was.
        engine::PlayerPrefs::SetString("LoginName", "new");
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        EXPECT_EQ(testsupport::ReadFile(aside[0].string()), text);
        engine::PlayerPrefs::Reload();
        EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName"), "new");
    }
    // A second damaged file does not take the first one's name.
    testsupport::WriteFile(path, "{");
    engine::PlayerPrefs::Reload();
    testsupport::WriteFile(path, "}");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(SetAside(mPersistent).size(), 3u);
}

TEST_F(EngineTest, APreferenceFileThatCannotBeReadIsSetAsideWithALog) {
    const std::string path = engine::PlayerPrefs::FilePath();
    std::filesystem::create_directories(std::filesystem::path(path) / "inside");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is a folder, not a file; it is kept as"), 1);
    ASSERT_EQ(SetAside(mPersistent).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(SetAside(mPersistent)[0] / "inside"));
    engine::PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(engine::PlayerPrefs::Save());
}

TEST_F(EngineTest, NumbersKeepTheirExactValue) {
    const std::string path = engine::PlayerPrefs::FilePath();
    testsupport::WriteFile(path, R"({ "big": { "t": "i", "v": 1000000000000 },
        "umax": { "t": "i", "v": 18446744073709551615 },
        "min": { "t": "i", "v": -9223372036854775808 },
        "huge": { "t": "f", "v": 1e300 },
        "tiny": { "t": "f", "v": 5e-324 },
        "third": { "t": "f", "v": 0.1 },
        "small": { "t": "i", "v": 42 } })");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("small"), 42);
    // Beyond what the caller asked for: the default, said once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("big", -1), -1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("big", -1), -1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "\"big\" holds 1000000000000, beyond an int"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("huge", 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("third"), 0.1f);
    // Saved back, every number is the file's own.
    engine::PlayerPrefs::SetString("touched", "yes");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    nlohmann::json saved = nlohmann::json::parse(testsupport::ReadFile(path));
    EXPECT_EQ(saved["big"]["v"].get<int64_t>(), 1000000000000);
    EXPECT_TRUE(saved["umax"]["v"].is_number_unsigned());
    EXPECT_EQ(saved["umax"]["v"].get<uint64_t>(), UINT64_MAX);
    EXPECT_EQ(saved["min"]["v"].get<int64_t>(), INT64_MIN);
    EXPECT_EQ(saved["huge"]["v"].get<double>(), 1e300);
    EXPECT_EQ(saved["tiny"]["v"].get<double>(), 5e-324);
    EXPECT_EQ(saved["third"]["v"].get<double>(), 0.1);
    EXPECT_EQ(saved["small"]["v"].get<int64_t>(), 42);
    // Values JSON has no number for survive too.
    engine::PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
}

TEST_F(EngineTest, AnEntryOfAnUnknownTypeIsLoggedWhenDropped) {
    testsupport::WriteFile(engine::PlayerPrefs::FilePath(), R"({ "ok": { "t": "s", "v": "kept" },
        "flag": { "t": "b", "v": true }, "mixed": { "t": "i", "v": "12" }, "bare": 7 })");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("ok"), "kept");
    for (const char* key : {"flag", "mixed", "bare"}) {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("the entry \"") + key + "\""), 1) << key;
    }
    EXPECT_TRUE(SetAside(mPersistent).empty());  // a readable file stays where it is
}

// Arrays nested `levels` deep around a zero.
std::string Nested(size_t levels) { return std::string(levels, '[') + "0" + std::string(levels, ']'); }

TEST_F(EngineTest, ADeeplyNestedPreferenceFileIsSetAsideLikeADamagedOne) {
    // 100,000 levels (200 KB): it parses, and logging its dropped entry once took the launch down.
    const std::string deep = R"({ "LoginName": { "t": "s", "v": "mia" }, "a": )" + Nested(100000) + " }";
    testsupport::WriteFile(engine::PlayerPrefs::FilePath(), deep);
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginName"));
    auto aside = SetAside(mPersistent);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testsupport::ReadFile(aside[0].string()), deep);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "nests its values deeper than 32 levels; it is kept as"), 1);
    engine::PlayerPrefs::SetInt("PREFS_MUSIC_VOLUME", 3);
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    // A sound file beside it keeps its values; within the limit, a nested entry is dropped with a
    // short log line and the entries around it stay. Brackets inside texts are not levels.
    testsupport::TempDir other;
    engine::Application::SetPaths(other.path().string(), mPackaged, mTemp);
    testsupport::WriteFile(engine::PlayerPrefs::FilePath(), R"({ "LoginName": { "t": "s", "v": "[[[[{{{{\"[[" },
        "nested": )" + Nested(30) + R"(, "PREFS_MUSIC_VOLUME": { "t": "f", "v": 0.5 } })");
    ClearConsole();
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName"), "[[[[{{{{\"[[");
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PREFS_MUSIC_VOLUME"), 0.5f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("nested"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the entry \"nested\""), 1);
    EXPECT_TRUE(SetAside(other.path().string()).empty());

    // The limit is a setting.
    engine::PlayerPrefs::SetMaxDepth(8);
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginName"));
    EXPECT_EQ(SetAside(other.path().string()).size(), 1u);
    engine::PlayerPrefs::SetMaxDepth(0);
    engine::Application::SetPaths(mPersistent, mPackaged, mTemp);
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PREFS_MUSIC_VOLUME"), 3);
}

TEST_F(EngineTest, PackagedResourcesAreFoundWithoutExtension) {
    testsupport::WriteFile(std::filesystem::path(mPackaged) / "Resources/Configs/core_version.txt", "core_version=1.0.0");
    std::string bytes;
    ASSERT_TRUE(engine::Resources::LoadBytes("Configs/core_version", bytes));
    EXPECT_EQ(bytes, "core_version=1.0.0");
    EXPECT_FALSE(engine::Resources::LoadBytes("Configs/pack_cfg", bytes));
}

}  // namespace
