/*
 * Insets UI panels by the notch height and keeps a shared list of the live ones. Awake adds a
 * panel to the list and fits it, OnDestroy removes it, and ReCalcBounds fits all listed panels
 * again. The list holds plain pointers, so the removal in OnDestroy is what keeps them valid.
 */
#include "ui/tween/SetCanvasBounds.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/tween/BkgAotoFit.h"
#include "ui/tween/DeviceUtil.h"
#include "ui/tween/ScreenManager.h"

namespace client {

SetCanvasBounds::SetCanvasBounds() { HOTFIX_CTOR(SetCanvasBounds, 0); }

void SetCanvasBounds::RegisterComponent() {
    HOTFIX_STATIC_VOID(SetCanvasBounds, RegisterComponent, 0);
    engine::ComponentFactory::Register<SetCanvasBounds>("SetCanvasBounds");
}

// Hands out the list itself, so a caller must not create or destroy panels while iterating over
// it.
const std::vector<SetCanvasBounds*>& SetCanvasBounds::GetList() {
    HOTFIX_STATIC_FN(SetCanvasBounds, GetList, 0);
    return s_List;
}

void SetCanvasBounds::ReCalcBounds() {
    HOTFIX_STATIC_VOID(SetCanvasBounds, ReCalcBounds, 0);
    // A copy: a refitted background may create or destroy panels.
    const std::vector<SetCanvasBounds*> list = s_List;
    // The copy may name a panel destroyed earlier in this loop, so each pointer is looked up in
    // the live list before use.
    for (SetCanvasBounds* bounds : list)
        if (std::find(s_List.begin(), s_List.end(), bounds) != s_List.end()) bounds->ApplySafeArea();
}

void SetCanvasBounds::Awake() {
    HOTFIX_VOID(SetCanvasBounds, Awake, 0);
    s_List.push_back(this);
    ApplySafeArea();
}

void SetCanvasBounds::OnDestroy() {
    HOTFIX_VOID(SetCanvasBounds, OnDestroy, 0);
    std::erase(s_List, this);
}

void SetCanvasBounds::ApplySafeArea() {
    HOTFIX_VOID(SetCanvasBounds, ApplySafeArea, 0);
    panel = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* rect = panel.get();
    if (!rect) return;
    const float n = static_cast<float>(DeviceUtil::GetNotchHeight());
    if (ScreenManager::GetInstance()->GetCurrentClientOrientation() == ClientOrientation::Portrait) {
        // Both ends get the same inset, which keeps the panel centred: a notch of 80 sets offsets
        // of 80 and -80.
        rect->SetOffsetMin({0, n});
        rect->SetOffsetMax({0, -n});
    } else {
        rect->SetOffsetMin({n, 0});
        rect->SetOffsetMax({-n, 0});
    }
    // Backgrounds are refreshed after the panel has its new offsets; one on the panel's own object
    // is left out.
    for (BkgAotoFit* fit : gameObject()->GetComponentsInChildren<BkgAotoFit>(true))
        if (fit->gameObject() != gameObject()) fit->Refresh();
}

}  // namespace client
