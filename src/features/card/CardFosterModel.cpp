/*
 * Holds the items chosen for fostering and the sid of the card they are meant for, and works out
 * experience and rewards from them. Cells and views change the list, while events are raised
 * separately through InvokeDelegates, so changing the list alone notifies nobody. The quick
 * level-up leaves the chosen list aside: it takes the missing experience, picks items from the bag
 * greedily and sends them. Sums are built in 64 bits and cut to the 32-bit range at the end.
 */
#include "features/card/CardFosterModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/CCardData.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

constexpr uint32_t kFosterCardItemType = 1;
constexpr uint32_t kFosterExperienceItemType = 2;
// The highest star that is not yet rare, so rarity starts at 4.
constexpr uint32_t kRareStar = 3;

std::shared_ptr<UserDataModel> FosterUser() { return ModelManager::GetRequired<UserDataModel>(); }

// The experience of one item of that id; 0 without a row.
uint32_t ExpOf(uint32_t id) {
    tvrtemplate::EXPERIENCEITEM* row = TemplateManager::GetInstance()->GetExperienceItemByID(id);
    return row ? row->experience : 0;
}

// Holds a sum that is too large at the 32-bit maximum, where a plain cast would wrap round to a
// small number.
uint32_t Clamp32(uint64_t v) { return v > 4294967295u ? 4294967295u : static_cast<uint32_t>(v); }

std::shared_ptr<tvrprotocol::PBSubItem> SubItem(uint32_t sid, uint32_t num) {
    auto sub = std::make_shared<tvrprotocol::PBSubItem>();
    sub->sid = sid;
    sub->num = num;
    return sub;
}

// An experience item of the quick selection with its working count.
struct Working {
    uint32_t sid = 0;
    uint32_t exp = 0;
    // Units still free in this calculation; the rounds lower it while the record in the bag keeps
    // its count.
    uint32_t count = 0;
};

// Starting at 1 gives the worth of the items after the first. The cast comes before the
// multiplication, so the product cannot overflow 32 bits.
uint64_t ExpOfList(const std::vector<Working>& list, size_t from) {
    uint64_t sum = 0;
    for (size_t i = from; i < list.size(); ++i) sum += static_cast<uint64_t>(list[i].exp) * list[i].count;
    return sum;
}

// One greedy step for a need over the working list: (sid, count) entries.
std::vector<std::pair<uint32_t, uint32_t>> OneStep(const std::vector<Working>& list, uint32_t need) {
    std::vector<std::pair<uint32_t, uint32_t>> step;
    // Once earlier rounds have used everything up, the step is empty and the selection stays as it
    // is.
    if (list.empty() || std::all_of(list.begin(), list.end(), [](const Working& w) { return w.count == 0; })) return step;
    // When all items together do not exceed the need, there is nothing to weigh up and all are
    // taken.
    if (need >= ExpOfList(list, 0)) {
        for (const Working& w : list) step.emplace_back(w.sid, w.count);
        return step;
    }
    // From here on the list is worth more than the need. Its first entry has the highest
    // experience, since the caller sorts it, and is never worth zero, since the caller leaves such
    // items out.
    const Working& first = list.front();
    const float e = static_cast<float>(first.exp);
    uint32_t n = 0;
    if (list.size() == 1) {
        // The last kind has to cover the need by itself, so it is rounded up: a need of 250 at 100
        // each takes 3.
        n = static_cast<uint32_t>(std::ceil(static_cast<float>(need) / e));
    } else {
        const auto c = static_cast<uint32_t>(std::floor(static_cast<float>(need) / e));
        // The first kind does not go beyond the need even when used up, so all of it is taken and
        // the next round deals with the remainder.
        if (c >= first.count) {
            step.emplace_back(first.sid, first.count);
            return step;
        }
        // Decides whether smaller items can finish the job. For a need of 2500 with 1000 x 3 and
        // 100 x 4, two large ones leave 500, the small ones give only 400, and so a third large
        // one is taken.
        const uint64_t restExp = ExpOfList(list, 1);
        const uint64_t covered = static_cast<uint64_t>(c) * first.exp;
        // One more of the first when the others cannot cover what is left.
        n = c + (restExp < need - covered ? 1 : 0);
    }
    step.emplace_back(first.sid, std::min(n, first.count));
    return step;
}

}  // namespace

