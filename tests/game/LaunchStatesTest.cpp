// The launch update end to end: a package of client version 5 and a content server on 127.0.0.1
// with version 6. The Start, Copy and Download states run as the game's launch state runs them;
// every failure waits behind the launch message box, whose button is pressed through the event
// system.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/launch/ClientVersion.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/CopyManager.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/LaunchViewManager.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/WaveFile.h"

namespace {

using namespace client;
using testsupport::LoopbackHttpServer;
using testsupport::ReadFile;
using testsupport::WriteFile;
namespace fs = std::filesystem;
using Net = engine::NetworkReachability;
using List = std::vector<std::string>;

// The stored voice choice. The tests below show two of its values: 1 goes with the bundles under
// "cn", 2 with those under "jp".
constexpr const char* kVoiceKey = "PREFS_NEW_VOICE_LANGUAGE_TYPE";
// The fixed part of the box's text; the code follows directly, with no space between, as in "The
// update could not be downloaded(-10023)".
constexpr const char* kDownloadError = "The update could not be downloaded";
// Relative to the bundle folder, so the same string serves as the index line's path, the tail of
// the server path and the tail of the path below the writable "AssetBundles".
constexpr const char* kVoiceCn = "allresources/sounds/charactersound/cn/vo_cn.ab";
constexpr const char* kVoiceJp = "allresources/sounds/charactersound/jp/vo_jp.ab";

// One index line: path, version, MD5, CRC and size joined by single spaces, then CR LF.
std::string Line(const std::string& path, const std::string& bytes) {
    // Version and CRC stay the same for every file, so two lines for one path differ only by MD5
    // and size. "A5" and "A6" are both two bytes long: for a.txt the MD5 alone tells the package's
    // line from the server's.
    return path + " 1 " + EncodeTools::GetMD5(std::optional<std::string>(bytes)) + " 0 " + std::to_string(bytes.size()) +
           "\r\n";
}

// Each test gets a fresh fixture with its own content server. The members are public because the
// failure table further down holds plain functions that reach into the fixture from outside the
// class.
class LaunchStatesTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The managers are singletons that outlive a test, so whatever an earlier launch left is
        // dropped before anything new is set up.
        Reset();
        // The frames of these tests are stepped on this same thread.
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        FeatureHooks::Install();
        // Records the analysis points in the order they are reported, so a test can compare the
        // whole sequence and notice an extra point as well as an absent one.
        LaunchStateManager::sAnalysisPointHook.Install([this](const std::string& ty) {
            mPoints.push_back(ty);
            return true;
        });
        engine::Screen::SetResolution(1080, 1920);
        engine::Application::SetInternetReachability(Net::ReachableViaLocalAreaNetwork);

