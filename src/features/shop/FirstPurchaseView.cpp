/*
 * Fills the bonus page once and keeps its button in step with FirstPurchaseModel. The constructor
 * runs Init, which looks up the scene nodes and the model and then lets InitData place texts and
 * rewards. While the page is enabled it listens to the model, whose events change the label or
 * switch the button off. Clicks go back to the model, which opens the shop or sends the collect
 * request.
 */
#include "features/shop/FirstPurchaseView.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "features/shop/FirstPurchaseModel.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

HOTFIX_EXPOSE(FirstPurchaseView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, mModel, mButtonPurchase, mSloganText,
              mCardNode, mItemNodeProto);

FirstPurchaseView::FirstPurchaseView(ChargeSpecialListView* view, engine::GameObject* pageNode) : ChargePage(view, pageNode) {
    // A virtual call inside a constructor reaches this class's Init, not an override in a class
    // derived from it. The ChargePage part is already built at this point.
    Init(std::any());
    HOTFIX_CTOR(FirstPurchaseView, 0, view, pageNode);
}

void FirstPurchaseView::Init(std::any param) {
    HOTFIX_VOID(FirstPurchaseView, Init, 0, param);
    ChargePage::Init(param);
    mModel = ModelManager::GetRequired<FirstPurchaseModel>();
    mButtonPurchase = GetItem("PurchaseButton");
    mSloganText = GetItem("SloganText");
    mCardNode = GetItem("Card");
    mItemNodeProto = GetItem("Item");
    if (mButtonPurchase)
        RegisterButtonClick(mButtonPurchase.get(), DelegateUtils::GameObjectDelegate::Method(this, &FirstPurchaseView::OnButtonPurchase), true);
    // Must come last, because InitData uses the model and the nodes fetched above.
    InitData();
}

// Meant to run once per page: each call clones the reward items again and does not remove earlier
// copies.
void FirstPurchaseView::InitData() {
    HOTFIX_VOID(FirstPurchaseView, InitData, 0);
    if (engine::GameObject* label = GetItem(mButtonPurchase.get(), "PurchaseText"))
        SetItemText(label, mModel->reward_avalible ? kCollectLabel : kTopUpLabel);
    if (mSloganText) SetItemText(mSloganText.get(), TextManager::GetInstance()->GetLocalizationString(kSloganText, true));
    const auto& rewards = mModel->RewardList();
    // The first reward belongs to the card, which is why the loop below starts at 1. With three
    // rewards the card shows index 0 and the copies show 1 and 2.
    if (auto* card = mCardNode ? mCardNode->GetComponent<ItemNode>() : nullptr)
        if (!rewards.empty()) card->SetPBItemDis(rewards.front());
    engine::GameObject* proto = mItemNodeProto.get();
    if (!proto) return;
    // The prototype stays hidden and serves only as the source of the copies. A clone takes over
    // its inactive state, so each copy has to be switched on itself.
    proto->SetActive(false);
    for (size_t i = 1; i < rewards.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(proto, proto->transform()->parent(), false);
        if (!copy) continue;
        copy->SetActive(true);
        copy->SetName(proto->name() + std::to_string(i));
        engine::Transform* found = FindChildTransform(copy->transform(), "ItemNode");
        auto* node = found ? found->gameObject()->GetComponent<ItemNode>() : nullptr;
        if (!node) continue;
        // The click handler captures this shared pointer by value, so the reward stays alive as
        // long as the handler does, even if the model's list is rebuilt.
        std::shared_ptr<tvrprotocol::PBItemDis> reward = rewards[i];
        node->SetPBItemDis(reward);
        RegisterButtonClick(copy, [this, reward](engine::GameObject*) { OnClickNode(reward); }, true);
    }
}

void FirstPurchaseView::OnEnable() {
    HOTFIX_VOID(FirstPurchaseView, OnEnable, 0);
    ChargePage::OnEnable();
    // The GUID is the key under which OnDisable removes the listener again. The lambda holds a
    // plain this, so the pair must stay balanced, or the model could call into a page that is
    // gone.
    if (mModel) mModel->AddDelegate(GetGUID(), [this](int32_t code, std::any param) { FirstPurchaseRefresh(code, std::move(param)); });
}

void FirstPurchaseView::OnDisable() {
    HOTFIX_VOID(FirstPurchaseView, OnDisable, 0);
    ChargePage::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

void FirstPurchaseView::OnButtonPurchase(engine::GameObject* node) {
    HOTFIX_VOID(FirstPurchaseView, OnButtonPurchase, 0, node);
    // Three states: not available leads to the shop, available but not collected sends the
    // request, and already collected does nothing.
    if (!mModel->reward_avalible)
        mModel->ShowYueGuangShiShop();
    else if (!mModel->reward_get)
        mModel->SendGetFirstPurchaseRewardREQ();
}

void FirstPurchaseView::OnClickNode(std::shared_ptr<tvrprotocol::PBItemDis> reward) {
    HOTFIX_VOID(FirstPurchaseView, OnClickNode, 0, reward);
    if (!reward) return;
    ItemTipManager::Show(ItemDataManager::GetInstance()->GetItem(reward->category, reward->id, 0));
}

void FirstPurchaseView::FirstPurchaseRefresh(int32_t code, std::any param) {
    HOTFIX_VOID(FirstPurchaseView, FirstPurchaseRefresh, 0, code, param);
    // Collecting only disables the button and leaves its text as it is. Other codes are ignored,
    // and param is not used.
    if (code == FirstPurchaseModel::kEventCollected) {
        if (auto* button = mButtonPurchase ? mButtonPurchase->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
    } else if (code == FirstPurchaseModel::kEventAvailable) {
        if (engine::GameObject* label = GetItem(mButtonPurchase.get(), "PurchaseText")) SetItemText(label, kCollectLabel);
    }
}

void FirstPurchaseView::OnButtonBack(engine::GameObject* obj) { HOTFIX_VOID(FirstPurchaseView, OnButtonBack, 0, obj); }

}  // namespace client