CardFosterModel::CardFosterModel() { HOTFIX_CTOR(CardFosterModel, 0); }

void CardFosterModel::ClearChosenItemDic() {
    HOTFIX_VOID(CardFosterModel, ClearChosenItemDic, 0);
    mChosenItemDic.clear();
}

// Adds one unit: a known sid is counted up, a new one goes to the end, so the list keeps the order
// of choosing.
void CardFosterModel::AddChosenItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(CardFosterModel, AddChosenItem, 0, item);
    if (!item) return;
    for (auto& [sid, held] : mChosenItemDic) {
        if (sid == item->sid) {
            held->num += 1;
            return;
        }
    }
    // Stores the caller's own record and overwrites its count. A caller that still needs the count
    // must pass a separate record.
    item->num = 1;
    mChosenItemDic.emplace_back(item->sid, item);
}

// Takes over the count of the given item as it is, zero included, so repeated calls do not add up.
void CardFosterModel::SetChosenItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(CardFosterModel, SetChosenItem, 0, item);
    if (!item) return;
    for (auto& [sid, held] : mChosenItemDic) {
        if (sid == item->sid) {
            held->num = item->num;
            return;
        }
    }
    mChosenItemDic.emplace_back(item->sid, item);
}

// An unknown sid changes nothing.
void CardFosterModel::RemoveChosenItem(uint32_t sid) {
    HOTFIX_VOID(CardFosterModel, RemoveChosenItem, 0, sid);
    mChosenItemDic.erase(std::remove_if(mChosenItemDic.begin(), mChosenItemDic.end(),
                                        [sid](const auto& entry) { return entry.first == sid; }),
                         mChosenItemDic.end());
}

bool CardFosterModel::isItemInChosenItemDic(uint32_t sid) {
    HOTFIX_FN(CardFosterModel, isItemInChosenItemDic, 0, sid);
    return std::any_of(mChosenItemDic.begin(), mChosenItemDic.end(), [sid](const auto& entry) { return entry.first == sid; });
}

// Counts the entries, not the units in them.
uint32_t CardFosterModel::GetChosenItemListCount() {
    HOTFIX_FN(CardFosterModel, GetChosenItemListCount, 0);
    return static_cast<uint32_t>(mChosenItemDic.size());
}

// The list is new but its records are the chosen ones themselves, so changing a record changes the
// choice.
CardFosterModel::ItemList CardFosterModel::GetChosenPBItemList() {
    HOTFIX_FN(CardFosterModel, GetChosenPBItemList, 0);
    ItemList list;
    for (const auto& entry : mChosenItemDic) list.push_back(entry.second);
    return list;
}

CardFosterModel::SubItemList CardFosterModel::GetChosenSubItemList() {
    HOTFIX_FN(CardFosterModel, GetChosenSubItemList, 0);
    SubItemList list;
    for (const auto& [sid, item] : mChosenItemDic) list.push_back(SubItem(sid, item->num));
    return list;
}

// A long press can leave an entry at zero, and such an entry has no place in a request.
CardFosterModel::SubItemList CardFosterModel::GetChosenSubItemListWithoutZero() {
    HOTFIX_FN(CardFosterModel, GetChosenSubItemListWithoutZero, 0);
    SubItemList list;
    for (const auto& [sid, item] : mChosenItemDic)
        if (item->num != 0) list.push_back(SubItem(sid, item->num));
    return list;
}

uint32_t CardFosterModel::GetItemRemainNumByPBItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_FN(CardFosterModel, GetItemRemainNumByPBItem, 0, item);
    if (!item) return 0;
    // Guarded against a choice larger than the stock, where the unsigned subtraction would wrap.
    // An item that is not chosen has its full count left.
    for (const auto& [sid, held] : mChosenItemDic)
        if (sid == item->sid) return item->num > held->num ? item->num - held->num : 0;
    return item->num;
}

bool CardFosterModel::isUpStarItemInChosenFull(uint32_t starLevel) {
    HOTFIX_FN(CardFosterModel, isUpStarItemInChosenFull, 0, starLevel);
    // Compares entries with the star level, so level 0 counts as full from the start.
    return mChosenItemDic.size() >= starLevel;
}