        const char* source = std::getenv("QVN_SOURCE_DIR");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null source path.
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        mSource = source;
        // The start-up configuration of the sample package; the update servers and the remote
        // server list are the test's.
        for (const char* file : {"global_value.xml", "package_cfg.xml", "badword.bytes", "ShareAppChannelInformation.xml"})
            WriteFile(Packaged("Configs/" + std::string(file)), ReadFile(mSource / "data/Configs" / file));
        std::string launch = ReadFile(mSource / "data/Configs/launch_cfg.xml");
        const std::string base = "http://127.0.0.1:8000/serverlist/";
        // The sample configuration must hold this base address literally. If it does not, find
        // returns npos and replace throws std::out_of_range, so a changed sample stops the tests
        // here instead of sending them to a wrong address.
        launch.replace(launch.find(base), base.size(), mServer.Url("/serverlist/"));
        WriteFile(Packaged("Configs/launch_cfg.xml"), launch);
        // The first address has no listener and the second is the content server, so an ordinary
        // launch here also goes through the switch from a failing server to the next one.
        ServerList({"http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/cdn", mServer.Url("/cdn")});
        WriteFile(Packaged("Resources/Configs/core_version.txt"), "core_version=1.2.3\nbuild_code=45\n");
        // Downloads are switched on here; the test for skipped downloads writes this file again
        // with its own value.
        WriteFile(Packaged("Resources/Configs/pack_cfg.txt"), "language_type=English\r\nis_enable_gm=false\r\nis_skip_download=false\r\n");
        // The launch views.
        fs::path views = mSource / "data/Assets/ui/launch";
        for (const char* f : {"UILaunch.json", "Pad_UILaunch.json", "UILaunchMsgBox.json"})
            WriteFile(Packaged(std::string("Assets/ui/launch/") + f), ReadFile(views / f));
        WriteFile(Packaged("Assets/audio/bgm_launch.wav"), testsupport::SilentWave(0.5f));
        // The "file" entries are relative to the "Assets" folder: "audio/bgm_launch.wav" is the
        // wave written just above as "Assets/audio/bgm_launch.wav".
        WriteFile(Packaged("Assets/manifest.json"), R"({"assets": [], "resources": [
                {"path": "bgm_launch", "type": "audioClip", "file": "audio/bgm_launch.wav"},
                {"path": "UI/UILaunch", "type": "template", "file": "ui/launch/UILaunch.json"},
                {"path": "UI/Pad_UILaunch", "type": "template", "file": "ui/launch/Pad_UILaunch.json"},
                {"path": "UI/UILaunchMsgBox", "type": "template", "file": "ui/launch/UILaunchMsgBox.json"}]})");

        // The package: client version 5, four indexes.
        WriteFile(Packaged("client_version.txt"), "ClientVersion = 5\r\n");
        PackagedFile("Configs", "config_index.txt", {{"a.txt", "A5"}});
        PackagedFile("qvn_scripts", "luascript_index.txt", {{"main.lua", "print(5)"}});
        PackagedFile("templates", "templates_index.txt", {{"t1.bytes", "T1"}, {"t2.bytes", "T2"}});
        // For the bundles only the index is written. The package holds no ui.ab itself, so a
        // launch that tried to copy bundles would find nothing to copy.
        PackagedFile("AssetBundles", "bundle_index.txt", {{"ui.ab", "B5"}});

        // The server: core and client version 6, a changed and a new configuration file, a new
        // table, both languages' voices.
        Serve("client/core_version.txt", "core_version=1.2.4\nbuild_code=46\n");
        // Revision 6 against the package's 5 is what makes the download state fetch the indexes; a
        // test that serves 4 sees none of them requested.
        Serve("client/client_version.txt", "ClientVersion = 6\r\n");
        RemoteIndex("client/Configs", "config_index.txt", {{"a.txt", "A6"}, {"b.txt", "B6"}});
        // The same bytes as in the package give the same index line, so main.lua must never be
        // requested.
        RemoteIndex("client/qvn_scripts", "luascript_index.txt", {{"main.lua", "print(5)"}});
        RemoteIndex("common/templates", "templates_index.txt", {{"t1.bytes", "T1"}, {"t2.bytes", "T2"}, {"t3.bytes", "T3"}});
        // The voices are listed only by the server, so every voice bundle in the writable folder
        // must have come from a download.
        RemoteIndex("client/AssetBundles", "bundle_index.txt", {{"ui.ab", "B5"}, {kVoiceCn, "CN"}, {kVoiceJp, "JP"}});

        engine::GameObject::Create("UI")->AddComponent<engine::RectTransform>();
        engine::GameObject::Create("FileUtility")->AddComponent<FileUtility>();
    }
    void TearDown() override {
        // Must come before the engine's own tear-down, because it still destroys a game object and
        // calls into the managers.
        Reset();
        FeatureHooks::Install();
        EngineTest::TearDown();
    }
    // Ends one launch so that another can start, also within a single test. It leaves files,
    // stored preferences, the server's request counts and mResults alone; a test that launches
    // twice clears mResults itself.
    static void Reset() {
        // Each manager is asked for only if it exists, so that the clean-up does not bring one to
        // life merely to end it.
        if (LaunchStateManager::HasInstance()) engine::DestroyImmediate(LaunchStateManager::GetInstance()->gameObject());
        if (CopyManager::HasInstance()) CopyManager::GetInstance()->Final();
        if (DownloadManager::HasInstance()) DownloadManager::GetInstance()->Final();
        if (ConfigManager::HasInstance()) ConfigManager::GetInstance()->Final();
        LaunchViewManager::DeleteSelf();
        ModelManager::ClearAll();
        // Pressing the button of the carrier data box sets this flag, and it would otherwise keep
        // that box from showing in a later launch.
        GameCore::SetIsAllowMobileNetworkDownload(false);
    }

    fs::path Packaged(const std::string& relative) { return fs::path(mPackaged) / relative; }
    fs::path Writable(const std::string& relative) { return fs::path(mPersistent) / relative; }
    std::string WritableText(const std::string& relative) {
        std::error_code ec;
        return fs::is_regular_file(Writable(relative), ec) ? ReadFile(Writable(relative)) : "<none>";
    }
    // Writes the packaged server list with the addresses in the order given. It has an effect only
    // before StartLaunch, which loads the configuration. An empty list still gives well-formed
    // XML, with an UpdateAddress element that holds no CDN.
    void ServerList(const List& cdns) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ServerList>\n  <UpdateAddress>\n";
        for (const std::string& cdn : cdns) xml += "    <CDN addr=\"" + cdn + "\"/>\n";
        xml += "  </UpdateAddress>\n  <Content/>\n</ServerList>\n";
        std::error_code ec;
        // SetUp has already written a list, so the old file is removed before the new one takes
        // its place.
        fs::remove(Packaged("Configs/server_list.xml"), ec);
        WriteFile(Packaged("Configs/server_list.xml"), xml);
    }
    // Writes the files and an index whose lines are computed from the same bytes, so the package
    // starts out consistent. A test that wants a damaged file overwrites the file afterwards and
    // leaves the index as it is.
    void PackagedFile(const std::string& dir, const std::string& index,
                      const std::vector<std::pair<std::string, std::string>>& files) {
        std::string lines;
        for (const auto& [path, bytes] : files) {
            lines += Line(path, bytes);
            // Bundles get their index line but no file.
            if (dir != "AssetBundles") WriteFile(Packaged(dir + "/" + path), bytes);
        }
        WriteFile(Packaged(dir + "/" + index), lines);
    }
    // The "/cdn/" prefix matches the base address given to ServerList: "client/core_version.txt"
    // is answered at "/cdn/client/core_version.txt".
    void Serve(const std::string& path, const std::string& bytes) { mServer.Serve("/cdn/" + path, bytes); }
    // The server's counterpart of PackagedFile. Calling it again for the same index replaces the
    // index; files served earlier stay on the server, but no line names them any more.
    void RemoteIndex(const std::string& dir, const std::string& index,
                     const std::vector<std::pair<std::string, std::string>>& files) {
        std::string lines;
        for (const auto& [path, bytes] : files) {
            lines += Line(path, bytes);
            Serve(dir + "/" + path, bytes);
        }
        Serve(dir + "/" + index, lines);
    }
    // Counts from the start of the test and is not set back by Reset, so a test with several
    // launches compares with a count taken beforehand.
    int Requests(const std::string& path) { return mServer.RequestCount("/cdn/" + path); }

    // Steps frames (real requests take real time) until pred holds; bounded.
    bool StepUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            // Gives the server and the network time to work between two frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The configuration loaded, then the launch state machine started, as the game's launch
    // state does it.
    void StartLaunch(ELaunchState first = ELaunchState::None) {
        GameCore::LoadConfigs();
        bool configured = false;
        // The load ends during a later frame, so the callback only sets a flag, and the wait below
        // steps frames until it is set.
        ConfigManager::GetInstance()->SetConfigFinishCallback(ResultDelegate([&configured](bool) { configured = true; }));
        ConfigManager::GetInstance()->Init();
        ASSERT_TRUE(StepUntil([&] { return configured; }));
        LaunchStateManager* launch = LaunchStateManager::GetInstance();
        // Every answer is kept and not just the last, so comparing with {true} also proves that
        // the launch answered exactly once.
        launch->SetFinishCallback(ResultDelegate([this](bool ok) { mResults.push_back(ok); }));
        if (first == ELaunchState::None) {
            launch->Init();
        } else {
            // Straight into one state, with the managers it uses.
            CopyManager::GetInstance()->Init();
            DownloadManager::GetInstance()->Init();
            LaunchViewManager::GetInstance()->Init();
            launch->ChangeState(first);
        }
    }
    // Holds as soon as there is an answer, whether true or false; the tests compare mResults where
    // the value matters.
    bool Finished() { return StepUntil([this] { return !mResults.empty(); }); }
    LaunchMsgBoxView* Box() { return LaunchViewManager::GetInstance()->GetMsgBox(); }
    // Looks at the whole chain of parents, so a box whose own flag is on but whose parent is
    // hidden counts as not shown.
    bool BoxShown() { return Box() && Box()->gameObject()->activeInHierarchy(); }
    // "<no box>" stands for a hidden box. The tests print this text when a launch does not finish,
    // which tells a launch waiting at a box from one that is stuck elsewhere.
    std::string BoxText() { return BoxShown() && Box()->mMainText ? Box()->mMainText->text() : "<no box>"; }
    bool WaitForBox() { return StepUntil([this] { return BoxShown(); }); }
    // The box's one button, pressed as a finger would.
    void Confirm() {
        // Without these checks a press on a hidden box could pass unnoticed and the failure would
        // show up only later, as a wait that runs out.
        ASSERT_TRUE(BoxShown());
        ASSERT_TRUE(Box()->mButtonOkObj);
        engine::PointerDriver finger;
        finger.Tap(Box()->mButtonOkObj.get());
    }
    std::string Errors() {
        std::string out;
        // Takes the first line of each error, so that stack lines do not fill the failure message.
        // For a text without a line break find gives npos, and substr then takes all of it.
        for (const auto& line : Console())
            if (line.type == engine::LogType::Error) out += "\n" + line.text.substr(0, line.text.find('\n'));
        return out;
    }
    // Counts the downloads begun so far by the warning logged for the remote server list: 1 after
    // the first failure, 2 once the button has started the state again.
    int Attempts() { return ConsoleCount(engine::LogType::Warning, "Remote ServerList: '"); }
    LaunchMainView* Screen() { return LaunchViewManager::GetInstance()->GetMainView(); }

    // Root of the source tree; the sample configuration and the launch views are read from it and
    // copied into the package.
    fs::path mSource;
    LoopbackHttpServer mServer;
    List mPoints;
    // The answers given to the finish callback; empty as long as the launch is running or waiting
    // behind a box.
    std::vector<bool> mResults;
};

