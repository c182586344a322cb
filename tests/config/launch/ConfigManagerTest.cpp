// The configuration manager on a packaged and a writable tree: the six files in order, the
// writable copy first, defaults without files, repaired values, the name check and bad words.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/launch/BadWordsFilter.h"
#include "config/launch/ConfigManager.h"
#include "core/global/Global.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using testsupport::WriteFile;

// Drives ConfigManager in two ways: as a whole load, where Init starts the work and the following
// frames read one file each, and by calling single readers with text held in memory. Tests of the
// whole load plant files in the packaged or writable Configs folder, call Load, step frames, and
// then look at getters, console lines and collected answers. The hooks are static, so the fixture
// points them at its own members in SetUp and empties them in TearDown. The text helpers wrap
// elements in the root element of the global and launch files.
std::string Global(const std::string& elements) { return "<?xml version=\"1.0\"?>\n<INITIAL>" + elements + "</INITIAL>"; }
// There is no XML declaration here, unlike in Global; the launch reader takes the document without
// one.
std::string Launch(const std::string& elements) { return "<LaunchShow>" + elements + "</LaunchShow>"; }

class ConfigManagerTest : public testsupport::EngineTest {
protected:
    // The base class goes first to set up the engine. The hooks are in place before GetInstance,
    // so any call the manager makes from then on lands in this fixture's members.
    void SetUp() override {
        EngineTest::SetUp();
        ConfigManager::sRefreshAudioConfigHook.Install([this] { ++mAudioRefreshes; });
        // Records the app id of the settings handed over, or "none" when the pointer is null. The
        // returned flag tells the manager whether a component took them; false makes it log an
        // error.
        ConfigManager::sSharePlatformDataHook.Install(
            [this](engine::GameObject*, std::shared_ptr<ShareAppChannelInformation> info) {
                mShared.push_back(info ? info->weChatAppId : "none");
                return mShareComponent;
            });
        // The channel is asked for through this hook whenever it is needed, so assigning mChannel
        // changes the answers without another load.
        Global::sPackageChannelNameHook.Install([this] { return mChannel; });
        mConfig = ConfigManager::GetInstance();
    }
    // The installed hooks capture this fixture. They are emptied before it goes away, because a
    // later call through them would reach a destroyed object.
    void TearDown() override {
        ConfigManager::sRefreshAudioConfigHook.Install({});
        ConfigManager::sSharePlatformDataHook.Install({});
        Global::sPackageChannelNameHook.Install({});
        EngineTest::TearDown();
    }
    void Packaged(const std::string& file, const std::string& text) { WriteFile(mDir / "packaged" / "Configs" / file, text); }
    // The same file name may be planted in both trees, which is how a test finds out which copy is
    // read.
    void Writable(const std::string& file, const std::string& text) { WriteFile(mDir / "persistent" / "Configs" / file, text); }
    // Init with a callback that counts its answers.
    void Load() {
        // The callback goes in before Init, since a load that ends without one logs an error
        // instead of answering. Answers are appended, so a test that loads repeatedly collects
        // several.
        mConfig->SetConfigFinishCallback(ResultDelegate([this](bool ok) { mAnswers.push_back(ok); }));
        mConfig->Init();
    }

    // Borrowed from GetInstance and fetched again by each SetUp; the fixture does not delete it.
    ConfigManager* mConfig = nullptr;
    std::vector<bool> mAnswers;
    int mAudioRefreshes = 0;
    // One entry per call of the share hook, in call order.
    std::vector<std::string> mShared;
    bool mShareComponent = true;
    // Matches the channel_name="win" entries in the planted files, so those apply unless a test
    // changes it.
    std::string mChannel = "win";
};

