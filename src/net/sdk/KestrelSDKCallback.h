#pragma once
// The client's handlers of the platform SDK's login, logout, payment and status answers, put into
// the agent's callback slots while the launch state is on the state stack. The login handler is
// where an SDK login becomes the client's account identity.
#include <cstdint>
#include <string>

#include "core/Hook.h"

namespace client {

class KestrelSDKCallback {
public:
    // A login result has more lines than this: user name, token, password, and a final line feed.
    static constexpr uint32_t KESTRELSDK_LOGIN_RESULT_COUNT = 3;

    // Fills the login, logout, pay and status slots with the same handler objects every time; the
    // copy-failure and capture slots are not touched.
    static void Register();
    // Empties the seven login, logout and pay slots; the status slot stays.
    static void UnRegister();

    static void OnLoginKestrelSDKCallback(bool result, const std::string& message);
    static void OnLogoutKestrelSDKCallback(bool result, const std::string& message);
    // Hooks for scripts; nothing by default.
    static void OnPaySuccessCallBack(const std::string& orderId, const std::string& message);
    static void OnPayOrderedCallBack(const std::string& orderId, const std::string& message);
    static void OnPayOrderParamsFailedCallBack(const std::string& message);
    static void OnPayFailedCallBack(const std::string& orderId, const std::string& message);
    static void OnCancelledCallBack(const std::string& orderId, const std::string& message);
    // Tells the certification model (sRefreshStatusHook).
    static void RefreshSDKStatus();

    // The certification model (features) refreshes its status.
    using RefreshStatusHook = Hook<void()>;
    static inline RefreshStatusHook sRefreshStatusHook{"KestrelSDKCallback:RefreshSDKStatus"};
    // An SDK logout is sent to the server (features: the common proxy) before the restart.
    using LogoutHook = Hook<void()>;
    static inline LogoutHook sLogoutHook{"KestrelSDKCallback:OnLogoutKestrelSDKCallback"};
};

}  // namespace client
