/*
 * Mirrors the server's records of the familiar guests and answers from them which stories and
 * special orders are open. A visitor record enters through one of the model's notify or ack
 * handlers, updates the matching guest object or makes a new one, and the handler then raises a
 * refresh event for the listeners. A guest owns its stories and its current order, while both
 * point back to it weakly, so they can ask it for familiarity, step and read stories. Story states
 * and the two special lists are not stored but worked out on each call, so they follow the guest's
 * fields at once. Static data comes from table rows, and a guest whose row is missing is kept with
 * a null Template that its methods check for.
 */
#include "features/cafe/model/FGuestModel.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/story/StoryTypes.h"
#include "features/story/StoryView.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
// Gives an empty string when there is no text manager, so callers can pass the result on
// unchecked.
std::string FGuestText(uint32_t key) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}
}  // namespace

// ---- FGuestOrderData

FGuestOrderData::FGuestOrderData(const std::shared_ptr<FGuestData>& guest, std::shared_ptr<tvrprotocol::PBOrderData> order)
    : GuestData(guest) {
    // The row depends on the guest's familiarity at this moment, so the guest must have Template
    // and Familiarity set before its order is built; Create and SetFVisitor keep that order. A
    // null guest, or one below its first threshold, leaves the row null, which GetFoodInfo turns
    // into zeros.
    vorder = guest ? guest->GetCurrentVorder() : nullptr;
    SetPBOrderData(order);
    HOTFIX_CTOR(FGuestOrderData, 0, guest, order);
}

// Applies a server record to this same object, so handlers on OnDataChange stay attached across
// updates. A null record changes nothing. A record without an id gives an empty sid.
void FGuestOrderData::SetPBOrderData(std::shared_ptr<tvrprotocol::PBOrderData> order) {
    HOTFIX_VOID(FGuestOrderData, SetPBOrderData, 0, order);
    if (!order) return;
    sid = order->id ? *order->id : std::string();
    SetState(static_cast<Status>(order->state));
    beginTime = 0;
    endTime = order->endTime;
    position = 0;
    TemplateManager* tables = TemplateManager::GetInstance();
    // The group serves only for the picture, name and price of the order; the dishes it asks for
    // come from vorder.
    foodGroup = tables ? tables->GetFoodGroupById(kPictureFoodGroupId) : nullptr;
}

FGuestOrderData::Status FGuestOrderData::GetState() {
    HOTFIX_FN(FGuestOrderData, get_State, 0);
    return State;
}

// Writes the state silently; SetState is the variant that also tells the handlers on OnDataChange.
void FGuestOrderData::SetStateField(Status value) {
    HOTFIX_VOID(FGuestOrderData, SetStateField, 0, value);
    State = value;
}

// Handlers run inside this call, after the new state is stored, and run even when the value is the
// same as before. They get 1 and an empty value, so they have to read the state from the order
// itself.
void FGuestOrderData::SetState(Status value) {
    HOTFIX_VOID(FGuestOrderData, SetState, 0, value);
    State = value;
    Global::SafelyInvoke(OnDataChange, 1, std::any());
}

uint32_t FGuestOrderData::FoodGroupId() {
    HOTFIX_FN(FGuestOrderData, FoodGroupId, 0);
    return foodGroup ? foodGroup->id : 0;
}

// The first dish of the group stands for the whole group. The result is null when the group is
// missing or lists no dish, and the icon and price getters turn that into 0.
tvrtemplate::FOOD* FGuestOrderData::GetFoodTemplate() {
    HOTFIX_FN(FGuestOrderData, GetFoodTemplate, 0);
    if (!foodGroup || foodGroup->food_id.empty()) return nullptr;
    return TemplateManager::GetInstance()->GetFoodById(foodGroup->food_id.front());
}

uint32_t FGuestOrderData::GetFoodIcon() {
    HOTFIX_FN(FGuestOrderData, GetFoodIcon, 0);
    tvrtemplate::FOOD* food = GetFoodTemplate();
    return food ? food->icon : 0;
}

