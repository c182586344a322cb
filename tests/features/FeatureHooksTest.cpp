// What the features install at start-up: every hook of every layer, and through them what the
// lower layers hand up reaches the feature models (the SDK's answers, the player's data, the
// registry of proxies, the player's name in the texts).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/CopyManager.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/UIServerItem.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/SoundUtil.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "support/Journal.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "features/activity/UniWebManager.h"
#include "platform/web/WebView.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/audio/AudioManager.h"
#include "features/blog/BlogModel.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/FeatureHooks.h"
#include "features/makeup/MakeUpModel.h"
#include "engine/rendering/Texture2D.h"
#include "ui/effects/SpineMaterialControl.h"
#include "ui/effects/SpineMgr.h"
#include "features/player/HeadNode.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/PrivilegeModel.h"
#include "features/player/RoleNameView.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "features/player/VIPPriorityView.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/ShopChargeModel.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "net/sdk/SdkFixture.h"
#include "platform/sdk/KestrelSDK.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/UIAudio.h"
#include "ui/layers/WaitingView.h"

namespace {

using namespace client;
using platform::KestrelSDK;
using List = std::vector<std::string>;

// One hook of any type: its name, whether it is installed, and how to take it out.
struct AnyHook {
    // Copied out of the hook when the list is built, so a failed check can say which hook it was
    // about.
    std::string name;
    // Asks the hook at the moment of the call instead of keeping an answer, so one AnyHook can be
    // used before and after an install.
    std::function<bool()> installed;
    std::function<void()> uninstall;
};
// Hides the hook's own type H behind plain callables, so hooks of different signatures fit in one
// vector. The lambdas hold the hook by reference: it must outlive the AnyHook, which holds for the
// static members listed below. Install({}) hands over an empty value of whatever type that hook
// takes, which takes the installed function out.
template <class H>
AnyHook Of(H& hook) {
    return {hook.Name(), [&hook] { return hook.Installed(); }, [&hook] { hook.Install({}); }};
}

// Every hook of the tree (docs/layers.md lists them with their installers).
std::vector<AnyHook> EveryHook() {
    using A = KestrelSDKAgent;
    // The list is kept by hand. A hook left out is neither emptied nor checked by the install
    // test, which would then pass without it, so a new hook needs its line here.
    return {Of(GameCore::sLoginNameHook),
            Of(Global::sServerResultHook),
            Of(Global::sPackageChannelNameHook),
            Of(Global::sPackageVelmoSubChannelIDHook),
            Of(SoundUtil::sSoundAssetHook),
            Of(TimeUtil::sTimerRowHook),
            Of(TimeUtil::sTextHook),
            Of(TextManager::sRoleNameHook),
            Of(LaunchStateManager::sAnalysisPointHook),
            Of(ConfigManager::sRefreshAudioConfigHook),
            Of(ConfigManager::sSharePlatformDataHook),
            Of(CopyManager::sCopyFileHook),
            Of(CopyManager::sCopyExceptionReceiverHook),
            Of(UIServerItem::sSelectServerIDHook),
            Of(MsgProxyManager::sRegisterProxiesHook),
            Of(AnalysisUtility::sRoleUIDHook),
            Of(A::sRoleInfoHook),
            Of(A::sVibrateOnHook),
            Of(A::sWebviewLinkHook),
            Of(A::sWebviewCloseHook),
            Of(A::sChannelSessionHook),
            Of(A::sMuteAudioHook),
            Of(A::sResumeAudioHook),
            Of(A::sEnterFromGameCenterHook),
            Of(A::sVipLevelHook),
            Of(A::sChannelDepositHook),
            Of(KestrelSDKCallback::sRefreshStatusHook),
            Of(KestrelSDKCallback::sLogoutHook),
            Of(UIAudio::sPlayHook),
            Of(UIAudio::sStopHook),
            Of(SpineMgr::sHairColourHook),
            Of(SpineMaterialControl::sTexColorBlendHSBHook),
            // Between the floors of the features.
            Of(InnerLinkModel::sCheckParamHook),
            Of(InnerLinkModel::sJumpToHook),
            Of(UserDataModel::sSettingInfoHook),
            Of(UserDataModel::sStaminaChangedHook),
            Of(UserDataModel::sLevelUpHook),
            Of(UserDataModel::sHaveGoodsHook),
            Of(UserDataModel::sFoodInitHook),
            Of(UserDataModel::sFoodAddHook),
            Of(UserDataModel::sFoodModifyHook),
            Of(UserDataModel::sRecipeAddHook),
            Of(UserDataModel::sRecipeRemoveHook),
            Of(UserDataModel::sFoodUpgradeHook),
            Of(VIPModel::sRebuildShopHook),
            Of(PrivilegeModel::sMonthCardPrivilegesHook),
            Of(VIPPriorityView::sEnterCashShopHook),
            Of(RoleNameView::sCommonModelHook),
            Of(RoleNameView::sSetRoleNameHook),
            Of(HeadNode::sRawImageGrayHook),
            Of(CoffeeBuildModule::sSendCafeGetHook),
            Of(CoffeeBuildModule::sCafeMoneyReminderHook),
            Of(CoffeeBuildMainView::sScreenOrientationHook),
            Of(Live2DComponent::sMakeUpHook),
            Of(Live2DComponent::sMakeUpTalkHook),
            Of(BlogModel::sIsModuleOpenWithTipsHook),
            Of(BlogModel::sClickUIOnModuleOpenHook),
            Of(BlogModel::sCompleteStageCountHook)};
}

// The requests handed to the common proxy ("SendLogout(true)", "SendSessionPost(...)"), caught in
// the proxy's patch slots before anything is sent.
std::vector<std::string> sCommonRequests;

// Stands in a patch slot in place of the proxy's method and writes down the call as text, for
// example SendLogout with true becomes "SendLogout(true)". The method name is given by whoever
// makes the catcher, since the call itself carries only arguments.
struct RequestCatcher : hotfix::Bridge {
    const char* method;
    explicit RequestCatcher(const char* m) : method(m) {}
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override {
        // A request without an argument of its own would make at(1) throw, so this catcher fits
        // only methods that take at least one; further ones are ignored.
        const hotfix::Value& arg = args.at(1);  // after the proxy itself
        // A bool is spelled out here, and anything else is read with AsString. A caught method
        // with another kind of first argument needs its own case.
        sCommonRequests.push_back(std::string(method) + "(" +
                                  (std::holds_alternative<bool>(arg.storage()) ? (arg.AsBool() ? "true" : "false") : arg.AsString()) + ")");
        // No values go back to the caller, which suits requests whose result is not used.
        return {};
    }
};

// At namespace scope because the slots are given their addresses: they have to stay alive for as
// long as a slot may point at them, across all the tests of the fixture.
RequestCatcher sLogout("SendLogout"), sSessionPost("SendSessionPost");

// Finds the slot by class and method, so "SendLogout" is looked up as "__Hotfix0_SendLogout". A
// missing slot throws, which fails the test in SetUp with the method's name, before any request
// could go past the catchers.
hotfix::Slot& CommonSlot(const char* method) {
    hotfix::Slot* slot = hotfix::Registry::Find("client.CommonMsgProxy", std::string("__Hotfix0_") + method);
    if (slot == nullptr) throw std::logic_error(std::string("no slot CommonMsgProxy.") + method);
    return *slot;
}

class FeatureHooksTest : public testsupport::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();  // the fixture's own stand-ins for the feature side first
        FeatureHooks::Install();
        CommonSlot("SendLogout").Set(&sLogout);
        CommonSlot("SendSessionPost").Set(&sSessionPost);
        // Last, so that a test starts with an empty journal whatever the steps above wrote into
        // it.
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        // The slots and the request list outlive the test. Left as they are, they would catch the
        // requests of other tests and put old entries before the ones the next test compares.
        CommonSlot("SendLogout").Set(nullptr);
        CommonSlot("SendSessionPost").Set(nullptr);
        sCommonRequests.clear();
        SdkTest::TearDown();
    }
    // The role as the player's data holds it.
    static void SetPlayerRole(const std::string& uid, const std::string& name) {
        // Goes in through the handler of the role message, so the model takes the data as it would
        // from the server. A second call replaces the first, which the text test uses to take the
        // name away again.
        auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        role->uid = uid;
        role->name = name;
        // This level, the 300 and the date below come back in the expected GameEnterServer call,
        // so changing one here means changing it there.
        role->level = 12;
        role->yuanbao = 300;
        role->register_time = "2020-01-02";
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
};

