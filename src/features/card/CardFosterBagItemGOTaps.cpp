/*
 * Turns taps and long presses on a cell into changes of the foster model's chosen list or into
 * level-up requests. The choosing taps add or remove the item and then raise ChosenChange, on
 * which the views redraw. A tap on an experience item sends one unit directly, without the chosen
 * list. A long press runs over several frames: OnPressUpLevelItem starts mPressParam, Update
 * writes its growing value into the chosen list, and OnPressUpLevelItemEnd sends the result.
 */
#include "features/card/CardFosterBagItemGO.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemTipManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

// What a tap or a long press on a foster cell does, by the list it sits in.

namespace {

std::shared_ptr<CardFosterModel> FosterTapModel() { return ModelManager::GetRequired<CardFosterModel>(); }

// Looks the card up anew on each call through the model's current sid, so it follows a change of
// the fostered card. Null when the user model has no such card, which the callers test.
std::shared_ptr<CCardData> FosterTapTarget() {
    return ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(FosterTapModel()->GetCurrentCardSID());
}

}  // namespace

// An experience item has no card object, so its tap does nothing here.
void CardFosterBagItemGO::OnClickBagCard(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickBagCard, 0, go);
    if (mCardItem) UIManager::GetInstance()->Show(CARD_INFO_VIEW, std::any(mCardItem));
}

void CardFosterBagItemGO::OnClickDestroyItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickDestroyItem, 0, go);
    if (!mItem) return;
    std::shared_ptr<CardFosterModel> foster = FosterTapModel();
    if (foster->isItemInChosenItemDic(mItem->sid))
        foster->RemoveChosenItem(mItem->sid);
    else
        foster->AddChosenItem(mItem);
    // Redraws this cell at once, so its mark is right before listeners hear of the change.
    Refresh();
    RaiseFoster(static_cast<int32_t>(CardFosterRefreshType::ChosenChange));
}

void CardFosterBagItemGO::OnClickUpLevelItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickUpLevelItem, 0, go);
    if (!mItem) return;
    // Tested before the target card, so an empty stack shows its tip even when no card could be
    // levelled.
    if (mItem->num == 0) {
        ItemTipManager::Show(ItemDataManager::GetInstance()->GetItem(mItem->itemType, mItem->id, 0));
        return;
    }
    std::shared_ptr<CCardData> target = FosterTapTarget();
    // A card at the top level for its star could not use the experience, so no request is sent.
    if (!target || target->IsCardLevelMax(target->GetCardStarLevel(), target->GetCardLevel())) return;
    auto one = std::make_shared<tvrprotocol::PBSubItem>();
    one->sid = mItem->sid;
    one->num = 1;
    MsgProxyManager::GetRequired<CardFosterMsgProxy>()->SendCardUpLevel(FosterTapModel()->GetCurrentCardSID(), {one});
}

void CardFosterBagItemGO::OnClickUpStarBagItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickUpStarBagItem, 0, go);
    if (!mItem) {
        Log::LogError("@@@CardFosterBagItemGO err! mItem is null");
        return;
    }
    // Items without card data pass; only a locked card is refused.
    if (mItem->itemCard && mItem->itemCard->locked) return;
    std::shared_ptr<CCardData> target = FosterTapTarget();
    if (!target) {
        Log::LogError("@@@OnClickUpStarBagItem err :CCardData is null");
        return;
    }
    std::shared_ptr<CardFosterModel> foster = FosterTapModel();
    // Removal is tested before the limit, so a full choice can still be reduced.
    if (foster->isItemInChosenItemDic(mItem->sid)) {
        foster->RemoveChosenItem(mItem->sid);
    } else {
        // The limit equals the star level of the target: a 3-star card takes three items, and a
        // tap on a fourth ends here without an event.
        if (foster->isUpStarItemInChosenFull(target->GetCardStarLevel())) return;
        if (mItem->id == target->GetID()) {
            // The callback holds the item and not the cell, because the cell component may be
            // destroyed before the player answers.
            std::shared_ptr<tvrprotocol::PBItem> item = mItem;
            MsgBoxView::Show(kSameCardText, DelegateUtils::BoolDelegate([item](bool yes) {
                                 if (!yes) return;
                                 std::shared_ptr<CardFosterModel> model = FosterTapModel();
                                 model->AddChosenItem(item);
                                 // The answer can come after the event at the end of this method
                                 // was raised, so the callback raises its own once the item is in.
                                 model->InvokeDelegates(static_cast<int32_t>(CardFosterRefreshType::ChosenChange));
                             }),
                             true, "", "");
        } else {
            foster->AddChosenItem(mItem);
        }
    }
    RaiseFoster(static_cast<int32_t>(CardFosterRefreshType::ChosenChange));
}

void CardFosterBagItemGO::OnClickUpStarChosenItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickUpStarChosenItem, 0, go);
    if (!mItem) return;
    std::shared_ptr<CardFosterModel> foster = FosterTapModel();
    // These cells only take away; putting an item in is left to the bag cells.
    if (foster->isItemInChosenItemDic(mItem->sid)) foster->RemoveChosenItem(mItem->sid);
    RaiseFoster(static_cast<int32_t>(CardFosterRefreshType::ChosenChange));
}

