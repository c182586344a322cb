/*
 * Joins one customer order from the server with its config rows for the order, the guest and the
 * person. SetServerData is the way in: it replaces the record, looks the rows up again, works out
 * the reward state and then tells the listeners. While the order is open a timer repeats that
 * calculation, and the state falls from High through Middle to Low as the customer waits. The
 * reward queries depend on this state or on the food groups, and some also ask the food, item and
 * cabinet models. Where the record or a row is missing, the plain field getters fall back to 0.
 */
#include "features/cafe/model/CoffeeBuildOrderData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// A change of reward state can therefore show up to about a second late.
constexpr float kRecheckSeconds = 1.0f;
constexpr uint32_t kCoinItemType = 6;
constexpr uint32_t kCoinItemId = 4;
constexpr uint32_t kTipItemType = 74;
constexpr uint32_t kTipItemId = 24;

TemplateManager* Tables() { return TemplateManager::GetInstance(); }

}  // namespace

// mSelf holds the object's address and is owned by the object alone, while the timer callback
// keeps only a weak pointer to it. Once the object is gone the lock fails, and a late call does
// nothing.
CoffeeBuildOrderData::CoffeeBuildOrderData(std::shared_ptr<tvrprotocol::PBOrderData> order)
    : mSelf(std::make_shared<CoffeeBuildOrderData*>(this)) {
    std::weak_ptr<CoffeeBuildOrderData*> self = mSelf;
    mRecheck = DelegateUtils::VoidDelegate([self] {
        if (auto record = self.lock()) (*record)->CalcultateRewardState();
    });
    // Must come after mRecheck is built, because SetServerData ends up starting the timer with it.
    SetServerData(order);
    HOTFIX_CTOR(CoffeeBuildOrderData, 0, order);
}

CoffeeBuildOrderData::~CoffeeBuildOrderData() {
    // At shutdown the timer manager may be gone before the last order, so its existence is tested
    // before it is used.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mRecheck);
}

uint32_t CoffeeBuildOrderData::GetLevel() {
    HOTFIX_FN(CoffeeBuildOrderData, GetLevel, 0);
    return serverData ? serverData->level : 0u;
}

uint32_t CoffeeBuildOrderData::GetStatus() {
    HOTFIX_FN(CoffeeBuildOrderData, GetStatus, 0);
    return serverData ? serverData->state : 0u;
}

uint32_t CoffeeBuildOrderData::GetServerEndTime() {
    HOTFIX_FN(CoffeeBuildOrderData, GetServerEndTime, 0);
    return serverData ? serverData->endTime : 0u;
}

CoffeeBuildOrderData::OrderRewardState CoffeeBuildOrderData::GetCurrentRewardState() {
    HOTFIX_FN(CoffeeBuildOrderData, get_CurrentRewardState, 0);
    return orderRewardState;
}

// An unchanged state raises no event, so the repeated checks stay silent between changes. The new
// value is stored before the handlers run, so one that reads the state back sees it. The payload
// holds the enum itself, not an integer.
void CoffeeBuildOrderData::SetCurrentRewardState(OrderRewardState value) {
    HOTFIX_VOID(CoffeeBuildOrderData, set_CurrentRewardState, 0, value);
    if (value == orderRewardState) return;
    orderRewardState = value;
    // A copy: a handler may take itself away while it is told.
    const DelegateUtils::IntObjDelegate callback = onDataChange;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn(CoffeeBuildOrderDataChangeType::rewardStateChange, std::any(value));
}

// Returns a copy, so adding a handler to the result has no effect until it is given back through
// SetOnDataChange, which replaces the whole delegate.
DelegateUtils::IntObjDelegate CoffeeBuildOrderData::GetOnDataChange() {
    HOTFIX_FN(CoffeeBuildOrderData, get_OnDataChange, 0);
    return onDataChange;
}

void CoffeeBuildOrderData::SetOnDataChange(DelegateUtils::IntObjDelegate value) {
    HOTFIX_VOID(CoffeeBuildOrderData, set_OnDataChange, 0, value);
    onDataChange = std::move(value);
}

