/*
 * Carries calls from the game to the platform SDK and the SDK's answers back. Outgoing operations
 * go through Bridge, which turns an exception into an empty result; the typed AndroidCall variants
 * then fall back to false, 0 or an empty text. Answers arrive by name at OnSDKMessage, which looks
 * up a handler that may store a value, invoke a callback slot or call a hook or model. Awake has
 * to run before Start, because Start works only for the agent that Awake registered in mInstance,
 * and other code reaches the agent through GetInstance.
 */
#include "net/sdk/KestrelSDKAgent.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "config/launch/ServerNode.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "net/login/LoginModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/RecordingModel.h"
#include "net/sdk/ShareInfo.h"
#include "net/sdk/ShareModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/DeviceUtil.h"

namespace client {

namespace {

// The blanks the SDK's texts are trimmed of.
std::string Trim(const std::string& text) { return strings::Trim(text, " \t\r\n"); }

// Tells a missing text from an empty one: an empty text is present and passes. The callback name
// is used for the log only.
bool HasText(const std::optional<std::string>& msg, const char* callback) {
    if (msg) return true;
    Log::LogError(std::string("=== KestrelSDKAgent:") + callback + " error, msg is null!");
    return false;
}

// Checked before invoking, so an answer nobody listens to leaves an error naming the slot.
bool HasSlot(bool filled, const char* callback, const char* slotName) {
    if (filled) return true;
    Log::LogError(std::string("=== KestrelSDKAgent:") + callback + " error, " + slotName + " is null!");
    return false;
}

}  // namespace

// ---- life cycle

KestrelSDKAgent* KestrelSDKAgent::GetInstance() { return mInstance.get(); }

// Makes the first agent the one GetInstance returns and keeps its object across scene changes.
// Another agent that wakes while it exists returns early: it is not registered, renamed or kept.
void KestrelSDKAgent::Awake() {
    if (mInstance) {
        Log::LogError("=== KestrelSDKAgent:Awake error, multi KestrelSDKAgent exist!");
        return;
    }
    gameObject()->SetName(AGENT_OBJECT_NAME);
    mInstance = engine::Ref<KestrelSDKAgent>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void KestrelSDKAgent::Start() {
    // A second agent stays silent: it must not take the SDK's answers away from the first.
    if (mInstance.get() != this) return;
    // Read from the object itself, so the SDK is told the name the object has carried since Awake.
    const std::string& name = gameObject()->name();
    Log::LogWarning("@ KestrelSDKAgent:Start, SetAgentObjectName: " + name);
    AndroidCallStatic("SetAgentObjectName", {name});
    InitChannelName();
    InitChannleID();
    InitVelmoSubChannelID();
    // Comes after InitChannelName because the point contains the name: channel "win" queues
    // "channelgift_start_win". AnalysisUtility::Update sends it later.
    AnalysisUtility::SendPoint("channelgift_start_" + mChannelName);
}

void KestrelSDKAgent::Init() { IsNotch(); }

// Clears the login, logout and payment slots; a login or logout answer that arrives afterwards is
// then stopped by HasSlot. The copy, picture and status slots are left as they are.
void KestrelSDKAgent::Final() {
    OnLoginCallback = nullptr;
    OnLogoutCallback = nullptr;
    OnPaySuccessCallback = nullptr;
    OnPayOrderedCallback = nullptr;
    OnPayFailedCallback = nullptr;
    OnPayCancelledCallback = nullptr;
    OnPayOrderParamsFailedCallback = nullptr;
}

// ---- the bridge

KestrelSDKAgent::SDKPlatform KestrelSDKAgent::GetPlatform() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return SDKPlatform::Android;
        case engine::RuntimePlatform::IPhonePlayer: return SDKPlatform::IOS;
        default: return SDKPlatform::Other;
    }
}