TEST_F(FeatureHooksTest, InstallingTheFeaturesInstallsEveryHookOfEveryLayer) {
    std::vector<AnyHook> hooks = EveryHook();
    // SetUp has installed the hooks already. Without emptying them first, the check at the end
    // would pass on that earlier work and prove nothing about the call below.
    for (const AnyHook& hook : hooks) hook.uninstall();
    // The count of exactly one error below must not include what was logged before.
    ClearConsole();
    EXPECT_EQ(SoundUtil::GetSoundAssetID(5), 0);  // an uninstalled hook: one error, the neutral value
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== SoundUtil:GetSoundAssetID error, its hook is not installed!"), 1);
    FeatureHooks::Install();
    // EXPECT and not ASSERT, so one run names all the hooks that were left out and not just the
    // first.
    for (const AnyHook& hook : hooks) EXPECT_TRUE(hook.installed()) << hook.name;
}

TEST_F(FeatureHooksTest, TheSkeletalHairReadsTheDressUpAndRecoloursThroughIt) {
    EXPECT_EQ(SpineMgr::sHairColourHook(), (std::pair<uint32_t, std::string>{0, ""})) << "nothing chosen";
    {
        // The fixture lives only in this block, while the hook is asked after it: the loaded rows
        // have to answer beyond the fixture's end.
        testsupport::TableFixture tables(mPackaged);
        // MAKEUP: 2 id, 5 desc_type (7 the hair colour, 6 the lip), 7 change, 9 param.
        tables.Table("makeup.bytes").AddRow({{2, 7u}, {5, 7u}, {7, 2u}, {9, "30;40;25"}});
        // A second part with a colour text of its own, so that a hook which ignored desc_type
        // could give itself away by answering "1;1;1".
        tables.Table("makeup.bytes").AddRow({{2, 9u}, {5, 6u}, {7, 2u}, {9, "1;1;1"}});
        ASSERT_TRUE(tables.Load());
    }
    tvrprotocol::PBMakeUpData saved;
    // Zero is an empty place. The lip's id 9 stands before the hair's id 7, so taking the first id
    // that is set would give the wrong row.
    saved.userData = {0, 0, 0, 0, 0, 9, 7};
    ModelManager::GetRequired<MakeUpModel>()->SetMakeUpCurrentData(&saved);
    EXPECT_EQ(SpineMgr::sHairColourHook(), (std::pair<uint32_t, std::string>{7, "30;40;25"}));
    // Red where the mask marks hair: turned by 120 degrees it is green; elsewhere copied.
    auto src = engine::Texture2D::Create(2, 1), mask = engine::Texture2D::Create(2, 1), dest = engine::Texture2D::Create(2, 1);
    // Both source pixels are the same red, so a difference in the result can come only from the
    // mask.
    src->SetPixels32({{255, 0, 0, 255}, {255, 0, 0, 255}});
    mask->SetPixels32({{255, 0, 0, 255}, {0, 0, 0, 255}});
    // Only the hue is shifted: 0 degrees plus 120 gives pure green. The two zeros leave the rest
    // of the colour alone, which is why the result can be compared exactly.
    SpineMaterialControl::sTexColorBlendHSBHook(*src, *mask, *dest, 120, 0, 0);
    EXPECT_EQ(dest->GetPixels32(), (std::vector<engine::Color32>{{0, 255, 0, 255}, {255, 0, 0, 255}}));
}

