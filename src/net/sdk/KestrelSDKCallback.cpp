/*
 * Links the platform SDK's answers to the client's login, game state and script hooks. Register
 * copies one cached set of handlers into the static slots of KestrelSDKAgent; the agent calls a
 * slot when an answer arrives, and the handler passes it to the matching static method here. A
 * good login is split into its lines, stored in GameCore and then announced to LoginModel. A good
 * logout runs its hook and then changes the game state. The payment methods do no more than offer
 * a hotfix slot and, for failure and cancelling, write a log line.
 */
#include "net/sdk/KestrelSDKCallback.h"

#include <optional>
#include <vector>

#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "net/login/LoginModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Made on the first Register and reused, so that a second Register installs the same objects.
struct Handlers {
    // The initializer in CachedHandlers fills these fields by position. Several of them share a
    // type, so two swapped entries would still compile and send an answer to the wrong method.
    KestrelSDKAgent::LoginDelegate login;
    KestrelSDKAgent::LoginDelegate logout;
    KestrelSDKAgent::PayDelegate paySuccess;
    KestrelSDKAgent::PayDelegate payOrdered;
    KestrelSDKAgent::PayDelegate payFailed;
    KestrelSDKAgent::PayDelegate payCancelled;
    KestrelSDKAgent::MessageDelegate payOrderParamsFailed;
    KestrelSDKAgent::RefreshDelegate refreshStatus;
};

const Handlers& CachedHandlers() {
    // Built on the first call and kept until the program ends. The lambdas capture nothing, so
    // they depend on no object's lifetime.
    static const Handlers handlers{
        [](bool r, std::string m) { KestrelSDKCallback::OnLoginKestrelSDKCallback(r, m); },
        [](bool r, std::string m) { KestrelSDKCallback::OnLogoutKestrelSDKCallback(r, m); },
        [](std::string o, std::string m) { KestrelSDKCallback::OnPaySuccessCallBack(o, m); },
        [](std::string o, std::string m) { KestrelSDKCallback::OnPayOrderedCallBack(o, m); },
        [](std::string o, std::string m) { KestrelSDKCallback::OnPayFailedCallBack(o, m); },
        [](std::string o, std::string m) { KestrelSDKCallback::OnCancelledCallBack(o, m); },
        [](std::string m) { KestrelSDKCallback::OnPayOrderParamsFailedCallBack(m); },
        [] { KestrelSDKCallback::RefreshSDKStatus(); },
    };
    return handlers;
}

}  // namespace

void KestrelSDKCallback::Register() {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, Register, 0);
    const Handlers& h = CachedHandlers();
    // Each slot is assigned, not added to, so registering twice does not make a handler run twice.
    KestrelSDKAgent::OnLoginCallback = h.login;
    KestrelSDKAgent::OnLogoutCallback = h.logout;
    KestrelSDKAgent::OnPaySuccessCallback = h.paySuccess;
    KestrelSDKAgent::OnPayOrderedCallback = h.payOrdered;
    KestrelSDKAgent::OnPayFailedCallback = h.payFailed;
    KestrelSDKAgent::OnPayCancelledCallback = h.payCancelled;
    KestrelSDKAgent::OnPayOrderParamsFailedCallback = h.payOrderParamsFailed;
    KestrelSDKAgent::OnRefreshStatus = h.refreshStatus;
}

void KestrelSDKCallback::UnRegister() {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, UnRegister, 0);
    KestrelSDKAgent::OnLoginCallback = nullptr;
    KestrelSDKAgent::OnLogoutCallback = nullptr;
    // Once the pay slots are empty, KestrelSDKAgent::PayResult logs a late result and drops it.
    KestrelSDKAgent::OnPaySuccessCallback = nullptr;
    KestrelSDKAgent::OnPayOrderedCallback = nullptr;
    KestrelSDKAgent::OnPayFailedCallback = nullptr;
    KestrelSDKAgent::OnPayCancelledCallback = nullptr;
    KestrelSDKAgent::OnPayOrderParamsFailedCallback = nullptr;
}

void KestrelSDKCallback::OnLoginKestrelSDKCallback(bool result, const std::string& message) {
    // No slot: a secret (HotfixCfg::secret_methods).
    if (!result) {
        Log::LogError("@ KestrelSDKCallback:OnLoginKestrelSDKCallback failed: " + message);
        return;
    }
    // Cuts the message at each line feed and keeps empty pieces: "ann\ntok\npw\n" gives "ann",
    // "tok", "pw" and "".
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = message.find('\n', start);
        parts.push_back(message.substr(start, at == std::string::npos ? std::string::npos : at - start));
        // Tested after the piece is stored, so the text behind the last line feed is kept too,
        // even when it is empty.
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // At least four pieces are needed. "ann\ntok\npw" without the final line feed has three and is
    // refused; pieces past the third are not read.
    if (parts.size() <= KESTRELSDK_LOGIN_RESULT_COUNT) {
        // The text may hold a token and a password: it is not logged.
        Log::LogError("@ KestrelSDKCallback:OnLoginKestrelSDKCallback failed, params invalid!");
        return;
    }
    Log::LogWarning("@ KestrelSDKCallback:OnLoginKestrelSDKCallback succeed, userName: " + parts[0]);
    AnalysisUtility::SendPoint("08_sdk_login_success");
    // The identity is stored first, so GameCore already holds the new values when SdkLoginSuccess
    // runs.
    GameCore::SetUserName(parts[0]);
    GameCore::SetKestrelSDKToken(parts[1]);
    GameCore::SetPassword(parts[2]);
    ModelManager::GetRequired<LoginModel>()->SdkLoginSuccess();
    // Only Android opens the login board here; elsewhere the work ends with the call to
    // LoginModel.
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        UIManager::GetInstance()->Show("uilogin_board", {});
}

void KestrelSDKCallback::OnPaySuccessCallBack(const std::string& orderId, const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnPaySuccessCallBack, 0, orderId, message);
}

void KestrelSDKCallback::OnPayOrderedCallBack(const std::string& orderId, const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnPayOrderedCallBack, 0, orderId, message);
}

void KestrelSDKCallback::OnPayOrderParamsFailedCallBack(const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnPayOrderParamsFailedCallBack, 0, message);
}

void KestrelSDKCallback::OnPayFailedCallBack(const std::string& orderId, const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnPayFailedCallBack, 0, orderId, message);
    // The order id and message go only to the hotfix slot; this line does not log them.
    Log::LogError("-----OnPayFailedCallBack-------");
}

void KestrelSDKCallback::OnCancelledCallBack(const std::string& orderId, const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnCancelledCallBack, 0, orderId, message);
    Log::LogError("-----OnCancelledCallBack-------");
}

void KestrelSDKCallback::RefreshSDKStatus() {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, RefreshSDKStatus, 0);
    sRefreshStatusHook();
}

void KestrelSDKCallback::OnLogoutKestrelSDKCallback(bool result, const std::string& message) {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, OnLogoutKestrelSDKCallback, 0, result, message);
    // A failed logout stops here: neither the hook nor the state change runs, so the client stays
    // where it was.
    if (!result) {
        Log::LogError("@ KestrelSDKCallback:OnLogoutKestrelSDKCallback failed: " + message);
        return;
    }
    sLogoutHook();
    // Restarts the client from the empty state.
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
}

}  // namespace client
