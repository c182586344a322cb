// The launch's check of the data files, on a copy of the sample package (data/) installed as a
// finished copy leaves it, through the client's own launch up to its login screen: what the check
// keeps, mends or leaves to the update is what the table loader then reads, and what nothing
// mends is told in the launch message box, as a writable folder that takes no write is.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/LaunchViewManager.h"
#include "core/GameStateManager.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ClientFixture.h"
#include "support/LoopbackServer.h"
#include "support/ReadOnlyFolder.h"
#include "support/SampleIndex.h"
#include "support/Stepping.h"

namespace {

namespace fs = std::filesystem;
using client::EGAMESTATE;
using testsupport::ReadFile;
using testsupport::WriteFile;

constexpr const char* kDataDamaged = "Some game data is damaged and could not be repaired";
constexpr const char* kSettingsNotKept = "The game cannot write to this device's storage: your settings will not be kept";
// The index files of the launch, by folder, with the folder the content server serves each from.
struct IndexFolder {
    const char* dir;
    const char* index;
    const char* remote;
};
constexpr IndexFolder kIndexes[] = {{"Configs", "config_index.txt", "client/Configs"},
                                    {"qvn_scripts", "luascript_index.txt", "client/qvn_scripts"},
                                    {"templates", "templates_index.txt", "common/templates"},
                                    {"AssetBundles", "bundle_index.txt", "client/AssetBundles"}};

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    fs::remove(file);
    WriteFile(file, text);
}

// The paths an index file names.
std::vector<std::string> Listed(const std::string& indexText) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < indexText.size()) {
        size_t end = indexText.find('\n', at);
        std::string line = indexText.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? indexText.size() : end + 1;
        if (!line.empty() && line.find(' ') != std::string::npos) out.push_back(line.substr(0, line.find(' ')));
    }
    return out;
}

class LaunchCheckTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClient();
        mSource = CopySamplePackage();
        ASSERT_FALSE(mSource.empty());
        // Offline unless a test serves the update: no download; every fixed address where nothing
        // listens.
        Replace(Packaged("Resources/Configs/pack_cfg.txt"), "is_skip_download=false", "is_skip_download=true");
        const std::string closed = "127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/";
        Replace(Packaged("Configs/launch_cfg.xml"), "127.0.0.1:8000/", closed);
        Replace(Packaged("Configs/server_list.xml"), "127.0.0.1:8000/", closed);
        testsupport::WriteSampleIndexFiles(mPackaged);  // the changed files' sums
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    fs::path Packaged(const std::string& relative) { return fs::path(mPackaged) / relative; }
    fs::path Writable(const std::string& relative) { return fs::path(mPersistent) / relative; }

    // The writable folder as a finished copy leaves it: the packaged files and indexes, the
    // client version, and the package's core version stored (so that nothing is copied again).
    void Install() {
        for (const IndexFolder& f : kIndexes) {
            const std::string dir = f.dir;
            const std::string index = ReadFile(Packaged(dir + "/" + f.index));
            WriteFile(Writable(dir + "/" + f.index), index);
            if (dir == "AssetBundles") continue;  // bundles stay in the package
            for (const std::string& path : Listed(index)) WriteFile(Writable(dir + "/" + path), ReadFile(Packaged(dir + "/" + path)));
        }
        WriteFile(Writable("client_version.txt"), ReadFile(Packaged("client_version.txt")));
        const std::string core = ReadFile(Packaged("Resources/Configs/core_version.txt"));
        const size_t at = core.find("core_version=");
        ASSERT_NE(at, std::string::npos);
        const std::string version = core.substr(at + 13, core.find_first_of("\r\n", at) - at - 13);
        engine::PlayerPrefs::SetString("PREFS_QVNZT_CORE_VERSION", version);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
    }

    // The update served by a content server of the test's, from the good sample package.
    void ServeTheUpdate() {
        mServer = std::make_unique<testsupport::LoopbackHttpServer>();
        Replace(Packaged("Resources/Configs/pack_cfg.txt"), "is_skip_download=true", "is_skip_download=false");
        const std::string cdn = mServer->Url("/cdn");
        std::string list = ReadFile(Packaged("Configs/server_list.xml"));
        const size_t at = list.find("addr=\"");
        ASSERT_NE(at, std::string::npos);
        list.replace(at + 6, list.find('"', at + 6) - at - 6, cdn);
        fs::remove(Packaged("Configs/server_list.xml"));
        WriteFile(Packaged("Configs/server_list.xml"), list);
        testsupport::WriteSampleIndexFiles(mPackaged);
        mServer->Serve("/cdn/client/core_version.txt", ReadFile(Packaged("Resources/Configs/core_version.txt")));
        mServer->Serve("/cdn/client/client_version.txt", ReadFile(Packaged("client_version.txt")));
        // The server's files are the good ones of the sample package (its configuration the
        // test's own, as the package's).
        for (const IndexFolder& f : kIndexes) {
            const std::string dir = f.dir;
            const std::string index = ReadFile(Packaged(dir + "/" + f.index));
            mServer->Serve(std::string("/cdn/") + f.remote + "/" + f.index, index);
            for (const std::string& path : Listed(index)) {
                const fs::path good = dir == "Configs" ? Packaged(dir + "/" + path) : mSource / dir / path;
                mServer->Serve(std::string("/cdn/") + f.remote + "/" + path, ReadFile(good));
            }
        }
    }

    // The package's item table damaged where it lies (its index line kept), and no copy of it in
    // the writable folder: the packaged one is what would be read.
    void DamageThePackagedItemTable() {
        fs::remove(Writable("templates/item.bytes"));
        std::string bytes = ReadFile(Packaged("templates/item.bytes"));
        for (size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        fs::remove(Packaged("templates/item.bytes"));
        WriteFile(Packaged("templates/item.bytes"), bytes);
    }

    bool Step(const std::function<bool()>& until) {
        return testsupport::StepUntilEvent([this](float dt) { Frames(1, dt); }, until, testsupport::kEventWallCap, 1.0f / 30.0f);
    }
    client::LaunchMsgBoxView* Box() {
        return client::LaunchViewManager::HasInstance() ? client::LaunchViewManager::GetInstance()->GetMsgBox() : nullptr;
    }
    bool BoxShown() { return Box() && Box()->gameObject()->activeInHierarchy(); }
    std::string BoxText() { return BoxShown() && Box()->mMainText ? Box()->mMainText->text() : "<no box>"; }
    // The launch's message box, once it shows: its text; its button pressed as a finger would.
    std::string ConfirmTheBox() {
        if (!Step([this] { return BoxShown() || Current() == EGAMESTATE::LOGIN; }) || !BoxShown()) return "<no box>";
        std::string text = BoxText();
        engine::PointerDriver finger;
        finger.Tap(Box()->mButtonOkObj.get());
        return text;
    }
    // The tables that did not load, once the login screen is reached.
    std::optional<std::vector<std::string>> TablesNotLoaded() {
        if (!RunUntil(EGAMESTATE::LOGIN)) return std::nullopt;
        return TemplateManager::GetInstance()->GetFailedFiles();
    }
    int Warnings(const std::string& text) { return ConsoleCount(engine::LogType::Warning, text); }

    fs::path mSource;
    std::unique_ptr<testsupport::LoopbackHttpServer> mServer;
};

TEST_F(LaunchCheckTest, AGoodNewerTableWhoseIndexLineCouldNotBeReadIsKeptAndLoaded) {
    Install();
    // The update's newer item table (its rows twice: a record and its merge), whose line in the
    // writable index was cut short.
    const std::string packaged = ReadFile(Packaged("templates/item.bytes"));
    const std::string newer = packaged + packaged;
    WriteFile(Writable("templates/item.bytes"), newer);
    std::string index = ReadFile(Writable("templates/templates_index.txt"));
    const size_t found = index.find("\nitem.bytes ");
    ASSERT_NE(found, std::string::npos);
    const size_t line = found + 1;
    index.replace(line, index.find('\n', line) - line, "item.bytes 2 " + client::EncodeTools::GetMD5(std::optional<std::string>(newer)).substr(0, 9));
    fs::remove(Writable("templates/templates_index.txt"));
    WriteFile(Writable("templates/templates_index.txt"), index);

    StartGame(false);
    EXPECT_EQ(TablesNotLoaded(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(Writable("templates/item.bytes")), newer) << "not put back to the older packaged copy";
    EXPECT_EQ(Warnings("[templates/item.bytes] has a line in the writable index that could not be read: unknown, not damaged, it is "
                       "left as it is (the update fetches it again)!"),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "put back from the package"), 0);
}

