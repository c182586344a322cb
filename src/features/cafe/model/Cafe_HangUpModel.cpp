/*
 * Keeps the client's picture of the food cabinet and of the food store, called the bag here, and
 * answers questions about them. Store and shop notifications each replace their stored message and
 * rebuild one item list before the delegates are invoked, so listeners read the new state. A store
 * notification with an unfinished batch also arms a timer that reports the end of cooking. The
 * counting, placing and buying methods work on those two lists together with the player's data and
 * the template tables. Items look the model up through ModelManager, so it must be available there
 * when they are used.
 */
#include "features/cafe/model/Cafe_HangUpModel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kHangUpStoreLimitGlobal = 188;
constexpr uint32_t kHangUpSoldOutText = 1122;
constexpr uint32_t kHangUpSoldOutConfirmText = 47;
// This type and id pair names the item whose count is compared with a cabinet's upgrade cost.
constexpr uint32_t kHangUpCoinsType = 6;
constexpr uint32_t kHangUpCoinsId = 4;

std::shared_ptr<CoffeeBuildModuleManage> HangUpCafeManage() {
    return ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleManage>();
}

}  // namespace

// ---- CapBoardItem

Cafe_HangUpModel::CapBoardItem::CapBoardItem(std::shared_ptr<tvrprotocol::PBFood> food) : pbFood(std::move(food)) {}

// Builds an item that did not come from a notification. Its count is a snapshot of the bag taken
// now and does not follow later changes; position 0 keeps it apart from the cabinet places looked
// up by index, which begin at 1.
Cafe_HangUpModel::CapBoardItem::CapBoardItem(uint32_t fGroupId) : pbFood(std::make_shared<tvrprotocol::PBFood>()) {
    pbFood->fGroupID = fGroupId;
    pbFood->num = ModelManager::GetRequired<Cafe_HangUpModel>()->GetCapBoardBagSingleItemNum(fGroupId);
    pbFood->position = 0;
}

// A null dish falls back to group 0, and the count is then 0 unless the bag has an entry for that
// group.
Cafe_HangUpModel::CapBoardItem::CapBoardItem(const std::shared_ptr<tvrprotocol::PBCafeFood>& food)
    : CapBoardItem(food ? static_cast<uint32_t>(food->fGroupId) : 0u) {}

std::shared_ptr<CoffeeBuildFoodData> Cafe_HangUpModel::CapBoardItem::GetCoffeeBuildFoodData() const {
    if (!pbFood) return nullptr;
    // The item knows its group but not its food id, which comes from the player's own dishes. For
    // a group the player does not have the id is 0, and the data object is still created.
    const int32_t foodId = ModelManager::GetRequired<Cafe_HangUpModel>()->GetFoodIdByFGroupId(pbFood->fGroupID);
    return std::make_shared<CoffeeBuildFoodData>(static_cast<uint32_t>(foodId), pbFood->fGroupID);
}

// ---- the model

Cafe_HangUpModel::Cafe_HangUpModel() {
    // The delegate is kept in a member so that AddTimer and RemoveTimer are given the same one; a
    // new delegate at each call would leave nothing to identify the running timers by.
    mCookingStatusChange = DelegateUtils::VoidDelegate([this] { CookingStatusChangeCallback(); });
    // The limit is taken from the tables once, during construction. If there is no TemplateManager
    // yet, the member keeps its initial value.
    if (TemplateManager::HasInstance())
        SingleBagItemMaxNum = TemplateManager::GetInstance()->GetGlobalValueUint(kHangUpStoreLimitGlobal);
    HOTFIX_CTOR(Cafe_HangUpModel, 0);
}

// The timer delegate captures this, so a timer left running would call into a destroyed model. The
// instance check covers a shutdown in which the timer manager has already gone.
Cafe_HangUpModel::~Cafe_HangUpModel() {
    // The end-of-cooking timers call this model.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mCookingStatusChange);
}

