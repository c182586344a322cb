/*
 * Starts the client on a prepared writable folder and checks when the start-up clears previously
 * downloaded files. Each test sets the core version stored in PlayerPrefs or the packaged files,
 * starts the game with StartGame(false), then compares three things: what is left on disk, which
 * deletion lines the console holds, and which version is stored afterwards. PlayerPrefs, the
 * console and the writable folder outlive a single start, so the tests that loop over cases reset
 * them before each start and destroy the game object after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/assets/ResourceManager.h"
#include "config/launch/LaunchStateManager.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "game/ClientFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace client;

const char* kPref = "PREFS_QVNZT_CORE_VERSION";
// Together with client_version.txt these make the five items that Present() counts, so adding a
// folder here changes the 5 the tests expect.
const std::vector<std::string> kFolders = {"Configs", "AssetBundles", "qvn_scripts", "templates"};

class PackageCheckTest : public testsupport::ClientTest {
protected:
    void Downloads(bool withFolders) {
        if (withFolders)
            for (const auto& f : kFolders) testsupport::WriteFile(fs::path(mPersistent) / f / "a" / "file.bin", "x");
        testsupport::WriteFile(fs::path(mPersistent) / "client_version.txt", "1");
    }
    // Each exists() adds 0 or 1, so the result runs from 0 (all deleted) to 5 (all kept), and a
    // partial deletion shows as a number between.
    int Present() {
        int n = 0;
        for (const auto& f : kFolders) n += fs::exists(fs::path(mPersistent) / f);
        return n + fs::exists(fs::path(mPersistent) / "client_version.txt");
    }
    // The editor's writable folder is "Bin" two levels above the engine's data folder: a project
    // inside the test's own folder keeps the log and whatever else it writes there.
    void InsideAnEditorProject() {
        const fs::path streaming = mDir / "project" / "Data" / "StreamingAssets";
        // Two editor cases run in one test and share mDir; a second recursive copy onto the
        // existing files would fail, so only the first call copies.
        if (!fs::exists(streaming)) {
            fs::create_directories(streaming);
            fs::copy(mPackaged, streaming, fs::copy_options::recursive);
        }
        engine::Application::SetPaths(mPersistent, streaming.string(), mTemp);
    }
    // The texts of the deletion lines, without their date and time.
    std::vector<std::string> DeletionLines() {
        std::vector<std::string> out;
        for (const auto& l : Console())
            if (l.type == engine::LogType::Warning && l.text.rfind("+++++++++++ ", 0) == 0)
                out.push_back(l.text.substr(0, l.text.find(": ") + 2));
        return out;
    }
};

TEST_F(PackageCheckTest, NewOrChangedPackageDeletesTheOldDownloadsBeforeAnyManagerStarts) {
    struct Case {
        const char* stored;  // nullptr: never stored
    };
    // The package carries 1.2.3. The stored 1.2.30 begins with that text, so a comparison by
    // prefix would wrongly take it for the same version.
    for (Case c : {Case{nullptr}, Case{"1.2.4"}, Case{"1.2.30"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Without this the 1.2.3 saved by the previous case would still be stored, and the nullptr
        // case would not be a first launch.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetString(kPref, c.stored);
        Downloads(true);
        ClearConsole();
        engine::GameObject* go = StartGame(false)->gameObject();
        EXPECT_EQ(Present(), 0);
        EXPECT_EQ(DeletionLines(), (std::vector<std::string>{
                                       "+++++++++++ Delete BEGIN: ", "+++++++++++ Delete FINISH Configs: ",
                                       "+++++++++++ Delete FINISH AssetBundles: ", "+++++++++++ Delete FINISH Scripts: ",
                                       "+++++++++++ Delete FINISH Templates: ",
                                       "+++++++++++ Delete FINISH Client Version : ", "+++++++++++ Delete END: "}));
        // No state entered and no manager started yet.
        EXPECT_EQ(Current(), EGAMESTATE::NONE);
        EXPECT_FALSE(LaunchStateManager::HasInstance());
        EXPECT_FALSE(ResourceManager::HasInstance());
        EXPECT_FALSE(TemplateManager::HasInstance());
        engine::PlayerPrefs::Reload();  // saved at once
        EXPECT_EQ(engine::PlayerPrefs::GetString(kPref), "1.2.3");
        engine::DestroyImmediate(go);
    }
}

// The lines for single folders appear only for what was there to delete, yet the version is stored
// all the same.
TEST_F(PackageCheckTest, FirstLaunchWithNothingDownloadedLogsOnlyBeginAndEnd) {
    StartGame(false);
    EXPECT_EQ(DeletionLines(), (std::vector<std::string>{"+++++++++++ Delete BEGIN: ", "+++++++++++ Delete END: "}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(kPref), "1.2.3");
}

TEST_F(PackageCheckTest, SamePackageOrEditorDeletesNothing) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* stored;
    };
    // One player with the matching version, then two editors whose stored version differs or is
    // absent: in an editor neither the files nor the stored version may change.
    for (Case c : {Case{engine::RuntimePlatform::LinuxPlayer, "1.2.3"}, Case{engine::RuntimePlatform::WindowsEditor, "0.9.9"},
                   Case{engine::RuntimePlatform::OSXEditor, nullptr}}) {
        engine::Application::SetPlatform(c.platform);
        if (c.platform != engine::RuntimePlatform::LinuxPlayer) InsideAnEditorProject();
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetString(kPref, c.stored);
        Downloads(true);
        ClearConsole();
        engine::GameObject* go = StartGame(false)->gameObject();
        EXPECT_EQ(Present(), 5);
        EXPECT_TRUE(DeletionLines().empty());
        EXPECT_EQ(engine::PlayerPrefs::GetString(kPref), c.stored ? c.stored : "");
        engine::DestroyImmediate(go);
    }
}

TEST_F(PackageCheckTest, PackageWithoutCoreVersionKeepsTheDownloads) {
    fs::remove(fs::path(mPackaged) / "Resources" / "Configs" / "core_version.txt");
    Downloads(true);
    StartGame(false);
    EXPECT_EQ(Present(), 5);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== Game:CheckNewPackageAndClearCache error"), 1);
}

}  // namespace
