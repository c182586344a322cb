#pragma once
// "UICharge_Monthly_Purchase": a month card on sale in the yuanbao shop, with its immediate and
// daily rewards from its MCARD row.
#include "features/shop/ShopItemSimpleInfoPopup.h"

namespace client {

class ShopMonthCardInfoPopup : public ShopItemSimpleInfoPopup {
public:
    static constexpr const char* VIEW_NAME = "UICharge_Monthly_Purchase";

    ShopMonthCardInfoPopup();
    void Init(std::any param) override;
    void RefreshStatus() override;
    void BaseProxy_Awake() { ShopItemSimpleInfoPopup::Awake(); }
    void BaseProxy_Init(std::any param) { ShopItemSimpleInfoPopup::Init(param); }
    void BaseProxy_RefreshStatus() { ShopItemSimpleInfoPopup::RefreshStatus(); }
    HOTFIX_EXPOSED(ShopMonthCardInfoPopup);

    engine::Ref<engine::GameObject> directContent, directTemplate, dailyContent, dailyTemplate, titleText, directDescText,
        dailyDescText, limitedText;

protected:
    void Awake() override;
    void AddRewards(engine::GameObject* content, engine::GameObject* rowTemplate, const std::vector<uint32_t>& types,
                    const std::vector<uint32_t>& ids, const std::vector<uint32_t>& counts);
};

}  // namespace client