uint32_t FGuestOrderData::GetFoodPrice() {
    HOTFIX_FN(FGuestOrderData, GetFoodPrice, 0);
    tvrtemplate::FOOD* food = GetFoodTemplate();
    return food ? food->price : 0;
}

std::string FGuestOrderData::GetOrderName() {
    HOTFIX_FN(FGuestOrderData, GetOrderName, 0);
    return FGuestText(kOrderNameText);
}

// Done and Completed have no text here and give an empty string.
std::string FGuestOrderData::GetStateText() {
    HOTFIX_FN(FGuestOrderData, GetStateText, 0);
    if (State == Status::Doing) return FGuestText(594);
    if (State == Status::ToDo) return FGuestText(592);
    return std::string();
}

float FGuestOrderData::GetDoingProgress() {
    HOTFIX_FN(FGuestOrderData, GetDoingProgress, 0);
    // Equal times would make the divisor below zero. As SetPBOrderData sets beginTime to 0, this
    // is the case of an order whose endTime is 0.
    if (endTime == beginTime) return 0.0f;
    const double now = static_cast<double>(TimeUtil::GetUtcNowTimestamp());
    return static_cast<float>((now - beginTime) / (static_cast<double>(endTime) - beginTime));
}

std::string FGuestOrderData::GetDoingCountDown() {
    HOTFIX_FN(FGuestOrderData, GetDoingCountDown, 0);
    // The subtraction is done in signed 64 bits because endTime is unsigned: with endTime 1000 and
    // a clock at 1010 the result is -10 and the text is 00:00:00, where unsigned arithmetic would
    // wrap to a huge remainder. The cast to uint32_t below relies on the check for left <= 0.
    const int64_t left = static_cast<int64_t>(endTime) - TimeUtil::GetUtcNowTimestamp();
    if (left <= 0) return "00:00:00";
    return TimeUtil::DurationText(static_cast<uint32_t>(left), ":");
}

// Builds a fresh item on each call from the picture group: type, id and rarity come from the
// group, icon and name from its first dish. A group without a dish still gives an item, with icon
// and name key 0; without a group the result is null.
std::shared_ptr<DBItemDataBase> FGuestOrderData::GetItemFoodData() {
    HOTFIX_FN(FGuestOrderData, GetItemFoodData, 0);
    if (!foodGroup) return nullptr;
    auto item = std::make_shared<DBItemDataBase>();
    item->itemType = foodGroup->type;
    item->ID = foodGroup->id;
    tvrtemplate::FOOD* food = GetFoodTemplate();
    item->icon = food ? food->icon : 0;
    item->quality = static_cast<int32_t>(foodGroup->food_rare);
    item->NameKey = food ? food->txt_name : 0;
    return item;
}

uint32_t FGuestOrderData::GetServerIndex() {
    HOTFIX_FN(FGuestOrderData, GetServerIndex, 0);
    return position;
}

// Despite its name this only reads: it returns beginTime and changes nothing.
uint32_t FGuestOrderData::SetServerMakeTime() {
    HOTFIX_FN(FGuestOrderData, SetServerMakeTime, 0);
    return beginTime;
}

void FGuestOrderData::GetFoodInfo(const tvrtemplate::VORDER* row, std::vector<uint32_t>& ids, std::vector<uint32_t>& nums) {
    HOTFIX_STATIC_VOID(FGuestOrderData, GetFoodInfo, 0, row, ids, nums);
    // Both lists get exactly five entries before the null check, so callers may index 0 to 4 even
    // without a row. Slot i of ids belongs to slot i of nums, and unused slots keep id 0 rather
    // than being closed up.
    ids.assign(5, 0);
    nums.assign(5, 0);
    if (!row) return;
    const uint32_t rowIds[] = {row->food1_id, row->food2_id, row->food3_id, row->food4_id, row->food5_id};
    const uint32_t rowNums[] = {row->food1_num, row->food2_num, row->food3_num, row->food4_num, row->food5_num};
    for (size_t i = 0; i < 5; ++i) {
        ids[i] = rowIds[i];
        nums[i] = rowNums[i];
    }
}

