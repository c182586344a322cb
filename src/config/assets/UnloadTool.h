#pragma once
// Unloads the assets nothing references, at most so often unless forced. Stand-in
// (docs/stand-ins.md): every call unloads.
#include "engine/GameObject.h"

namespace client {

class UnloadTool : public engine::Behaviour {
public:
    UnloadTool();
    // The one on the Game scene object, or none.
    static UnloadTool* GetInstance();
    // force: forget the time of the last unload first.
    void Unload(bool force);

protected:
    void Awake() override;

private:
    static inline engine::Ref<UnloadTool> sInstance;
    float mLastUnloadTime = -1;
};

}  // namespace client