// The full path: copy, failing first server, download from the second, finish. Both parts have to
// work, since t1.bytes can only come from the copy and t3.bytes only from the server.
TEST_F(LaunchStatesTest, AFirstLaunchCopiesThePackageAndDownloadsTheUpdateFromTheSecondServer) {
    StartLaunch();
    ASSERT_TRUE(Finished()) << BoxText();
    Frames(2);
    EXPECT_EQ(mResults, std::vector<bool>{true}) << "one answer, true";
    EXPECT_EQ(mPoints, (List{"01_app_start", "02_install_begin", "03_install_finish", "04_download_begin",
                             "05_download_finish"}));
    // Copied from the package, then brought up to the server's.
    EXPECT_EQ(WritableText("Configs/a.txt"), "A6");
    EXPECT_EQ(WritableText("Configs/b.txt"), "B6");
    EXPECT_EQ(WritableText("qvn_scripts/main.lua"), "print(5)");
    EXPECT_EQ(WritableText("templates/t1.bytes"), "T1");
    EXPECT_EQ(WritableText("templates/t3.bytes"), "T3");
    // The server's text ends in CR LF and this one does not, so the launch writes the version out
    // itself instead of storing the answer as it came.
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 6");
    // The local indexes now hold the server's lines.
    EXPECT_NE(WritableText("Configs/config_index.txt").find(Line("b.txt", "B6")), std::string::npos);
    EXPECT_NE(WritableText("Configs/config_index.txt").find(Line("a.txt", "A6")), std::string::npos);
    EXPECT_NE(WritableText("templates/templates_index.txt").find(Line("t3.bytes", "T3")), std::string::npos);
    // Unchanged lines are not fetched; the second server answered everything.
    EXPECT_EQ(Requests("client/qvn_scripts/main.lua"), 0);
    EXPECT_EQ(Requests("common/templates/t1.bytes"), 0);
    // The attempt at the closed port never reaches this server, so one request here is all that
    // the second address received.
    EXPECT_EQ(Requests("client/core_version.txt"), 1);
    EXPECT_EQ(Requests("client/Configs/a.txt"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "download faild!"), 1) << "the closed first server";
    // A first launch takes the Chinese voices and leaves the Japanese ones out.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kVoiceKey), 1);
    EXPECT_EQ(WritableText(std::string("AssetBundles/") + kVoiceCn), "CN");
    EXPECT_EQ(Requests(std::string("client/AssetBundles/") + kVoiceJp), 0);
    // The 0 makes an unset version a failed expectation instead of a null access.
    EXPECT_EQ(GameCore::GetClientVersion() ? GameCore::GetClientVersion()->Revision() : 0u, 6u);
    EXPECT_EQ(LaunchStateManager::GetInstance()->GetCurStateType(), ELaunchState::None);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << Errors();
}