// Turns the dishes asked for into display items, with the wanted amount as count. Empty slots are
// skipped, so positions in the result need not match the slots: ids 11, 0, 12, 0, 0 give two
// items, the second from slot 3.
std::vector<std::shared_ptr<DBItemDataBase>> FGuestOrderData::GetDBItemDataBaseList() {
    HOTFIX_FN(FGuestOrderData, GetDBItemDataBaseList, 0);
    std::vector<std::shared_ptr<DBItemDataBase>> list;
    std::vector<uint32_t> ids, nums;
    GetFoodInfo(vorder, ids, nums);
    TemplateManager* tables = TemplateManager::GetInstance();
    for (size_t i = 0; i < 5; ++i) {
        if (ids[i] == 0) continue;
        const tvrtemplate::FGROUP* group = tables->GetFoodGroupById(ids[i]);
        // An id without a group row is logged and left out, so the list can be shorter than the
        // number of dishes the row names.
        if (!group) {
            Log::LogError("FGuestOrderData.GetDBItemDataBaseList: groupTempleteData == null----------------");
            continue;
        }
        auto item = std::make_shared<DBItemDataBase>();
        item->itemType = group->type;
        item->ID = group->id;
        const tvrtemplate::FOOD* food = group->food_id.empty() ? nullptr : tables->GetFoodById(group->food_id.front());
        item->icon = food ? food->icon : 0;
        item->quality = static_cast<int32_t>(group->food_rare);
        item->NameKey = food ? food->txt_name : 0;
        item->count = nums[i];
        list.push_back(std::move(item));
    }
    return list;
}

// Compares each used slot with what the hang-up model holds of that dish, and one shortage is
// enough for false: 3 wanted and 2 held fails. Slots with id 0 ask for nothing, so a missing row,
// which yields five of them, gives true.
bool FGuestOrderData::IsOrderCanFinish() {
    HOTFIX_FN(FGuestOrderData, IsOrderCanFinish, 0);
    std::vector<uint32_t> ids, nums;
    GetFoodInfo(vorder, ids, nums);
    auto hangUp = ModelManager::GetRequired<Cafe_HangUpModel>();
    for (size_t i = 0; i < 5; ++i)
        if (ids[i] != 0 && hangUp->GetCapBoardBagSingleItemNum(ids[i]) < nums[i]) return false;
    return true;
}

// IOrderData demands a level; a special order answers with a fixed 0.
uint32_t FGuestOrderData::GetLevel() {
    HOTFIX_FN(FGuestOrderData, GetLevel, 0);
    return 0;
}

uint32_t FGuestOrderData::GetStatus() {
    HOTFIX_FN(FGuestOrderData, GetStatus, 0);
    return static_cast<uint32_t>(State);
}

uint32_t FGuestOrderData::GetServerEndTime() {
    HOTFIX_FN(FGuestOrderData, GetServerEndTime, 0);
    return endTime;
}

IOrderData::OrderRewardState FGuestOrderData::GetCurrentRewardState() {
    HOTFIX_FN(FGuestOrderData, get_CurrentRewardState, 0);
    return CurrentRewardState;
}

void FGuestOrderData::SetCurrentRewardState(OrderRewardState value) {
    HOTFIX_VOID(FGuestOrderData, set_CurrentRewardState, 0, value);
    CurrentRewardState = value;
}

DelegateUtils::IntObjDelegate FGuestOrderData::GetOnDataChange() {
    HOTFIX_FN(FGuestOrderData, get_OnDataChange, 0);
    return OnDataChange;
}

// Replaces the whole chain. To add one handler, read the chain, extend it and store it back, as
// AddOrderChangeHandler does; passing a lone handler would drop the others.
void FGuestOrderData::SetOnDataChange(DelegateUtils::IntObjDelegate value) {
    HOTFIX_VOID(FGuestOrderData, set_OnDataChange, 0, value);
    OnDataChange = std::move(value);
}

std::string FGuestOrderData::GetSId() {
    HOTFIX_FN(FGuestOrderData, GetSId, 0);
    return sid;
}

