#pragma once
// The client's copy of the player's cafe and the entry of every cafe feature: ten components in a
// fixed order, the cafe record they share, the two queues of pop-ups waiting to be shown, whose
// cafe is shown, and numbered notifications (CoffeeBuildRefreshType) to the subscribed views.
#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/assets/LoadAssetDesc.h"
#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/shop/ShopCategory.h"
#include "ui/tween/ScreenManager.h"

namespace tvrprotocol {
struct PBCafeData;
struct PBItem;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildFoodData;

enum class CoffeeBuildRefreshType : int32_t {
    OnRecvPbCafeData = 0,
    OnRecvOrnamentList = 1,
    OnAddOrnament = 2,
    OnModifyOrnament = 3,
    OnRemoveOrnament = 4,
    OnEquipmentUnlocked = 5,
    OnEquipmentUpgrade = 6,
    OnEquipmentDevelopFinish = 7,
    OnEquipmentDevelopGet = 8,
    OnEquipmentStartDevelop = 9,
    OnMenuUpdate = 10,
    OnBusinessStatusUpdate = 11,
    OnBusinessStatusNotifyUpdate = 12,
    OnCustomerPayUpdate = 13,
    OnFoodUnlock = 14,
    OnFoodModify = 15,
    OnFoodUpLevel = 16,
    OnCafeOpen = 17,
    OnCafeExperienceUpdate = 18,
    OnCafeDelicacyLevelUpdate = 19,
    OnOperationOccupiedUpdate = 20,
    OnPopWindowUpdate = 21,
    OnGlobalPopWindowUpdate = 22,
    OnPropertyChanged = 23,
    OnPBCafeMainStatusUpdate = 24,
    OnPBCafeLvUpdate = 25,
    OnPBEnterOrderSysACKUpdate = 26,
    OnPBOrderInfoNotifyUpdate = 27,
    OnOrderAdd = 28,
    OnOrderRemove = 29,
    OnOrderNumUpdate = 30,
    OnOrderStateUpdate = 31,
    OnOrderReward = 32,
    OnOrderRefreshUpdate = 33,
    OnOrderBuyTimesUpdate = 34,
    OnRecipeAdd = 35,
    OnRecipeRemove = 36,
    OnPBFoodUnlockACKUpdate = 37,
    OnPBFoodUpgradeACKUpdate = 38,
    OnClientOrientationUpdate = 39,
    OnFGuestRefresh = 40,  // nothing raises it
    OnPBVisitInitDataUpdate = 41,
    OnPBVisitLikeDataUpdate = 42,
    OnPBVisitInterviewDataUpdate = 43,
    OnPBVisitinteractionBonusFlagUpdate = 44,
    OnPBVisitLikeOtherUpdate = 45,
    OnActivePopular = 46,
    OnDeActivePopular = 47,
    OnPlayerSetPrayCard = 48,
    OnPBVisitPrayOtherUpdate = 49,
};

// `friend` is a keyword here, hence Friend.
enum class CoffeeBuildVisitState : int32_t { Self = 0, Friend = 1 };

class CoffeeBuildModule : public IModel {
public:
    // The cafe's feature id at the feature gate.
    static constexpr uint32_t kCafeModuleId = 1;

    CoffeeBuildModule();
    ~CoffeeBuildModule() override;

    // Builds the ten components and initializes them.
    void Init() override;
    // Drops every subscription and cleans the components up.
    void Reset() override;
    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    void AddComponents();
    void InitializeComponents();
    void CleanupComponents();

    // From the lobby and links: asks for the cafe record when the gate lets the player in; the
    // click is handed to the gate in every case.
    void Enter(bool isClickUI);
    // Enter's request goes out through the cafe's proxy, which lies above the model
    // (CoffeeBuildMsgProxy::SendPBCafeGetREQ).
    using SendCafeGetHook = Hook<void()>;
    static inline SendCafeGetHook sSendCafeGetHook{"CoffeeBuildModule:SendPBCafeGetREQ"};
    // Pop-ups allowed, the cafe root dialog opened.
    void EnterAfterMsg();
    void Exit();
    // Opens the shop with pop-ups held back until it closes; then closeCallback (may be empty).
    void EnterShopWithOrientation(ShopCategory category, uint32_t subCategory, std::function<void()> closeCallback);
    void SetVisitState(CoffeeBuildVisitState state);
    CoffeeBuildVisitState GetVisitState();
    void SetClientOrientation(ClientOrientation orientation);
    ClientOrientation GetClientOrientation();

