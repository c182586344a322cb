#pragma once
// Answers the platform SDK's screen-capture request. Stand-in (docs/stand-ins.md): made on first
// use (no first scene carries it yet); Register and UnRegister only.
#include "engine/GameObject.h"

namespace client {

class ShareKestrelSDKManager : public engine::Behaviour {
public:
    ShareKestrelSDKManager();
    static ShareKestrelSDKManager* GetInstance();
    void Register();
    void UnRegister();

protected:
    void Awake() override;

private:
    static inline engine::Ref<ShareKestrelSDKManager> shareKestrelSDKManager;
};

}  // namespace client
