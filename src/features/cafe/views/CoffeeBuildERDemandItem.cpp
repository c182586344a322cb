/*
 * Works out what the player can do with one dish on one piece of equipment and shows the matching
 * panel: a status line or countdown, the collect button, the development offer, or the stock of an
 * owned dish. SetCurrentEquip has to come before SetCurrentFood, which reads the stored equipment
 * id and decides on the panel. Both ids are kept, and button clicks look the dish up again from
 * the model with them. A running development starts a timer whose ticks rewrite the status line
 * and whose end switches to the collect panel. Developing and collecting are requests sent through
 * the message proxy.
 */
#include "features/cafe/views/CoffeeBuildERDemandItem.h"

#include <algorithm>
#include <string>

#include "core/RecordBounds.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildDishAutoUpgradeView.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupCostItem.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupView.h"
#include "features/cafe/views/CoffeeBuildEREquipItem.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {
using DemandState = CoffeeBuildEquipmentData::State;

// Missing data counts as not unlocked, so a caller that gets false also knows the pointer is
// non-null. SetCurrentFood depends on this when it reads the equipment's state.
bool DemandEquipNotUnlocked(const std::shared_ptr<CoffeeBuildEquipmentData>& equip) {
    if (!equip) return true;
    const DemandState s = equip->state();
    return s == DemandState::Locked || s == DemandState::CanUnlock || s == DemandState::NoCoinCanUnlock;
}
}  // namespace

CoffeeBuildERDemandItem::CoffeeBuildERDemandItem(engine::GameObject* node, CoffeeBuildEquipRecipeView* view)
    : GameActor(node), coffeeBuildEquipRecipeView(view) {
    coffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    developing = FindChildObject(node, Developing);
    stage_text = FindChildObject(node, Stage_text);
    developFinished = FindChildObject(node, DevelopFinished);
    finish_Button = FindChildObject(node, Finish_Button);
    develop = FindChildObject(node, Develop);
    // The button and the cost template are searched below develop, and the button's text and red
    // mark below the button, so these lookups must keep their order.
    demandButton = FindChildObject(develop.get(), DemandButton);
    demandButton_Text = FindChildObject(demandButton.get(), DemandButton_Text);
    demandButton_Red = FindChildObject(demandButton.get(), Red);
    item = FindChildObject(develop.get(), Item);
    // The template stays hidden; ListCosts switches on its clones.
    dishnodes::Show(item.get(), false);
    unDevelop = FindChildObject(node, UnDevelop);
    textSaveValue = FindChildObject(node, TextSaveValue);
    textHaveValue = FindChildObject(node, TextHaveValue);
    detailsButton = FindChildObject(node, Details);
    makeButton = FindChildObject(node, Make);
    const auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildERDemandItem::OnButtonClick);
    // The four buttons share one handler, which compares object pointers to find out which was
    // pressed.
    for (engine::GameObject* go : {finish_Button.get(), demandButton.get(), detailsButton.get(), makeButton.get()})
        if (go) RegisterButtonClick(go, click, true);
    // Built once and stored, because RemoveTimer finds the countdown by the same delegate that
    // AddTimer was given.
    mTimerDone = DelegateUtils::ObjectDelegate::Method(this, &CoffeeBuildERDemandItem::OnTimerCallBack);
    mTimerTick = DelegateUtils::ObjectDelegate::Method(this, &CoffeeBuildERDemandItem::OnTimerTick);
    coffeeBuildModule->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildERDemandItem::OnDataRefresh));
    HOTFIX_CTOR(CoffeeBuildERDemandItem, 0, node, view);
}

CoffeeBuildERDemandItem::~CoffeeBuildERDemandItem() {
    // Destory is the way out; this only keeps a forgotten panel from being called.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    // The shared pointer held here keeps the module alive until this call has been made.
    if (coffeeBuildModule) coffeeBuildModule->RemoveDelegate(GetGUID());
}

