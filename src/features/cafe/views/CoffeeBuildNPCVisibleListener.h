#pragma once
// Reports when the renderer on its node comes into some camera's view (true) or leaves every
// view (false).
#include "core/global/DelegateUtils.h"
#include "engine/scene/Component.h"

namespace client {

class CoffeeBuildNPCVisibleListener : public engine::Behaviour {
public:
    CoffeeBuildNPCVisibleListener();
    static void RegisterComponent();

    DelegateUtils::BoolDelegate visibleCallBack;

    void OnBecameVisible();
    void OnBecameInvisible();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Raise(bool visible);
    int mListenerId = 0;
};

}  // namespace client