TEST_F(LaunchStatesTest, AStoredJapaneseVoiceIsKeptAndTheChineseVoicesAreLeftOut) {
    // Has to be stored before the launch starts; with nothing stored the launch settles on 1, as
    // the test above shows.
    engine::PlayerPrefs::SetInt(kVoiceKey, 2);
    StartLaunch();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kVoiceKey), 2);
    EXPECT_EQ(WritableText(std::string("AssetBundles/") + kVoiceJp), "JP");
    EXPECT_EQ(Requests(std::string("client/AssetBundles/") + kVoiceCn), 0);
}

// Revision 4 is below the local 5. The launch still ends with true, but no index is requested and
// neither download point is reported.
TEST_F(LaunchStatesTest, AnOlderServerVersionDownloadsNothingAndKeepsTheLocalVersion) {
    Serve("client/client_version.txt", "ClientVersion = 4\r\n");
    StartLaunch();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 5");
    EXPECT_EQ(Requests("client/Configs/config_index.txt"), 0);
    EXPECT_EQ(WritableText("Configs/a.txt"), "A5");
    EXPECT_EQ(mPoints, (List{"01_app_start", "02_install_begin", "03_install_finish"}));
}

TEST_F(LaunchStatesTest, InTheEditorNothingIsCopiedAndOnlyTheTablesAreUpdated) {
    // An editor project: the engine's data folder ".../Data/StreamingAssets" of the project and
    // the package's files in the project's "Bin" folder beside it.
    const fs::path project = fs::path(mDir.path()) / "project";
    const fs::path streaming = project / "Data" / "StreamingAssets";
    fs::create_directories(streaming);
    fs::copy(mPackaged, streaming, fs::copy_options::recursive);
    fs::copy(mPackaged, project / "Bin", fs::copy_options::recursive);
    // Only the streaming folder moves into the project; the writable and temporary folders stay as
    // the fixture set them.
    engine::Application::SetPaths(mPersistent, streaming.string(), mTemp);
    engine::Application::SetPlatform(engine::RuntimePlatform::OSXEditor);
    StartLaunch();
    // The result is kept so that the platform can be put back first: a failing ASSERT leaves the
    // test at once and would skip the line that does it.
    const bool finished = Finished();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ASSERT_TRUE(finished) << BoxText();
    EXPECT_EQ(mPoints, (List{"01_app_start", "05_download_finish"})) << "no install, no download start";
    EXPECT_EQ(WritableText("Configs/a.txt"), "<none>") << "nothing copied";
    EXPECT_EQ(Requests("client/Configs/config_index.txt"), 0) << "only the tables";
    EXPECT_EQ(WritableText("templates/t3.bytes"), "T3");
    // The server offers 6 and a new table has arrived, yet the stored version stays at 5, because
    // the other indexes were not brought up to date.
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 5") << "the local version";
}

TEST_F(LaunchStatesTest, SkippedDownloadsReadAndStoreNoVersionAndTheGameTakesTheWritableOne) {
    struct Row {
        const char* what;
        const char* packCfg;
        int32_t switchRet;
    };
    for (const Row& row : {Row{"the package skips downloads", "is_skip_download=true", 0},
                           Row{"the platform's check switch is 1", "is_skip_download=false", 1}}) {
        SCOPED_TRACE(row.what);
        Reset();
        // Otherwise the second row would find the first row's answer and count as finished before
        // its launch had run.
        mResults.clear();
        WriteFile(Packaged("Resources/Configs/pack_cfg.txt"),
                  std::string("language_type=English\r\nis_enable_gm=false\r\n") + row.packCfg + "\r\n");
        // The same version as the package's, so the copy state has nothing to do and the file can
        // only change through the download state.
        WriteFile(Writable("client_version.txt"), "ClientVersion = 5");
        // A copy taken by value, so the installed hook does not depend on the loop's row.
        const int32_t ret = row.switchRet;
        LaunchStateManager::sCheckSwitchRetHook.Install([ret] { return ret; });
        const int before = Requests("client/core_version.txt");
        StartLaunch();
        ASSERT_TRUE(Finished()) << BoxText();
        EXPECT_EQ(Requests("client/core_version.txt"), before) << "no server asked";
        EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 5");
        ASSERT_NE(GameCore::GetClientVersion(), nullptr);
        EXPECT_EQ(GameCore::GetClientVersion()->Revision(), 5u);
    }
}

