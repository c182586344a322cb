/*
 * Shows a frame rate by counting updates between refreshes and dividing by the elapsed time. Awake
 * finds the label and starts the clock; Update then counts or refreshes, resetting both the count
 * and the clock on a refresh.
 */
#include "features/debug/DebugInfoView.h"

#include <cstdio>

#include "core/Hotfix.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Text.h"

namespace client {

DebugInfoView::DebugInfoView() { HOTFIX_CTOR(DebugInfoView, 0); }

void DebugInfoView::RegisterComponent() {
    HOTFIX_STATIC_VOID(DebugInfoView, RegisterComponent, 0);
    engine::ComponentFactory::Register<DebugInfoView>("DebugInfoView");
}

std::string DebugInfoView::FpsText(int32_t frames, float elapsed) {
    HOTFIX_STATIC_FN(DebugInfoView, FpsText, 0, frames, elapsed);
    char text[48];
    // 30 frames over 0.502 seconds give "FPS: 59.8". The division needs a non-zero elapsed time,
    // which Update ensures by calling only past REFRESH_SECONDS.
    std::snprintf(text, sizeof text, "FPS: %.1f", static_cast<double>(static_cast<float>(frames) / elapsed));
    return text;
}

void DebugInfoView::Awake() {
    HOTFIX_VOID(DebugInfoView, Awake, 0);
    UIDialog::Awake();
    // Without an "FPS" child the reference stays empty and Update stops before counting.
    if (engine::GameObject* label = GetItem("FPS")) mFPS = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
    mLastTime = engine::Time::time();
}

void DebugInfoView::Update() {
    HOTFIX_VOID(DebugInfoView, Update, 0);
    UIDialog::Update();
    engine::Text* label = mFPS.get();
    if (!label) return;
    const float now = engine::Time::time();
    const float elapsed = now - mLastTime;
    if (elapsed > REFRESH_SECONDS) {
        label->SetText(FpsText(mCount, elapsed));
        mLastTime = now;
        mCount = 0;
    } else {
        ++mCount;
    }
}

HOTFIX_EXPOSE(DebugInfoView, BaseProxy_Awake, BaseProxy_Update);

}  // namespace client