std::optional<platform::SDKResult> KestrelSDKAgent::Bridge(bool isStatic, const std::string& method,
                                                           const std::vector<platform::SDKArg>& args) {
    // Both catch clauses are needed: the second takes exceptions not derived from std::exception,
    // so neither kind reaches the caller. An empty result means the call threw, and the error has
    // been logged by then.
    try {
        return isStatic ? platform::KestrelSDK::CallStatic(method, args) : platform::KestrelSDK::Call(method, args);
    } catch (const std::exception& e) {
        Log::LogError("=== KestrelSDKAgent:AndroidCall error, " + method + ": " + e.what());
    } catch (...) {
        Log::LogError("=== KestrelSDKAgent:AndroidCall error, " + method + ": unknown exception");
    }
    return std::nullopt;
}

// True says only that the call did not throw; the value the SDK returned is dropped.
bool KestrelSDKAgent::AndroidCall(const std::string& method, const std::vector<platform::SDKArg>& args) {
    return Bridge(false, method, args).has_value();
}

bool KestrelSDKAgent::AndroidCallStatic(const std::string& method, const std::vector<platform::SDKArg>& args) {
    return Bridge(true, method, args).has_value();
}

namespace {
// Unwraps the result in three cases: no result gives T{}, as Bridge has logged the failure; a
// value of type T is returned; another type is logged and gives T{}. For example, a text answer to
// AndroidCallInt becomes 0.
template <class T>
T Typed(const std::optional<platform::SDKResult>& result, const std::string& method) {
    if (!result) return T{};
    if (const T* value = std::get_if<T>(&*result)) return *value;
    Log::LogError("=== KestrelSDKAgent:AndroidCall error, " + method + ": unexpected result type");
    return T{};
}
}  // namespace

// False can be the SDK's own answer or a failed call; callers cannot tell the two apart.
bool KestrelSDKAgent::AndroidCallBool(const std::string& method, const std::vector<platform::SDKArg>& args) {
    return Typed<bool>(Bridge(false, method, args), method);
}

int32_t KestrelSDKAgent::AndroidCallInt(const std::string& method, const std::vector<platform::SDKArg>& args) {
    return Typed<int32_t>(Bridge(false, method, args), method);
}

std::string KestrelSDKAgent::AndroidCallString(const std::string& method, const std::vector<platform::SDKArg>& args) {
    return Typed<std::string>(Bridge(false, method, args), method);
}

// ---- operations

void KestrelSDKAgent::IsNotch() { DeviceUtil::SetNotchHeight(AndroidCallInt("isNotch")); }

// After a failed call the name is empty, and ConfigManager::IsAllowPayByPCN allows payment for an
// empty name.
void KestrelSDKAgent::InitChannelName() { mChannelName = AndroidCallString("GetChannelName"); }

void KestrelSDKAgent::InitChannleID() { mChannelID = AndroidCallInt("GetChannelID"); }

// The returned value is not used: the id arrives as text through DidGetVeloSubChannelID, and
// GetVelmoSubChannelID gives the old value until then.
void KestrelSDKAgent::InitVelmoSubChannelID() { AndroidCall("GetVelmoSubChannelID"); }

void KestrelSDKAgent::Login() { AndroidCall("login"); }

void KestrelSDKAgent::Logout() { AndroidCall("logout"); }

// This and the next two role events share one record; only the SDK method name differs.
void KestrelSDKAgent::EnterServer() { SubmitUserInfo("GameEnterServer"); }

void KestrelSDKAgent::CreateRole() { SubmitUserInfo("GameCreateRole"); }

void KestrelSDKAgent::ChangeRoleLevel() { SubmitUserInfo("GameChangeRoleLevel"); }

// Drops commas, the separator of the SubmitUserInfo record: "A,B" becomes "AB". Going byte by byte
// works for UTF-8, where a comma byte never occurs inside a longer character.
std::string KestrelSDKAgent::StripFieldSeparators(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ',') out += c;
    return out;
}