TEST_F(LaunchStatesTest, EnteringALiveStateLogsAndKeepsIt) {
    StartLaunch(ELaunchState::Download);
    LaunchStateManager* launch = LaunchStateManager::GetInstance();
    ILaunchState* live = launch->GetState(ELaunchState::Download);
    ASSERT_NE(live, nullptr);
    // Enters without leaving first, which ChangeState does not do; the state already there must
    // survive, so the pointer is compared afterwards.
    launch->EnterState(ELaunchState::Download);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== LaunchStateManager:EnterState error, already exsit state: Download"), 1);
    EXPECT_EQ(launch->GetState(ELaunchState::Download), live);
    EXPECT_EQ(launch->gameObject()->GetComponents<ILaunchState>().size(), 1u);
    // Leaving and entering again makes a fresh one.
    launch->ChangeState(ELaunchState::Download);
    // Counted a frame later and still one: the state that was left has gone and does not remain
    // beside the new one.
    Frames(1);
    EXPECT_EQ(launch->gameObject()->GetComponents<ILaunchState>().size(), 1u);
    // Still the one error from the direct call, so ChangeState left the old state before entering
    // the new one.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "already exsit state"), 1);
}

TEST_F(LaunchStatesTest, TheLaunchScreenStartsTheConfiguredMusicOnceAndTheBoxButtonsAnswerTaps) {
    std::vector<std::shared_ptr<engine::AudioClip>> played;
    LaunchMainView::sPlayMusicHook.Install([&](std::shared_ptr<engine::AudioClip> clip) { played.push_back(clip); });
    fs::remove(Packaged("client_version.txt"));  // the launch stops at its first box
    StartLaunch();
    ASSERT_TRUE(WaitForBox());
    ASSERT_EQ(played.size(), 1u) << "when the screen first runs";
    ASSERT_NE(played[0], nullptr) << "the launch configuration's \"bgm_launch\"";
    // The length of the silent wave written in SetUp, which shows that the clip came through the
    // manifest from that very file.
    EXPECT_FLOAT_EQ(played[0]->length(), 0.5f);

    // Two buttons: each tap reaches its own callback with the button; the box stays up.
    List taps;
    auto note = [&](const char* what) {
        // Notes the handler's label and the object's name together, so a tap that reached the
        // wrong handler or passed the wrong button would show in the list.
        return DelegateUtils::GameObjectDelegate([&taps, what](engine::GameObject* go) { taps.push_back(std::string(what) + " " + go->name()); });
    };
    LaunchViewManager::GetInstance()->ShowTwoOption("Leave the cafe?", "Stay", "Leave", note("left"), note("right"));
    LaunchMsgBoxView* box = Box();
    EXPECT_EQ(BoxText(), "Leave the cafe?");
    EXPECT_TRUE(box->mButtonLeftObj->activeSelf());
    EXPECT_TRUE(box->mButtonRightObj->activeSelf());
    EXPECT_FALSE(box->mButtonOkObj->activeSelf());
    EXPECT_EQ(box->mButtonLeftObj->GetComponentInChildren<engine::Text>()->text(), "Stay");
    EXPECT_EQ(box->mButtonRightObj->GetComponentInChildren<engine::Text>()->text(), "Leave");
    engine::PointerDriver finger;
    // The right button goes first, so the expected order follows the taps and not the order of the
    // arguments.
    finger.Tap(box->mButtonRightObj.get());
    finger.Tap(box->mButtonLeftObj.get());
    EXPECT_EQ(taps, (List{"right ButtonRight", "left ButtonLeft"}));
    EXPECT_TRUE(BoxShown());
    // Back to one button: the two are hidden, and the new handler replaces the copy state's.
    LaunchViewManager::GetInstance()->ShowOkOption("Done", "OK", note("ok"));
    EXPECT_FALSE(box->mButtonLeftObj->activeSelf());
    EXPECT_FALSE(box->mButtonRightObj->activeSelf());
    finger.Tap(box->mButtonOkObj.get());
    EXPECT_EQ(taps.back(), "ok ButtonOk");
    EXPECT_EQ(LaunchStateManager::GetInstance()->GetCurStateType(), ELaunchState::Copy) << "the copy state's retry was replaced";
}

// ---- the copy state

TEST_F(LaunchStatesTest, EqualVersionsCopyNothingAndLeaveTheBarFull) {
    WriteFile(Writable("client_version.txt"), "ClientVersion = 5");
    StartLaunch();
    // Waits for the change of state and not for the end of the launch, so that the copy state's
    // results are seen before the download has changed the files.
    ASSERT_TRUE(StepUntil([] { return LaunchStateManager::GetInstance()->GetCurStateType() == ELaunchState::Download; }));
    EXPECT_FLOAT_EQ(Screen()->mProgressSlider->value(), 1.0f);
    EXPECT_EQ(Screen()->mProgressText->text(), "100.0%");
    EXPECT_EQ(WritableText("templates/t1.bytes"), "<none>");
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 5") << "rewritten with its own content";
    EXPECT_EQ(mPoints, List{"01_app_start"}) << "no install points";
}

