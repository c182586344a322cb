#pragma once
// The familiar guests: named characters who come back to the cafe. The server keeps the truth
// (which guests are unlocked, their familiarity, their step at the current level, the stories
// read and the current special order); the model mirrors its records, derives every story's
// state from them, counts and lists what the main bar offers, plays a story and reports it read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/cafe/model/IOrderData.h"

namespace tvrprotocol {
struct FVisitor;
struct PBOrderData;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct FGROUP;
struct FOOD;
struct PEOPLE;
struct FVISITOR;
struct VORDER;
}  // namespace tvrtemplate

namespace client {

struct DBItemDataBase;
class FGuestData;

enum class FGuestStatus : int32_t { None = 0, Order = 1, Completed = 2 };
enum class GusetStoryStatus : int32_t { Lock = 0, Story = 1, Order = 2, Completed = 3 };
enum class FGuestRefreshType : int32_t {
    OnGuestInfoList = 0,
    OnUnlockGuest = 1,
    OnNewOrder = 2,
    OnOrderBegan = 3,
    OnOrderCompleted = 4,
    OnStoryCompleted = 5,
    OnFamiliarChanged = 6,
};

// A guest's special order: the dishes of the VORDER row of its level, from the food cabinet's bag.
class FGuestOrderData : public IOrderData {
public:
    enum class Status : int32_t { ToDo = 0, Doing = 1, Done = 2, Completed = 3 };
    // Every special order shows the first dish of this food group.
    static constexpr uint32_t kPictureFoodGroupId = 2;
    static constexpr uint32_t kOrderNameText = 623;

    FGuestOrderData(const std::shared_ptr<FGuestData>& guest, std::shared_ptr<tvrprotocol::PBOrderData> order);
    void SetPBOrderData(std::shared_ptr<tvrprotocol::PBOrderData> order);
    Status GetState();
    void SetStateField(Status value);
    void SetState(Status value);
    uint32_t FoodGroupId();
    tvrtemplate::FOOD* GetFoodTemplate();
    uint32_t GetFoodIcon();
    uint32_t GetFoodPrice();
    std::string GetOrderName();
    std::string GetStateText();
    // 0 while the end time is 0 (no time to divide by).
    float GetDoingProgress();
    // 00:00:00 once the end has passed.
    std::string GetDoingCountDown();
    std::shared_ptr<DBItemDataBase> GetItemFoodData();
    uint32_t GetServerIndex();
    uint32_t SetServerMakeTime();
    // The ids food1_id to food5_id and the amounts food1_num to food5_num; zeros without a row.
    static void GetFoodInfo(const tvrtemplate::VORDER* row, std::vector<uint32_t>& ids, std::vector<uint32_t>& nums);
    std::vector<std::shared_ptr<DBItemDataBase>> GetDBItemDataBaseList();
    bool IsOrderCanFinish();

    uint32_t GetLevel() override;
    uint32_t GetStatus() override;
    uint32_t GetServerEndTime() override;
    OrderRewardState GetCurrentRewardState() override;
    void SetCurrentRewardState(OrderRewardState value) override;
    DelegateUtils::IntObjDelegate GetOnDataChange() override;
    void SetOnDataChange(DelegateUtils::IntObjDelegate value) override;
    std::string GetSId() override;

    std::shared_ptr<FGuestData> GetGuestData();
    const tvrtemplate::VORDER* GetVorder();

private:
    std::weak_ptr<FGuestData> GuestData;
    const tvrtemplate::VORDER* vorder = nullptr;
    uint32_t beginTime = 0;
    uint32_t endTime = 0;
    const tvrtemplate::FGROUP* foodGroup = nullptr;
    uint32_t position = 0;
    std::string sid;
    Status State = Status::ToDo;
    OrderRewardState CurrentRewardState = OrderRewardState::High;
    DelegateUtils::IntObjDelegate OnDataChange;
};

// One story of a guest; its state is derived on every read.
class FGuestStoryData {
public:
    FGuestStoryData(const std::shared_ptr<FGuestData>& guest, uint32_t index, std::string storyId);
    GusetStoryStatus Status();
    // The dish icon and the name of the guest's current order; 0 and "" without one.
    uint32_t GetFoodIcon();
    std::string GetStoryName();
    std::string GetOrderName();

