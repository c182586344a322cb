#pragma once
// On the tab bar of a shop page: sizes the bar's background and scroll area to the visible tabs
// (at most MaxChildCount) whenever their number changes, then scrolls the bar to the opening tab.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace client {

class ShopSubCategoryAutoFit : public engine::Behaviour {
public:
    ShopSubCategoryAutoFit();
    // "ShopSubCategoryAutoFit": Bg, BgExpandWidth, ChildWidth, MaxChildCount, TogglesParent, ScrollView.
    static void RegisterComponent();

    int32_t _lastActiveCount = -1;
    engine::Ref<engine::RectTransform> Bg;
    float BgExpandWidth = 1.0f;
    float ChildWidth = 100.0f;
    int32_t MaxChildCount = 0;
    engine::Ref<engine::Transform> TogglesParent;
    engine::Ref<engine::RectTransform> ScrollView;

protected:
    void Update() override;
};

}  // namespace client