// On Android the packaged files sit inside the application package: the platform bridge copies
// each one, and the launch goes on as on the desktop once they are in the writable folder.
TEST_F(LaunchStatesTest, OnAndroidTheBridgeCopiesEachPackagedFileAndTheLaunchGoesOn) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    std::vector<std::string> asked;
    // Plays the bridge's part: it gets a path relative to the package and the root to copy to, and
    // writes the file there before it returns.
    CopyManager::sCopyFileHook.Install([&](const std::string& relative, const std::string& root) {
        asked.push_back(relative);
        WriteFile(fs::path(root) / relative, ReadFile(Packaged(relative)));
    });
    StartLaunch();
    const bool finished = Finished();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ASSERT_TRUE(finished) << BoxText();
    EXPECT_EQ(mResults, std::vector<bool>{true});
    // The order in which the files are asked for is not under test, so the list is sorted before
    // it is compared.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (List{"Configs/a.txt", "qvn_scripts/main.lua", "templates/t1.bytes", "templates/t2.bytes"}))
        << "the bundles stay in the package";
    EXPECT_EQ(WritableText("templates/t2.bytes"), "T2") << "copied by the bridge";
    EXPECT_EQ(WritableText("Configs/a.txt"), "A6") << "then brought up to the server's";
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 6");
}

// The package's setting may name the server list's file behind the remote base address.
struct LaunchPackageSettingCase {
    const char* setting;  // the resource's text; nullptr: no resource
    // The path the server must see exactly once: the base "/serverlist/" with the named file added
    // to it.
    const char* requested;
};

class LaunchPackageSettingTest : public LaunchStatesTest,
                                 public ::testing::WithParamInterface<LaunchPackageSettingCase> {};

TEST_P(LaunchPackageSettingTest, TheNamedServerListFileIsAskedForBehindTheBase) {
    // When the setting is null no file is written, which is not the same case as a file whose
    // value is empty.
    if (GetParam().setting) WriteFile(Packaged("Resources/Configs/PackageSetting.txt"), GetParam().setting);
    StartLaunch();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(mServer.RequestCount(GetParam().requested), 1) << testing::PrintToString(mServer.Requests());
    EXPECT_EQ(Attempts(), 1);
}

// The cases cover no resource, spaces around the equals sign, another key on a line before it with
// CR LF endings, and an empty value. The second turns "cdnServerListFileName = list_cn.xml" into
// "/serverlist/list_cn.xml"; the first and the last ask for the bare base.
INSTANTIATE_TEST_SUITE_P(
    Settings, LaunchPackageSettingTest,
    ::testing::Values(LaunchPackageSettingCase{nullptr, "/serverlist/"},
                      LaunchPackageSettingCase{"cdnServerListFileName = list_cn.xml\n", "/serverlist/list_cn.xml"},
                      LaunchPackageSettingCase{"other = 1\r\ncdnServerListFileName=list_jp.xml\r\n", "/serverlist/list_jp.xml"},
                      LaunchPackageSettingCase{"cdnServerListFileName =\n", "/serverlist/"}));

TEST_F(LaunchStatesTest, AMalformedWritableVersionCopiesThePackage) {
    // The file exists but holds no version. The launch logs that and goes on as if nothing had
    // been installed, so the tables are copied and the version is written anew.
    WriteFile(Writable("client_version.txt"), "");
    StartLaunch();
    ASSERT_TRUE(StepUntil([] { return LaunchStateManager::GetInstance()->GetCurStateType() == ELaunchState::Download; }));
    EXPECT_EQ(WritableText("templates/t2.bytes"), "T2");
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 5");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot parse ClientVersion File in PersistentAssets: [client_version.txt]"), 1);
}

TEST_F(LaunchStatesTest, AFailedCopyWaitsBehindTheBoxAndItsRetryResumes) {
    // The second table is damaged in the package: its MD5 is not the one its line names.
    WriteFile(Packaged("templates/t2.bytes"), "broken");
    StartLaunch();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), "The game data could not be unpacked. Please make sure there is enough free space.");
    EXPECT_EQ(LaunchStateManager::GetInstance()->GetCurStateType(), ELaunchState::Copy);
    EXPECT_EQ(WritableText("templates/t1.bytes"), "T1") << "copied before the failure";
    // The retry needs nothing already in place: without the first table in the package it still
    // finishes.
    fs::remove(Packaged("templates/t1.bytes"));
    WriteFile(Packaged("templates/t2.bytes"), "T2");
    Confirm();
    // No frame is stepped between the press and this check, so the box is hidden within the tap
    // itself.
    EXPECT_FALSE(BoxShown()) << "leaving the state hides the box";
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_EQ(WritableText("templates/t2.bytes"), "T2");
    // One error for the first try; a second would mean that the retry had failed as well.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== LaunchCopyState:OnCopyFinish failed!"), 1);
}

