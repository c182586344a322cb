/*
 * Answers questions about the player's cards by walking lists fetched from UserDataModel, and
 * itself keeps the page filters, the list style and the current sid. Material queries come in
 * pairs: one method selects the records, the other hands that selection to the Card page's filter
 * for ordering. A destroy reply is merged, shown in a dialog and then announced to the delegates,
 * which is how an open page learns that its list is out of date.
 */
#include "features/card/CardBagModel.h"

#include <cstdint>
#include <limits>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "features/player/CCardData.h"
#include "features/card/CardFilter.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

constexpr uint32_t kBagCardItemType = 1;
constexpr uint32_t kExperienceItemType = 2;

// Looked up at each use instead of being stored, so this model holds no reference of its own to
// the user data.
std::shared_ptr<UserDataModel> User() { return ModelManager::GetRequired<UserDataModel>(); }

}  // namespace

// The filters get a bare this, since no shared_ptr to the model can be formed inside its own
// constructor. Each filter is built before its map entry is assigned, so a GetFilter call from a
// CardFilter constructor would not find it.
CardBagModel::CardBagModel() {
    mFilters[CardBagPageType::Card] = std::make_shared<CardFilter>(this, CardBagPageType::Card);
    mFilters[CardBagPageType::Fragment] = std::make_shared<CardFilter>(this, CardBagPageType::Fragment);
    HOTFIX_CTOR(CardBagModel, 0);
}

std::shared_ptr<CardFilter> CardBagModel::GetFilter(CardBagPageType type) {
    HOTFIX_FN(CardBagModel, GetFilter, 0, type);
    // Uses find because operator[] would insert a null filter for an unknown page, and
    // ClearAllFilterSortParam dereferences each entry without a test.
    auto it = mFilters.find(type);
    return it == mFilters.end() ? nullptr : it->second;
}

void CardBagModel::ClearAllFilterSortParam() {
    HOTFIX_VOID(CardBagModel, ClearAllFilterSortParam, 0);
    for (auto& [type, filter] : mFilters) filter->ClearFilterSortParam(false, true);
}

void CardBagModel::SetCardListState(bool isBig) {
    HOTFIX_VOID(CardBagModel, SetCardListState, 0, isBig);
    mIsBigCardList = isBig;
}

bool CardBagModel::IsListBigCard() {
    HOTFIX_FN(CardBagModel, IsListBigCard, 0);
    return mIsBigCardList;
}

void CardBagModel::SetCurrentCard(uint32_t sid) {
    HOTFIX_VOID(CardBagModel, SetCurrentCard, 0, sid);
    mCurrentCardSID = sid;
}

uint32_t CardBagModel::GetCurrentCardSID() {
    HOTFIX_FN(CardBagModel, GetCurrentCardSID, 0);
    return mCurrentCardSID;
}

uint32_t CardBagModel::GetCardCountByID(uint32_t id) {
    HOTFIX_FN(CardBagModel, GetCardCountByID, 0, id);
    uint32_t count = 0;
    // Adds one for each matching record whatever its star or level: ids 7, 7 and 9 give 2 for id 7
    // and 0 for id 8.
    for (const auto& item : User()->GetPBItemByType(kBagCardItemType))
        if (item->id == id) ++count;
    return count;
}

bool CardBagModel::IsCardInBag(uint32_t id) {
    HOTFIX_FN(CardBagModel, IsCardInBag, 0, id);
    return GetCardCountByID(id) != 0;
}

std::shared_ptr<CCardData> CardBagModel::GetCardDataByID(uint32_t id) {
    HOTFIX_FN(CardBagModel, GetCardDataByID, 0, id);
    // Takes the first match, so the choice among several copies is made by
    // GetNoRepeatCardDataList, not here. A template the player does not own gives null, which
    // callers must test for.
    for (const auto& card : User()->GetNoRepeatCardDataList())
        if (card->GetID() == id) return card;
    return nullptr;
}

uint32_t CardBagModel::GetExperienceItemCountByID(uint32_t id) {
    HOTFIX_FN(CardBagModel, GetExperienceItemCountByID, 0, id);
    uint32_t count = 0;
    for (const auto& item : User()->GetPBItemByType(kExperienceItemType))
        if (item->id == id) ++count;
    return count;
}