// The id is optional in the record; an absent one reads as an empty string, the same as having no
// record.
std::string CoffeeBuildOrderData::GetSId() {
    HOTFIX_FN(CoffeeBuildOrderData, GetSId, 0);
    return serverData ? serverData->id.value_or(std::string()) : std::string();
}

// The rows are looked up before the reward state is worked out, since that needs the order row's
// time limits. If the state changes, its event comes before updateServerData, but the handlers
// already find the new record and rows in place.
void CoffeeBuildOrderData::SetServerData(std::shared_ptr<tvrprotocol::PBOrderData> order) {
    HOTFIX_VOID(CoffeeBuildOrderData, SetServerData, 0, order);
    serverData = std::move(order);
    const uint32_t resId = serverData ? serverData->res_id : 0u;
    templeteData = Tables() ? Tables()->GetCafeOrderById(resId) : nullptr;
    if (!templeteData) Log::LogError("--------CAFEORDER == null---------------- " + std::to_string(resId));
    const uint32_t customerId = serverData ? serverData->customerId : 0u;
    cafeTemplateData = Tables() ? Tables()->GetCafeGuest(customerId) : nullptr;
    if (cafeTemplateData) {
        peopleData = Tables()->GetPeople(cafeTemplateData->people_id);
        if (!peopleData) Log::LogError("--------CUSTOMER == null---------------- " + std::to_string(cafeTemplateData->people_id));
    } else {
        Log::LogError("--------cafeTemplateData == null---------------- " + std::to_string(customerId));
    }
    // Copies the list of pointers, not the groups, so the group objects are still shared with the
    // record.
    fGroupDataList = serverData ? serverData->fGroups : std::vector<std::shared_ptr<tvrprotocol::PBFoodGroup>>{};
    CalcultateRewardState();
    if (onDataChange) {
        const DelegateUtils::IntObjDelegate callback = onDataChange;
        for (const auto& c : callback.callables())
            if (c.IsCallable()) c.fn(CoffeeBuildOrderDataChangeType::updateServerData, std::any(serverData));
    }
}

// Grades the wait by two limits of the order row. With mid_reward_time 60 and low_reward_time 120,
// a wait of 59 is High, 60 is already Middle, and 120 is Low.
void CoffeeBuildOrderData::CalcultateRewardState() {
    HOTFIX_VOID(CoffeeBuildOrderData, CalcultateRewardState, 0);
    // Takes away a pending check first, so a call from SetServerData does not leave two timers
    // running for one order.
    TimerManager::GetInstance()->RemoveTimer(mRecheck);
    if (!serverData || !templeteData) {
        // Without the record or its row there are no limits to compare, so the state is set to
        // High and no timer is started. It stays so until SetServerData brings usable data.
        SetCurrentRewardState(OrderRewardState::High);
        Log::LogError("----------------cannotFinddata-----------");
        return;
    }
    const bool complete = serverData->state == kStateComplete;
    // A complete order is measured up to its end time, so its grade no longer moves; an open one
    // is measured up to now.
    const int64_t reference = complete ? static_cast<int64_t>(serverData->endTime) : TimeUtil::GetUtcNowTimestamp();
    // A reference before the order was made (a clock behind the server's) counts as no wait
    // rather than wrapping round to an endless one.
    const int64_t genTime = serverData->genTime;
    const uint64_t waited = reference > genTime ? static_cast<uint64_t>(reference - genTime) : 0u;
    OrderRewardState state = OrderRewardState::Low;
    if (waited < templeteData->mid_reward_time) state = OrderRewardState::High;
    else if (waited < templeteData->low_reward_time) state = OrderRewardState::Middle;
    SetCurrentRewardState(state);
    // Each run starts only the next check, so the chain ends by itself once the order is complete.
    if (!complete) TimerManager::GetInstance()->AddTimer(kRecheckSeconds, mRecheck, {});
}

// The state keeps its last value afterwards. The next SetServerData starts the checks again if the
// order is still open.
void CoffeeBuildOrderData::StopRewardStateTimer() {
    HOTFIX_VOID(CoffeeBuildOrderData, StopRewardStateTimer, 0);
    TimerManager::GetInstance()->RemoveTimer(mRecheck);
}

std::shared_ptr<tvrprotocol::PBOrderData> CoffeeBuildOrderData::GetPBOrderData() {
    HOTFIX_FN(CoffeeBuildOrderData, GetPBOrderData, 0);
    return serverData;
}