TEST_F(LaunchCheckTest, ATableLinkOutOfItsFolderIsMendedAndTheTableLoaded) {
    Install();
    const fs::path outside = mDir / "outside.bytes";
    WriteFile(outside, "not a table");
    fs::remove(Writable("templates/text.bytes"));
    fs::create_symlink(outside, Writable("templates/text.bytes"));
    // A link to the package's own good copy goes the same way, once.
    fs::remove(Writable("templates/sound.bytes"));
    fs::create_symlink(Packaged("templates/sound.bytes"), Writable("templates/sound.bytes"));
    // What interrupted writes left: they go; the index's own resume record stays.
    WriteFile(Writable("templates/item.bytes.temp"), "half");
    WriteFile(Writable("client_version.txt.temp"), "half");
    WriteFile(Writable("templates/temp_dw_bundle_index.txt"), "");
    WriteFile(Writable("templates/temp_dw_templates_index.txt"), "");

    StartGame(false);
    EXPECT_EQ(TablesNotLoaded(), std::vector<std::string>{});
    for (const char* table : {"text.bytes", "sound.bytes"}) {
        EXPECT_FALSE(fs::is_symlink(Writable(std::string("templates/") + table))) << table;
        EXPECT_EQ(ReadFile(Writable(std::string("templates/") + table)), ReadFile(Packaged(std::string("templates/") + table))) << table;
        EXPECT_EQ(Warnings(std::string("[templates/") + table + "] leads out of its folder: put back from the package!"), 1);
    }
    EXPECT_EQ(ReadFile(outside), "not a table");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GetPathInRoot"), 0) << "the check and the loader agree";
    EXPECT_FALSE(fs::exists(Writable("templates/item.bytes.temp")));
    EXPECT_FALSE(fs::exists(Writable("client_version.txt.temp")));
    EXPECT_FALSE(fs::exists(Writable("templates/temp_dw_bundle_index.txt")));
    EXPECT_TRUE(fs::exists(Writable("templates/temp_dw_templates_index.txt")));
}

// The package's own copy damaged and none in the writable folder: without the update the launch
// goes on with the table empty, but tells the player first; with it, the update fetches the
// table and nothing is said.
TEST_F(LaunchCheckTest, ADamagedPackagedTableWithoutTheUpdateIsToldAndTheLaunchGoesOn) {
    Install();
    DamageThePackagedItemTable();

    StartGame(false);
    EXPECT_EQ(ConfirmTheBox().rfind(kDataDamaged, 0), 0u) << "told in the launch's box";
    EXPECT_EQ(TablesNotLoaded(), std::vector<std::string>{"item.bytes"}) << "the launch goes on, the table empty";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the package's copy of [templates/item.bytes] does not match the package's "
                                                   "index line: to be fetched by the update!"),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "damaged data that nothing could mend: [templates/item.bytes]"), 1);
}

TEST_F(LaunchCheckTest, ADamagedPackagedTableIsFetchedByTheUpdate) {
    ServeTheUpdate();
    Install();
    DamageThePackagedItemTable();

    StartGame(false);
    EXPECT_EQ(TablesNotLoaded(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(Writable("templates/item.bytes")), ReadFile(mSource / "templates/item.bytes"));
    EXPECT_EQ(mServer->RequestCount("/cdn/common/templates/item.bytes"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "damaged data that nothing could mend"), 0);
    EXPECT_FALSE(BoxShown());
}

// A writable folder that takes no file: the player is told once that settings will not be kept,
// and the launch goes on, a damaged table read from the package in its place.
TEST_F(LaunchCheckTest, AWritableFolderThatCannotBeWrittenIsToldAndTheLaunchGoesOn) {
    Install();
    std::string damaged = ReadFile(Writable("templates/item.bytes"));
    damaged.resize(damaged.size() / 2);
    fs::remove(Writable("templates/item.bytes"));
    WriteFile(Writable("templates/item.bytes"), damaged);
    testsupport::ReadOnlyFolder readOnly(mPersistent);
    if (!readOnly.Holds()) GTEST_SKIP() << "no way to make a folder take no file here";

    StartGame(false);
    EXPECT_EQ(ConfirmTheBox().rfind(kSettingsNotKept, 0), 0u);
    EXPECT_EQ(TablesNotLoaded(), std::vector<std::string>{}) << "the damaged table read from the package";
    EXPECT_EQ(ReadFile(Writable("templates/item.bytes")), damaged);
    EXPECT_FALSE(BoxShown()) << "told once";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot remove"), 0) << "a failed write is said as one";
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "Failed to write file " + mPersistent + "/client_version.txt: cannot create "), 1);
}

}  // namespace