    std::weak_ptr<FGuestData> GuestData;
    uint32_t StoryIndex = 0;
    std::string StoryId;
};

// A familiar guest, one per unlocked FVISITOR row.
class FGuestData : public std::enable_shared_from_this<FGuestData> {
public:
    // Made from the server's record: rows, stories, then the record applied.
    static std::shared_ptr<FGuestData> Create(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    FGuestData();
    void SetFVisitor(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    void SetReadStoryIds(const std::vector<uint32_t>& ids);
    int32_t GetFamiliarIndex();
    const tvrtemplate::VORDER* GetCurrentVorder();
    // Empty at index -1.
    std::string GetCurentStory();
    bool IsRead(uint32_t index);
    bool IsMaxFamiliar();
    uint32_t GetRequiredFamiliar(uint32_t index);
    // Story 1 to 5 of the FVISITOR row for index 0 to 4, the text of key 0 otherwise.
    std::string GetStoryName(uint32_t index);
    // "" past the end of unlock_story.
    std::string GetStoryId(uint32_t index);

    uint32_t Id = 0;
    uint32_t Familiarity = 0;
    FGuestStatus Status = FGuestStatus::None;
    const tvrtemplate::FVISITOR* Template = nullptr;
    const tvrtemplate::PEOPLE* People = nullptr;
    std::vector<std::shared_ptr<FGuestStoryData>> StoryList;
    std::vector<uint32_t> ReadStorys;
    std::shared_ptr<FGuestOrderData> OrderDataData;
};

// A story waiting to be played.
class FGusetSpecialStory {
public:
    FGusetSpecialStory(std::shared_ptr<FGuestData> guest, uint32_t index);
    std::string GetStoryName();
    std::string GetStoryId();

    std::shared_ptr<FGuestData> GuestData;
    uint32_t Index = 0;
};

class FGuestModel : public IModel {
public:
    FGuestModel();
    void Init() override;
    void BaseProxy_Init() { IModel::Init(); }

    // The model's own list; its order means nothing and the management view sorts it in place.
    std::vector<std::shared_ptr<FGuestData>>& FGuestList();
    bool IsFGuestUnlocked();
    uint32_t SpecialOrderCount();
    uint32_t SpecialStoryCount();
    // The orders of the guests whose step is Order, and the stories in Story, in list order; a
    // guest in Order without an order record, or a record without FVISITOR row, is left out, logged.
    std::vector<std::shared_ptr<FGuestOrderData>> GetSpecialOrderList();
    std::vector<std::shared_ptr<FGusetSpecialStory>> GetSpecialStoryList();
    std::shared_ptr<FGuestData> GetFGuestData(uint32_t guestId);
    void AddOrReplaceGuest(std::shared_ptr<tvrprotocol::FVisitor> visitor);

    void OnGuestInfoListNotify(const std::vector<std::shared_ptr<tvrprotocol::FVisitor>>& visitors);
    void OnUnlockGuestNotify(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    void OnReceiveNewOrder(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    void OnBeginMakeOrderAck(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    void OnOrderCompletedAck(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    void OnGuestStoryCompleted(std::shared_ptr<tvrprotocol::FVisitor> visitor);
    void OnFamiliarChanged(std::shared_ptr<tvrprotocol::FVisitor> visitor);

    void OpenSpecialOrderView(const std::shared_ptr<FGuestOrderData>& order);
    void PlayFGuestStory(const std::shared_ptr<FGuestData>& guest, uint32_t index);
    static void OnFGuestStoryCompleteCallback(const std::shared_ptr<FGuestData>& guest, uint32_t storyIndex);
    // The story report to the server (FGuestMsgProxy::ReqGuestCompleteStory), installed above.
    using CompleteStoryHook = Hook<void(uint32_t, uint32_t)>;
    static inline CompleteStoryHook sCompleteStoryHook{"FGuestModel:OnFGuestStoryCompleteCallback"};
    HOTFIX_EXPOSED(FGuestModel);

private:
    void Raise(FGuestRefreshType type, std::any param = {});

    std::vector<std::shared_ptr<FGuestData>> mGuests;
};

}  // namespace client
