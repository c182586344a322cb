#pragma once
// The asset manager. Stand-in (docs/stand-ins.md): Init completes on a later frame with an empty
// asset index; the load queue is empty.
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class ResourceManager : public SingletonComponent<ResourceManager> {
public:
    ResourceManager();
    void SetInitFinishCallback(ResultDelegate callback);
    // Already initialised: a warning, and the callback at once.
    void Init() override;
    void Final() override;
    // Advances the asset load queue; called every frame.
    void UpdateProcess();

private:
    void DoInitFinish(bool isSuccess);

    ResultDelegate mInitFinish;
    bool mInited = false;
    int mLoadId = 0;
};

}  // namespace client