void Cafe_HangUpModel::Enter(std::any param) {
    HOTFIX_VOID(Cafe_HangUpModel, Enter, 0, param);
    if (!ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(kModuleId)) return;
    // The dish check applies only when param holds exactly a uint32_t. An empty param, or another
    // type such as int32_t, gives a null pointer here and goes to the view unchecked.
    if (const auto* group = std::any_cast<uint32_t>(&param); group && !GetPBCafeFoodByFGroupId(*group)) return;
    UIManager::GetInstance()->Show(kViewName, std::move(param));
}

void Cafe_HangUpModel::PBFoodStoreNotifyFunc(std::shared_ptr<tvrprotocol::PBFoodStoreNotify> notify) {
    HOTFIX_VOID(Cafe_HangUpModel, PBFoodStoreNotifyFunc, 0, notify);
    SetmPBFoodStoreNotify(std::move(notify));
    InvokeDelegates(static_cast<int32_t>(Cafe_HangUpModelType::PBFoodStoreNotify));
}

void Cafe_HangUpModel::SetmPBFoodStoreNotify(std::shared_ptr<tvrprotocol::PBFoodStoreNotify> notify) {
    HOTFIX_VOID(Cafe_HangUpModel, SetmPBFoodStoreNotify, 0, notify);
    mPBFoodStoreNotify = std::move(notify);
    // Cleared before the null check, so a null notification empties the bag instead of leaving the
    // previous contents. Each item shares its food object with the stored message.
    mPBCafeCapBoardBagFoodList.clear();
    if (!mPBFoodStoreNotify) return;
    for (const auto& food : mPBFoodStoreNotify->foods) mPBCafeCapBoardBagFoodList.push_back(std::make_shared<CapBoardItem>(food));
    const auto& cooking = mPBFoodStoreNotify->cooking;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // The extra second puts the timer past the end time: with an end of 1000 and now at 990 it is
    // set for 11 seconds, and IsShowRedPoint is already true when it fires. A batch that has ended
    // needs no timer, since the store event itself lets listeners see it.
    if (cooking && now < static_cast<int64_t>(cooking->endTime)) {
        // An earlier batch's timer stays: the first to fire removes the others.
        const int64_t due = static_cast<int64_t>(cooking->endTime) + 1 - now;
        TimerManager::GetInstance()->AddTimer(static_cast<float>(due), mCookingStatusChange, {});
    }
}

void Cafe_HangUpModel::CookingStatusChangeCallback() {
    HOTFIX_VOID(Cafe_HangUpModel, CookingStatusChangeCallback, 0);
    // Removal comes before the delegates because a listener may cause a new batch to be stored;
    // the other way round, the timer just armed for it would be removed as well.
    TimerManager::GetInstance()->RemoveTimer(mCookingStatusChange);
    InvokeDelegates(static_cast<int32_t>(Cafe_HangUpModelType::CookingStatusChange));
}

void Cafe_HangUpModel::PBFoodShopNotifyFunc(std::shared_ptr<tvrprotocol::PBFoodShopNotify> notify) {
    HOTFIX_VOID(Cafe_HangUpModel, PBFoodShopNotifyFunc, 0, notify);
    mPBFoodShopNotify = std::move(notify);
    // A null message resets the level to 0 and empties the cabinet list. IsEmpty then answers
    // false, so no sold-out prompt follows.
    capBoardLevel = mPBFoodShopNotify ? mPBFoodShopNotify->level : 0;
    mPBCafeCapBoardFoodList.clear();
    if (mPBFoodShopNotify)
        for (const auto& food : mPBFoodShopNotify->foods) mPBCafeCapBoardFoodList.push_back(std::make_shared<CapBoardItem>(food));
    InvokeDelegates(static_cast<int32_t>(Cafe_HangUpModelType::PBFoodShopNotify));
    sCapboardReminderHook();
    // Runs last because it relies on IsEmpty, which reads the message stored above.
    ShowCapboardTips();
}