void CardFosterBagItemGO::OnClickUpgradeBagItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickUpgradeBagItem, 0, go);
    if (!mItem) {
        Log::LogError("@@@CardFosterBagItemGO err! mItem is null");
        return;
    }
    if (mItem->itemCard && mItem->itemCard->locked) return;
    std::shared_ptr<CardFosterModel> foster = FosterTapModel();
    if (foster->isItemInChosenItemDic(mItem->sid)) {
        foster->RemoveChosenItem(mItem->sid);
    } else {
        // The upgrade takes a single item, so a new choice replaces the old: with A chosen, a tap
        // on B leaves B alone. A tap on A itself was handled above and empties the choice.
        foster->ClearChosenItemDic();
        foster->AddChosenItem(mItem);
    }
    RaiseFoster(static_cast<int32_t>(CardFosterRefreshType::ChosenChange));
}

void CardFosterBagItemGO::OnClickUpgradeChosenItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickUpgradeChosenItem, 0, go);
    OnClickUpStarChosenItem(go);
}

void CardFosterBagItemGO::OnClickImageLock(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnClickImageLock, 0, go);
    if (!mItem || !mItem->itemCard || !mItem->itemCard->locked) return;
    // The record is changed before the hook runs, so the hook receives it already unlocked.
    mItem->itemCard->locked = false;
    sItemSetAttrHook(tvrprotocol::PBE_CardOperation::UNLOCK, mItem);
}

void CardFosterBagItemGO::OnPressUpLevelItem(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnPressUpLevelItem, 0, go);
    if (!mItem || mItem->num == 0) return;
    engine::GameObject* pressed = go ? go : gameObject();
    // Replaces the start handler with the end handler, so from here on this press can only finish.
    Global::RegisterLongPress(pressed, DelegateUtils::GameObjectDelegate(),
                              DelegateUtils::GameObjectDelegate::Method(this, &CardFosterBagItemGO::OnPressUpLevelItemEnd));
    // Lifting the finger ends the press and must not count as a tap too.
    Global::RegisterButtonClick(pressed, DelegateUtils::GameObjectDelegate(), true);
    std::shared_ptr<CCardData> target = FosterTapTarget();
    if (!target || target->IsCardLevelMax(target->GetCardStarLevel(), target->GetCardLevel())) return;
    // The limit of the run, held down by both the stock and the experience missing to the top
    // level. With 250 missing and 100 per item it is 3, if that many are held.
    const uint32_t tar = FosterTapModel()->GetMaxUpLevelNumByItem(mItem, target);
    if (tar == 0) return;
    mPressParam.SetPressParam(static_cast<int32_t>(tar), 0, mPressGlobalParam != 0 ? mPressGlobalParam : 1.0f);
}

void CardFosterBagItemGO::Update() {
    HOTFIX_VOID(CardFosterBagItemGO, Update, 0);
    if (!mPressParam.IsPlaying()) return;
    ApplyPressValue();
    mPressParam.Update();
    // The step may have ended the run, and the next frame would return at the top. Without this
    // second call the final value would never reach the chosen list.
    if (!mPressParam.IsPlaying()) ApplyPressValue();
}

void CardFosterBagItemGO::ApplyPressValue() {
    HOTFIX_VOID(CardFosterBagItemGO, ApplyPressValue, 0);
    if (!mItem) return;
    // The chosen count goes into this record, while mItem->num has to remain the stock, since
    // DrawExperienceCounts subtracts the one from the other.
    std::shared_ptr<tvrprotocol::PBItem> copy = ModelManager::GetRequired<UserDataModel>()->GetSamePBItem(mItem);
    if (!copy) return;
    copy->num = mPressParam.GetCurrentValue();
    // Sets the count instead of adding to it, so values 1, 2 and 3 on successive frames end as 3
    // and not as 6.
    FosterTapModel()->SetChosenItem(copy);
    DrawExperienceCounts();
    RaiseFoster(static_cast<int32_t>(CardFosterRefreshType::UpLevelLongPressing));
}

void CardFosterBagItemGO::OnPressUpLevelItemEnd(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterBagItemGO, OnPressUpLevelItemEnd, 0, go);
    Global::RegisterLongPress(go ? go : gameObject(), DelegateUtils::GameObjectDelegate(), DelegateUtils::GameObjectDelegate());
    std::shared_ptr<CardFosterModel> foster = FosterTapModel();
    // A press released before its value rose above zero has nothing to send.
    bool any = false;
    for (const auto& entry : foster->GetChosenPBItemList())
        if (entry && entry->num > 0) any = true;
    // The counts come from the model's list, which Update has kept in step with the press, and
    // zero entries are dropped on the way.
    if (any) MsgProxyManager::GetRequired<CardFosterMsgProxy>()->SendCardUpLevel(foster->GetCurrentCardSID(), foster->GetChosenSubItemListWithoutZero());
    mPressParam.Reset();
}

}  // namespace client
