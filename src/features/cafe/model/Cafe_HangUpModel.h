#pragma once
// The food cabinet: the last store, cabinet and collected-batch records the server pushed, the
// queries the cabinet views and the rest of the cafe make of them, and the end-of-cooking timer.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace tvrprotocol {
struct PBFood;
struct PBFoodCooking;
struct PBFoodStoreNotify;
struct PBFoodShopNotify;
struct PBFoodOperateACK;
struct PBFoodRewardNotify;
struct PBFoodShopUpgradeACK;
struct PBCafeFood;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildFoodData;
struct DBItemDataBase;

// The model's events, passed to listeners as their integer.
enum class Cafe_HangUpModelType : int32_t {
    PBFoodStoreNotify = 0,
    PBFoodShopNotify = 1,
    PBFoodOperateACK = 2,
    PBFoodRewardNotify = 3,
    PBFoodShopUpgradeACK = 4,
    CookingStatusChange = 5,
    None = 6,
};

class Cafe_HangUpModel : public IModel {
public:
    // A dish of the store or of a cabinet position; the cabinet views hand it to each other.
    class CapBoardItem {
    public:
        // Shares the record; none leaves pbFood unset.
        explicit CapBoardItem(std::shared_ptr<tvrprotocol::PBFood> food);
        // A new record of the dish with its store count, position 0.
        explicit CapBoardItem(uint32_t fGroupId);
        explicit CapBoardItem(const std::shared_ptr<tvrprotocol::PBCafeFood>& food);
        // The dish at the player's current level of it; none without a record.
        std::shared_ptr<CoffeeBuildFoodData> GetCoffeeBuildFoodData() const;

        std::shared_ptr<tvrprotocol::PBFood> pbFood;
    };
    using CapBoardItemPtr = std::shared_ptr<CapBoardItem>;

    // The module id of the food cabinet's gate.
    static constexpr uint32_t kModuleId = 11;
    static constexpr const char* kViewName = "UICafe_HangUp";
    // Most portions of one dish the store may hold: 999 until a model reads global 188.
    static inline uint32_t SingleBagItemMaxNum = 999;

    // The cabinet reminder of the local notifications refreshes (GameNotificationCenter).
    using CapboardReminderHook = Hook<void()>;
    static inline CapboardReminderHook sCapboardReminderHook{"Cafe_HangUpModel:RefreshHangUpCapboardNotificationData"};

    Cafe_HangUpModel();
    ~Cafe_HangUpModel() override;

    // Opens the cabinet view when the feature is open and, for a dish group id (uint32_t), the
    // player has that dish.
    void Enter(std::any param);

    void PBFoodStoreNotifyFunc(std::shared_ptr<tvrprotocol::PBFoodStoreNotify> notify);
    void PBFoodShopNotifyFunc(std::shared_ptr<tvrprotocol::PBFoodShopNotify> notify);
    void PBFoodOperateACKFunc(std::shared_ptr<tvrprotocol::PBFoodOperateACK> ack);
    void PBFoodRewardNotifyFunc(std::shared_ptr<tvrprotocol::PBFoodRewardNotify> notify);
    void PBFoodShopUpgradeACKFunc(std::shared_ptr<tvrprotocol::PBFoodShopUpgradeACK> ack);
    void SetmPBFoodStoreNotify(std::shared_ptr<tvrprotocol::PBFoodStoreNotify> notify);
    void CookingStatusChangeCallback();
    // The sold-out prompt over the cafe's main bar.
    void ShowCapboardTips();

    bool IsCooking();
    std::shared_ptr<tvrprotocol::PBFoodCooking> GetPBFoodCooking();
    std::shared_ptr<tvrprotocol::PBFoodRewardNotify> GetPBFoodRewardNotify();
    bool IsEmpty();
    bool IsShowRedPoint();
    bool IsCanUpLevelCapboard();

    uint32_t GetNowCapBoardId();
    uint32_t GetNowCapBoardLevel();
    bool IsMaxCapBoardLevel();
    uint32_t GetCapBoardLevel(uint32_t id);
    uint32_t GetCapBoardPlace_amount(uint32_t id);
    int32_t GetCapBoardCount();
    uint32_t GetCapBoardPosTotalCount();
    uint32_t GetAllCapBoardItemCount();
    uint32_t GetAllBagItemCount();

    uint32_t GetCapBoardBagSingleItemNum(uint32_t fGroupId);
    int32_t GetCapBoardBagSingleItemIndex(uint32_t fGroupId);
    uint32_t GetCafeCapBoardFoodCountByFgroupId(uint32_t fGroupId);
    uint32_t GetSingleItemTotalNum(uint32_t fGroupId);

    const std::vector<CapBoardItemPtr>& GetCafeCapBoardFoodList();
    const std::vector<CapBoardItemPtr>& GetPBCafeFoodBagDataList();
    std::vector<CapBoardItemPtr> GetCafeCapBoardFoodSelectList();
    CapBoardItemPtr GetCafeCapBoardFoodByPos(uint32_t pos);
    CapBoardItemPtr GetCafeCapBoardFoodCapBoardItemByIndex(int32_t index);
    CapBoardItemPtr GetCafeCapBoardFoodByIndex(int32_t index);
    std::shared_ptr<DBItemDataBase> GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(const CapBoardItemPtr& item);
    std::shared_ptr<DBItemDataBase> GetCafeCapBoardFoodDBItemDataBaseByIndex(int32_t index);

    // The player's dishes of one course type (All: every type but 0), by FOOD quality then id,
    // both from high to low.
    std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>> GetPBCafeFoodDataList(CoffeeBuildConfig::FoodType foodType);
    std::shared_ptr<tvrprotocol::PBCafeFood> GetPBCafeFoodByFGroupId(uint32_t fGroupId);
    int32_t GetFoodIdByFGroupId(uint32_t fGroupId);

    // Highest count a cabinet entry may be set to; nowValue -1 stands for the entry's count.
    uint32_t GetMaxAddNum(const CapBoardItemPtr& item, int64_t nowValue);
    // Portions the owned cook costs pay for.
    uint32_t GetCanBuyMaxNumCheckItemByFGroupId(uint32_t fGroupId);
    // The same, capped by the room left in the store for the dish (never a wrapped count).
    uint32_t GetCanBuyMaxNumByFGroupId(uint32_t fGroupId);

private:
    std::shared_ptr<tvrprotocol::PBFoodStoreNotify> mPBFoodStoreNotify;
    std::shared_ptr<tvrprotocol::PBFoodShopNotify> mPBFoodShopNotify;
    std::shared_ptr<tvrprotocol::PBFoodRewardNotify> mPBFoodRewardNotify;
    uint32_t capBoardLevel = 0;
    std::vector<CapBoardItemPtr> mPBCafeCapBoardFoodList;
    std::vector<CapBoardItemPtr> mPBCafeCapBoardBagFoodList;
    // One delegate, so that every timer armed with it can be removed at once.
    DelegateUtils::VoidDelegate mCookingStatusChange;
};

}  // namespace client