void Cafe_HangUpModel::ShowCapboardTips() {
    HOTFIX_VOID(Cafe_HangUpModel, ShowCapboardTips, 0);
    // The prompt needs several things at once: the player is past the newcomer stage, the cabinet
    // is reported empty, the cafe main bar exists, and the cabinet view is not there already.
    if (ModelManager::GetRequired<TutorialModel>()->IsNewPlayer() || !IsEmpty()) return;
    UIManager* views = UIManager::GetInstance();
    if (!views->FindView("uicafe_mainbar") || views->FindView(kViewName)) return;
    MsgBoxView::Show(
        kHangUpSoldOutText,
        DelegateUtils::BoolDelegate([](bool yes) {
            // The model is looked up again when the player answers, so the message box holds no
            // pointer to this one. The empty param makes Enter skip its dish check.
            if (yes) ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(std::any());
        }),
        false, TextManager::GetInstance()->GetLocalizationString(kHangUpSoldOutConfirmText, false), "");
}

void Cafe_HangUpModel::PBFoodOperateACKFunc(std::shared_ptr<tvrprotocol::PBFoodOperateACK> ack) {
    HOTFIX_VOID(Cafe_HangUpModel, PBFoodOperateACKFunc, 0, ack);
    // The acknowledgement is not stored, so listeners learn that it arrived but cannot read its
    // contents from the model.
    InvokeDelegates(static_cast<int32_t>(Cafe_HangUpModelType::PBFoodOperateACK));
}

void Cafe_HangUpModel::PBFoodRewardNotifyFunc(std::shared_ptr<tvrprotocol::PBFoodRewardNotify> notify) {
    HOTFIX_VOID(Cafe_HangUpModel, PBFoodRewardNotifyFunc, 0, notify);
    // Stored before the event so that a listener can fetch it with GetPBFoodRewardNotify.
    mPBFoodRewardNotify = std::move(notify);
    InvokeDelegates(static_cast<int32_t>(Cafe_HangUpModelType::PBFoodRewardNotify));
}

void Cafe_HangUpModel::PBFoodShopUpgradeACKFunc(std::shared_ptr<tvrprotocol::PBFoodShopUpgradeACK> ack) {
    HOTFIX_VOID(Cafe_HangUpModel, PBFoodShopUpgradeACKFunc, 0, ack);
    InvokeDelegates(static_cast<int32_t>(Cafe_HangUpModelType::PBFoodShopUpgradeACK));
}

bool Cafe_HangUpModel::IsCooking() {
    HOTFIX_FN(Cafe_HangUpModel, IsCooking, 0);
    // Stays true after the end time for as long as the stored message carries a batch;
    // IsShowRedPoint tells whether that batch is finished.
    return mPBFoodStoreNotify && mPBFoodStoreNotify->cooking;
}

std::shared_ptr<tvrprotocol::PBFoodCooking> Cafe_HangUpModel::GetPBFoodCooking() {
    HOTFIX_FN(Cafe_HangUpModel, GetPBFoodCooking, 0);
    return mPBFoodStoreNotify ? mPBFoodStoreNotify->cooking : nullptr;
}

std::shared_ptr<tvrprotocol::PBFoodRewardNotify> Cafe_HangUpModel::GetPBFoodRewardNotify() {
    HOTFIX_FN(Cafe_HangUpModel, GetPBFoodRewardNotify, 0);
    return mPBFoodRewardNotify;
}

bool Cafe_HangUpModel::IsEmpty() {
    HOTFIX_FN(Cafe_HangUpModel, IsEmpty, 0);
    // No message yet is not the same as empty, so nothing is reported as sold out before the first
    // one arrives. An empty list with a reason other than 1 does not count either.
    if (!mPBFoodShopNotify) return false;
    return mPBFoodShopNotify->foods.empty() && mPBFoodShopNotify->reason == 1;
}