// The four panels exclude one another. Callers hide them all and then show at most one, so a new
// case in SetCurrentFood needs no hiding of its own.
void CoffeeBuildERDemandItem::HideAll() {
    HOTFIX_VOID(CoffeeBuildERDemandItem, HideAll, 0);
    for (engine::GameObject* go : {developing.get(), developFinished.get(), develop.get(), unDevelop.get()}) dishnodes::Show(go, false);
}

// Stores the equipment for the SetCurrentFood call that follows. Equipment that isn't unlocked is
// dealt with at once by the locked message; for the rest the panel is left as it is until the dish
// is set.
void CoffeeBuildERDemandItem::SetCurrentEquip(uint32_t eGroupId) {
    HOTFIX_VOID(CoffeeBuildERDemandItem, SetCurrentEquip, 0, eGroupId);
    currentEGroupId = eGroupId;
    auto equipment = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleEquipment>();
    if (!DemandEquipNotUnlocked(equipment ? equipment->GetEquipmentData(eGroupId) : nullptr)) return;
    // A countdown left from the former choice would otherwise overwrite the locked message at its
    // next tick.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    HideAll();
    dishnodes::Show(developing.get(), true);
    if (stage_text) SetItemText(stage_text.get(), dishnodes::Text(kEquipLockedText));
}

// Picks the panel by a fixed order of tests: equipment locked, dish unknown, cafe level too low,
// dish owned, equipment busy, and last the open offer. Earlier tests win, so moving one changes
// what the player sees.
void CoffeeBuildERDemandItem::SetCurrentFood(uint32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildERDemandItem, SetCurrentFood, 0, fGroupId);
    currentFGroupId = fGroupId;
    HideAll();
    // Stops the countdown of the dish shown before, whose end would bring up the collect panel
    // over the new dish.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    auto equipment = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleEquipment>();
    auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    auto equip = equipment ? equipment->GetEquipmentData(currentEGroupId) : nullptr;
    auto dish = food ? food->GetCoffeeBuildFoodDataByFGroupId(fGroupId) : nullptr;
    auto status = [this](const std::string& text) {
        dishnodes::Show(developing.get(), true);
        if (stage_text) SetItemText(stage_text.get(), text);
    };
    if (DemandEquipNotUnlocked(equip)) {
        status(dishnodes::Text(kEquipLockedText));
        return;
    }
    // For a dish the model doesn't know, all panels stay hidden.
    if (!dish) return;
    const bool recipe = dish->GetDataUse() == CoffeeBuildFoodData::DataUse::Recipes;
    if (recipe && !dish->IsRecipeCanDevelop()) {
        status(cafetext::Format(dishnodes::Text(kCafeLevelText), {std::to_string(dish->GetUnlockCafeLv())}));
        return;
    }
    // Tested before the busy check, so an owned dish shows its stock even while the equipment is
    // developing something else.
    if (dish->GetDataUse() == CoffeeBuildFoodData::DataUse::HaveServerFood) {
        dishnodes::Show(unDevelop.get(), true);
        auto hangUp = ModelManager::GetRequired<Cafe_HangUpModel>();
        // With 30 items on 120 places this reads "30/120".
        if (textSaveValue)
            SetItemText(textSaveValue.get(),
                        std::to_string(hangUp->GetAllCapBoardItemCount()) + "/" + std::to_string(hangUp->GetCapBoardPosTotalCount()));
        if (textHaveValue) SetItemText(textHaveValue.get(), std::to_string(hangUp->GetAllBagItemCount()));
        return;
    }
    if (equip->state() == DemandState::InUse) {
        // An overdue end time can give a negative remainder; it is raised to 0, so -5 is treated
        // as finished.
        const int64_t remaining = std::max<int64_t>(0, equip->GetInUseRemindTime());
        // The equipment may be busy with a different dish; only its current recipe gets the
        // countdown or the collect button.
        const bool mine = equip->GetCurrentRecipeId() == fGroupId;
        if (mine && remaining == 0) {
            dishnodes::Show(developFinished.get(), true);
        } else if (mine) {
            // Capped before the cast, since a larger 64-bit value would wrap round to a wrong,
            // smaller time.
            status(CoffeeBuildEREquipItem::TimeSpanText(static_cast<uint32_t>(std::min<int64_t>(remaining, UINT32_MAX))));
            // The countdown's ticks read back as whole seconds: within what a float timer keeps.
            TimerManager::GetInstance()->AddTimer(static_cast<float>(std::min<int64_t>(remaining, records::kMaxTimerSeconds)),
                                                  std::any(), mTimerDone, mTimerTick);
        } else if (recipe) {
            // Another dish holds the equipment, so this recipe's offer is shown but can't be
            // taken.
            ShowBusyOffer();
        }
        return;
    }
    dishnodes::Show(develop.get(), true);
    if (demandButton_Text)
        SetItemText(demandButton_Text.get(),
                    CoffeeBuildEREquipItem::TimeSpanText(dish->GetFoodUnlockTimeSecond()) + "\n" + dishnodes::Text(kDevelopText));
    // Undoes the disabling that ShowBusyOffer may have left on the same button.
    Global::SetButtonInteractable(demandButton.get(), true);
    dishnodes::Show(demandButton_Red.get(), dish->IsRecipeCanDevelop());
    // ListCosts only appends, so without this the former dish's rows would stay in front of the
    // new ones.
    ClearCostItem();
    ListCosts();
}