uint32_t CardFosterModel::GetCurrentCardSID() {
    HOTFIX_FN(CardFosterModel, GetCurrentCardSID, 0);
    return mCurrentCardSID;
}

void CardFosterModel::SetCurrentCardSID(uint32_t sid) {
    HOTFIX_VOID(CardFosterModel, SetCurrentCardSID, 0, sid);
    mCurrentCardSID = sid;
    // Raised after the sid is stored, so a listener that asks for it gets the new one; setting the
    // same sid again raises it too.
    InvokeDelegates(static_cast<int32_t>(CardFosterRefreshType::CardBagClickFosterItem), sid);
}

uint32_t CardFosterModel::GetAllChosenItemsEXP() {
    HOTFIX_FN(CardFosterModel, GetAllChosenItemsEXP, 0);
    uint64_t sum = 0;
    for (const auto& [sid, item] : mChosenItemDic) {
        // Chosen cards share this list and give no experience here.
        if (item->itemType != kFosterExperienceItemType) continue;
        tvrtemplate::EXPERIENCEITEM* row = TemplateManager::GetInstance()->GetExperienceItemByID(item->id);
        if (!row) {
            Log::LogError("CardFosterModel err! GetAllChosenItemsEXP err: EXPERIENCEITEM template is null by id:" +
                          std::to_string(item->id));
            continue;
        }
        sum += static_cast<uint64_t>(row->experience) * item->num;
    }
    return Clamp32(sum);
}

uint32_t CardFosterModel::GetAllExpByList(const ItemList& list) {
    HOTFIX_FN(CardFosterModel, GetAllExpByList, 0, list);
    uint64_t sum = 0;
    // Does not look at the item type; an id without an experience row simply adds nothing.
    for (const auto& item : list)
        if (item) sum += static_cast<uint64_t>(ExpOf(item->id)) * item->num;
    return Clamp32(sum);
}

uint32_t CardFosterModel::GetAllExpByList(const SubItemList& list) {
    HOTFIX_FN(CardFosterModel, GetAllExpByList, 1, list);
    uint64_t sum = 0;
    for (const auto& sub : list) {
        if (!sub) continue;
        // A sub item carries just a sid, so the bag has to supply the id. The count is still that
        // of the sub item, which lets a partial selection be valued.
        std::shared_ptr<tvrprotocol::PBItem> item = FosterUser()->GetPBItemBySID(sub->sid);
        if (item) sum += static_cast<uint64_t>(ExpOf(item->id)) * sub->num;
    }
    return Clamp32(sum);
}

uint32_t CardFosterModel::GetMaxUpLevelNumByItem(std::shared_ptr<tvrprotocol::PBItem> item, std::shared_ptr<CCardData> card) {
    HOTFIX_FN(CardFosterModel, GetMaxUpLevelNumByItem, 0, item, card);
    if (!item || !card) {
        Log::LogError("@@@CardFosterModel err!GetMaxUpLevelNumByItemID() err: item is null");
        return 0;
    }
    const uint32_t e = ExpOf(item->id);
    // An item worth nothing can bring the card no nearer its cap.
    if (e == 0) return 0;
    const uint32_t lack = card->GetCardLackExpOfMaxLevelByStarAndLevel(card->GetCardStarLevel(), card->GetCardLevel());
    // Rounded up so that the last item reaches the cap. At 100 each and 250 missing, a stack of 5
    // gives 3, while a stack of 2 is returned whole below.
    if (static_cast<uint64_t>(e) * item->num > lack)
        return static_cast<uint32_t>(std::ceil(static_cast<float>(lack) / static_cast<float>(e)));
    return item->num;
}

// Also true when the bag holds no experience item at all.
bool CardFosterModel::IsExperienceZero() {
    HOTFIX_FN(CardFosterModel, IsExperienceZero, 0);
    for (const auto& item : FosterUser()->GetPBItemByType(kFosterExperienceItemType))
        if (item->num != 0) return false;
    return true;
}

