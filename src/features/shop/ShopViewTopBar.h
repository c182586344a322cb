#pragma once
// The currency bar of the shop view: per category and tab, which BAR rows its three resource
// widgets show (0: the widget is hidden). Follows the view's page and tab changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "features/shop/ShopCategory.h"
#include "features/shop/ShopView.h"

namespace client {

class ResourceItem;

class ShopViewTopBar : public engine::Behaviour {
public:
    struct SubConfig {
        uint32_t subCategory = 0;
        std::string labelName;  // filled at start, for reading only
        std::vector<uint32_t> barId = std::vector<uint32_t>(3, 0);
    };
    struct Config {
        ShopCategory category = ShopCategory::None;
        std::vector<SubConfig> subs;
    };

    ShopViewTopBar();
    // "ShopViewTopBar": configs (a list of {"category", "subs": [{"subCategory", "barId"}]}), resources.
    static void RegisterComponent();

    void OnCategoryPageChanged(ShopCategory category, uint32_t subCategory);

    std::vector<Config> configs = std::vector<Config>(3);
    std::vector<engine::Ref<ResourceItem>> resources;
    engine::Ref<ShopView> shopView;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace client