TEST_F(LaunchStatesTest, AnUnreadablePackagedVersionShowsItsBoxUntilItIsMended) {
    struct Row {
        const char* what;
        std::optional<std::string> packaged;  // none: no file
        const char* shown;
    };
    for (const Row& row : {Row{"missing", std::nullopt, "The packaged version file is missing. Please reinstall the game."},
                           Row{"without a line", std::string("\r\n"),
                               "The packaged version file is damaged. Please reinstall the game."}}) {
        SCOPED_TRACE(row.what);
        // Files stay in place between the rows. The second row therefore starts with version 6 in
        // the writable folder, and the box still has to appear, because the packaged version is
        // unreadable whatever the writable one says.
        Reset();
        mResults.clear();
        fs::remove(Packaged("client_version.txt"));
        if (row.packaged) WriteFile(Packaged("client_version.txt"), *row.packaged);
        StartLaunch();
        ASSERT_TRUE(WaitForBox());
        EXPECT_EQ(BoxText(), row.shown);
        fs::remove(Packaged("client_version.txt"));
        WriteFile(Packaged("client_version.txt"), "ClientVersion = 5\r\n");
        Confirm();
        ASSERT_TRUE(Finished()) << BoxText();
        EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 6");
    }
}

// ---- the download state's failures: one box each, whose button starts the state again

struct FailureRow {
    const char* what;
    std::function<void(LaunchStatesTest&)> before;  // before the launch
    const char* shown;                              // the box's text, after the "DownloadError" text when in brackets
    std::function<void(LaunchStatesTest&)> mend;    // before the button is pressed; none: the box comes again
    // Starting directly in the download state is needed when the packaged version is gone: a
    // launch from the beginning would stop at the copy state's own box and never reach the
    // download.
    ELaunchState first = ELaunchState::None;
};

class LaunchFailureTest : public LaunchStatesTest, public ::testing::WithParamInterface<FailureRow> {};

// Gives the full text expected in the box: "(-10005)" becomes "The update could not be
// downloaded(-10005)", while a text without an opening bracket is returned as it is. The text must
// not be empty, since its first character is read.
std::string Shown(const char* shown) {
    std::string s(shown);
    return s.front() == '(' ? kDownloadError + s : s;
}

// Every failure follows the same course: the box appears, the state stays Download, the finish
// callback is not called, and the button begins again at the server list. A mended row must then
// finish with version 6; a row without a mend must fail in the same way once more.
TEST_P(LaunchFailureTest, ShowsOneBoxAndTheButtonStartsTheStateAgain) {
    const FailureRow& row = GetParam();
    if (row.before) row.before(*this);
    StartLaunch(row.first);
    ASSERT_TRUE(WaitForBox()) << row.what;
    EXPECT_EQ(BoxText(), Shown(row.shown)) << row.what;
    EXPECT_EQ(LaunchStateManager::GetInstance()->GetCurStateType(), ELaunchState::Download);
    const int attempts = Attempts();
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(mResults.empty());
    // Has to happen before the press, since the new attempt starts with it.
    if (row.mend) row.mend(*this);
    Confirm();
    if (!row.mend) {
        ASSERT_TRUE(WaitForBox());
        EXPECT_EQ(BoxText(), Shown(row.shown)) << row.what;
        // The same text could also be the first box still showing; the second attempt is what
        // proves that the state really ran again.
        EXPECT_EQ(Attempts(), 2) << "a new attempt, from the server list";
        return;
    }
    ASSERT_TRUE(Finished()) << row.what << ": " << BoxText();
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_EQ(WritableText("client_version.txt"), "ClientVersion = 6");
}

// Each row breaks one thing and, with one exception, mends just that. By the time of the mend the
// configuration is already loaded, so the rows about servers add the working address to the list
// in memory instead of writing the file again. The row with the 404 index has no mend and covers
// the box that returns; its text also names the folder of the index.
const FailureRow kFailures[] = {
    {"the local client version unreadable", [](LaunchStatesTest& t) { fs::remove(t.Packaged("client_version.txt")); },
     "(-10001)", [](LaunchStatesTest& t) { WriteFile(t.Packaged("client_version.txt"), "ClientVersion = 5\r\n"); },
     ELaunchState::Download},
    {"no update server", [](LaunchStatesTest& t) { t.ServerList({}); }, "(-10005)",
     [](LaunchStatesTest& t) { ConfigManager::GetInstance()->GetUpdateCdnAddressList().push_back(t.mServer.Url("/cdn")); }},
    {"no server answers",
     [](LaunchStatesTest& t) { t.ServerList({"http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/cdn"}); },
     "(-10006)",
     [](LaunchStatesTest& t) { ConfigManager::GetInstance()->GetUpdateCdnAddressList().push_back(t.mServer.Url("/cdn")); }},
    {"the server's core version of two parts", [](LaunchStatesTest& t) { t.Serve("client/core_version.txt", "core_version=1.2\nbuild_code=46\n"); },
     "(-10010)", [](LaunchStatesTest& t) { t.Serve("client/core_version.txt", "core_version=1.2.4\nbuild_code=46\n"); }},
    {"the server's client version missing", [](LaunchStatesTest& t) { t.mServer.Serve("/cdn/client/client_version.txt", "", 404); },
     "(-10015)", [](LaunchStatesTest& t) { t.Serve("client/client_version.txt", "ClientVersion = 6\r\n"); }},
    {"a server index missing", [](LaunchStatesTest& t) { t.mServer.Serve("/cdn/client/Configs/config_index.txt", "", 404); },
     "(-10022:client/Configs)", nullptr},
    {"no network", [](LaunchStatesTest&) { engine::Application::SetInternetReachability(Net::NotReachable); },
     "No network connection. Please check your network and try again.",
     [](LaunchStatesTest&) { engine::Application::SetInternetReachability(Net::ReachableViaLocalAreaNetwork); }},
};

