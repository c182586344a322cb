#pragma once
// The order node of the cafe main bar ("CafeOrderNode"): the first waiting order's customer, the
// orders left today against the cafe level's total, a button into the order system and one that
// buys more order times. Shown in the normal mode with the order feature open while orders wait,
// or once none are left (for the shopping button).
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;

class CafeOrderNodeItem : public GameActor {
public:
    static constexpr uint32_t kOrderModuleId = 12;
    static constexpr uint32_t kNoOrderWaitingText = 1092;
    static constexpr uint32_t kNoPurchaseLeftText = 635;
    static constexpr const char* kCountFormat = "<color=#d27215>{0}</color>";
    static constexpr const char* kCountLineFormat = "<color=#0f4b8c>{0}</color>";

    CafeOrderNodeItem(engine::GameObject* node, UICoffeeBuild* root);
    ~CafeOrderNodeItem() override;
    void InitAsset();
    void ResetActiveState();
    void UpdateOrderNum();
    void SetOrderHead();
    void OnModelDataUpdate(int32_t type, std::any param);
    void OnUserDataModelUpdate(int32_t type, std::any param);
    void OnSelfVisible(bool isActive) override;
    void OnButtonClick(engine::GameObject* go);
    // Drops both model listeners; the node's object goes with the bar.
    void Destory() override;

    engine::Ref<engine::GameObject> head, m_defaultOrderHeadIcon, buttonOrder, orderValueText, orderText, shopingButton;

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CafeOrderNodeItem);

private:
    // The purchase view's choice, shared by every node.
    static void OnPurchaseChosen(int count);

    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CafeOrderNodeItem*> mAlive;
};

}  // namespace client