// Builds one comma-separated text of nine fields: uid, name, level, server id, server name,
// NONE_TEXT, yuanbao, a constant 0 and the register time. Nothing is sent without a last selected
// server, a role and a uid. A missing register time leaves the ninth field empty.
void KestrelSDKAgent::SubmitUserInfo(const std::string& method) {
    std::shared_ptr<ServerNode> server = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> role = GetRoleInfo();
    if (!server || !role) {
        Log::LogError("=== KestrelSDKAgent:SubmitUserInfo error, data is null!");
        return;
    }
    std::string uid = role->uid.value_or("");
    if (uid.empty()) {
        Log::LogError("=== KestrelSDKAgent:SubmitUserInfo error, role uid is null!");
        return;
    }
    // A comma left in the name would shift the fields after it.
    std::string name = StripFieldSeparators(role->name.value_or(""));
    // Tested after stripping, so a name made of commas alone also gets the placeholder.
    if (name.empty()) name = ROLE_NAME_PLACEHOLDER;
    const std::string text = uid + "," + name + "," + std::to_string(role->level) + "," +
                             std::to_string(server->mServerID) + "," + server->mServerName + "," + NONE_TEXT + "," +
                             std::to_string(role->yuanbao) + ",0," + role->register_time.value_or("");
    AndroidCall(method, {text});
}

void KestrelSDKAgent::CopyFile(const std::string& source, const std::string& destRoot) {
    AndroidCall("CopyFile", {source, destRoot});
}

void KestrelSDKAgent::CopyToClipboard(const std::string& text) {
    if (text.empty()) {
        Log::LogError("=== KestrelSDKAgent:CopyToClipboard error, text is null!");
        return;
    }
    AndroidCall("CopyTextToClipboard", {text});
}

// The result tells whether ty had text, not how the bridge call went.
bool KestrelSDKAgent::SendAnalysisPoint(const std::string& ty) {
    if (ty.empty()) {
        Log::LogError("=== KestrelSDKAgent:SendAnalysisPoint error, ty is null!");
        return false;
    }
    Log::LogWarning("=== Android Analysis Point: [" + ty + "]");
    AndroidCall("UploadAnalysisEvent", {ty});
    return true;
}

// The JSON travels as the second argument beside one fixed event name, so the click records differ
// only in their JSON.
void KestrelSDKAgent::SendAnalysisPointClient(const std::string& json) {
    if (json.empty()) return;
    AndroidCall("UploadAnalysisEventWithHint", {std::string("64_click_event"), json});
}

void KestrelSDKAgent::SendShare(const std::string& msg) {
    if (msg.empty()) {
        Log::LogError("=== KestrelSDKAgent:SendShare error, msg is null!");
        return;
    }
    Log::LogWarning("=== Android SendShare: " + msg);
    AndroidCall("ShareMsg", {msg});
}

void KestrelSDKAgent::SendShare(const ShareInfo& info) {
    if (info.GetShareSendStr().empty()) Log::LogError("=== KestrelSDKAgent:SendShare error, msg is null!");
    // The share content goes through the social-share SDK on Android; nothing more here.
}

void KestrelSDKAgent::SetFloatIconVisiable(bool visible) { AndroidCall("SetFloatIconVisiable", {visible}); }

void KestrelSDKAgent::HandheldVibrate() {
    // The vibration switch is read through its hook at each call, so a change takes effect from
    // the next one.
    if (IsVibrateOn()) platform::KestrelSDK::HandheldVibrate();
}

void KestrelSDKAgent::Vibrate(const std::vector<int64_t>& pattern, int32_t type) {
    if (IsVibrateOn()) AndroidCall("PlayerVibrate", {pattern, type});
}

void KestrelSDKAgent::StopVibrate() {
    if (IsVibrateOn()) AndroidCall("StopVibrate");
}

// The session comes back through DidGetChannelSession, which passes it to sChannelSessionHook.
void KestrelSDKAgent::GetChannelSession() { AndroidCall("GetChannelSession"); }

// Asks the SDK the same question as IsHasBindCellphone; a failed call counts as not bound.
bool KestrelSDKAgent::IsUserBindCellPhonoe() { return AndroidCallBool("IsHasBindCellphone"); }

void KestrelSDKAgent::ShowUserBindCellPhone() { AndroidCall("StartBindOrChangeBindPhone"); }

bool KestrelSDKAgent::IsUserRealInfoCert() { return AndroidCallBool("IsHasIdentification"); }

void KestrelSDKAgent::ShowUserRealInfoCertification() { AndroidCall("Identification"); }

