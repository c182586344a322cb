#pragma once
// Answers the platform SDK's screen-capture request with a share picture. One component for the
// life of the process (made on first use, kept across scene loads); a second one logs an error
// and is not used. The tutorial state registers it and unregisters it.
#include <string>

#include "engine/scene/GameObject.h"

namespace client {

class ShareKestrelSDKManager : public engine::Behaviour {
public:
    ShareKestrelSDKManager();
    static ShareKestrelSDKManager* GetInstance();
    // Hooks for patches; nothing of their own.
    void Init();
    void Register();
    // Empties the agent's capture slot.
    void UnRegister();
    // Captures the screen for the share view, unless the player is new or the view is open.
    void OnCapPictureCallback(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<ShareKestrelSDKManager> shareKestrelSDKManager;
};

}  // namespace client