bool Cafe_HangUpModel::IsShowRedPoint() {
    HOTFIX_FN(Cafe_HangUpModel, IsShowRedPoint, 0);
    auto cooking = GetPBFoodCooking();
    // The exact opposite of the comparison that arms the timer, so at an end time of 1000 the
    // batch counts as finished from 1000 on.
    return cooking && TimeUtil::GetUtcNowTimestamp() >= static_cast<int64_t>(cooking->endTime);
}

bool Cafe_HangUpModel::IsCanUpLevelCapboard() {
    HOTFIX_FN(Cafe_HangUpModel, IsCanUpLevelCapboard, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::CAFELV* cafeLv = tables->GetCafeLvByLevel(static_cast<uint32_t>(HangUpCafeManage()->GetCafeLevel()));
    tvrtemplate::CABINET* cabinet = tables->GetCABINET(GetNowCapBoardId());
    if (!cafeLv || !cabinet) return false;
    // The cafe level caps the cabinet: with a cabinet_lv of 5, a cabinet at level 4 may still be
    // upgraded and one at level 5 may not. The cost check below accepts a balance equal to the
    // cost.
    if (cabinet->lv >= cafeLv->cabinet_lv || IsMaxCapBoardLevel()) return false;
    return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(kHangUpCoinsType, kHangUpCoinsId) >= cabinet->upgrade_cost;
}

uint32_t Cafe_HangUpModel::GetNowCapBoardId() {
    HOTFIX_FN(Cafe_HangUpModel, GetNowCapBoardId, 0);
    // Row id 1 stands in until a shop message arrives, and also when the reported level has no
    // row, so callers always have an id to look up.
    if (!mPBFoodShopNotify) return 1;
    tvrtemplate::CABINET* row = TemplateManager::GetInstance()->GetCABINETByLevel(mPBFoodShopNotify->level);
    return row ? row->id : 1u;
}

uint32_t Cafe_HangUpModel::GetNowCapBoardLevel() {
    HOTFIX_FN(Cafe_HangUpModel, GetNowCapBoardLevel, 0);
    return GetCapBoardLevel(GetNowCapBoardId());
}

// Depends on row ids running in step with levels: a cabinet at level 4 is at its maximum when no
// row has id 5. A missing current row gives false.
bool Cafe_HangUpModel::IsMaxCapBoardLevel() {
    HOTFIX_FN(Cafe_HangUpModel, IsMaxCapBoardLevel, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::CABINET* row = tables->GetCABINET(GetNowCapBoardId());
    // The next level is looked up by row id.
    return row && !tables->GetCABINET(row->lv + 1);
}

uint32_t Cafe_HangUpModel::GetCapBoardLevel(uint32_t id) {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardLevel, 0, id);
    tvrtemplate::CABINET* row = TemplateManager::GetInstance()->GetCABINET(id);
    return row ? row->lv : 0u;
}

uint32_t Cafe_HangUpModel::GetCapBoardPlace_amount(uint32_t id) {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardPlace_amount, 0, id);
    tvrtemplate::CABINET* row = TemplateManager::GetInstance()->GetCABINET(id);
    return row ? row->place_amount : 0u;
}

int32_t Cafe_HangUpModel::GetCapBoardCount() {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardCount, 0);
    return TemplateManager::GetInstance()->GetCABINETCount();
}

// The capacity in portions follows the player's operation level, not the cabinet row, whose
// place_amount is a separate figure.
uint32_t Cafe_HangUpModel::GetCapBoardPosTotalCount() {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardPosTotalCount, 0);
    const uint32_t level = ModelManager::GetRequired<UserDataModel>()->GetRoleOperationLevel();
    tvrtemplate::OPERATE* row = TemplateManager::GetInstance()->GetOperateByLevel(level);
    return row ? row->cabinet_food_amount : 0u;
}

