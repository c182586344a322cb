/*
 * Copies the screen manager's reference resolution and match value to a canvas scaler. Awake does
 * it once, and ChangeCanvasScaler repeats it on request.
 */
#include "ui/tween/AutoSetCanvasScaler.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/tween/ScreenManager.h"

namespace client {

AutoSetCanvasScaler::AutoSetCanvasScaler() { HOTFIX_CTOR(AutoSetCanvasScaler, 0); }

void AutoSetCanvasScaler::RegisterComponent() {
    HOTFIX_STATIC_VOID(AutoSetCanvasScaler, RegisterComponent, 0);
    engine::ComponentFactory::Register<AutoSetCanvasScaler>("AutoSetCanvasScaler")
        .Field("m_CanvasScaler", &AutoSetCanvasScaler::m_CanvasScaler);
}

void AutoSetCanvasScaler::Awake() {
    HOTFIX_VOID(AutoSetCanvasScaler, Awake, 0);
    // Only an unset reference is looked up on this object and registered with the screen manager.
    // Registration happens even if no scaler is found; the refresh then does nothing.
    if (!m_CanvasScaler) {
        m_CanvasScaler = GetComponent<engine::CanvasScaler>();
        ScreenManager::GetInstance()->RegisterScript(this);
    }
    RefreshCanvasScaler();
}

void AutoSetCanvasScaler::RefreshCanvasScaler() {
    HOTFIX_VOID(AutoSetCanvasScaler, RefreshCanvasScaler, 0);
    engine::CanvasScaler* scaler = m_CanvasScaler.get();
    if (!scaler) return;
    ScreenManager* screen = ScreenManager::GetInstance();
    // Both values are read afresh from the manager on each call, so nothing cached here can go
    // stale.
    scaler->SetReferenceResolution(screen->GetReferenceResolution());
    scaler->SetMatchWidthOrHeight(screen->GetScreenMatchValue());
}

void AutoSetCanvasScaler::ChangeCanvasScaler() {
    HOTFIX_VOID(AutoSetCanvasScaler, ChangeCanvasScaler, 0);
    RefreshCanvasScaler();
}

}  // namespace client