CardBagModel::ItemList CardBagModel::GetUpStarNotSortList(CCardData* card) {
    HOTFIX_FN(CardBagModel, GetUpStarNotSortList, 0, card);
    ItemList list;
    if (!card) return list;
    // The card itself is left out by sid, not by id, so a second copy of the same template still
    // qualifies. For a card with sid 5 and star 3, a record with sid 6 and star 3 is taken and one
    // with sid 7 and star 4 is not.
    for (const auto& item : User()->GetPBItemByType(kBagCardItemType))
        if (item->itemCard && item->itemCard->star == card->GetCardStarLevel() && item->sid != card->GetSID())
            list.push_back(item);
    return list;
}

CardBagModel::ItemList CardBagModel::GetUpStarSortList(CCardData* card) {
    HOTFIX_FN(CardBagModel, GetUpStarSortList, 0, card);
    // The dereference relies on the constructor having stored a Card filter.
    return GetFilter(CardBagPageType::Card)->GetUpStarSortList(GetUpStarNotSortList(card), card);
}

CardBagModel::ItemList CardBagModel::GetUpgradeNotSortList(CCardData* card) {
    HOTFIX_FN(CardBagModel, GetUpgradeNotSortList, 0, card);
    ItemList list;
    if (!card) return list;
    const uint32_t common = card->GetCardUpgradeCommonItemID();
    for (const auto& item : User()->GetPBItemByType(kBagCardItemType)) {
        if (!item->itemCard) continue;
        // A copy shares the id but not the sid. For a card with id 7 and sid 5 whose common item
        // is 90, the record 7/5 is skipped, while 7/8 and 90/12 are both taken.
        const bool copy = item->id == card->GetID() && item->sid != card->GetSID();
        if (copy || item->id == common) list.push_back(item);
    }
    return list;
}

CardBagModel::ItemList CardBagModel::GetUpgradeSortList(CCardData* card) {
    HOTFIX_FN(CardBagModel, GetUpgradeSortList, 0, card);
    return GetFilter(CardBagPageType::Card)->GetUpgradeSortList(GetUpgradeNotSortList(card));
}

bool CardBagModel::IsShowBagRedDot() {
    HOTFIX_FN(CardBagModel, IsShowBagRedDot, 0);
    // Being ready for an upgrade counts as well as being ready for a star. The first card that
    // passes ends the walk, so a bag in which no card qualifies costs the full scan.
    for (const auto& card : User()->GetCardDataList())
        if (card->IsCardCanUpStarRedDot() || card->IsCardCanUpgradeRedDot()) return true;
    return false;
}

// Entries keep the order in which their pair first appears, and null entries are dropped. The
// first record of a pair is shared with the input and changed in place: counts 2 and 3 turn it
// into 5, and merging the same input list again would add the 3 once more.
CardBagModel::DisList CardBagModel::MergePBItemDis(const DisList& list) {
    HOTFIX_FN(CardBagModel, MergePBItemDis, 0, list);
    DisList merged;
    for (const auto& entry : list) {
        if (!entry) continue;
        bool found = false;
        for (const auto& held : merged) {
            // The sum is formed in 64 bits before it is limited, so 4294967290 plus 10 is held at
            // 4294967295 instead of becoming 4.
            if (held->category == entry->category && held->id == entry->id) {
                // Two large counts of one item would wrap round to a small one: the most a count holds.
                held->num = static_cast<uint32_t>(records::AtMost64(static_cast<uint64_t>(held->num) + entry->num,
                                                                    std::numeric_limits<uint32_t>::max(), "PBItemDestroyACK", "items.num"));
                found = true;
                break;
            }
        }
        if (!found) merged.push_back(entry);
    }
    return merged;
}

void CardBagModel::OnCardDestroyACK(const DisList& list) {
    HOTFIX_VOID(CardBagModel, OnCardDestroyACK, 0, list);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue(UICommonCollectionConfirm::list_pbitemdis, MergePBItemDis(list));
    UICommonCollectionConfirm::Show(bundle, true);
    // Sent without a parameter. The card page answers with a full refresh, which also empties the
    // chosen set, so destroyed sids do not stay selected.
    InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::DestroySuccess));
}

}  // namespace client