bool KestrelSDKAgent::IsCurrentAccountTemporary() { return AndroidCallBool("IsCurrentAccountTemporary"); }

bool KestrelSDKAgent::IsHasIdentification() { return AndroidCallBool("IsHasIdentification"); }

void KestrelSDKAgent::Identification() { AndroidCall("Identification"); }

bool KestrelSDKAgent::IsHasBindCellphone() { return AndroidCallBool("IsHasBindCellphone"); }

bool KestrelSDKAgent::IsHasBindEmail() { return AndroidCallBool("IsHasBindEmail"); }

void KestrelSDKAgent::StartBindOrChangeBindPhone() { AndroidCall("StartBindOrChangeBindPhone"); }

void KestrelSDKAgent::VerifyPhoneState() { AndroidCall("VerifyPhoneState"); }

void KestrelSDKAgent::ShowWebPage(const std::string& url) { AndroidCall("ShowWebPage", {url}); }

void KestrelSDKAgent::SendOpenGameCenter() { AndroidCall("ShareOpenGameCenter"); }

// Starts a request only; DidGetVipLevel receives the level as text and parses it.
void KestrelSDKAgent::GetVipLevel() { AndroidCall("GetVipLevel"); }

void KestrelSDKAgent::GetChannelDeposit() { AndroidCall("GetDeposit"); }

void KestrelSDKAgent::GSSetRoleInfoIOS() {
    // Read as on iOS; the report itself exists on iOS only.
    (void)ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    (void)GetRoleInfo();
}

void KestrelSDKAgent::StartRecord() {}

void KestrelSDKAgent::StopRecord() {}

bool KestrelSDKAgent::IsReplayKitAvailable() { return false; }

int32_t KestrelSDKAgent::GetCheckSwitchRet() { return 0; }

// ---- accessors

std::string KestrelSDKAgent::GetChannelName() { return mChannelName; }

int32_t KestrelSDKAgent::GetChannelID() { return mChannelID; }

int32_t KestrelSDKAgent::GetVelmoSubChannelID() { return mVelmoSubChannelID; }

std::string KestrelSDKAgent::GetDeviceID() { return mDeviceID; }

std::string KestrelSDKAgent::GetPushDeviveID() { return mPushDeviveID; }

// Overrides the name read in Start; Global::GetPackageChannelName returns the new one from then
// on.
void KestrelSDKAgent::SetChannelName(const std::string& name) { mChannelName = name; }

// Returns a copy, so the caller's map does not follow later DidRefreshSDKStatus updates.
std::map<std::string, std::string> KestrelSDKAgent::GetStatusValues() { return mDictKV; }

// ---- number texts of the SDK

