/*
 * Wraps the player's fragment items as CardFragmentData and handles the outcome of a combine.
 * Nothing is cached: both the list and the can-combine check read UserDataModel again on each
 * call.
 */
#include "features/card/CardFragmentModel.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardFragmentData.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

constexpr uint32_t kFragmentItemType = 71;

}  // namespace

CardFragmentModel::CardFragmentModel() { HOTFIX_CTOR(CardFragmentModel, 0); }

std::vector<std::shared_ptr<CardFragmentData>> CardFragmentModel::GetCardFragmentDataList() {
    HOTFIX_FN(CardFragmentModel, GetCardFragmentDataList, 0);
    std::vector<std::shared_ptr<CardFragmentData>> list;
    for (const auto& item : ModelManager::GetRequired<UserDataModel>()->GetPBItemByType(kFragmentItemType))
        list.push_back(std::make_shared<CardFragmentData>(item));
    return list;
}

// Stops at the first fragment with enough pieces, but the whole list has been built by then. An
// empty bag gives false.
bool CardFragmentModel::CanCoumpond() {
    HOTFIX_FN(CardFragmentModel, CanCoumpond, 0);
    for (const auto& fragment : GetCardFragmentDataList())
        if (fragment->CanCompound()) return true;
    return false;
}

// Listeners are told before the dialog opens, and also when the reply carries no item; only the
// dialog needs one, since it is handed a list holding that single item.
void CardFragmentModel::OnCardCompoundACK(std::shared_ptr<tvrprotocol::PBItemDis> item) {
    HOTFIX_VOID(CardFragmentModel, OnCardCompoundACK, 0, item);
    InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::CompoundSuccess));
    if (!item) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue(UICommonCollectionConfirm::list_pbitemdis, UICommonCollectionConfirm::PBItemDisList{item});
    UICommonCollectionConfirm::Show(bundle, true);
}

}  // namespace client
