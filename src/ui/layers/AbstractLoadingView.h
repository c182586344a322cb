#pragma once
// Base of the controllers of the loading layer's elements: a widget item on one element that
// shows a loading progress its own way (a bar, a circle, or nothing).
#include "ui/widgets/GameActor.h"

namespace client {

class LoadingMainView;

class AbstractLoadingView : public GameActor {
public:
    // The owner is accepted and not kept.
    AbstractLoadingView(engine::GameObject* element, LoadingMainView* owner);

    void Destory() override;
    virtual void OnOpen();
    virtual void Update();
    virtual void OnDisable();
    virtual void Close();
    virtual void ShowLoadingProgress(float progress) = 0;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(AbstractLoadingView);

    float progress = 0;  // last taken for display, 0 to 1
};

}  // namespace client
