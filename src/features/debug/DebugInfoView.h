#pragma once
// The frame-rate label: the label on child "FPS" reads "FPS: 59.8", refreshed when more than half
// a second of game time has passed since the last refresh.
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Text;
}

namespace client {

class DebugInfoView : public UIDialog {
public:
    static constexpr float REFRESH_SECONDS = 0.5f;

    DebugInfoView();
    static void RegisterComponent();
    // The label's text for `frames` counted over `elapsed` seconds.
    static std::string FpsText(int32_t frames, float elapsed);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(DebugInfoView);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> mFPS;
    float mLastTime = 0;
    int32_t mCount = 0;
};

}  // namespace client
