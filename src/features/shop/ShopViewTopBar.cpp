/*
 * Sets the shop's resource widgets from a table keyed by category and tab. The codecs read that
 * table from the component's serialized fields; at start the bar finds the ShopView above it,
 * takes its page change callback and applies the current page once. Each later change looks up the
 * matching row and gives every widget its bar id or hides it. The callback is cleared again on
 * destruction.
 */
#include "features/shop/ShopViewTopBar.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/ResourceItem.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopView.h"

namespace engine {

// Lets the component factory read, copy and print one tab row. A key absent from the JSON leaves
// that field as it was, while a value that is not an object fails the read.
template <>
struct FieldCodec<client::ShopViewTopBar::SubConfig> {
    static bool Read(const JsonView& v, client::ShopViewTopBar::SubConfig& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects an object");
        if (auto sub = v.find("subCategory")) out.subCategory = static_cast<uint32_t>(sub->asUInt());
        if (auto bars = v.find("barId"))
            if (!FieldCodec<std::vector<uint32_t>>::Read(*bars, out.barId, ctx)) return false;
        // Brings the list to one id per widget slot: [7] becomes [7, 0, 0], which hides the last
        // two widgets, and a fourth id is cut off.
        out.barId.resize(3, 0);
        return true;
    }
    static void Copy(const client::ShopViewTopBar::SubConfig& src, client::ShopViewTopBar::SubConfig& dst, const ObjectRemap&) {
        // A row holds only numbers and text, no object references, so plain assignment is enough
        // and the remap is not needed.
        dst = src;
    }
    static std::string Dump(const client::ShopViewTopBar::SubConfig& v) {
        return "{" + std::to_string(v.subCategory) + ": " + FieldCodec<std::vector<uint32_t>>::Dump(v.barId) + "}";
    }
};

// Reads and copies a category entry by handing its rows to the vector codec, which works through
// the row codec above; that specialization has to be declared before this one uses it.
template <>
struct FieldCodec<client::ShopViewTopBar::Config> {
    static bool Read(const JsonView& v, client::ShopViewTopBar::Config& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects an object");
        if (auto category = v.find("category")) out.category = static_cast<client::ShopCategory>(category->asInt());
        if (auto subs = v.find("subs")) return FieldCodec<std::vector<client::ShopViewTopBar::SubConfig>>::Read(*subs, out.subs, ctx);
        return true;
    }
    static void Copy(const client::ShopViewTopBar::Config& src, client::ShopViewTopBar::Config& dst, const ObjectRemap& remap) {
        dst.category = src.category;
        FieldCodec<std::vector<client::ShopViewTopBar::SubConfig>>::Copy(src.subs, dst.subs, remap);
    }
    static std::string Dump(const client::ShopViewTopBar::Config& v) {
        return "{" + std::to_string(static_cast<int32_t>(v.category)) + ": " +
               FieldCodec<std::vector<client::ShopViewTopBar::SubConfig>>::Dump(v.subs) + "}";
    }
};

}  // namespace engine

namespace client {

ShopViewTopBar::ShopViewTopBar() { HOTFIX_CTOR(ShopViewTopBar, 0); }

void ShopViewTopBar::RegisterComponent() {
    HOTFIX_STATIC_VOID(ShopViewTopBar, RegisterComponent, 0);
    engine::ComponentFactory::Register<ShopViewTopBar>("ShopViewTopBar")
        .Field("configs", &ShopViewTopBar::configs)
        .Field("resources", &ShopViewTopBar::resources);
}

void ShopViewTopBar::Start() {
    HOTFIX_VOID(ShopViewTopBar, Start, 0);
    // Starts at the parent and stops at the nearest ancestor with a ShopView; a view that is
    // already set skips the search.
    for (engine::Transform* up = transform()->parent(); up && !shopView; up = up->parent())
        shopView = engine::Ref<ShopView>(up->gameObject()->GetComponent<ShopView>());
    if (shopView) {
        shopView->OnCategoryPageChanged = ShopView::CategoryPageChanged::Method(this, &ShopViewTopBar::OnCategoryPageChanged);
        // The view may have settled on its page before this callback was attached, so the current
        // state is applied by hand.
        OnCategoryPageChanged(shopView->CurrentCategory(), shopView->CurrentSubCategory());
    }
    auto model = ModelManager::GetRequired<ShopModel>();
    for (Config& config : configs)
        for (SubConfig& sub : config.subs) sub.labelName = model->GetSubCategoryName(config.category, sub.subCategory);
}

void ShopViewTopBar::OnDestroy() {
    HOTFIX_VOID(ShopViewTopBar, OnDestroy, 0);
    // The callback is bound to this object, so the view must not keep it once the bar is gone.
    if (shopView) shopView->OnCategoryPageChanged = nullptr;
}

// The first entry for the category decides, and within it the first row for the tab. If either is
// not found, the widgets stay as they were.
void ShopViewTopBar::OnCategoryPageChanged(ShopCategory category, uint32_t subCategory) {
    HOTFIX_VOID(ShopViewTopBar, OnCategoryPageChanged, 0, category, subCategory);
    for (const Config& config : configs) {
        if (config.category != category) continue;
        for (const SubConfig& sub : config.subs) {
            if (sub.subCategory != subCategory) continue;
            // With ids {5, 0, 8} the first widget shows bar 5, the second is hidden and the third
            // shows bar 8. A null widget is skipped without shifting the others.
            for (size_t k = 0; k < resources.size() && k < 3; ++k) {
                const uint32_t bar = k < sub.barId.size() ? sub.barId[k] : 0;
                if (!resources[k]) continue;
                // The bar is set before activation, so the widget does not become active with its
                // previous one.
                if (bar != 0) resources[k]->SetBar(bar);
                resources[k]->gameObject()->SetActive(bar != 0);
            }
            return;
        }
        return;
    }
}

}  // namespace client