uint32_t Cafe_HangUpModel::GetAllCapBoardItemCount() {
    HOTFIX_FN(Cafe_HangUpModel, GetAllCapBoardItemCount, 0);
    uint32_t sum = 0;
    // Items in the list are never null, but their pbFood is when the message held a null entry,
    // hence the check here and in the other loops.
    for (const auto& item : mPBCafeCapBoardFoodList)
        if (item->pbFood) sum += item->pbFood->num;
    return sum;
}

uint32_t Cafe_HangUpModel::GetAllBagItemCount() {
    HOTFIX_FN(Cafe_HangUpModel, GetAllBagItemCount, 0);
    uint32_t sum = 0;
    for (const auto& item : mPBCafeCapBoardBagFoodList)
        if (item->pbFood) sum += item->pbFood->num;
    return sum;
}

uint32_t Cafe_HangUpModel::GetCapBoardBagSingleItemNum(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardBagSingleItemNum, 0, fGroupId);
    for (const auto& item : mPBCafeCapBoardBagFoodList)
        if (item->pbFood && item->pbFood->fGroupID == fGroupId) return item->pbFood->num;
    return 0;
}

// Gives 0 both for the first entry and for a group that is not in the bag, so a caller that must
// tell them apart has to check for the group separately.
int32_t Cafe_HangUpModel::GetCapBoardBagSingleItemIndex(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardBagSingleItemIndex, 0, fGroupId);
    for (size_t i = 0; i < mPBCafeCapBoardBagFoodList.size(); ++i) {
        const auto& food = mPBCafeCapBoardBagFoodList[i]->pbFood;
        if (food && food->fGroupID == fGroupId) return static_cast<int32_t>(i);
    }
    return 0;
}

uint32_t Cafe_HangUpModel::GetCafeCapBoardFoodCountByFgroupId(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodCountByFgroupId, 0, fGroupId);
    for (const auto& item : mPBCafeCapBoardFoodList)
        if (item->pbFood && item->pbFood->fGroupID == fGroupId) return item->pbFood->num;
    return 0;
}

// Cabinet entries of the group are added up, while for the bag the last matching entry is taken. A
// bag count of 5 with cabinet entries of 2 and 3 gives 10.
uint32_t Cafe_HangUpModel::GetSingleItemTotalNum(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetSingleItemTotalNum, 0, fGroupId);
    uint32_t store = 0;
    for (const auto& item : mPBCafeCapBoardBagFoodList)
        if (item->pbFood && item->pbFood->fGroupID == fGroupId) store = item->pbFood->num;
    uint32_t total = store;
    for (const auto& item : mPBCafeCapBoardFoodList)
        if (item->pbFood && item->pbFood->fGroupID == fGroupId) total += item->pbFood->num;
    return total;
}

const std::vector<Cafe_HangUpModel::CapBoardItemPtr>& Cafe_HangUpModel::GetCafeCapBoardFoodList() {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodList, 0);
    return mPBCafeCapBoardFoodList;
}

const std::vector<Cafe_HangUpModel::CapBoardItemPtr>& Cafe_HangUpModel::GetPBCafeFoodBagDataList() {
    HOTFIX_FN(Cafe_HangUpModel, GetPBCafeFoodBagDataList, 0);
    return mPBCafeCapBoardBagFoodList;
}

// Lists the bag dishes whose group has no place in the cabinet: with groups 1, 2 and 3 in the bag
// and 2 in the cabinet, the result is 1 and 3 in bag order. The items are shared with the bag
// list, not copied.
std::vector<Cafe_HangUpModel::CapBoardItemPtr> Cafe_HangUpModel::GetCafeCapBoardFoodSelectList() {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodSelectList, 0);
    std::vector<CapBoardItemPtr> out;
    for (const auto& item : mPBCafeCapBoardBagFoodList) {
        if (!item->pbFood) continue;
        const bool placed = std::any_of(mPBCafeCapBoardFoodList.begin(), mPBCafeCapBoardFoodList.end(), [&](const CapBoardItemPtr& c) {
            return c->pbFood && c->pbFood->fGroupID == item->pbFood->fGroupID;
        });
        if (!placed) out.push_back(item);
    }
    return out;
}

