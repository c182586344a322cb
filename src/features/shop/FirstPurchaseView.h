#pragma once
// The carousel's first-purchase page "FirstPurchase": the featured reward on "Card", one copy of
// "Item" per further reward, the slogan and the button that leads to the cash shop until a first
// purchase, then collects the bonus.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/shop/ChargePage.h"

namespace tvrprotocol {
struct PBItemDis;
}

namespace client {

class FirstPurchaseModel;

class FirstPurchaseView : public ChargePage {
public:
    static constexpr const char* kCollectLabel = "领取";
    static constexpr const char* kTopUpLabel = "去充值";
    static constexpr uint32_t kSloganText = 447;

    FirstPurchaseView(ChargeSpecialListView* view, engine::GameObject* pageNode);
    void Init(std::any param) override;
    void InitData();
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonPurchase(engine::GameObject* node);
    void OnClickNode(std::shared_ptr<tvrprotocol::PBItemDis> reward);
    void FirstPurchaseRefresh(int32_t code, std::any param);
    void OnButtonBack(engine::GameObject* obj);

    std::shared_ptr<FirstPurchaseModel> mModel;
    engine::Ref<engine::GameObject> mButtonPurchase;
    engine::Ref<engine::GameObject> mSloganText;
    engine::Ref<engine::GameObject> mCardNode;
    engine::Ref<engine::GameObject> mItemNodeProto;

    void BaseProxy_Init(std::any param) { ChargePage::Init(param); }
    void BaseProxy_OnEnable() { ChargePage::OnEnable(); }
    void BaseProxy_OnDisable() { ChargePage::OnDisable(); }
    HOTFIX_EXPOSED(FirstPurchaseView);
};

}  // namespace client
