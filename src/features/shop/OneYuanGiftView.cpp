/*
 * Fills the one-yuan gift page and handles its clicks. The constructor calls Init, which fetches
 * the model and the page's objects and then has InitData clone an item per reward, so the model's
 * reward list has to be ready before the page is built. A buy click goes to the model, and success
 * returns through the delegate held from OnEnable to OnDisable.
 */
#include "features/shop/OneYuanGiftView.h"

#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "features/shop/OneYuanGiftModel.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

HOTFIX_EXPOSE(OneYuanGiftView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, mModel, mItemNodeProto, mButtonOneYuan);

OneYuanGiftView::OneYuanGiftView(ChargeSpecialListView* view, engine::GameObject* pageNode) : ChargePage(view, pageNode) {
    // In a constructor this call binds to this class's Init, even if a derived class overrides it.
    Init(std::any());
    HOTFIX_CTOR(OneYuanGiftView, 0, view, pageNode);
}

void OneYuanGiftView::Init(std::any param) {
    HOTFIX_VOID(OneYuanGiftView, Init, 0, param);
    ChargePage::Init(param);
    mModel = ModelManager::GetRequired<OneYuanGiftModel>();
    mButtonOneYuan = GetItem("ButtonOneYuan");
    mItemNodeProto = GetItem("Item");
    if (mButtonOneYuan)
        RegisterButtonClick(mButtonOneYuan.get(), DelegateUtils::GameObjectDelegate::Method(this, &OneYuanGiftView::OnButtonOneYuan), true);
    // Comes last because it reads the model and the item prototype set above.
    InitData();
}

// Adds copies without removing earlier ones: with four rewards, a second call would leave eight
// items on the page.
void OneYuanGiftView::InitData() {
    HOTFIX_VOID(OneYuanGiftView, InitData, 0);
    engine::GameObject* proto = mItemNodeProto.get();
    if (!proto) return;
    // The prototype itself stays hidden and only its copies, placed beside it under the same
    // parent, are shown.
    proto->SetActive(false);
    const auto& rewards = mModel->ListOneYuanRewards();
    for (size_t i = 0; i < rewards.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(proto, proto->transform()->parent(), false);
        if (!copy) continue;
        copy->SetActive(true);
        // The index keeps the names apart: a prototype called Item gives Item0, Item1 and so on.
        copy->SetName(proto->name() + std::to_string(i));
        engine::Transform* found = copy->name() == "ItemNode" ? copy->transform() : FindChildTransform(copy->transform(), "ItemNode");
        auto* node = found ? found->gameObject()->GetComponent<ItemNode>() : nullptr;
        if (!node) continue;
        // Each click handler shares ownership of its reward, which therefore stays valid if the
        // model rebuilds its list.
        std::shared_ptr<tvrprotocol::PBItemDis> reward = rewards[i];
        node->SetPBItemDis(reward);
        RegisterButtonClick(copy, [this, reward](engine::GameObject*) { OnClickNode(reward); }, true);
    }
}

void OneYuanGiftView::OnEnable() {
    HOTFIX_VOID(OneYuanGiftView, OnEnable, 0);
    ChargePage::OnEnable();
    // The lambda holds a plain this, so the removal in OnDisable under the same GUID has to match
    // this call.
    if (mModel) mModel->AddDelegate(GetGUID(), [this](int32_t ty, std::any param) { OneYuanRefresh(ty, std::move(param)); });
}

void OneYuanGiftView::OnDisable() {
    HOTFIX_VOID(OneYuanGiftView, OnDisable, 0);
    ChargePage::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

void OneYuanGiftView::OneYuanRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(OneYuanGiftView, OneYuanRefresh, 0, ty, param);
    if (ty != static_cast<int32_t>(OneYuanGiftModel::OneYuanRefreshType::SuccessfullyBuy)) return;
    // Nothing in this class switches the button on again. If it is still clickable after the
    // purchase, TryBuyOneYuanGift answers with the bought message.
    if (auto* button = mButtonOneYuan ? mButtonOneYuan->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
}

void OneYuanGiftView::OnClickNode(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) {
    HOTFIX_VOID(OneYuanGiftView, OnClickNode, 0, itemDis);
    if (!itemDis) return;
    // The tip is found by category and id; the amount in the gift is not passed on.
    ItemTipManager::Show(ItemDataManager::GetInstance()->GetItem(itemDis->category, itemDis->id, 0));
}

void OneYuanGiftView::OnButtonOneYuan(engine::GameObject* obj) {
    HOTFIX_VOID(OneYuanGiftView, OnButtonOneYuan, 0, obj);
    if (mModel) mModel->TryBuyOneYuanGift();
}

void OneYuanGiftView::OnButtonBack(engine::GameObject* obj) { HOTFIX_VOID(OneYuanGiftView, OnButtonBack, 0, obj); }

}  // namespace client