std::optional<int32_t> KestrelSDKAgent::ParseInt(const std::string& text) {
    std::string t = Trim(text);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are taken off first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be one number in range: " +12 " gives 12, while "12a" stops at the a,
    // "2147483648" overflows and an empty text has no digits, so these three give nullopt.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<uint32_t> KestrelSDKAgent::ParseUInt(const std::string& text) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    uint32_t value = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of wrapping;
    // 4294967295 is the largest value accepted.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> KestrelSDKAgent::ParseFloat(const std::string& text) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars reads "inf" and "nan" as valid floats; isfinite refuses them. "1.5" and "1e3"
    // pass, whatever the locale's decimal sign.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// ---- callbacks

bool KestrelSDKAgent::OnSDKMessage(const std::string& callback, const std::optional<std::string>& text) {
    using Handler = void (KestrelSDKAgent::*)(const std::optional<std::string>&);
    // Built once, on the first message. The keys are matched against the names the SDK sends, so
    // they have to keep their spelling, such as "DindPhoneSuccessCallback", even if a method is
    // renamed.
    static const std::unordered_map<std::string, Handler> handlers = {
        {"DidPlatformLog", &KestrelSDKAgent::DidPlatformLog},
        {"DidCopyException", &KestrelSDKAgent::DidCopyException},
        {"DidInitSucceed", &KestrelSDKAgent::DidInitSucceed},
        {"DidInitFailed", &KestrelSDKAgent::DidInitFailed},
        {"DidLoginSucceed", &KestrelSDKAgent::DidLoginSucceed},
        {"DidLoginFailed", &KestrelSDKAgent::DidLoginFailed},
        {"DidLoginCancelled", &KestrelSDKAgent::DidLoginCancelled},
        {"DidLogoutSucceed", &KestrelSDKAgent::DidLogoutSucceed},
        {"DidLogoutFailed", &KestrelSDKAgent::DidLogoutFailed},
        {"DidPaySucceed", &KestrelSDKAgent::DidPaySucceed},
        {"DidPayOrdered", &KestrelSDKAgent::DidPayOrdered},
        {"DidPayFailed", &KestrelSDKAgent::DidPayFailed},
        {"DidPayCancelled", &KestrelSDKAgent::DidPayCancelled},
        {"DidOrderParamsFailed", &KestrelSDKAgent::DidOrderParamsFailed},
        {"DidCapPicture", &KestrelSDKAgent::DidCapPicture},
        {"DidSaveRecord", &KestrelSDKAgent::DidSaveRecord},
        {"DidGetVeloSubChannelID", &KestrelSDKAgent::DidGetVeloSubChannelID},
        {"DidShareSuccess", &KestrelSDKAgent::DidShareSuccess},
        {"DidShareOtherFailed", &KestrelSDKAgent::DidShareOtherFailed},
        {"DidShareFailedNoApplication", &KestrelSDKAgent::DidShareFailedNoApplication},
        {"DidWebviewLink", &KestrelSDKAgent::DidWebviewLink},
        {"DidWebviewClose", &KestrelSDKAgent::DidWebviewClose},
        {"DidGetChannelSession", &KestrelSDKAgent::DidGetChannelSession},
        {"DidMuteAudio", &KestrelSDKAgent::DidMuteAudio},
        {"DidResumeAudio", &KestrelSDKAgent::DidResumeAudio},
        {"DidRefreshSDKStatus", &KestrelSDKAgent::DidRefreshSDKStatus},
        {"DindPhoneSuccessCallback", &KestrelSDKAgent::DindPhoneSuccessCallback},
        {"PhoneValidateResultCallback", &KestrelSDKAgent::PhoneValidateResultCallback},
        {"IdentificationFinished", &KestrelSDKAgent::IdentificationFinished},
        {"DidEnterFromGameCenter", &KestrelSDKAgent::DidEnterFromGameCenter},
        {"DidGetVipLevel", &KestrelSDKAgent::DidGetVipLevel},
        {"DidGetChannelDeposit", &KestrelSDKAgent::DidGetChannelDeposit},
    };
    auto it = handlers.find(callback);
    // False means an unknown name. True means a handler ran, even if it then refused the text.
    if (it == handlers.end()) return false;
    (this->*(it->second))(text);
    return true;
}

void KestrelSDKAgent::DidPlatformLog(const std::optional<std::string>& msg) {
    if (msg) Log::LogWarning(*msg);
}

void KestrelSDKAgent::DidCopyException(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidCopyException")) return;
    Log::LogError("@ Copy Exception, message : [" + *msg + "]");
    // Checked after the log line, so the exception is recorded even with no listener.
    if (!HasSlot(static_cast<bool>(OnCopyExceptionCallback), "DidCopyException", "OnCopyExceptionCallback")) return;
    Global::SafelyInvoke(OnCopyExceptionCallback, *msg);
}

void KestrelSDKAgent::DidInitSucceed(const std::optional<std::string>&) { Log::LogWarning("@ SDK Init Succeed!"); }

void KestrelSDKAgent::DidInitFailed(const std::optional<std::string>&) { Log::LogWarning("@ SDK Init Failed!"); }

// Login success and failure share OnLoginCallback; its first argument tells them apart.
void KestrelSDKAgent::DidLoginSucceed(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidLoginSucceed")) return;
    if (!HasSlot(static_cast<bool>(OnLoginCallback), "DidLoginSucceed", "OnLoginCallback")) return;
    // The text carries the account's token and password: it stays out of the log.
    Log::LogWarning("@ SDK Login Succeed!");
    Global::SafelyInvoke(OnLoginCallback, true, *msg);
}

void KestrelSDKAgent::DidLoginFailed(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidLoginFailed")) return;
    // With no listener the failure text does not reach the log, since the slot is tested first.
    if (!HasSlot(static_cast<bool>(OnLoginCallback), "DidLoginFailed", "OnLoginCallback")) return;
    Log::LogWarning("@ SDK Login Failed! message: " + *msg);
    Global::SafelyInvoke(OnLoginCallback, false, *msg);
}

// A cancelled login is only logged: OnLoginCallback is not invoked, so its owner hears nothing of
// it.
void KestrelSDKAgent::DidLoginCancelled(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidLoginCancelled")) return;
    Log::LogWarning("@ SDK Login Cancelled, message: " + *msg);
}

void KestrelSDKAgent::DidLogoutSucceed(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidLogoutSucceed")) return;
    if (!HasSlot(static_cast<bool>(OnLogoutCallback), "DidLogoutSucceed", "OnLogoutCallback")) return;
    Log::LogWarning("@ SDK Logout Succeed, message: " + *msg);
    Global::SafelyInvoke(OnLogoutCallback, true, *msg);
}

void KestrelSDKAgent::DidLogoutFailed(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidLogoutFailed")) return;
    if (!HasSlot(static_cast<bool>(OnLogoutCallback), "DidLogoutFailed", "OnLogoutCallback")) return;
    Log::LogWarning("@ SDK Logout Failed, message: " + *msg);
    Global::SafelyInvoke(OnLogoutCallback, false, *msg);
}

void KestrelSDKAgent::DidOrderParamsFailed(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidOrderParamsFailed")) return;
    // Final clears this slot, so an answer that comes later ends here with an error.
    if (!HasSlot(static_cast<bool>(OnPayOrderParamsFailedCallback), "DidOrderParamsFailed",
                 "OnPayOrderParamsFailedCallBack"))
        return;
    Log::LogWarning("@ SDK Pay OrderParamsFailed, message : [" + *msg + "]");
    Global::SafelyInvoke(OnPayOrderParamsFailedCallback, *msg);
}

void KestrelSDKAgent::DidCapPicture(const std::optional<std::string>& msg) {
    // Logged before the checks, so a missing text leaves a trace too: it shows as "(none)".
    engine::Debug::Log("KestrelSDKAgent:DidCapPicture " + msg.value_or("(none)"));
    if (!HasText(msg, "DidCapPicture")) return;
    if (!HasSlot(static_cast<bool>(OnCapPictureCallback), "DidCapPicture", "OnCapPictureCallback")) return;
    Log::LogWarning("@ SDK Cap Picture, message : [" + *msg + "]");
    Global::SafelyInvoke(OnCapPictureCallback, *msg);
}

// The text has to be present but serves only the log; RecordingModel is told of the success
// without it.
void KestrelSDKAgent::DidSaveRecord(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidSaveReccord")) return;
    Log::LogWarning("@ SDK Save Reccord, message : [" + *msg + "]");
    ModelManager::GetRequired<RecordingModel>()->OnRecordingSaveSuccess();
}

void KestrelSDKAgent::DidGetVeloSubChannelID(const std::optional<std::string>& msg) {
    if (!HasText(msg, "DidGetVeloSubChannelID")) return;
    std::optional<int32_t> id = ParseInt(*msg);
    // When the text is no 32-bit integer, the earlier id stays in place.
    if (!id) {
        Log::LogError("=== KestrelSDKAgent:DidGetVeloSubChannelID error, cannot parse velmo sub channel id!");
        return;
    }
    mVelmoSubChannelID = *id;
}

// The text is not looked at, so a missing one still counts as a successful share.
void KestrelSDKAgent::DidShareSuccess(const std::optional<std::string>&) {
    ModelManager::GetRequired<ShareModel>()->OnShareSuccess();
}

void KestrelSDKAgent::DidShareOtherFailed(const std::optional<std::string>&) { engine::Debug::Log("error::failed"); }

void KestrelSDKAgent::DidShareFailedNoApplication(const std::optional<std::string>& msg) {
    engine::Debug::Log("error::application has not been installed");
    // Comparing an empty optional with a literal gives false, so a missing text shows no tip. "3"
    // asks the player to install WeChat and "2" Weibo; other values leave just the log line above.
    if (msg == "3") BubbleTipsModel::Show("请安装微信", nullptr);
    else if (msg == "2") BubbleTipsModel::Show("请安装微博", nullptr);
}

// Merges a list such as "a=1, b = 2,c" into mDictKV: a gets 1, b gets 2, and c is skipped because
// it has no value part. Keys absent from the text keep their earlier values, and a repeated key
// takes the last one.
void KestrelSDKAgent::DidRefreshSDKStatus(const std::optional<std::string>& msg) {
    if (!msg || msg->empty()) return;
    for (const std::string& entry : strings::Split(*msg, ',')) {
        std::vector<std::string> kv = strings::Split(Trim(entry), '=');
        if (kv.size() != 2) continue;
        mDictKV[Trim(kv[0])] = Trim(kv[1]);
    }
    // Invoked once after the whole list, so a listener does not see it half applied.
    Global::SafelyInvoke(OnRefreshStatus);
}

// Brings no new values: mDictKV is unchanged, and the listener is only prompted to look again.
void KestrelSDKAgent::DindPhoneSuccessCallback(const std::optional<std::string>&) {
    Global::SafelyInvoke(OnRefreshStatus);
}

void KestrelSDKAgent::PhoneValidateResultCallback(const std::optional<std::string>&) {}

void KestrelSDKAgent::IdentificationFinished(const std::optional<std::string>&) { Global::SafelyInvoke(OnRefreshStatus); }

std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> KestrelSDKAgent::GetRoleInfo() { return sRoleInfoHook(); }

bool KestrelSDKAgent::IsVibrateOn() { return sVibrateOnHook(); }

void KestrelSDKAgent::DidWebviewLink(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidWebviewLink error, msg is null!");
        return;
    }
    engine::Debug::Log(*msg);
    sWebviewLinkHook(*msg);
}