// The guest owns the order through OrderDataData, so a strong pointer back would keep both alive
// forever. The result is null once the guest is gone, so callers must check it.
std::shared_ptr<FGuestData> FGuestOrderData::GetGuestData() {
    HOTFIX_FN(FGuestOrderData, GetGuestData, 0);
    return GuestData.lock();
}

const tvrtemplate::VORDER* FGuestOrderData::GetVorder() {
    HOTFIX_FN(FGuestOrderData, GetVorder, 0);
    return vorder;
}

// ---- FGuestStoryData

FGuestStoryData::FGuestStoryData(const std::shared_ptr<FGuestData>& guest, uint32_t index, std::string storyId)
    : GuestData(guest), StoryIndex(index), StoryId(std::move(storyId)) {
    HOTFIX_CTOR(FGuestStoryData, 0, guest, index, storyId);
}

// Compares the story's index with the guest's familiar index. With familiar index 2, stories 0 and
// 1 are Completed if read and Story if not, story 3 is Lock, and story 2 depends on the guest's
// step. Both indexes are widened to int64_t so that -1, no level reached, compares correctly with
// the unsigned StoryIndex.
GusetStoryStatus FGuestStoryData::Status() {
    HOTFIX_FN(FGuestStoryData, get_Status, 0);
    auto guest = GuestData.lock();
    if (!guest) return GusetStoryStatus::Lock;
    const int64_t f = guest->GetFamiliarIndex();
    const int64_t i = StoryIndex;
    if (f == -1) return GusetStoryStatus::Lock;
    if (i < f) return guest->IsRead(StoryIndex) ? GusetStoryStatus::Completed : GusetStoryStatus::Story;
    if (i > f) return GusetStoryStatus::Lock;
    // The step describes the guest's current level only, so it is consulted just for the story at
    // the familiar index. Completed here does not look at the read list.
    switch (guest->Status) {
        case FGuestStatus::None: return guest->IsRead(StoryIndex) ? GusetStoryStatus::Completed : GusetStoryStatus::Story;
        case FGuestStatus::Order: return GusetStoryStatus::Order;
        case FGuestStatus::Completed: return GusetStoryStatus::Completed;
    }
    // Status is cast from the server's step without a range check; a value outside the three
    // enumerators ends here and counts as locked.
    return GusetStoryStatus::Lock;
}

// Every story of the guest gives the same icon, that of the guest's current order, whatever its
// StoryIndex.
uint32_t FGuestStoryData::GetFoodIcon() {
    HOTFIX_FN(FGuestStoryData, GetFoodIcon, 0);
    auto guest = GuestData.lock();
    return guest && guest->OrderDataData ? guest->OrderDataData->GetFoodIcon() : 0;
}

std::string FGuestStoryData::GetStoryName() {
    HOTFIX_FN(FGuestStoryData, GetStoryName, 0);
    auto guest = GuestData.lock();
    return guest ? guest->GetStoryName(StoryIndex) : std::string();
}

std::string FGuestStoryData::GetOrderName() {
    HOTFIX_FN(FGuestStoryData, GetOrderName, 0);
    auto guest = GuestData.lock();
    return guest && guest->OrderDataData ? guest->OrderDataData->GetOrderName() : std::string();
}

// ---- FGuestData

FGuestData::FGuestData() { HOTFIX_CTOR(FGuestData, 0); }