Cafe_HangUpModel::CapBoardItemPtr Cafe_HangUpModel::GetCafeCapBoardFoodByPos(uint32_t pos) {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodByPos, 0, pos);
    for (const auto& item : mPBCafeCapBoardFoodList)
        if (item->pbFood && item->pbFood->position == pos) return item;
    return nullptr;
}

Cafe_HangUpModel::CapBoardItemPtr Cafe_HangUpModel::GetCafeCapBoardFoodCapBoardItemByIndex(int32_t index) {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodCapBoardItemByIndex, 0, index);
    // Places are numbered from 1, so index 0 asks for position 1. Without this check -1 would wrap
    // to position 0 instead of being refused.
    if (index < 0) return nullptr;
    return GetCafeCapBoardFoodByPos(static_cast<uint32_t>(index) + 1);
}

// Here the index is the order in the message, not the place in the cabinet; the two differ when
// places are left free or the foods arrive unsorted.
Cafe_HangUpModel::CapBoardItemPtr Cafe_HangUpModel::GetCafeCapBoardFoodByIndex(int32_t index) {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodByIndex, 0, index);
    if (index < 0 || static_cast<size_t>(index) >= mPBCafeCapBoardFoodList.size()) return nullptr;
    return mPBCafeCapBoardFoodList[static_cast<size_t>(index)];
}

std::shared_ptr<DBItemDataBase> Cafe_HangUpModel::GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(const CapBoardItemPtr& item) {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem, 0, item);
    if (!item || !item->pbFood) return nullptr;
    auto food = item->GetCoffeeBuildFoodData();
    auto record = food ? food->GetDBItemDataBase() : nullptr;
    // Replaces the record's count with the number held by this item.
    if (record) record->count = item->pbFood->num;
    return record;
}

std::shared_ptr<DBItemDataBase> Cafe_HangUpModel::GetCafeCapBoardFoodDBItemDataBaseByIndex(int32_t index) {
    HOTFIX_FN(Cafe_HangUpModel, GetCafeCapBoardFoodDBItemDataBaseByIndex, 0, index);
    return GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(GetCafeCapBoardFoodCapBoardItemByIndex(index));
}

std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>> Cafe_HangUpModel::GetPBCafeFoodDataList(CoffeeBuildConfig::FoodType foodType) {
    HOTFIX_FN(Cafe_HangUpModel, GetPBCafeFoodDataList, 0, foodType);
    std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>> out;
    for (const auto& dish : ModelManager::GetRequired<UserDataModel>()->GetPBCafeFoodDataList()) {
        if (!dish) continue;
        const auto type = CoffeeBuildFoodData(static_cast<uint32_t>(dish->fGroupId)).GetFoodType();
        // All still leaves out dishes of type 0; any other filter needs an exact match.
        if (foodType == CoffeeBuildConfig::FoodType::All ? static_cast<uint32_t>(type) != 0 : type == foodType)
            out.push_back(dish);
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    auto key = [tables](const std::shared_ptr<tvrprotocol::PBCafeFood>& dish) {
        const tvrtemplate::FOOD* row = tables->GetFoodById(static_cast<uint32_t>(dish->foodId));
        return std::make_pair(row ? row->quality : 0u, row ? row->id : 0u);
    };
    // Orders by quality and then by id, both descending: (3, 10), (1, 50), (3, 12) becomes (3,
    // 12), (3, 10), (1, 50). Dishes without a food row have the key (0, 0) and go last, in their
    // original order.
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
    return out;
}

// Searches the filtered and sorted list, so a dish of type 0 is not found, and among several
// dishes of one group the one with the highest quality wins. Every call builds and sorts that list
// again.
std::shared_ptr<tvrprotocol::PBCafeFood> Cafe_HangUpModel::GetPBCafeFoodByFGroupId(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetPBCafeFoodByFGroupId, 0, fGroupId);
    for (const auto& dish : GetPBCafeFoodDataList(CoffeeBuildConfig::FoodType::All))
        if (static_cast<uint32_t>(dish->fGroupId) == fGroupId) return dish;
    return nullptr;
}