bool CardFosterModel::IsUpLevelOneCanUpLevel() {
    HOTFIX_FN(CardFosterModel, IsUpLevelOneCanUpLevel, 0);
    std::shared_ptr<CCardData> card = FosterUser()->GetCardDataBySID(mCurrentCardSID);
    if (!card) {
        Log::LogError("@@@IsUpLevelOneCanUpLevel err: mCurCard is null");
        return false;
    }
    const uint32_t full = card->GetCardFullExpByStarAndLevel(card->GetCardStarLevel(), card->GetCardLevel());
    // With 300 for the level and 120 gained, 180 are needed. Experience at or above the full
    // amount gives 0 instead of wrapping, and the comparison below then holds even for an empty
    // bag.
    const uint32_t need = full > card->GetCardExp() ? full - card->GetCardExp() : 0;
    return GetAllExpByList(FosterUser()->GetPBItemByType(kFosterExperienceItemType)) >= need;
}

CardFosterModel::SubItemList CardFosterModel::GetUpLevelOneList() {
    HOTFIX_FN(CardFosterModel, GetUpLevelOneList, 0);
    std::shared_ptr<CCardData> card = FosterUser()->GetCardDataBySID(mCurrentCardSID);
    if (!card) {
        Log::LogError("@@@GetUpLevelOneList err: mCurCard is null");
        return {};
    }
    const uint32_t full = card->GetCardFullExpByStarAndLevel(card->GetCardStarLevel(), card->GetCardLevel());
    // The same difference that IsUpLevelOneCanUpLevel tests. A need of 0 leads to an empty list,
    // because the zero counts are dropped at the end.
    return GetUpLevelListByEXP(full > card->GetCardExp() ? full - card->GetCardExp() : 0);
}

CardFosterModel::SubItemList CardFosterModel::GetUpLevelAllList() {
    HOTFIX_FN(CardFosterModel, GetUpLevelAllList, 0);
    std::shared_ptr<CCardData> card = FosterUser()->GetCardDataBySID(mCurrentCardSID);
    if (!card) {
        Log::LogError("@@@GetUpLevelAllList err: mCurCard is null");
        return {};
    }
    // Aims at the top level for the present star. When the bag cannot cover that, the result is
    // everything it has.
    return GetUpLevelListByEXP(card->GetCardLackExpOfMaxLevelByStarAndLevel(card->GetCardStarLevel(), card->GetCardLevel()));
}

// Goes from the most valuable kind to the least, one per round, until the need is met. For 2500
// with 1000 x 3 and 100 x 6, round one takes 2 large ones, since the small ones can cover the
// remaining 500, and round two takes 5 small ones.
CardFosterModel::SubItemList CardFosterModel::GetUpLevelListByEXP(uint32_t needExp) {
    HOTFIX_FN(CardFosterModel, GetUpLevelListByEXP, 0, needExp);
    std::vector<Working> working;
    for (const auto& item : FosterUser()->GetPBItemByType(kFosterExperienceItemType)) {
        const uint32_t e = ExpOf(item->id);
        // Items without a row or worth nothing would divide the steps by zero; they are left out.
        if (e == 0) continue;
        working.push_back({item->sid, e, item->num});
    }
    // OneStep relies on this order. Equal values keep the order they have in the bag.
    std::stable_sort(working.begin(), working.end(), [](const Working& a, const Working& b) { return a.exp > b.exp; });
    std::vector<std::pair<uint32_t, uint32_t>> selection;
    uint32_t rest = needExp;
    // Taken before the loop because each round that goes on removes an entry; with this limit the
    // list is not empty when a round begins.
    const size_t rounds = working.size();
    for (size_t round = 0; round < rounds; ++round) {
        const auto step = OneStep(working, rest);
        for (const auto& [sid, num] : step) {
            auto at = std::find_if(selection.begin(), selection.end(), [sid = sid](const auto& e) { return e.first == sid; });
            if (at != selection.end())
                at->second += num;
            else
                selection.emplace_back(sid, num);
        }
        SubItemList chosen;
        for (const auto& [sid, num] : selection) chosen.push_back(SubItem(sid, num));
        // Values the whole selection so far, not just this step, so it can be compared with the
        // original need.
        const uint32_t got = GetAllExpByList(chosen);
        if (got >= needExp) break;
        // Units already selected are taken off, or a later round that takes everything would count
        // them twice.
        for (const auto& [sid, num] : step)
            for (Working& w : working)
                if (w.sid == sid) w.count = w.count > num ? w.count - num : 0;
        // The first kind has had its turn: the remainder is either within reach of the others or
        // beyond everything held.
        working.erase(working.begin());
        // Cannot wrap, because the loop has ended when the need was reached.
        rest = needExp - got;
    }
    SubItemList result;
    // A step may name an item with a count of 0, for example when smaller items suffice; such
    // entries are not returned.
    for (const auto& [sid, num] : selection)
        if (num != 0) result.push_back(SubItem(sid, num));
    return result;
}