// The steps build on each other: the rows are needed to make the stories and to find the order's
// VORDER row, and the guest must already be held by a shared_ptr because SetFVisitor calls
// shared_from_this. A null record gives a blank guest, not null.
std::shared_ptr<FGuestData> FGuestData::Create(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_STATIC_FN(FGuestData, Create, 0, visitor);
    auto guest = std::make_shared<FGuestData>();
    if (!visitor) return guest;
    guest->Id = visitor->id;
    TemplateManager* tables = TemplateManager::GetInstance();
    guest->Template = tables ? tables->GetFVisitor(guest->Id) : nullptr;
    // Template can only be set when tables is not null, so testing Template covers both pointers.
    guest->People = guest->Template ? tables->GetPeople(guest->Template->people_id) : nullptr;
    // A story's StoryIndex is its position in unlock_story, the same index that GetStoryId, IsRead
    // and the familiar index use. Without a row the guest has no stories.
    if (guest->Template)
        for (size_t i = 0; i < guest->Template->unlock_story.size(); ++i)
            guest->StoryList.push_back(std::make_shared<FGuestStoryData>(guest, static_cast<uint32_t>(i), guest->Template->unlock_story[i]));
    guest->SetFVisitor(visitor);
    return guest;
}

// Takes over everything in the record that changes with time; Id, the rows and StoryList stay as
// Create made them. The caller has to pass a record of this same guest, since the id is not
// compared.
void FGuestData::SetFVisitor(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestData, SetFVisitor, 0, visitor);
    if (!visitor) return;
    // Set before the order below is made, because the order's constructor reads it through
    // GetCurrentVorder to choose its row.
    Familiarity = visitor->familiarity;
    Status = static_cast<FGuestStatus>(visitor->step);
    SetReadStoryIds(visitor->storys);
    if (visitor->orderinfo) {
        // An existing order is updated in place, so panels that hold it or listen to it see the
        // new data.
        if (OrderDataData)
            OrderDataData->SetPBOrderData(visitor->orderinfo);
        else
            OrderDataData = std::make_shared<FGuestOrderData>(shared_from_this(), visitor->orderinfo);
    } else {
        // A record without an order ends the current one here. Whoever still holds the shared_ptr
        // keeps the old object, which gets no further updates.
        OrderDataData.reset();
    }
}

// Replaces the read list as a whole. The server counts stories from 1 and this code from 0, so ids
// 1 and 3 are stored as 0 and 2.
void FGuestData::SetReadStoryIds(const std::vector<uint32_t>& ids) {
    HOTFIX_VOID(FGuestData, SetReadStoryIds, 0, ids);
    ReadStorys.clear();
    for (uint32_t id : ids) ReadStorys.push_back(id - 1);
}

// Searches from the end for the last threshold that the familiarity reaches. With thresholds 0, 50
// and 120 and familiarity 60, entry 2 fails and entry 1 fits, so the result is 1. The result is -1
// without a row or below every threshold, and callers must test for it before using it as an
// index.
int32_t FGuestData::GetFamiliarIndex() {
    HOTFIX_FN(FGuestData, GetFamiliarIndex, 0);
    if (!Template) return -1;
    for (size_t i = Template->unlock_fam.size(); i > 0; --i)
        if (Template->unlock_fam[i - 1] <= Familiarity) return static_cast<int32_t>(i - 1);
    return -1;
}

const tvrtemplate::VORDER* FGuestData::GetCurrentVorder() {
    HOTFIX_FN(FGuestData, GetCurrentVorder, 0);
    const int32_t index = GetFamiliarIndex();
    // An index of 0 or more implies that Template is set, so the negative test has to come first.
    // The size test covers a row with fewer orders than thresholds.
    if (index < 0 || static_cast<size_t>(index) >= Template->unlock_order.size()) return nullptr;
    return TemplateManager::GetInstance()->GetVorder(Template->unlock_order[static_cast<size_t>(index)]);
}

std::string FGuestData::GetCurentStory() {
    HOTFIX_FN(FGuestData, GetCurentStory, 0);
    const int32_t index = GetFamiliarIndex();
    if (index < 0) return std::string();
    return GetStoryId(static_cast<uint32_t>(index));
}

bool FGuestData::IsRead(uint32_t index) {
    HOTFIX_FN(FGuestData, IsRead, 0, index);
    return std::find(ReadStorys.begin(), ReadStorys.end(), index) != ReadStorys.end();
}