// The frames go global values, server list, package entries, launch data, bad words, share
// settings. After a frame the test checks what was just read and, for the most part, something
// that the next frame will bring, so a changed order or two files read in one frame shows up.
TEST_F(ConfigManagerTest, SixFilesOneAFrameTheWritableCopyFirstThenOneAnswer) {
    Packaged("global_value.xml", Global(R"(<VOLUME_BGM val="0.4"/><PAY_COMPANY val="Packaged"/>)"));
    // PAY_COMPANY is left out on purpose: if the two copies were merged, "Packaged" would show
    // through. The blanks around 0.7 also check that numbers are trimmed.
    Writable("global_value.xml", Global(R"(<VOLUME_BGM val=" 0.7 "/>)"));
    Packaged("server_list.xml", R"(<ServerList><UpdateAddress><CDN addr="http://a"/><CDN addr="http://b"/></UpdateAddress>
        <Content><ServerNode id="4" server_name="Cafe"/></Content></ServerList>)");
    Packaged("package_cfg.xml", R"(<uinfo_list><uinfo channel_name="win" server_mark="2" show_logout="false"/></uinfo_list>)");
    Packaged("launch_cfg.xml", Launch(R"(<Desc><Confirm text="OK"/></Desc>)"));
    // Differs from the packaged copy in the Confirm text and adds the music, so both checks below
    // can pass with this copy alone.
    Writable("launch_cfg.xml", Launch(R"(<Desc><Confirm text="Yes"/></Desc><BGMusic name="bgm_launch"/>)"));
    Packaged("badword.bytes", "abc\r\n\r\nxyz\r\n");
    Packaged("ShareAppChannelInformation.xml", R"(<ShareAppChannelInformationList><bundle>
        <ShareAppChannelInformation channel_name="win" weChatAppId="wx1" weChatAppSecret="s"/>
        </bundle></ShareAppChannelInformationList>)");
    // The share reader looks for an object of this name and hands over nothing without it, so it
    // has to exist before the sixth frame.
    engine::GameObject::Create(ConfigManager::SHARE_AGENT_OBJECT_NAME);

    Load();
    // 0.3 is the built-in default, distinct from the 0.4 and 0.7 in the files.
    EXPECT_EQ(mConfig->GetDefaultBGMVolume(), 0.3f) << "nothing is read inside Init";
    Frames(1);
    EXPECT_FLOAT_EQ(mConfig->GetDefaultBGMVolume(), 0.7f) << "the writable copy wins";
    EXPECT_EQ(mConfig->GetGlobalPayValue()->mCompany, "") << "the packaged copy is not read at all";
    EXPECT_EQ(mAudioRefreshes, 1) << "the audio manager re-applies its volumes right after the global values";
    EXPECT_TRUE(mConfig->GetUpdateCdnAddressList().empty());
    Frames(1);
    EXPECT_EQ(mConfig->GetUpdateCdnAddressList(), (std::vector<std::string>{"http://a", "http://b"}));
    ASSERT_EQ(mConfig->GetServerListConfig()->GetLocalServerList().size(), 1u) << "the same bytes fill the server list";
    EXPECT_EQ(mConfig->GetServerMarkByPCN(), -1);
    Frames(1);
    EXPECT_EQ(mConfig->GetServerMarkByPCN(), 2);
    EXPECT_FALSE(mConfig->IsShowLogoutByPCN());
    EXPECT_EQ(mConfig->GetLaunchMusicName(), "");
    Frames(1);
    EXPECT_EQ(mConfig->GetLaunchDescByKey("Confirm"), "Yes");
    EXPECT_EQ(mConfig->GetLaunchMusicName(), "bgm_launch");
    EXPECT_TRUE(mConfig->IsHaveBadWord("abc")) << "no bad-word list yet: every text counts as bad";
    Frames(1);
    // The blank stays in the text that is searched, so "ab c" does not contain "abc".
    EXPECT_FALSE(mConfig->IsHaveBadWord("ab c"));
    EXPECT_TRUE(mConfig->IsHaveBadWord("xyz"));
    EXPECT_TRUE(mShared.empty());
    // Five files are done by now, but the answer waits for the sixth, which arrives in the same
    // frame as the share settings.
    EXPECT_TRUE(mAnswers.empty());
    Frames(1);
    EXPECT_EQ(mShared, (std::vector<std::string>{"wx1"})) << "the channel's settings to the share component";
    EXPECT_EQ(mAnswers, (std::vector<bool>{true}));
    // Extra frames would reveal a second answer from the same load.
    Frames(5);
    EXPECT_EQ(mAnswers.size(), 1u);

    // The second load forgets what every load reads afresh and reads it all again.
    ClearConsole();
    // Init is called directly, not through Load, so no new callback is set. The first one was used
    // up by its answer, which is why mAnswers stays at one entry and an error is logged at the
    // end.
    mConfig->Init();
    // The old values are gone as soon as Init returns, before the first frame reads anything.
    EXPECT_TRUE(mConfig->GetUpdateCdnAddressList().empty());
    EXPECT_EQ(mConfig->GetServerMarkByPCN(), -1);
    Frames(6);
    EXPECT_EQ(mConfig->GetUpdateCdnAddressList().size(), 2u);
    EXPECT_EQ(mAnswers.size(), 1u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ ConfigManager:DoConfigFinishFinish error, mConfigFinish is null!"), 1)
        << "a second Init without a new callback";
    // The missing callback is the only error allowed: reading the same six files again must log
    // nothing.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
}

// A missing file does not fail the load: the callback still gets true, and the only trace is in
// the console and in the defaults.
TEST_F(ConfigManagerTest, WithoutFilesTheDefaultsStayAndTheAnswerIsStillTrue) {
    Load();
    Frames(6);
    EXPECT_EQ(mAnswers, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(mConfig->GetDefaultBGMVolume(), 0.3f);
    EXPECT_FLOAT_EQ(mConfig->GetDefaultEffectVolume(), 0.5f);
    EXPECT_FLOAT_EQ(mConfig->GetDefaultDialogVolume(), 0.8f);
    EXPECT_FLOAT_EQ(mConfig->GetTextSpeedDefault(), 0.5f);
    EXPECT_FLOAT_EQ(mConfig->GetAuthQueueTimeMax(), 120.0f) << "every load starts by clearing it to 120";
    EXPECT_FLOAT_EQ(mConfig->GetAutoDownloadMBMax(), 3.0f);
    EXPECT_EQ(mConfig->ResLoadMaxCount(), 3);
    EXPECT_EQ(mConfig->ABLoadMaxCount(), 1);
    EXPECT_EQ(mConfig->GetGlobalPayValue()->mExchangeRate, -1);
    EXPECT_TRUE(mConfig->IsAllowPay());
    EXPECT_TRUE(mConfig->IsAllowPayByPCN());
    // No entry for the channel gives no address at all, which differs from the empty string of an
    // entry without that attribute.
    EXPECT_EQ(mConfig->GetUpAppAddressByPCN(), std::nullopt);
    EXPECT_FALSE(mConfig->QuestionsUrl().has_value());
    // This is the call that logs the "filter is null" line expected once below, so another name
    // check in this test would change that count.
    EXPECT_FALSE(mConfig->IsNameValid("Anna", 6)) << "without a bad-word list no name passes";
    for (const char* line : {"@ ConfigManager:InitGlobalConfig error, arrBytes is null!",
                             "@ ConfigManager:InitServerConfig error, arrBytes is null!",
                             "@ ConfigManager:InitPackageCfg error, arrBytes is null!",
                             "@ ConfigManager:InitLaunchShowData error, arrBytes is null!",
                             "=== ConfigManager:InitBadWord error, arrBytes is null!",
                             "@ ConfigManager:InitShareAppChannelInformation error, arrBytes is null!",
                             "=== ConfigManager:IsHaveBadWord error, filter is null!",
                             // Missing files: the readers' own lines.
                             "@ ConfigManager:InitGlobalConfig error, cannot find file: [global_value.xml]!",
                             "@ ConfigManager:InitServerConfig error, cannot find serverlist file!",
                             "@ ConfigManager:InitShareAppChannelInformation error, cannot find ShareAppChannelInformation file!"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, line), 1) << line;
    // "is there" is the wording for files that exist but cannot be read, so it must not appear for
    // missing ones.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is there"), 0);
}

TEST_F(ConfigManagerTest, AFileThatIsThereButCannotBeReadIsSaidSoAndAMissingOneIsNotFound) {
    struct Case {
        const char* name;
        // A function and not ready-made files, because both Configs folders are wiped at the start
        // of each round and the file has to be planted after that.
        std::function<void()> plant;
        const char* said;  // of the server list
        bool notFound;     // "cannot find serverlist file!" too
    };
    // Kept as a string and copied into the lambda that creates a directory under the file's own
    // name, which makes the file exist without being readable.
    const std::string configs = (mDir / "packaged" / "Configs").string();
    const std::vector<Case> cases = {
        {"missing", [] {}, "@ ConfigManager:InitServerConfig error, arrBytes is null!", true},
        {"cut in half in the writable folder", [this] { Writable("server_list.xml", "<ServerList><UpdateAddress><CD"); },
         "@ ConfigManager:InitServerConfig error, [Configs/server_list.xml] is there but cannot be read as XML!", false},
        {"emptied", [this] { Packaged("server_list.xml", ""); },
         "@ ConfigManager:InitServerConfig error, [Configs/server_list.xml] is there but cannot be read as XML!", false},
        {"a folder where the file should be",
         [configs] { std::filesystem::create_directories(configs + "/server_list.xml"); },
         "@ ConfigManager:InitServerConfig error, [Configs/server_list.xml] is there but cannot be read: ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both trees are emptied: a writable copy left by an earlier case would win over the
        // packaged one planted next.
        std::filesystem::remove_all(mDir / "packaged" / "Configs");
        std::filesystem::remove_all(mDir / "persistent" / "Configs");
        c.plant();
        ClearConsole();
        Load();
        // Six frames finish the load, so the next round does not start in the middle of this one.
        Frames(6);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.said), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot find serverlist file!"), c.notFound ? 1 : 0);
        // Whatever the reason for the failure, the address list ends up empty.
        EXPECT_TRUE(mConfig->GetUpdateCdnAddressList().empty());
    }
    // A reader called on its own names its own file.
    ClearConsole();
    mConfig->InitServerConfig(std::string("<ServerList"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "@ ConfigManager:InitServerConfig error, [Configs/server_list.xml] is there but cannot be read as XML!"),
              1);
}

// The minimums seen here are 1 for the resource count, 5 for the CDN tips, 2 seconds for the check
// time and 1 for the server list timeout. A CDN value of 3 becomes 5, while 7 stays 7. Without an
// element the defaults show: 10 for the check time, 4 for the timeout. The check time "x" ends at
// 2, like 1.5, and not at the default.
TEST_F(ConfigManagerTest, ValuesBelowTheirMinimumAreRaisedAndBadValuesLeaveTheField) {
    struct Case {
        std::string global, launch;
        int resCount, cdnTips;
        float checkTime;
        int serverListTimeout;
    } cases[] = {
        {R"(<AB_RESMGR_MAXCOUNT val="0"/><CDN_MAX_ERROR_TIPS val="3"/>)", R"(<CheckTimeLimit value="x"/>)", 1, 5, 2.0f, 4},
        {R"(<AB_RESMGR_MAXCOUNT val="7"/><CDN_MAX_ERROR_TIPS val="7"/>)", R"(<CheckTimeLimit value="1.5"/>)", 7, 7, 2.0f, 4},
        {R"(<AB_RESMGR_MAXCOUNT val="-4"/><CDN_MAX_ERROR_TIPS val="4"/>)",
         R"(<CheckTimeLimit value="12.5"/><DownloadServerListTimeout value="0"/>)", 1, 5, 12.5f, 1},
        {R"(<AB_RESMGR_MAXCOUNT val="many"/><CDN_MAX_ERROR_TIPS/>)", R"(<DownloadServerListTimeout value="9"/>)", 3, 10,
         10.0f, 9},
    };
    for (const Case& c : cases) {
        // Starts each case from defaults, because an unreadable value leaves the field as it was:
        // "many" has to show the default 3, not the 1 left by the case before. The test framework
        // has already run SetUp once, so TearDown comes first, and its own final TearDown pairs
        // with the last SetUp.
        TearDown();
        SetUp();
        mConfig->InitGlobalConfig(Global(c.global));
        mConfig->InitLaunchConfig(Launch(c.launch));
        EXPECT_EQ(mConfig->ResLoadMaxCount(), c.resCount) << c.global;
        EXPECT_EQ(mConfig->GetCDNMaxErrorTips(), c.cdnTips) << c.global;
        EXPECT_FLOAT_EQ(mConfig->GetCheckTimeLimit(), c.checkTime) << c.launch;
        EXPECT_EQ(mConfig->GetDownloadServerListTimeout(), c.serverListTimeout) << c.launch;
    }
    // The case with "many" is the last one, so no restart comes between its line and this count.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "[AB_RESMGR_MAXCOUNT] cannot read val: [many]"), 1);
    // A zero passed to the setter does not stick either; the count stays at 1.
    mConfig->SetABLoadMaxCount(0);
    EXPECT_EQ(mConfig->ABLoadMaxCount(), 1);

    // Mixes readable and unreadable values in one document to show that a bad one does not stop
    // the elements after it: "yes" and "loud" are passed over, and the rate and the address that
    // follow are still read.
    mConfig->InitGlobalConfig(Global(R"(<ALLOW_PAY val=" FALSE "/><QUEST_ENABLE val="yes"/><VOLUME_BGM val="loud"/>
        <PAY_EXCHANGE_RATE val="12"/><QUESTIONS val="http://q"/>)"));
    EXPECT_FALSE(mConfig->IsAllowPay()) << "booleans in any case, blanks around";
    EXPECT_FALSE(mConfig->IsQuestEnable()) << "not a boolean: unchanged";
    EXPECT_FLOAT_EQ(mConfig->GetDefaultBGMVolume(), 0.3f);
    EXPECT_EQ(mConfig->GetGlobalPayValue()->mExchangeRate, 12);
    EXPECT_EQ(mConfig->QuestionsUrl(), "http://q");
}

// Five files have a fault of some kind and the bad-word file is absent, yet the load runs to its
// end and answers true.
TEST_F(ConfigManagerTest, BrokenFilesAreLoggedAndTheLoadGoesOn) {
    Packaged("global_value.xml", "");
    // The first CDN node has no attributes and the second lacks addr. They log different lines,
    // and only the third adds an address.
    Packaged("server_list.xml", R"(<ServerList><UpdateAddress><CDN/><CDN other="1"/><CDN addr="http://c"/>)"
                                R"(</UpdateAddress><Content/></ServerList>)");
    Packaged("package_cfg.xml", "<uinfo_list><uinfo");
    // Repeats key A, puts a comment and bare text between the elements, and gives B no text. Of
    // the two characters, the first has no attributes; the second has one unreadable number and
    // three motion entries, one of them bare.
    Packaged("launch_cfg.xml", Launch(R"(<Desc><A text="first"/><!-- note -->text<A text="second"/><B/></Desc>
        <Live2D><Character/><Character name="h" ui_main_scale="5" ui_offset_x="?"><Param>
          <MotionAndVoice motion="idle"/><MotionAndVoice/><MotionAndVoice voice="v1" motion="wave"/>
        </Param></Character></Live2D>)"));
    Packaged("ShareAppChannelInformation.xml", "<ShareAppChannelInformationList><bundle><ShareAppChannelInformation/>"
                                               "</bundle></ShareAppChannelInformationList>");
    Load();
    Frames(6);
    EXPECT_EQ(mAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(mConfig->GetUpdateCdnAddressList(), (std::vector<std::string>{"http://c"}));
    EXPECT_EQ(mConfig->GetLaunchDescByKey("A"), "first") << "the first text of a key";
    // A failed lookup logs a line, and an empty key logs a different one. Both are expected
    // exactly once below, so each lookup is made just once.
    EXPECT_EQ(mConfig->GetLaunchDescByKey("B"), std::nullopt);
    EXPECT_EQ(mConfig->GetLaunchDescByKey(""), std::nullopt);
    const auto& characters = mConfig->GetLaunchConfigDataList();
    ASSERT_EQ(characters.size(), 1u) << "a character without attributes is skipped";
    EXPECT_EQ(characters[0]->mName, "h");
    EXPECT_FLOAT_EQ(characters[0]->mUIMainScale, 5.0f);
    // "?" is logged and leaves the offset at 0, while the scale beside it is still read as 5.
    EXPECT_FLOAT_EQ(characters[0]->mUIOffsetX, 0.0f);
    EXPECT_FLOAT_EQ(characters[0]->mMouseOpenExtent, 3.0f);
    // The bare entry in the middle is dropped and logged, so the "wave" entry moves up to index 1.
    ASSERT_EQ(characters[0]->mMotionAndVoice.size(), 2u);
    EXPECT_EQ(characters[0]->mMotionAndVoice[0]->mMotion, "idle");
    // A missing attribute reads as an empty string and does not drop the entry.
    EXPECT_EQ(characters[0]->mMotionAndVoice[0]->mVoice, "");
    EXPECT_EQ(characters[0]->mMotionAndVoice[1]->mVoice, "v1");
    for (const char* line : {"@ ConfigManager:InitGlobalConfig error, [Configs/global_value.xml] is there but cannot be read as XML!",
                             "@ ConfigManager:InitServerConfig error, [Normal] cdn node attribute is empty!",
                             "@ ConfigManager:InitServerConfig error, [Normal] cdn node not contain address attribute!",
                             "@ ConfigManager:InitPackageCfg error, cannot load xml string!",
                             "@ ConfigManager:InitLaunchShowDataMotionAndVoice error, node attribute is empty!",
                             "[ui_offset_x] is not a number: [?]",
                             "@ ConfigManager:InitShareAppChannelInformation error, node attribute is empty!",
                             "* ConfigManager:GetLaunchDescByKey error, mLaunchDescDict not contain key: B!",
                             "* ConfigManager:GetLaunchDescByKey error, key is null!"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, line), 1) << line;
}

TEST_F(ConfigManagerTest, PackageEntriesPerChannelAndTheBoardAddressPerPlatform) {
    // The second "win" entry is a duplicate: it is logged and ignored, so the mark stays 3 and
    // does not become 9. The "ios" entry has a name and nothing else.
    mConfig->InitPackageCfg(std::string(R"(<uinfo_list>
        <uinfo channel_name="win" server_mark="3" allow_pay="false" address="http://up"/>
        <uinfo channel_name="win" server_mark="9"/>
        <uinfo channel_name="ios"/>
    </uinfo_list>)"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ ConfigManager:InitPackageCfg error, has contain the channelName: win"), 1);
    EXPECT_EQ(mConfig->GetServerMarkByPCN(), 3) << "the first entry of a channel stays";
    EXPECT_FALSE(mConfig->IsAllowPayByPCN());
    EXPECT_EQ(mConfig->GetUpAppAddressByPCN(), "http://up");
    // No reload is needed, because the getters look up the current channel when called.
    mChannel = "ios";
    EXPECT_EQ(mConfig->GetServerMarkByPCN(), 0) << "missing attributes read 0 and false";
    EXPECT_FALSE(mConfig->IsShowLogoutByPCN());
    EXPECT_EQ(mConfig->GetUpAppAddressByPCN(), "");
    // A channel without an entry is answered differently from an entry without attributes: mark -1
    // instead of 0, logout shown instead of hidden, and no address instead of an empty one.
    for (const char* channel : {"", "other"}) {
        mChannel = channel;
        EXPECT_EQ(mConfig->GetServerMarkByPCN(), -1) << channel;
        EXPECT_TRUE(mConfig->IsAllowPayByPCN()) << channel;
        EXPECT_TRUE(mConfig->IsShowLogoutByPCN()) << channel;
        EXPECT_EQ(mConfig->GetUpAppAddressByPCN(), std::nullopt) << channel;
    }

    mConfig->InitGlobalConfig(Global(R"(<IOS_LOGIN_BOARD_ADDRESS val="ios-login"/><IOS_INTER_BOARD_ADDRESS val="ios-inter"/>
        <ANDROID_LOGIN_BOARD_ADDRESS val="and-login"/><ANDROID_INTER_BOARD_ADDRESS val="and-inter"/>)"));
    // Android has addresses of its own; the other three platforms listed get the iOS ones.
    const std::pair<engine::RuntimePlatform, const char*> platforms[] = {
        {engine::RuntimePlatform::IPhonePlayer, "ios"},
        {engine::RuntimePlatform::WindowsEditor, "ios"},
        {engine::RuntimePlatform::LinuxPlayer, "ios"},
        {engine::RuntimePlatform::Android, "and"}};
    for (const auto& [platform, prefix] : platforms) {
        // One load serves the whole loop: both sets of addresses are kept, and the choice is made
        // when the getter is called.
        engine::Application::SetPlatform(platform);
        EXPECT_EQ(mConfig->GetLoginBoardAddress(), std::string(prefix) + "-login");
        EXPECT_EQ(mConfig->GetInterBoardAddress(), std::string(prefix) + "-inter");
    }
}

TEST_F(ConfigManagerTest, NamesAndBadWords) {
    // "坏蛋" (a bad word of two ideographs), "好" and "猫" (fine ones).
    mConfig->InitBadWord(std::string("abc\r\n\xE5\x9D\x8F\xE8\x9B\x8B\r\n"));
    struct Case {
        std::string name;
        // The limit counts characters, not bytes: three letters, two ideographs and a digit make 6
        // characters in 10 bytes and pass with a limit of 6.
        int maxNum;
        bool valid;
    } cases[] = {
        {"Anna42", 6, true},
        {"Annabel", 6, false},                                    // 7 of 6
        {"Ann\xE5\xA5\xBD\xE7\x8C\xAB" "1", 6, true},             // a 6-character mix of letters, ideographs, a digit
        {"Ann\xE5\xA5\xBD\xE7\x8C\xAB" "12", 6, false},           // 7 characters, though 3 of them take 3 bytes
        {"Ann a", 6, false},                                      // a blank
        {"Ann_a", 6, false},                                      // punctuation
        {"\xE3\x81\x82", 6, false},                               // a kana: no CJK ideograph
        {"", 6, false},
        {"\xE5\x9D\x8F" "12" "\xE8\x9B\x8B", 6, false},           // the bad word split by digits
        {"x" "\xE5\x9D\x8F" "ab" "\xE8\x9B\x8B", 6, false},       // ... or by letters
        {"xABCx", 6, true},                                       // bad words are case-sensitive
        {"xabcx", 6, false},
        {"\xC0\xAF" "abc", 6, false},                             // an overlong form is no character
    };
    // A name has to pass on length, on allowed characters and on bad words. The text is also
    // searched with its letters and digits taken out, which is how a bad word split by "12" or
    // "ab" is still found.
    for (const Case& c : cases) EXPECT_EQ(mConfig->IsNameValid(c.name, c.maxNum), c.valid) << c.name;
    // Once a list is loaded, empty text holds no bad word, so the name check turns down an empty
    // name for another reason.
    EXPECT_FALSE(mConfig->IsHaveBadWord(""));
    // Without letters and digits, two blanks remain between the ideographs, so the two-character
    // word is not found.
    EXPECT_FALSE(mConfig->IsHaveBadWord("say \xE5\x9D\x8F 9 \xE8\x9B\x8B!")) << "blanks are kept in the stripped copy";

    BadWordsFilter filter;
    // An empty string is found at the start of any text by a plain search, so an empty entry in
    // the list must not take part.
    filter.Init(std::vector<std::string>{"abc", ""});
    EXPECT_FALSE(filter.HasBadWord("xyz")) << "an empty word matches nothing";
    EXPECT_FALSE(filter.HasBadWord(""));
    // A missing list also drops the words from the Init before it.
    filter.Init(std::nullopt);
    EXPECT_TRUE(filter.mBadwords.empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== BadWordsFilter:Init error, badwords is null!"), 1);
    // A file saved with LF alone gives the same words.
    mConfig->InitBadWord(std::string("one\ntwo\n"));
    EXPECT_TRUE(mConfig->IsHaveBadWord("xtwox"));
    // Empty content is treated like an absent file and logs the same line.
    mConfig->InitBadWord(std::string());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ConfigManager:InitBadWord error, arrBytes is null!"), 1);
}

TEST_F(ConfigManagerTest, AnExternalEntityIsNotRead) {
    // 0.99 is a readable volume that differs from the default 0.3, so if the entity were expanded
    // the number would show up in the volume.
    WriteFile(mDir / "secret.txt", "0.99");
    std::string secret = (mDir / "secret.txt").string();
    Packaged("global_value.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE INITIAL [<!ENTITY x SYSTEM \"file://" + secret +
                                     "\">]>\n<INITIAL><VOLUME_BGM val=\"&x;\"/><PAY_COMPANY val=\"&x;\"/></INITIAL>");
    Load();
    Frames(6);
    EXPECT_EQ(mAnswers, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(mConfig->GetDefaultBGMVolume(), 0.3f);
    // Checks only that the file's content is absent, because the field may hold anything else
    // after the reference was refused.
    EXPECT_EQ(mConfig->GetGlobalPayValue()->mCompany.find("0.99"), std::string::npos) << mConfig->GetGlobalPayValue()->mCompany;
}

// The hook is reached only when the agent object exists, whereas a channel without a record still
// reaches it, with a null pointer.
TEST_F(ConfigManagerTest, TheShareSettingsGoToTheComponentOfTheAgentObjectOnly) {
    const std::string file = R"(<ShareAppChannelInformationList><bundle>
        <ShareAppChannelInformation channel_name="win" weChatAppId="wx1"/>
        <ShareAppChannelInformation channel_name="win" weChatAppId="wx2"/>
        </bundle></ShareAppChannelInformationList>)";
    // The channel has a record here, so the missing object alone keeps the settings from being
    // handed over.
    mConfig->InitShareAppChannelInformation(file);
    EXPECT_TRUE(mShared.empty()) << "no agent object: nothing happens";
    engine::GameObject::Create(ConfigManager::SHARE_AGENT_OBJECT_NAME);
    mConfig->InitShareAppChannelInformation(file);
    mChannel = "other";
    // The same text is read for a channel it does not list, which adds "none" and does not repeat
    // "wx1".
    mConfig->InitShareAppChannelInformation(file);
    EXPECT_EQ(mShared, (std::vector<std::string>{"wx1", "none"})) << "the first record of a channel; none for another";
    mShareComponent = false;
    ClearConsole();
    // Hands the settings over again without reading a file; the hook now answers false, and that
    // is what gets logged.
    mConfig->InitSharePlatformData();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ ConfigManager:InitSharePlatformData error"), 1);
    mConfig->InitShareAppChannelInformation(std::string("<broken"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ ConfigManager:InitShareAppChannelInformation error, "
                                                   "[Configs/ShareAppChannelInformation.xml] is there but cannot be read as XML!"),
              1);
}

TEST_F(ConfigManagerTest, FinalForgetsTheCallbackAndStopsALoad) {
    Packaged("global_value.xml", Global(R"(<VOLUME_BGM val="0.9"/>)"));
    Load();
    // Two frames read the global values and the server list, so Final arrives with four files
    // still to go.
    Frames(2);
    mConfig->Final();
    // Eight frames are more than the four files left would need. A load still running would reach
    // its end without a callback and log the error checked below.
    Frames(8);
    EXPECT_TRUE(mAnswers.empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "mConfigFinish is null"), 0) << "the load was stopped";
    EXPECT_FLOAT_EQ(mConfig->GetDefaultBGMVolume(), 0.9f) << "volumes outlive Final";
}

}  // namespace