INSTANTIATE_TEST_SUITE_P(Failures, LaunchFailureTest, ::testing::ValuesIn(kFailures));

TEST_F(LaunchStatesTest, AFileWithTheWrongMD5FailsItsIndexAndTheRetryFetchesOnlyThatFile) {
    // The index keeps the line for "A6", so the bytes that arrive match neither its MD5 nor its
    // size.
    Serve("client/Configs/a.txt", "not A6");
    StartLaunch();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), std::string(kDownloadError) + "(-10023)");
    // One bad file does not stop the others of the same index: b.txt was fetched before the box
    // appeared.
    EXPECT_EQ(Requests("client/Configs/b.txt"), 1);
    // Taken as it stands, because the number of requests made for the bad file during the first
    // attempt is not what this test is about.
    const int aBefore = Requests("client/Configs/a.txt");
    Serve("client/Configs/a.txt", "A6");
    Confirm();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(Requests("client/Configs/b.txt"), 1) << "in place since the first attempt";
    EXPECT_EQ(Requests("client/Configs/a.txt"), aBefore + 1);
    EXPECT_EQ(WritableText("Configs/a.txt"), "A6");
}

TEST_F(LaunchStatesTest, TheNetworkGoingAwayDuringTheDownloadShowsItsCode) {
    // Holds back the answer, so the file is certain to be under way when the network goes.
    mServer.Stall("/cdn/client/Configs/a.txt", true);
    StartLaunch();
    ASSERT_TRUE(StepUntil([this] { return mServer.InFlight() > 0 && Requests("client/Configs/a.txt") > 0; }));
    engine::Application::SetInternetReachability(Net::NotReachable);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), std::string(kDownloadError) + "(-10021)");
    engine::Application::SetInternetReachability(Net::ReachableViaLocalAreaNetwork);
    // Both the network and the answer have to be back before the press, or the new attempt would
    // run into the same failure.
    mServer.Stall("/cdn/client/Configs/a.txt", false);
    Confirm();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(WritableText("Configs/a.txt"), "A6");
}

TEST_F(LaunchStatesTest, AServerStallingPastTheTimeLimitShowsTheTimeLimitBoxAndItsLateAnswerChangesNothing) {
    std::string launch = ReadFile(Packaged("Configs/launch_cfg.xml"));
    // 28 is the length of the text being replaced, <CheckTimeLimit value="10"/>. The two have to
    // be changed together, and the sample file must contain that text exactly, or replace throws.
    launch.replace(launch.find("<CheckTimeLimit value=\"10\"/>"), 28, "<CheckTimeLimit value=\"2\"/>");
    fs::remove(Packaged("Configs/launch_cfg.xml"));
    WriteFile(Packaged("Configs/launch_cfg.xml"), launch);
    mServer.Stall("/cdn/client/client_version.txt", true);
    StartLaunch();
    // The wait ends with the request already received and its answer held back, so the time limit
    // is running against an open request.
    ASSERT_TRUE(StepUntil([this] { return Requests("client/client_version.txt") > 0; }));
    Frames(3);
    EXPECT_FALSE(BoxShown()) << "within the limit";
    // Moves the engine's clock 2.5 seconds on, past the limit of 2, without the test really
    // waiting that long.
    engine::Engine::AdvanceRealTime(2.5f);
    Frames(1);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "The update server took too long to answer. Please try again.");
    // The answer arriving now is not used: the box stays and nothing is downloaded.
    mServer.Stall("/cdn/client/client_version.txt", false);
    // About 40 milliseconds of real time with frames in between, enough for the released answer to
    // arrive and be noticed if anything still listened for it.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Requests("client/Configs/config_index.txt"), 0);
    Confirm();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_EQ(mResults, std::vector<bool>{true});
}

TEST_F(LaunchStatesTest, ALargeUpdateOnCarrierDataAsksOnceWithItsSize) {
    // 3 MB to fetch, all of it in one file.
    RemoteIndex("client/Configs", "config_index.txt", {{"a.txt", "A5"}, {"big.bytes", std::string(3145728, 'x')}});
    // These two indexes name nothing beyond the package's, so the table and the voices of SetUp do
    // not add to the size.
    RemoteIndex("common/templates", "templates_index.txt", {{"t1.bytes", "T1"}, {"t2.bytes", "T2"}});
    RemoteIndex("client/AssetBundles", "bundle_index.txt", {{"ui.ab", "B5"}});
    engine::Application::SetInternetReachability(Net::ReachableViaCarrierDataNetwork);
    StartLaunch();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), "An update of 3 MB is ready. Download it over the mobile network?");
    EXPECT_EQ(Requests("client/Configs/big.bytes"), 0) << "nothing fetched before the answer";
    Confirm();
    ASSERT_TRUE(Finished()) << BoxText();
    EXPECT_TRUE(GameCore::IsAllowMobileNetworkDownload());
    // The press starts the state again from the server list, which makes the second attempt. This
    // time the permission is already set, so the download runs through without another question.
    EXPECT_EQ(Attempts(), 2) << "asked once";
    EXPECT_EQ(fs::file_size(Writable("Configs/big.bytes")), 3145728u);
}

}  // namespace