// The same offer panel with its button disabled and its caption replaced. The costs are still
// listed, so the player can see what the dish will need.
void CoffeeBuildERDemandItem::ShowBusyOffer() {
    HOTFIX_VOID(CoffeeBuildERDemandItem, ShowBusyOffer, 0);
    dishnodes::Show(develop.get(), true);
    Global::SetButtonInteractable(demandButton.get(), false);
    if (demandButton_Text) SetItemText(demandButton_Text.get(), dishnodes::Text(kBusyText));
    dishnodes::Show(demandButton_Red.get(), false);
    ClearCostItem();
    ListCosts();
}

// Adds one row per cost item for the dish in currentFGroupId, which must therefore be set
// beforehand. An unknown dish or an absent template adds nothing.
void CoffeeBuildERDemandItem::ListCosts() {
    HOTFIX_VOID(CoffeeBuildERDemandItem, ListCosts, 0);
    auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    auto dish = food ? food->GetCoffeeBuildFoodDataByFGroupId(currentFGroupId) : nullptr;
    if (!dish || !item) return;
    engine::Transform* tmpl = item->transform();
    for (const auto& cost : dish->GetUpgradeCostItem()) {
        engine::GameObject* go = Global::Instantiate(item.get());
        if (!go) continue;
        // The clone joins the template under the same parent and then takes over its local
        // position, rotation and scale.
        go->transform()->SetParent(tmpl->parent(), false);
        go->SetActive(true);
        go->transform()->SetLocalPosition(tmpl->localPosition());
        go->transform()->SetLocalRotation(tmpl->localRotation());
        go->transform()->SetLocalScale(tmpl->localScale());
        auto widget = std::make_unique<CoffeeBuildDishUpgradePopupCostItem>(go);
        widget->SetData(cost);
        needItemNodeList.push_back(std::move(widget));
    }
}

void CoffeeBuildERDemandItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildERDemandItem, OnButtonClick, 0, go);
    if (!go) return;
    auto proxy = MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>();
    auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    // May be null. Collecting and making work from the ids alone, so only the branches that read
    // the dish test it.
    auto dish = food ? food->GetCoffeeBuildFoodDataByFGroupId(currentFGroupId) : nullptr;
    if (go == finish_Button.get()) {
        proxy->SendPBCafeGetResearchResultREQ(static_cast<int32_t>(currentEGroupId));
    } else if (go == demandButton.get()) {
        if (!dish) return;
        if (dish->IsCanUnLockOrUpgrade()) {
            proxy->SendPBCafeRecipeResearchREQ(static_cast<int32_t>(currentEGroupId), static_cast<int32_t>(currentFGroupId));
            return;
        }
        auto user = ModelManager::GetRequired<UserDataModel>();
        UserDataModel::PBItemList_t lacking;
        // The result is not used; the filled list decides below whether items or coins are to
        // blame.
        user->IsHaveAllPbItems(dish->GetUpgradeCostItem(), lacking);
        if (lacking.empty()) {
            // Coins are mentioned only when no item is lacking, so a player short of both hears
            // about the items first.
            if (user->GetResourceCount(kCoinResource) < dish->GetFoodUpCost())
                MsgBoxOkView::Show(dishnodes::Text(kCoinsText), nullptr, true, kOkText);
            return;
        }
        std::string names;
        for (const auto& need : lacking) {
            if (!need) continue;
            // The comma depends on the text so far, so a skipped null entry leaves no gap: two
            // names give "A","B".
            if (!names.empty()) names += ",";
            names += "\"" + ItemDataManager::GetInstance()->GetItemName(need->itemType, need->id) + "\"";
        }
        MsgBoxOkView::Show(cafetext::Format(dishnodes::Text(kMissingItemsText), {names}), nullptr, true, kOkText);
    } else if (go == detailsButton.get()) {
        if (!dish) return;
        auto param = std::make_shared<CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupViewParamData>();
        param->data = dish;
        param->callback = DelegateUtils::VoidDelegate([] {});
        // Both dialogs take the same parameter type, so only the view name differs.
        UIManager::GetInstance()->Show(dish->GetIsAutoUnlock() ? CoffeeBuildDishAutoUpgradeView::VIEW_NAME
                                                               : CoffeeBuildDishUpgradePopupView::VIEW_NAME,
                                       std::any(param));
    } else if (go == makeButton.get()) {
        // The id travels as a uint32_t, and std::any needs that exact type when it is read back.
        ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(std::any(currentFGroupId));
    }
}

// Each widget gets its Destory call before the list lets go of it.
void CoffeeBuildERDemandItem::ClearCostItem() {
    HOTFIX_VOID(CoffeeBuildERDemandItem, ClearCostItem, 0);
    for (const auto& widget : needItemNodeList) widget->Destory();
    needItemNodeList.clear();
}

void CoffeeBuildERDemandItem::OnTimerTick(std::any remaining) {
    HOTFIX_VOID(CoffeeBuildERDemandItem, OnTimerTick, 0, remaining);
    const auto* left = std::any_cast<float>(&remaining);
    // Clamped while still a float, because casting a negative or too large float to an unsigned
    // integer is undefined. The cast drops the fraction, so 12.7 shows as 12 seconds; a parameter
    // that isn't a float shows as 0.
    if (stage_text) SetItemText(stage_text.get(), CoffeeBuildEREquipItem::TimeSpanText(static_cast<uint32_t>(
                                               left ? std::clamp(*left, 0.0f, static_cast<float>(records::kMaxTimerSeconds)) : 0.0f)));
}

// Switches to the collect panel on the local timer alone, without asking the server. The result is
// requested only when the player presses the finish button.
void CoffeeBuildERDemandItem::OnTimerCallBack(std::any param) {
    HOTFIX_VOID(CoffeeBuildERDemandItem, OnTimerCallBack, 0, param);
    dishnodes::Show(developing.get(), false);
    dishnodes::Show(develop.get(), false);
    dishnodes::Show(unDevelop.get(), false);
    dishnodes::Show(developFinished.get(), true);
}

void CoffeeBuildERDemandItem::OnDataRefresh(int32_t type, std::any param) { HOTFIX_VOID(CoffeeBuildERDemandItem, OnDataRefresh, 0, type, param); }

void CoffeeBuildERDemandItem::Destory() {
    HOTFIX_VOID(CoffeeBuildERDemandItem, Destory, 0);
    // A timer still running would go on calling into this panel, so it is removed together with
    // the model subscription.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mTimerDone);
    coffeeBuildModule->RemoveDelegate(GetGUID());
}

size_t CoffeeBuildERDemandItem::GetCostItemCount() {
    HOTFIX_FN(CoffeeBuildERDemandItem, GetCostItemCount, 0);
    return needItemNodeList.size();
}

HOTFIX_EXPOSE(CoffeeBuildERDemandItem, BaseProxy_Destory);

}  // namespace client
