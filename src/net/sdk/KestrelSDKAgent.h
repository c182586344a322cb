#pragma once
// The bridge to the publisher's platform SDK. Stand-in (docs/stand-ins.md): no SDK is present;
// there is no first scene to carry the agent yet, so GetInstance makes it on first use. Not
// hot-patchable.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"

namespace client {

class KestrelSDKAgent : public engine::Behaviour {
public:
    static KestrelSDKAgent* GetInstance();
    void Init();
    void Final();
    // The distribution channel of the installed package; "" without an SDK.
    std::string GetChannelName();
    // The package's sub-channel on the maker's account platform; 0 without an SDK.
    int32_t GetVelmoSubChannelID();
    // Starts the SDK's login; recorded.
    void Login();
    // 1 asks callers to skip the update check; 0 without an SDK.
    int32_t GetCheckSwitchRet();
    // Reports that the player entered the server, with the role's data; recorded.
    void EnterServer();
    // The role's data for the iOS SDK; recorded.
    void GSSetRoleInfoIOS();
    // Asks for the channel's session (answered by the SDK's callback); recorded.
    void GetChannelSession();

protected:
    void Awake() override;

private:
    static inline engine::Ref<KestrelSDKAgent> mInstance;
};

}  // namespace client
