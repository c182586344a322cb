#pragma once
// "UICafe_OrderReward": what a handed-in order paid (coin and tip as item icons), the guest's
// familiarity gain and the cafe experience gain. A tap on the background runs the opener's
// callback, then closes the view through the order component.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/ItemNode.h"

namespace client {

class CoffeeBuildOrderData;

class CoffeeBuildOrderRewardUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_OrderReward";
    static constexpr uint32_t kTextGuestLine = 1090;

    // The opening parameter.
    struct OrderRewardUIData {
        std::shared_ptr<CoffeeBuildOrderData> coffeeBuildOrderData;
        DelegateUtils::VoidDelegate callBack;
    };

    CoffeeBuildOrderRewardUI();
    // Takes a shared OrderRewardUIData; anything else closes the view.
    void Init(std::any param) override;
    // One icon per record whose item type is not 0, in order.
    void SetDBItemDataBaseList(const std::vector<std::shared_ptr<DBItemDataBase>>& records);
    void ClearItemData();
    engine::GameObject* CreateGobj();
    void OnButtonClick(engine::GameObject* go);
    void Close() override;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(CoffeeBuildOrderRewardUI);

    // Read by tests.
    std::vector<ItemNode*> GetItemNodes();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::shared_ptr<OrderRewardUIData> Param();

    engine::Ref<engine::GameObject> titleText, backBg, itemNode, fvisitorRewardNode, itemStateText_1, priceText, cafeExpNode,
        cafeExpText;
    std::vector<engine::Ref<ItemNode>> m_ItemNodes;
};

}  // namespace client