TEST_F(FeatureHooksTest, TheSdkAnswersReachTheFeatureModels) {
    // A web page up: the SDK's web-view answers close it.
    UniWebManager::GetInstance()->Init();
    // Put there by hand, so that there is a page to close without opening a real one.
    UniWebManager::GetInstance()->GetRoot()->AddComponent<platform::WebView>();
    // Guards the later check for null, which would otherwise hold even if the answers closed
    // nothing.
    ASSERT_NE(UniWebManager::GetInstance()->GetWebView(), nullptr);
    // The SDK answers in text: "5" has to arrive in the model as the number 5, and "12.5" below
    // with its fraction kept.
    KestrelSDK::Replay("DidGetVipLevel", "5");
    KestrelSDK::Replay("DidGetChannelDeposit", "12.5");
    KestrelSDK::Replay("DidEnterFromGameCenter", "");
    KestrelSDK::Replay("DidWebviewLink", "shop_3");
    KestrelSDK::Replay("DidWebviewClose", std::nullopt);
    auto channelGifts = ModelManager::GetRequired<ChannelGiftModel>();
    EXPECT_EQ(channelGifts->GetChannelVipLevel(), 5u);
    EXPECT_FLOAT_EQ(channelGifts->GetChannelDeposit(), 12.5f);
    EXPECT_TRUE(channelGifts->IsEnterFromGameCenter());
    EXPECT_EQ(UniWebManager::GetInstance()->GetWebView(), nullptr) << "the link and the close hid the page";
    // The manager is a singleton and outlasts this test, so it is wound up here.
    UniWebManager::GetInstance()->Final();
    // Outside the lobby the link model only warns: the web link reached it.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "current state is invalid."), 1);
    EXPECT_TRUE(HandedOn().empty()) << "the fixture's stand-ins are replaced";
    // Covers the whole sequence, including the close that arrives after the link.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(FeatureHooksTest, ThePlatformTakingTheAudioAwayPausesEverySoundUntilItGivesItBack) {
    KestrelSDK::Replay("DidMuteAudio", std::nullopt);  // no audio manager yet: nothing to do
    engine::GameObject* root = engine::GameObject::Create("AudioManager");
    auto* audio = root->AddComponent<AudioManager>();
    // Pointers to the six template fields, so one loop can give each a source of its own. This
    // comes before Init, which then finds them all set.
    for (auto* field : {&audio->BgmTemplate, &audio->StoryBgmTemplate, &audio->StoryBgm2Template, &audio->DialogTemplate,
                        &audio->EffectTemplate, &audio->ClickTemplate}) {
        engine::GameObject* go = engine::GameObject::Create("template");
        go->transform()->SetParent(root->transform());
        *field = go->AddComponent<engine::AudioSource>();
    }
    audio->Init();
    audio->PlayAudioClip(SoundGroupType::BGM, engine::AudioClip::Create("music", 1000, 1, 100), 0, 0);
    engine::AudioSource* music = audio->GetSoundGroup(SoundGroupType::BGM)->Agents()[0]->audioSource();
    // The pointer is used right after, so a missing source ends the test here instead of crashing
    // it.
    ASSERT_NE(music, nullptr);
    // The same answer as at the start, this time with a manager and a playing sound to act on.
    KestrelSDK::Replay("DidMuteAudio", std::nullopt);
    EXPECT_TRUE(music->isPaused());
    KestrelSDK::Replay("DidResumeAudio", std::nullopt);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(FeatureHooksTest, TheChannelSessionAndAnSdkLogoutGoThroughTheCommonProxy) {
    KestrelSDK::Replay("DidGetChannelSession", "session-42");
    EXPECT_EQ(sCommonRequests, List{"SendSessionPost(session-42)"});
    // The session identifies the player's login, so it may travel in the request but must not
    // appear in the log.
    EXPECT_FALSE(ConsoleHas("session-42"));
    KestrelSDKCallback::OnLogoutKestrelSDKCallback(true, "bye");
    // The whole list is compared, which shows that each answer led to one request, in order, and
    // that the text "bye" is not passed on.
    EXPECT_EQ(sCommonRequests, (List{"SendSessionPost(session-42)", "SendLogout(true)"}));
}

TEST_F(FeatureHooksTest, StatusChangesReachTheCertificationModel) {
    // Comes before the replays, so that the callbacks are in place when the answers arrive.
    KestrelSDKCallback::Register();
    std::vector<int32_t> events;
    ModelManager::GetRequired<CertRewardModel>()->AddDelegate("view", [&events](int32_t ty, std::any) { events.push_back(ty); });
    KestrelSDK::Replay("IdentificationFinished", std::nullopt);
    KestrelSDK::Replay("DidRefreshSDKStatus", "bind=1");
    // Two different SDK answers end in the same event, once each. A view therefore learns only
    // that something changed and not which answer it was.
    EXPECT_EQ(events, (std::vector<int32_t>{1000, 1000}));
}

TEST_F(FeatureHooksTest, ThePlayersDataAnswersTheAgentTheClicksAndTheTexts) {
    SetServer(3, "Sakura", 7);
    SetPlayerRole("u1", "Alice");
    Agent()->EnterServer();
    // The uid, name, level, 300 and date come from the role, while 3 and Sakura come from
    // SetServer. The call joins both sources, so both must be set before EnterServer.
    EXPECT_EQ(SDKCalls("GameEnterServer"), List{"GameEnterServer(u1,Alice,12,3,Sakura,none,300,0,2020-01-02)"});
    AnalysisUtility::BIClick(7);
    // The playerID is the role's uid, fetched through a hook, while the click number is the
    // argument given above.
    EXPECT_EQ(SDKCalls("UploadAnalysisEventWithHint"), List{R"(UploadAnalysisEventWithHint(64_click_event, {"playerID":"u1","click":7}))"});

    engine::PlayerPrefs::SetInt("VibrateSwitch", 0);
    Agent()->HandheldVibrate();
    EXPECT_TRUE(SDKCalls("Handheld.Vibrate").empty());
    engine::PlayerPrefs::SetInt("VibrateSwitch", 1);
    Agent()->HandheldVibrate();
    // The calls add up in the journal, so a size of one also confirms that the call with the
    // switch at 0 left no entry.
    EXPECT_EQ(SDKCalls("Handheld.Vibrate").size(), 1u);

    testsupport::TableFixture tables(mPackaged);
    // Text 1 holds the placeholder to fill. Two candidate names are loaded, so the check for "Hi
    // Chef" shows which of them a nameless player gets.
    LoadTables(tables, {{1, "Hi {player}"}, {386, "Chef"}, {19211, "Guest"}});
    EXPECT_EQ(TextManager::GetInstance()->GetLocalizationString(1, true), "Hi Alice");
    SetPlayerRole("u1", "");  // the player's data names a nameless player itself
    EXPECT_EQ(TextManager::GetInstance()->GetLocalizationString(1, true), "Hi Chef");

    // The server list's selected mark reads the stored selection.
    engine::PlayerPrefs::DeleteKey("PREFS_SELECT_SERVER_ID");  // SetServer above chose one
    // The answer is an optional that holds -1, not an empty one: "nothing selected" is a real
    // answer from the hook.
    EXPECT_EQ(UIServerItem::sSelectServerIDHook(), std::optional<int32_t>(-1)) << "never selected";
    engine::PlayerPrefs::SetInt("PREFS_SELECT_SERVER_ID", 4);
    EXPECT_EQ(UIServerItem::sSelectServerIDHook(), std::optional<int32_t>(4));
}

TEST_F(FeatureHooksTest, ServerPermissionStartsThePurchase) {
    constexpr uint32_t kCash = TemplateConst::SHOP_CASH;
    testsupport::TableFixture tables(mPackaged);
    // Cash item 3 on channel data 50 (price 6, description 900, product ids and name texts).
    tables.Table("cash.bytes").AddRow({{2, 3u}, {12, 50u}});
    tables.Table("channel_data.bytes")
        .AddRow({{2, 50u}, {4, 6u}, {5, 900u}, {6, 2u}, {7, "pid.ios"}, {8, 902u}, {9, 1u}, {10, "pid.android"},
                 {11, "pid.lenovo"}, {12, "pid.coolpad"}, {13, 901u}});
    LoadTables(tables, {{900, "Sixty gems"}, {901, "Gems"}, {902, "Gems iOS"}});
    SetServer(3, "Sakura", 7);
    SetPlayerRole("u1", "Alice");
    ConfigManager::GetInstance()->InitGlobalConfig(std::string(
        R"(<INITIAL><PAY_EXCHANGE_RATE val="10"/><PAY_COMPANY val="Kestrel"/><PAY_CURRENCY val="CNY"/></INITIAL>)"));
    // Setting the server and the role may have left entries, and the purchase is counted from
    // here.
    testsupport::Journal::Clear();

    auto answer = std::make_shared<tvrprotocol::PBAllowPayACK>();
    // Zero is the permission. The category and id below tell the model which table and row to buy
    // from: cash item 3.
    answer->ret = 0;
    answer->category = kCash;
    answer->id = 3;
    auto shop = ModelManager::GetRequired<ShopChargeModel>();
    // Every answer, refused and missing ones too, hides the waiting overlay.
    int hides = 0;
    // Feeds one answer to the model and counts whether it hid the overlay. The flag is lowered
    // first, since one left up by the previous answer would be counted again.
    auto allow = [&](std::shared_ptr<tvrprotocol::PBAllowPayACK> ack) {
        WaitingView::mWillHide = false;
        shop->OnAllowBuyItem(std::move(ack));
        hides += WaitingView::mWillHide ? 1 : 0;
    };
    // The pointer is passed by copy, so the test keeps the answer and can turn it into a refusal
    // for the next call.
    allow(answer);
    EXPECT_EQ(SDKCalls("SDKDoPay").size(), 1u);
    answer->ret = 326;  // a refusal the server result check keeps silent
    allow(answer);
    allow(nullptr);
    // Still the one payment from the first answer: neither the refusal nor the missing answer
    // starts another.
    EXPECT_EQ(SDKCalls("SDKDoPay").size(), 1u);
    EXPECT_EQ(hides, 3);
    // The flag is static, so it is lowered again for whichever test runs next.
    WaitingView::mWillHide = false;
}

}  // namespace