void CardFosterModel::SendQuickUpLevelOne() {
    HOTFIX_VOID(CardFosterModel, SendQuickUpLevelOne, 0);
    SubItemList list = GetUpLevelOneList();
    // An empty selection, as with no usable items or no missing experience, sends no request.
    if (!list.empty()) MsgProxyManager::GetRequired<CardFosterMsgProxy>()->SendCardUpLevel(mCurrentCardSID, list);
}

void CardFosterModel::SendQuickUpLevelAll() {
    HOTFIX_VOID(CardFosterModel, SendQuickUpLevelAll, 0);
    SubItemList list = GetUpLevelAllList();
    if (!list.empty()) MsgProxyManager::GetRequired<CardFosterMsgProxy>()->SendCardUpLevel(mCurrentCardSID, list);
}

CardFosterModel::ItemList CardFosterModel::GetAllRewardItems(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_FN(CardFosterModel, GetAllRewardItems, 0, item);
    ItemList list;
    if (!item || item->itemType != kFosterCardItemType) {
        Log::LogError("@@@Chosen not a card");
        return list;
    }
    // Found by the card's id, so stars gained since do not enter into the reward.
    uint32_t star = CardUtility::GetCardOriginalStarLevel(item->id);
    if (star < 1 || star > 5) {
        Log::LogError("@@@Undefined star level");
        // The log is not the end here: an unknown star is paid as one star.
        star = 1;
    }
    tvrtemplate::DESTROY* row = TemplateManager::GetInstance()->GetDestroyByID(star);
    if (!row) {
        Log::LogError("@@@templateDestroy == null");
        return list;
    }
    // The three columns are read side by side by index, so unequal lengths would pair wrong values
    // or run past an end.
    if (row->typevalue.size() != row->idvalue.size() || row->typevalue.size() != row->numvalue.size()) {
        Log::LogError("@@@templageDestroy template count err");
        return list;
    }
    for (size_t i = 0; i < row->typevalue.size(); ++i) {
        auto reward = std::make_shared<tvrprotocol::PBItem>();
        reward->itemType = row->typevalue[i];
        reward->id = row->idvalue[i];
        // The row gives the reward for one card: 200 with a count of 2 becomes 400.
        reward->num = Clamp32(static_cast<uint64_t>(row->numvalue[i]) * item->num);
        list.push_back(reward);
    }
    return list;
}

// Merges the rewards of the chosen cards by type and id, so two cards giving 200 of the same item
// show as one entry of 400. Entries stay in the order in which they first appear.
CardFosterModel::ItemList CardFosterModel::GetDestroyRewardByChosenList() {
    HOTFIX_FN(CardFosterModel, GetDestroyRewardByChosenList, 0);
    ItemList merged;
    for (const auto& [sid, chosen] : mChosenItemDic) {
        for (const auto& reward : GetAllRewardItems(chosen)) {
            auto at = std::find_if(merged.begin(), merged.end(), [&](const auto& held) {
                return held->itemType == reward->itemType && held->id == reward->id;
            });
            if (at != merged.end())
                (*at)->num = Clamp32(static_cast<uint64_t>((*at)->num) + reward->num);
            else
                merged.push_back(reward);
        }
    }
    return merged;
}

bool CardFosterModel::isListRare(const ItemList& list) {
    HOTFIX_FN(CardFosterModel, isListRare, 0, list);
    for (const auto& item : list) {
        if (!item || !item->itemCard) {
            Log::LogError("@@@isListRare err: pbItem == null || pbItem.itemCard == null");
            continue;
        }
        // One rare card is enough to answer. Items without card data are logged and passed over,
        // and an empty list is not rare.
        if (item->itemCard->star > kRareStar) return true;
    }
    return false;
}

bool CardFosterModel::isDestroyListRare() {
    HOTFIX_FN(CardFosterModel, isDestroyListRare, 0);
    return isListRare(GetChosenPBItemList());
}

}  // namespace client