// The last level is reached when the familiar index points at the last threshold: with three
// entries, index 2 gives 3 == 3. Without a row both sides are 0, so the answer is true.
bool FGuestData::IsMaxFamiliar() {
    HOTFIX_FN(FGuestData, IsMaxFamiliar, 0);
    const int64_t entries = Template ? static_cast<int64_t>(Template->unlock_fam.size()) : 0;
    return entries == static_cast<int64_t>(GetFamiliarIndex()) + 1;
}

// Gives 0 for an index past the last threshold and for a guest without a row, so 0 does not by
// itself mean that the level exists.
uint32_t FGuestData::GetRequiredFamiliar(uint32_t index) {
    HOTFIX_FN(FGuestData, GetRequiredFamiliar, 0, index);
    return Template && index < Template->unlock_fam.size() ? Template->unlock_fam[index] : 0;
}

std::string FGuestData::GetStoryName(uint32_t index) {
    HOTFIX_FN(FGuestData, GetStoryName, 0, index);
    uint32_t key = 0;
    if (Template && index < 5) {
        const uint32_t names[] = {Template->txt_story1_name, Template->txt_story2_name, Template->txt_story3_name,
                                  Template->txt_story4_name, Template->txt_story5_name};
        key = names[index];
    }
    return FGuestText(key);
}

std::string FGuestData::GetStoryId(uint32_t index) {
    HOTFIX_FN(FGuestData, GetStoryId, 0, index);
    return Template && index < Template->unlock_story.size() ? Template->unlock_story[index] : std::string();
}

// ---- FGusetSpecialStory

FGusetSpecialStory::FGusetSpecialStory(std::shared_ptr<FGuestData> guest, uint32_t index) : GuestData(std::move(guest)), Index(index) {
    HOTFIX_CTOR(FGusetSpecialStory, 0, guest, index);
}

// Unlike FGuestStoryData, this entry holds its guest strongly, so its name and id stay readable
// even after the model has dropped the guest from its list.
std::string FGusetSpecialStory::GetStoryName() {
    HOTFIX_FN(FGusetSpecialStory, GetStoryName, 0);
    return GuestData ? GuestData->GetStoryName(Index) : std::string();
}

std::string FGusetSpecialStory::GetStoryId() {
    HOTFIX_FN(FGusetSpecialStory, GetStoryId, 0);
    return GuestData ? GuestData->GetStoryId(Index) : std::string();
}

// ---- FGuestModel

FGuestModel::FGuestModel() { HOTFIX_CTOR(FGuestModel, 0); }

// Empties the list without raising an event, so listeners learn of new guests only with the next
// notification.
void FGuestModel::Init() {
    HOTFIX_VOID(FGuestModel, Init, 0);
    mGuests = {};
}

// The enum value itself is the event number listeners receive, so renumbering FGuestRefreshType
// changes what they react to.
void FGuestModel::Raise(FGuestRefreshType type, std::any param) {
    HOTFIX_VOID(FGuestModel, Raise, 0, type, param);
    InvokeDelegates(static_cast<int32_t>(type), std::move(param));
}

// This is a reference to the live list. OnGuestInfoListNotify clears it and a new guest may
// reallocate it, so iterators and element references must not be kept across model updates; keep a
// copied shared_ptr instead.
std::vector<std::shared_ptr<FGuestData>>& FGuestModel::FGuestList() {
    HOTFIX_FN(FGuestModel, get_FGuestList, 0);
    return mGuests;
}

bool FGuestModel::IsFGuestUnlocked() {
    HOTFIX_FN(FGuestModel, IsFGuestUnlocked, 0);
    return !mGuests.empty();
}

// Builds the full list to count it, so the number matches what GetSpecialOrderList shows, and its
// warnings are logged on each count as well.
uint32_t FGuestModel::SpecialOrderCount() {
    HOTFIX_FN(FGuestModel, SpecialOrderCount, 0);
    return static_cast<uint32_t>(GetSpecialOrderList().size());
}

uint32_t FGuestModel::SpecialStoryCount() {
    HOTFIX_FN(FGuestModel, SpecialStoryCount, 0);
    return static_cast<uint32_t>(GetSpecialStoryList().size());
}