int32_t Cafe_HangUpModel::GetFoodIdByFGroupId(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetFoodIdByFGroupId, 0, fGroupId);
    auto dish = GetPBCafeFoodByFGroupId(fGroupId);
    return dish ? static_cast<int32_t>(dish->foodId) : 0;
}

// Gives the highest count the item can be set to, not the number that can be added. The current
// count is added back because it is already part of the cabinet total. With 3 now, a capacity of
// 20, 15 placed and 4 in the bag, the room allows 8 and the store 7, so the answer is 7.
uint32_t Cafe_HangUpModel::GetMaxAddNum(const CapBoardItemPtr& item, int64_t nowValue) {
    HOTFIX_FN(Cafe_HangUpModel, GetMaxAddNum, 0, item, nowValue);
    if (!item || !item->pbFood) return 0;
    // Only -1 selects the item's own count; any other value is taken as the current count.
    const uint32_t now = nowValue == -1 ? item->pbFood->num : static_cast<uint32_t>(nowValue);
    // Unsigned on purpose: a cabinet over its capacity wraps the first term, and the store decides.
    const uint32_t byRoom = now + GetCapBoardPosTotalCount() - GetAllCapBoardItemCount();
    const uint32_t byStore = now + GetCapBoardBagSingleItemNum(item->pbFood->fGroupID);
    return std::min(byRoom, byStore);
}

uint32_t Cafe_HangUpModel::GetCanBuyMaxNumCheckItemByFGroupId(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetCanBuyMaxNumCheckItemByFGroupId, 0, fGroupId);
    const tvrtemplate::FGROUP* row = TemplateManager::GetInstance()->GetFoodGroupById(fGroupId);
    // The three cost lists are read in parallel, so lists of unequal length make the row unusable
    // and the answer is 0.
    if (!row || row->cook_cost_type.size() != row->cook_cost_id.size() || row->cook_cost_type.size() != row->cook_cost_num.size())
        return 0;
    // A dish without listed costs gives 0, not an unlimited number.
    if (row->cook_cost_type.empty()) return 0;
    auto user = ModelManager::GetRequired<UserDataModel>();
    uint32_t least = 0;
    for (size_t i = 0; i < row->cook_cost_type.size(); ++i) {
        const uint32_t need = row->cook_cost_num[i];
        // A zero cost breaks the table's promise; nothing is affordable from it.
        const uint32_t affordable = need == 0 ? 0u : user->GetPBItemCount(row->cook_cost_type[i], row->cook_cost_id[i]) / need;
        if (affordable == 0) return 0;
        // The scarcest ingredient decides: needing 2 and 3 while holding 10 and 9 allows 5 and 3,
        // so 3 is returned. The first ingredient sets the value, because a minimum against the
        // initial 0 would stay 0.
        least = i == 0 ? affordable : std::min(least, affordable);
    }
    return least;
}

// Limits what the player can pay for by the room left in the store: with a limit of 99, 95 stored
// and ingredients for 10, the answer is 4. A batch still cooking is not subtracted from the room.
uint32_t Cafe_HangUpModel::GetCanBuyMaxNumByFGroupId(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetCanBuyMaxNumByFGroupId, 0, fGroupId);
    const uint32_t count = GetCanBuyMaxNumCheckItemByFGroupId(fGroupId);
    const uint32_t stored = GetCapBoardBagSingleItemNum(fGroupId);
    // A store already over its limit has no room (the plain difference would wrap).
    const uint32_t room = stored >= SingleBagItemMaxNum ? 0u : SingleBagItemMaxNum - stored;
    return std::min(count, room);
}

}  // namespace client
