/*
 * Keeps the two labels of the cafe's pray card node in step with the cafe model. The constructor
 * subscribes to the model, looks up the child objects and fills both labels once; after that
 * OnModelDataUpdate refreshes them when a matching notice arrives. Each refresh reads the visit
 * component afresh, so no visit data is cached here. Destory ends the subscription and clears
 * mSelf, and the destructor ends it only when mSelf is still set.
 */
#include "features/cafe/views/CardNodeItem.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CardNodeItem::CardNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node), uICoffeeBuild(root) {
    coffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    mSelf = std::make_shared<CardNodeItem*>(this);
    // The lambda holds a weak handle instead of this, so a call that comes after mSelf is gone
    // fails to lock and does nothing.
    coffeeBuildModule->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([self = std::weak_ptr<CardNodeItem*>(mSelf)](int32_t type, std::any param) {
        if (auto item = self.lock()) (*item)->OnModelDataUpdate(type, std::move(param));
    }));
    buttonCard = FindChildObject(node, "ButtonCard");
    valueText = FindChildObject(node, "ValueText");
    text = FindChildObject(node, "Text");
    if (buttonCard)
        RegisterButtonClick(buttonCard.get(), DelegateUtils::GameObjectDelegate::Method(this, &CardNodeItem::OnButtonClick), false);
    ResetActiveState();
    UpdateOrderNum();
    HOTFIX_CTOR(CardNodeItem, 0, node, root);
}

CardNodeItem::~CardNodeItem() {
    if (mSelf) coffeeBuildModule->RemoveDelegate(GetGUID());
}

void CardNodeItem::ResetActiveState() {
    HOTFIX_VOID(CardNodeItem, ResetActiveState, 0);
    if (!text) return;
    auto visit = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto data = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    // A missing visit component and a missing init notice both count as no card set.
    const bool hasCard = data && data->prayCard;
    TextManager* texts = TextManager::GetInstance();
    SetItemText(text.get(), texts ? texts->GetLocalizationString(hasCard ? kTextPrayCardSet : kTextNoPrayCard, true) : std::string());
}

void CardNodeItem::UpdateOrderNum() {
    HOTFIX_VOID(CardNodeItem, UpdateOrderNum, 0);
    if (!valueText) return;
    auto visit = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleVisit>();
    // The model gives a fraction: 0.15 times 100 is shown as 15 percent. Without a visit component
    // the bonus is 0.
    const float percent = (visit ? visit->GetTotalVisitAddPercent() : 0.0f) * 100.0f;
    SetItemText(valueText.get(), cafetext::Single(percent) + "%");
}

void CardNodeItem::OnModelDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CardNodeItem, OnModelDataUpdate, 0, type, param);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
        // Either notice refreshes both labels; other refresh types are ignored.
        case CoffeeBuildRefreshType::OnPBVisitInitDataUpdate:
        case CoffeeBuildRefreshType::OnPlayerSetPrayCard:
            ResetActiveState();
            UpdateOrderNum();
            break;
        default: break;
    }
}

void CardNodeItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CardNodeItem, OnButtonClick, 0, go);
    if (!go || go != buttonCard.get()) return;
    coffeeBuildModule->ShowCoffeeBuildPlayerRewardDes();
}

void CardNodeItem::Destory() {
    HOTFIX_VOID(CardNodeItem, Destory, 0);
    coffeeBuildModule->RemoveDelegate(GetGUID());
    mSelf.reset();
}

HOTFIX_EXPOSE(CardNodeItem, BaseProxy_Destory, buttonCard, valueText, text, coffeeBuildModule, uICoffeeBuild);

}  // namespace client