std::vector<std::shared_ptr<FGuestOrderData>> FGuestModel::GetSpecialOrderList() {
    HOTFIX_FN(FGuestModel, GetSpecialOrderList, 0);
    std::vector<std::shared_ptr<FGuestOrderData>> list;
    for (const auto& guest : mGuests) {
        if (!guest || guest->Status != FGuestStatus::Order) continue;
        // An empty entry would reach every reader of the list: it stays out, and is told.
        if (!guest->OrderDataData || !guest->Template) {
            Log::LogWarning("FGuestModel.GetSpecialOrderList: guest " + std::to_string(guest->Id) +
                            (guest->Template ? " waits on an order it has no record of" : " has no FVISITOR row"));
            continue;
        }
        list.push_back(guest->OrderDataData);
    }
    return list;
}

// One guest can appear several times: at familiar index 2 with step None, unread stories 0 and 2
// each give an entry. Stories of earlier levels stay on offer until they are read, whatever the
// current step.
std::vector<std::shared_ptr<FGusetSpecialStory>> FGuestModel::GetSpecialStoryList() {
    HOTFIX_FN(FGuestModel, GetSpecialStoryList, 0);
    std::vector<std::shared_ptr<FGusetSpecialStory>> list;
    for (const auto& guest : mGuests) {
        if (!guest) continue;
        for (const auto& story : guest->StoryList)
            if (story && story->Status() == GusetStoryStatus::Story) list.push_back(std::make_shared<FGusetSpecialStory>(guest, story->StoryIndex));
    }
    return list;
}

// Returns the first guest with the id, or null. AddOrReplaceGuest looks here before adding, which
// keeps ids unique in the list.
std::shared_ptr<FGuestData> FGuestModel::GetFGuestData(uint32_t guestId) {
    HOTFIX_FN(FGuestModel, GetFGuestData, 0, guestId);
    for (const auto& guest : mGuests)
        if (guest && guest->Id == guestId) return guest;
    return nullptr;
}

void FGuestModel::AddOrReplaceGuest(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, AddOrReplaceGuest, 0, visitor);
    if (!visitor) return;
    if (auto guest = GetFGuestData(visitor->id)) {
        // The known guest is updated rather than swapped for a new object, so pointers held by
        // views, stories and orders go on referring to the guest in the list.
        guest->SetFVisitor(visitor);
        return;
    }
    auto guest = FGuestData::Create(visitor);
    // A guest without a row is still added and counts as unlocked; it has no stories, and
    // GetSpecialOrderList leaves it out. The id is logged before the pointer is moved into the
    // list.
    if (!guest->Template) Log::LogWarning("FGuestModel.AddOrReplaceGuest: no FVISITOR row for guest " + std::to_string(visitor->id));
    mGuests.push_back(std::move(guest));
}

// The message is the complete list, so guests missing from it disappear. Clearing first means that
// even known guests become new objects, and pointers taken earlier no longer follow the model. The
// event comes once, after all records are in, so listeners never see a half-filled list.
void FGuestModel::OnGuestInfoListNotify(const std::vector<std::shared_ptr<tvrprotocol::FVisitor>>& visitors) {
    HOTFIX_VOID(FGuestModel, OnGuestInfoListNotify, 0, visitors);
    mGuests.clear();
    for (const auto& visitor : visitors) AddOrReplaceGuest(visitor);
    Raise(FGuestRefreshType::OnGuestInfoList);
}

void FGuestModel::OnUnlockGuestNotify(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, OnUnlockGuestNotify, 0, visitor);
    AddOrReplaceGuest(visitor);
    Raise(FGuestRefreshType::OnUnlockGuest);
}

void FGuestModel::OnReceiveNewOrder(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, OnReceiveNewOrder, 0, visitor);
    // Only a guest already in the list takes the new order; a record of an unknown guest is not
    // added, unlike in OnUnlockGuestNotify. The event is raised either way.
    if (visitor && GetFGuestData(visitor->id)) AddOrReplaceGuest(visitor);
    Raise(FGuestRefreshType::OnNewOrder);
}