    // Keeps the record, hands it to every component in order, raises OnRecvPbCafeData and
    // reschedules the cafe-money reminder.
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data);
    // A new cafe level or gold store reschedules the cafe-money reminder, which lies above the
    // cafe (GameNotificationCenter::RefreshCafeMoneyFullNotificationData); the business
    // component's status notice uses it too.
    using CafeMoneyReminderHook = Hook<void()>;
    static inline CafeMoneyReminderHook sCafeMoneyReminderHook{"CoffeeBuildModule:RefreshCafeMoneyFullNotificationData"};
    // The cafe record last received, none before the first.
    std::shared_ptr<tvrprotocol::PBCafeData> GetPBCafeData();
    // What every component wants loaded before the cafe scene.
    std::vector<LoadAssetDesc> GetPreloadResList();

    // The first component of that class, none when there is none.
    template <class T>
    std::shared_ptr<T> GetModuleComponent() {
        HOTFIX_FN(CoffeeBuildModule, GetModuleComponent, 0);
        for (const auto& component : componentList) {
            if (auto found = std::dynamic_pointer_cast<T>(component)) return found;
        }
        return nullptr;
    }
    // The same for scripts, by class name ("CoffeeBuildModuleBusiness").
    std::shared_ptr<CoffeeBuildModuleComponent> GetModuleComponent_Lua(const std::string& type);

    // While a tutorial runs only a level-up record is queued; anything else is dropped.
    void EnqueueCafePopQueue(std::any ob);
    std::any DequeueCafePopQueue();
    void EnqueueCafeGlobalPopQueue(std::any ob);
    std::any DequeueCafeGlobalPopQueue();
    void SetIsCanPopWindow(bool value);
    bool GetIsCanPopWindow();

    // The surcharge of the running popular event on the dish; 0 without a status reply or its row.
    uint32_t GetPopularAddPrice(CoffeeBuildFoodData* food);
    // The operation number of the player's operation level, 0 without a row.
    uint32_t GetCurrentHaveOperateNum();
    // Whether a menu slot holds a dish of that line.
    bool IsFoodInMenuByFoodGroupId(uint32_t fGroupId);
    // Whether the player owns a dish of that line.
    bool IsFoodInBagByFoodGroupId(uint32_t fGroupId);
    // The machines with a red mark; dishes are not counted.
    int32_t GetFoodAndEquipmentCanUnLockCount();
    // The highest price (popular event included) among the owned dishes of the type whose cost
    // fits the operation number; 0 when none does.
    uint32_t GetFoodHighPrice(CoffeeBuildConfig::FoodType foodType);
    // Whether a menu page not yet looked at sells below the best price it could.
    bool GetFoodHaveHigherPrice();

    // The stopwatch from the cafe record reply to the root dialog's set-up.
    void RestartStopwatch();
    void StopStopwatch();

    // View openers.
    void ShowEquipRecipeUI(uint32_t fGroupId);
    void CloseEquipRecipeUI();
    void ShowUICafeVisitRewardUI();
    void CloseUICafeVisitRewardUI();
    void ShowUICafeVistorUI();
    void CloseUICafeVistorUI();
    void ShowUICafeOrderPurchase(std::any param);
    void CloseUICafeOrderPurchase();
    void ShowUICafePlayerList();
    void CloseUICafePlayerList();
    void ShowUICafePlayerSetUI();
    void CloseUICafePlayerSetUI();
    void ShowCoffeeBuildPlayerCardTips(std::shared_ptr<tvrprotocol::PBItem> cardItem);
    void CloseCoffeeBuildPlayerCardTips();
    void ShowCoffeeBuildPlayerUI();
    void CloseCoffeeBuildPlayerUI();
    // The item-picture box asking the player about the card; the callback gets the answer.
    void ShowMsgBoxItemImage(std::shared_ptr<tvrprotocol::PBItem> mCardData, DelegateUtils::BoolDelegate callback,
                             uint32_t contentId);
    void CloseMsgBoxItemImage();
    void ShowCoffeeBuildPlayerRewardDes();
    void CloseCoffeeBuildPlayerRewardDes();
    void ShowUICafeVisitLoading(std::any param);
    void CloseUICafeVisitLoading();

private:
    bool AcceptPopUp(const std::any& ob);

    std::vector<std::shared_ptr<CoffeeBuildModuleComponent>> componentList;
    std::shared_ptr<tvrprotocol::PBCafeData> pBCafeData;
    ClientOrientation clientOrientation = ClientOrientation::Portrait;
    std::deque<std::any> cafePopQueue;
    std::deque<std::any> cafeGlobalPopQueue;
    CoffeeBuildVisitState visitState = CoffeeBuildVisitState::Self;
    bool isCanPopWindow = true;
    std::chrono::steady_clock::time_point stopwatchStart{};
    bool stopwatchRunning = false;

    HOTFIX_EXPOSED(CoffeeBuildModule);
};

}  // namespace client