std::vector<std::shared_ptr<tvrprotocol::PBFoodGroup>> CoffeeBuildOrderData::GetPBFoodGroupList() {
    HOTFIX_FN(CoffeeBuildOrderData, GetPBFoodGroupList, 0);
    return fGroupDataList;
}

uint32_t CoffeeBuildOrderData::GetServerPrice() {
    HOTFIX_FN(CoffeeBuildOrderData, GetServerPrice, 0);
    return serverData ? serverData->coin : 0u;
}

// A float holds whole numbers exactly only up to 2^24, so 16777217 comes back as 16777216. Use
// GetServerPrice where the exact amount matters.
float CoffeeBuildOrderData::GetServerCoin() {
    HOTFIX_FN(CoffeeBuildOrderData, GetServerCoin, 0);
    return serverData ? static_cast<float>(serverData->coin) : 0.0f;
}

uint32_t CoffeeBuildOrderData::GetServerGenTime() {
    HOTFIX_FN(CoffeeBuildOrderData, GetServerGenTime, 0);
    return serverData ? serverData->genTime : 0u;
}

// GetStatus also gives 0 when there is no server record, so such an order counts as in operation
// too.
bool CoffeeBuildOrderData::IsOrderInOperate() {
    HOTFIX_FN(CoffeeBuildOrderData, IsOrderInOperate, 0);
    const uint32_t state = GetStatus();
    return state == 0 || state == 1;
}

uint32_t CoffeeBuildOrderData::GetPeopleIcon() {
    HOTFIX_FN(CoffeeBuildOrderData, GetPeopleIcon, 0);
    return peopleData ? peopleData->icon : 0u;
}

uint32_t CoffeeBuildOrderData::GetPeoplePicture() {
    HOTFIX_FN(CoffeeBuildOrderData, GetPeoplePicture, 0);
    return peopleData ? peopleData->feels_good : 0u;
}

uint32_t CoffeeBuildOrderData::GetPeopleName() {
    HOTFIX_FN(CoffeeBuildOrderData, GetPeopleName, 0);
    return peopleData ? peopleData->txt_name : 0u;
}

// Only the value 1 means yes; any other number in the column, or a missing guest row, reads as
// false.
bool CoffeeBuildOrderData::GetIsModel() {
    HOTFIX_FN(CoffeeBuildOrderData, GetIsModel, 0);
    return cafeTemplateData && cafeTemplateData->is_model == 1;
}

bool CoffeeBuildOrderData::GetIsPopularity() {
    HOTFIX_FN(CoffeeBuildOrderData, GetIsPopularity, 0);
    return cafeTemplateData && cafeTemplateData->is_add_popularity == 1;
}

uint32_t CoffeeBuildOrderData::GetTalkNormalTextId() {
    HOTFIX_FN(CoffeeBuildOrderData, GetTalkNormalTextId, 0);
    return cafeTemplateData ? cafeTemplateData->txt_normal : 0u;
}

uint32_t CoffeeBuildOrderData::GetTalkCompleteTextId() {
    HOTFIX_FN(CoffeeBuildOrderData, GetTalkCompleteTextId, 0);
    return cafeTemplateData ? cafeTemplateData->txt_complete : 0u;
}

uint32_t CoffeeBuildOrderData::GetOrderRarity() {
    HOTFIX_FN(CoffeeBuildOrderData, GetOrderRarity, 0);
    if (!templeteData) {
        Log::LogError("------------------templeteData != null-------------------");
        return 0;
    }
    return templeteData->quality;
}

uint32_t CoffeeBuildOrderData::GetOrderRarityAssetId() {
    HOTFIX_FN(CoffeeBuildOrderData, GetOrderRarityAssetId, 0);
    if (!templeteData) {
        Log::LogError("------------------templeteData != null-------------------");
        return 0;
    }
    // The asset ids do not rise with the quality, so they cannot be computed from it. A quality
    // outside 2 to 4 gives 0.
    switch (templeteData->quality) {
    case 2: return 11436;
    case 3: return 11435;
    case 4: return 11437;
    default: return 0;
    }
}

