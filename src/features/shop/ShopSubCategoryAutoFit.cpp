/*
 * Polls the tab bar in Update, counts the active children of TogglesParent and resizes the
 * background and scroll area when the capped count differs from the last one applied. After a
 * resize it climbs to the nearest ShopView above and asks it to go to its target tab, so that
 * happens with the new widths in place.
 */
#include "features/shop/ShopSubCategoryAutoFit.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "features/shop/ShopView.h"

namespace client {

ShopSubCategoryAutoFit::ShopSubCategoryAutoFit() { HOTFIX_CTOR(ShopSubCategoryAutoFit, 0); }

void ShopSubCategoryAutoFit::RegisterComponent() {
    HOTFIX_STATIC_VOID(ShopSubCategoryAutoFit, RegisterComponent, 0);
    engine::ComponentFactory::Register<ShopSubCategoryAutoFit>("ShopSubCategoryAutoFit")
        .Field("Bg", &ShopSubCategoryAutoFit::Bg)
        .Field("BgExpandWidth", &ShopSubCategoryAutoFit::BgExpandWidth)
        .Field("ChildWidth", &ShopSubCategoryAutoFit::ChildWidth)
        .Field("MaxChildCount", &ShopSubCategoryAutoFit::MaxChildCount)
        .Field("TogglesParent", &ShopSubCategoryAutoFit::TogglesParent)
        .Field("ScrollView", &ShopSubCategoryAutoFit::ScrollView);
}

void ShopSubCategoryAutoFit::Update() {
    HOTFIX_VOID(ShopSubCategoryAutoFit, Update, 0);
    if (!TogglesParent) return;
    int32_t active = 0;
    for (engine::Transform* child : TogglesParent->children())
        if (child->gameObject()->activeSelf()) ++active;
    active = std::min(active, MaxChildCount);
    // Compared after the cap: with MaxChildCount 5, going from 6 to 7 tabs changes nothing. The
    // initial -1 makes a first count of 0 still lay out the bar.
    if (active == _lastActiveCount) return;
    // With BgExpandWidth 10, ChildWidth 100 and 3 tabs the background becomes 320 wide and the
    // scroll area 300.
    if (Bg) Bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 2 * BgExpandWidth + active * ChildWidth);
    if (ScrollView) ScrollView->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, active * ChildWidth);
    _lastActiveCount = active;
    for (engine::Transform* up = transform()->parent(); up; up = up->parent())
        if (auto* view = up->gameObject()->GetComponent<ShopView>()) {
            view->GotoTargetSubcategoryToggle();
            break;
        }
}

}  // namespace client