void FGuestModel::OnBeginMakeOrderAck(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, OnBeginMakeOrderAck, 0, visitor);
    AddOrReplaceGuest(visitor);
    // Looked up after the update, so the event carries the order as the record left it. Listeners
    // get a shared_ptr<FGuestOrderData> and must cast to exactly that type; the value is empty
    // when the guest has no order.
    auto guest = visitor ? GetFGuestData(visitor->id) : nullptr;
    Raise(FGuestRefreshType::OnOrderBegan, guest && guest->OrderDataData ? std::any(guest->OrderDataData) : std::any());
}

void FGuestModel::OnOrderCompletedAck(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, OnOrderCompletedAck, 0, visitor);
    auto guest = visitor ? GetFGuestData(visitor->id) : nullptr;
    std::any sid;
    // The id has to be read before the record is applied, since applying it may drop the order or
    // overwrite its sid. Listeners thus learn which order was finished; the value is a
    // std::string, or empty when there was no order.
    if (guest && guest->OrderDataData) sid = guest->OrderDataData->GetSId();
    AddOrReplaceGuest(visitor);
    Raise(FGuestRefreshType::OnOrderCompleted, sid);
}

// Takes only the read stories from the record; familiarity, step and order keep their values even
// if the record holds others.
void FGuestModel::OnGuestStoryCompleted(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, OnGuestStoryCompleted, 0, visitor);
    if (auto guest = visitor ? GetFGuestData(visitor->id) : nullptr) guest->SetReadStoryIds(visitor->storys);
    Raise(FGuestRefreshType::OnStoryCompleted);
}

// Takes only the familiarity. Story states and the familiar index need no update of their own,
// because they are worked out from it at the next read.
void FGuestModel::OnFamiliarChanged(std::shared_ptr<tvrprotocol::FVisitor> visitor) {
    HOTFIX_VOID(FGuestModel, OnFamiliarChanged, 0, visitor);
    if (auto guest = visitor ? GetFGuestData(visitor->id) : nullptr) guest->Familiarity = visitor->familiarity;
    Raise(FGuestRefreshType::OnFamiliarChanged);
}

void FGuestModel::OpenSpecialOrderView(const std::shared_ptr<FGuestOrderData>& order) {
    HOTFIX_VOID(FGuestModel, OpenSpecialOrderView, 0, order);
    // The order travels as a shared_ptr<FGuestOrderData> inside std::any, so the receiver has to
    // cast to that exact type and not to IOrderData.
    UIManager::GetInstance()->Show("UICafe_SpecialOrder", std::any(order));
}

void FGuestModel::PlayFGuestStory(const std::shared_ptr<FGuestData>& guest, uint32_t index) {
    HOTFIX_VOID(FGuestModel, PlayFGuestStory, 0, guest, index);
    if (!guest) return;
    // The callback below captures guest by shared_ptr and index by value, so the guest outlives
    // the playback even if the model's list is rebuilt meanwhile. The callback is static and does
    // not need the model.
    const std::string storyId = guest->GetStoryId(index);
    // The story source FGuest is also Tutorial's number: the player is told by the source id.
    Story::StoryView::Show(Story::StorySourceType::FGuest, guest->Id, storyId,
                           Story::StoryView::BagCallback([guest, index](std::shared_ptr<Bundle>) { OnFGuestStoryCompleteCallback(guest, index); }),
                           false, Story::StoryView::BagCallback());
}

// Only reports the story through the hook and leaves ReadStorys alone; the story counts as read
// once a record listing it is applied. The index passed on is the zero-based one, one less than
// the ids SetReadStoryIds takes.
void FGuestModel::OnFGuestStoryCompleteCallback(const std::shared_ptr<FGuestData>& guest, uint32_t storyIndex) {
    HOTFIX_STATIC_VOID(FGuestModel, OnFGuestStoryCompleteCallback, 0, guest, storyIndex);
    if (!guest) return;
    sCompleteStoryHook(guest->Id, storyIndex);
}

HOTFIX_EXPOSE(FGuestModel, BaseProxy_Init);

}  // namespace client
