#pragma once
// The carousel's one-yuan gift page "OneYuan": one copy of "Item" per item of the gift, each
// opening the item's tip, and the buy button "ButtonOneYuan", disabled once the server reports
// the gift paid while the page is shown.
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

class OneYuanGiftModel;

class OneYuanGiftView : public ChargePage {
public:
    OneYuanGiftView(ChargeSpecialListView* view, engine::GameObject* pageNode);
    void Init(std::any param) override;
    void InitData();
    void OnEnable() override;
    void OnDisable() override;
    void OneYuanRefresh(int32_t ty, std::any param);
    void OnClickNode(std::shared_ptr<tvrprotocol::PBItemDis> itemDis);
    void OnButtonOneYuan(engine::GameObject* obj);
    void OnButtonBack(engine::GameObject* obj);

    std::shared_ptr<OneYuanGiftModel> mModel;
    engine::Ref<engine::GameObject> mItemNodeProto;
    engine::Ref<engine::GameObject> mButtonOneYuan;

    void BaseProxy_Init(std::any param) { ChargePage::Init(param); }
    void BaseProxy_OnEnable() { ChargePage::OnEnable(); }
    void BaseProxy_OnDisable() { ChargePage::OnDisable(); }
    HOTFIX_EXPOSED(OneYuanGiftView);
};

}  // namespace client
