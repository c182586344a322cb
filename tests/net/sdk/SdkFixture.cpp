/*
 * Sets up and clears the SDK bridge around each test and plays the feature models behind the
 * agent's hooks. The probes share three file-level variables with the static helpers: role and
 * vibration preference go in through setters, and what the hooks are told comes back through
 * HandedOn. SetUp installs the hooks, resets the state and only then starts an agent, so its first
 * frame runs with everything in place. ResetBridge runs both before and after a test, so neither
 * side depends on the other having cleaned up.
 */
#include "net/sdk/SdkFixture.h"

#include <filesystem>
#include <stdexcept>
#include <variant>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/base/Thread.h"
#include "net/NetHooks.h"
#include "net/login/LoginModel.h"
#include "net/login/ServerChoice.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "platform/sdk/KestrelSDK.h"
#include "ui/framework/UIManager.h"

namespace testsupport {

using namespace client;

namespace {

std::vector<std::string> sHandedOn;
std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> sRole;
bool sVibrateOn = true;

std::string Number(float v) {
    // std::to_string writes six decimals, so zeros at the end go first and then a bare point: 6
    // becomes "6.000000", "6." and "6", while 0.5 becomes "0.5". The zeros stop at the point, so
    // 10 stays "10".
    std::string text = std::to_string(v);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// The feature models' side of the agent's hooks.
void InstallFeatureProbes() {
    using A = KestrelSDKAgent;
    // Reads sRole at each call, so a role set or cleared after the installation takes effect at
    // once.
    A::sRoleInfoHook.Install([] { return sRole; });
    A::sVibrateOnHook.Install([] { return sVibrateOn; });
    // Both a missing role and a role without a uid give an empty string.
    AnalysisUtility::sRoleUIDHook.Install([] { return sRole ? sRole->uid.value_or("") : std::string(); });
    // Makes a hook that notes a fixed name. The name is captured by value because the hook
    // outlives this function.
    auto note = [](std::string what) { return [what] { sHandedOn.push_back(what); }; };
    auto noteText = [](std::string what) {
        return [what](const std::string& text) { sHandedOn.push_back(what + "(" + text + ")"); };
    };
    A::sWebviewLinkHook.Install(noteText("DidWebviewLink"));
    A::sWebviewCloseHook.Install(note("DidWebviewClose"));
    A::sChannelSessionHook.Install(noteText("DidGetChannelSession"));
    A::sMuteAudioHook.Install(note("DidMuteAudio"));
    A::sResumeAudioHook.Install(note("DidResumeAudio"));
    A::sEnterFromGameCenterHook.Install(note("DidEnterFromGameCenter"));
    A::sVipLevelHook.Install([](uint32_t level) { sHandedOn.push_back("DidGetVipLevel(" + std::to_string(level) + ")"); });
    A::sChannelDepositHook.Install([](float deposit) { sHandedOn.push_back("DidGetChannelDeposit(" + Number(deposit) + ")"); });
    KestrelSDKCallback::sRefreshStatusHook.Install(note("RefreshStatus"));
    KestrelSDKCallback::sLogoutHook.Install(note("Logout"));
}

}  // namespace

void SdkTest::SetUp() {
    EngineTest::SetUp();
    GameCore::SetMainThreadID(engine::CurrentThreadId());
    NetHooks::Install();
    InstallFeatureProbes();
    // Before StartAgent, so the agent meets a reset SDK and empty callback slots.
    ResetBridge();
    StartAgent();
}

std::vector<std::string> SdkTest::HandedOn() { return sHandedOn; }

void SdkTest::TearDown() {
    // Back to the usual thresholds, without a log file.
    Log::Init(GameCore::MainThreadID(), LogPath(), mPersistent + "/", " \t\r\n", Log::EClientLogType::Warning,
              Log::EClientLogType::Warning);
    Log::Final();
    ResetBridge();
    EngineTest::TearDown();
}

void SdkTest::ResetBridge() {
    testsupport::Journal::Clear();
    sHandedOn.clear();
    sRole = nullptr;
    sVibrateOn = true;
    platform::KestrelSDK::Reset();
    KestrelSDKCallback::UnRegister();
    // UnRegister does not empty this slot, so it is done by hand.
    KestrelSDKAgent::OnRefreshStatus = nullptr;
    KestrelSDKAgent::OnCopyExceptionCallback = nullptr;
    KestrelSDKAgent::OnCapPictureCallback = nullptr;
    AnalysisUtility::Init();
    ModelManager::ClearAll();
    UIManager::DeleteSelf();
    GameStateManager::DeleteSelf();
    // Removes a factory a test may have set, so later tests do not get its probe states.
    GameStateManager::SetStateFactory({});
    TemplateManager::DeleteSelf();
    TextManager::DeleteSelf();
    GameCore::ClearUser();
}

KestrelSDKAgent* SdkTest::CreateAgent() {
    // Destroyed at once and before the new agent is made, so that two agents are never alive
    // together.
    if (KestrelSDKAgent* old = KestrelSDKAgent::GetInstance()) engine::DestroyImmediate(old->gameObject());
    auto* agent = engine::GameObject::Create("agent")->AddComponent<KestrelSDKAgent>();
    Frames(1);
    return agent;
}

KestrelSDKAgent* SdkTest::StartAgent() {
    KestrelSDKAgent* agent = CreateAgent();
    // The order matters: Update sends the start point, then ClearCalls forgets it. The other way
    // round, that upload would turn up among the calls a test checks.
    AnalysisUtility::Update();
    platform::KestrelSDK::ClearCalls();
    return agent;
}

KestrelSDKAgent* SdkTest::Agent() { return KestrelSDKAgent::GetInstance(); }

std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> SdkTest::SetRole(const std::string& uid, const std::string& name,
                                                                uint32_t level, uint32_t yuanbao,
                                                                const std::string& registerTime) {
    auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
    role->uid = uid;
    role->name = name;
    role->level = level;
    role->yuanbao = yuanbao;
    role->register_time = registerTime;
    // The hook and the caller share this one object, so a test can still change the role's fields
    // through the returned pointer.
    sRole = role;
    return role;
}

void SdkTest::ClearRole() { sRole = nullptr; }

void SdkTest::SetVibrateOn(bool on) { sVibrateOn = on; }

std::shared_ptr<ServerNode> SdkTest::SetServer(int32_t id, const std::string& name, int32_t payID) {
    auto node = std::make_shared<ServerNode>();
    node->mServerID = id;
    node->mServerName = name;
    node->mPayID = payID;
    testsupport::ChooseServer(*node);
    return node;
}

void SdkTest::LoadTables(TableFixture& tables, const std::vector<std::pair<uint32_t, std::string>>& texts) {
    // Texts and language have to be in place before Load.
    for (const auto& [id, text] : texts) tables.Text(id, text);
    TableFixture::SetLanguage(mPackaged, "English");
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(tables.Load());
}

std::vector<std::string> SdkTest::SDKCalls(const std::string& method) {
    // Each entry is the whole call as text, such as "UploadAnalysisEvent(08_sdk_login_success)",
    // picked by exact method name.
    std::vector<std::string> out;
    for (const auto& c : platform::KestrelSDK::Calls())
        if (c.method == method) out.push_back(c.Text());
    return out;
}

std::string SdkTest::LogPath() const { return (std::filesystem::path(mPersistent) / "zt_log.txt").string(); }

void SdkTest::LogEverything() {
    // Lowers both thresholds from Warning to Log; TearDown raises them again.
    Log::Init(GameCore::MainThreadID(), LogPath(), mPersistent + "/", " \t\r\n", Log::EClientLogType::Log,
              Log::EClientLogType::Log);
}

bool SdkTest::ConsoleHas(const std::string& text) {
    for (const auto& line : Console())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