uint32_t CoffeeBuildOrderData::GetOrderFamiliar() {
    HOTFIX_FN(CoffeeBuildOrderData, GetOrderFamiliar, 0);
    if (!cafeTemplateData) {
        Log::LogError("------------------groupTempleteData != null-------------------");
        return 0;
    }
    return cafeTemplateData->familiar;
}

// Gives only the extra over the lowest grade, not the full amount. With 30, 20 and 10 for high,
// middle and low, High gives 20, Middle 10 and Low 0.
uint32_t CoffeeBuildOrderData::GetRewardFoodExp() {
    HOTFIX_FN(CoffeeBuildOrderData, GetRewardFoodExp, 0);
    if (!templeteData) return 0;
    // A row whose lower grade pays more gives nothing rather than wrapping.
    auto above = [](uint32_t a, uint32_t b) { return a > b ? a - b : 0u; };
    switch (orderRewardState) {
    case OrderRewardState::High: return above(templeteData->h_food_exp, templeteData->l_food_exp);
    case OrderRewardState::Middle: return above(templeteData->m_food_exp, templeteData->l_food_exp);
    default: return 0;
    }
}

std::vector<std::shared_ptr<tvrprotocol::PBItem>> CoffeeBuildOrderData::GetDropShowItemData() {
    HOTFIX_FN(CoffeeBuildOrderData, GetDropShowItemData, 0);
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> items;
    if (!templeteData) {
        Log::LogError("------------templeteData == null--------------");
        return items;
    }
    if (!cafeTemplateData) return items;
    // The drops lie in three parallel lists of type, id and number, where one index describes one
    // item. The High lists are the default, and the other two states swap all three together so
    // that the columns never mix.
    const std::vector<uint32_t>* lists[3] = {&cafeTemplateData->h_drop_exb_type, &cafeTemplateData->h_drop_exb_id,
                                             &cafeTemplateData->h_drop_exb_num};
    if (orderRewardState == OrderRewardState::Middle) {
        lists[0] = &cafeTemplateData->m_drop_exb_type;
        lists[1] = &cafeTemplateData->m_drop_exb_id;
        lists[2] = &cafeTemplateData->m_drop_exb_num;
    } else if (orderRewardState == OrderRewardState::Low) {
        lists[0] = &cafeTemplateData->l_drop_exb_type;
        lists[1] = &cafeTemplateData->l_drop_exb_id;
        lists[2] = &cafeTemplateData->l_drop_exb_num;
    }
    // Reads only as far as the shortest list: lengths 3, 3 and 2 give two items.
    const size_t count = std::min({lists[0]->size(), lists[1]->size(), lists[2]->size()});
    // A zero in the first entry of one of the lists marks the row as having no drops. Later
    // entries are not tested and are passed on as they stand.
    if (count == 0 || (*lists[0])[0] == 0 || (*lists[1])[0] == 0 || (*lists[2])[0] == 0) return items;
    for (size_t i = 0; i < count; ++i) {
        auto item = std::make_shared<tvrprotocol::PBItem>();
        item->itemType = (*lists[0])[i];
        item->id = (*lists[1])[i];
        item->num = (*lists[2])[i];
        items.push_back(std::move(item));
    }
    return items;
}

// Adds each group's value per dish times its portions: 2 portions at 5 and 3 at 4 give 22. The
// flag chooses between the tip and the cafe experience, so both totals follow the same rules.
uint32_t CoffeeBuildOrderData::SumOverDishes(bool tip) {
    HOTFIX_FN(CoffeeBuildOrderData, SumOverDishes, 0, tip);
    auto food = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleFood>();
    // In 64 bits: the server's portion counts times the dishes' values may pass what the sum holds.
    uint64_t sum = 0;
    for (const auto& group : fGroupDataList) {
        if (!group) continue;
        std::shared_ptr<CoffeeBuildFoodData> dish = food ? food->GetCoffeeBuildFoodDataByFGroupId(group->fGroupId) : nullptr;
        if (!dish) {
            tvrtemplate::FGROUP* row = Tables() ? Tables()->GetFoodGroupById(group->fGroupId) : nullptr;
            // The food module has no data for this group, so a temporary dish is built from the
            // group's first food for this sum only.
            dish = std::make_shared<CoffeeBuildFoodData>(GetFGroupFirstFoodId(row), group->fGroupId);
        }
        // The cast comes before the multiplication, so the product itself is 64 bits wide: 70000
        // times 70000 is 4900000000, which 32 bits cannot hold.
        sum += static_cast<uint64_t>(tip ? dish->GetFoodTip() : dish->GetFoodAddCafeExp()) * group->fNum;
    }
    return static_cast<uint32_t>(records::AtMost64(sum, std::numeric_limits<uint32_t>::max(), "PBOrderData", "fGroups.fNum"));
}