void KestrelSDKAgent::DidWebviewClose(const std::optional<std::string>&) { sWebviewCloseHook(); }

void KestrelSDKAgent::DidGetChannelSession(const std::optional<std::string>& msg) {
    // The session is a secret of the channel: it is handed on, never logged.
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidGetChannelSession error, msg is null!");
        return;
    }
    sChannelSessionHook(*msg);
}

void KestrelSDKAgent::DidMuteAudio(const std::optional<std::string>&) {
    engine::Debug::Log("Pause All Audio");
    sMuteAudioHook();
}

void KestrelSDKAgent::DidResumeAudio(const std::optional<std::string>&) {
    engine::Debug::Log("Resume All Audio");
    sResumeAudioHook();
}

void KestrelSDKAgent::DidEnterFromGameCenter(const std::optional<std::string>& msg) {
    // Only the presence of the text matters; its content is not passed on.
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidEnterFromGameCenter error, msg is null!");
        return;
    }
    sEnterFromGameCenterHook();
}

void KestrelSDKAgent::DidGetVipLevel(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidGetVipLevel error, msg is null!");
        return;
    }
    // Parsed as unsigned, so a negative level ends in the error below and the hook is not called.
    std::optional<uint32_t> level = ParseUInt(*msg);
    if (!level) {
        Log::LogError("=== KestrelSDKAgent:DidGetVipLevel error, cannot parse vip level!");
        return;
    }
    sVipLevelHook(*level);
}

void KestrelSDKAgent::DidGetChannelDeposit(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidGetChannelDeposit error, msg is null!");
        return;
    }
    // ParseFloat refuses infinity and NaN, so the hook gets finite numbers only.
    std::optional<float> deposit = ParseFloat(*msg);
    if (!deposit) {
        Log::LogError("=== KestrelSDKAgent:DidGetChannelDeposit error, cannot parse channel deposit!");
        return;
    }
    sChannelDepositHook(*deposit);
}

}  // namespace client