uint32_t CoffeeBuildOrderData::GetOrderAddCafeExp() {
    HOTFIX_FN(CoffeeBuildOrderData, GetOrderAddCafeExp, 0);
    return SumOverDishes(false);
}

uint32_t CoffeeBuildOrderData::GetFinishTip() {
    HOTFIX_FN(CoffeeBuildOrderData, GetFinishTip, 0);
    return SumOverDishes(true);
}

// The coin comes first and the tip second; a caller that reads by position depends on this order.
std::vector<std::shared_ptr<DBItemDataBase>> CoffeeBuildOrderData::GetRewardDBItemDataBaseList() {
    HOTFIX_FN(CoffeeBuildOrderData, GetRewardDBItemDataBaseList, 0);
    ItemDataManager* items = ItemDataManager::GetInstance();
    // The coin as the server sent it: through a float, 2^32 - 1 would read back as 2^32.
    return {items->GetItem(kCoinItemType, kCoinItemId, GetServerPrice()),
            items->GetItem(kTipItemType, kTipItemId, GetFinishTip())};
}

// Type, id and quality come from the group's row, while icon and name come from its first food. A
// group without a row is logged and skipped, so the list may be shorter than the order's groups
// and its indexes need not match theirs.
std::vector<std::shared_ptr<DBItemDataBase>> CoffeeBuildOrderData::GetDBItemDataBaseList() {
    HOTFIX_FN(CoffeeBuildOrderData, GetDBItemDataBaseList, 0);
    std::vector<std::shared_ptr<DBItemDataBase>> list;
    for (const auto& group : fGroupDataList) {
        tvrtemplate::FGROUP* row = group && Tables() ? Tables()->GetFoodGroupById(group->fGroupId) : nullptr;
        if (!row) {
            Log::LogError("----------groupTempleteData == null----------------");
            continue;
        }
        // May be null for an empty group or an unknown food; the entry is still added, with 0 for
        // icon and name.
        tvrtemplate::FOOD* first = Tables()->GetFoodById(GetFGroupFirstFoodId(row));
        auto item = std::make_shared<DBItemDataBase>();
        item->itemType = row->type;
        item->ID = row->id;
        item->icon = first ? first->icon : 0u;
        item->quality = row->food_rare;
        item->NameKey = first ? first->txt_name : 0u;
        item->typeKey = 0;
        item->descKey = 0;
        item->count = group->fNum;
        list.push_back(std::move(item));
    }
    return list;
}

// The first food stands for the whole group wherever a single dish is needed. A missing group and
// an empty one both give 0, but only the missing one is logged.
uint32_t CoffeeBuildOrderData::GetFGroupFirstFoodId(tvrtemplate::FGROUP* group) {
    HOTFIX_STATIC_FN(CoffeeBuildOrderData, GetFGroupFirstFoodId, 0, group);
    if (!group) {
        Log::LogError("------------------groupTempleteData != null-------------------");
        return 0;
    }
    return group->food_id.empty() ? 0u : group->food_id.front();
}

// One group short is enough for false: 2 portions held where 3 are needed fails, while exactly 3
// passes. An order without food groups gives true, since nothing is lacking.
bool CoffeeBuildOrderData::IsOrderCanFinish() {
    HOTFIX_FN(CoffeeBuildOrderData, IsOrderCanFinish, 0);
    auto cabinet = ModelManager::GetRequired<Cafe_HangUpModel>();
    for (const auto& group : fGroupDataList)
        if (group && cabinet->GetCapBoardBagSingleItemNum(group->fGroupId) < group->fNum) return false;
    return true;
}

}  // namespace client
