#pragma once
// One kitchen machine: its equipment line (EGROUP), its current level (EQUIPMENT), the server's
// record of the player's machine and the research running on it. The state is computed again on
// every read from the rows, the server record, the cafe level and the player's coins.
#include <cstdint>
#include <memory>

#include "core/global/DelegateUtils.h"

namespace tvrprotocol {
struct PBCafeEquipment;
}
namespace tvrtemplate {
struct EGROUP;
struct EQUIPMENT;
}  // namespace tvrtemplate

namespace client {

struct DBItemDataBase;

class CoffeeBuildModule;

class CoffeeBuildEquipmentData {
public:
    enum class State : int32_t {
        Locked = 0,
        NoCafeLvUnlocked = 1,
        NoCoinAndCafeLvUnlocked = 2,
        MaxLevel = 3,
        NoCoinCanUnlock = 4,
        NoCoinUnlocked = 5,
        CanUnlock = 6,
        Unlocked = 7,
        InUse = 8,
    };
    enum class EquipmentCallFlag : int32_t { DevelopFinish = 0 };

    // Longer researches start no timer (the timer's float seconds would lose them).
    static constexpr int64_t kMaxTimerSeconds = 2147483647;
    // The GLOBAL row of the price per started minute of finishing a research at once.
    static constexpr uint32_t kFireTimeCostGlobalId = 177;

    CoffeeBuildEquipmentData(tvrtemplate::EGROUP* egroup, CoffeeBuildModule* cafe);
    ~CoffeeBuildEquipmentData();
    CoffeeBuildEquipmentData(const CoffeeBuildEquipmentData&) = delete;
    CoffeeBuildEquipmentData& operator=(const CoffeeBuildEquipmentData&) = delete;

    tvrtemplate::EGROUP* group();
    tvrtemplate::EQUIPMENT* equip();
    State state();
    State CalculateState();
    std::shared_ptr<tvrprotocol::PBCafeEquipment> GetPBCafeEquipment();
    // Takes the server's new record: ends or restarts the research countdown.
    void SetEquipment(std::shared_ptr<tvrprotocol::PBCafeEquipment> equipment);
    uint32_t GetGroupId();
    uint32_t GetEquipLevel();
    uint32_t GetEquipName();
    uint32_t GetSortOrder();
    uint32_t GetCurrentRecipeId();
    // Seconds left of the research, 0 once its end has passed.
    int64_t GetInUseRemindTime();
    // The price of finishing the research now; 0 without its GLOBAL row.
    float GetCostToFireTime();
    bool IsMaxLevel();
    int32_t GetSortIndex();
    int32_t GetEquipSortIndex();
    bool GetIsHaveRedDot();
    // The machine line as an item of the item data manager (count 0); type and id 0 without a line row.
    std::shared_ptr<DBItemDataBase> GetItemDataBase();
    // The research timer's end.
    void OnTimerCallBack();

    // Told (flag, equipment line id) when a research ends.
    DelegateUtils::Int2Delegate onEquipCallBack;

private:
    void RaiseDevelopFinish();
    tvrtemplate::EQUIPMENT* FirstLevel();

    tvrtemplate::EGROUP* groupRow = nullptr;
    tvrtemplate::EQUIPMENT* equipRow = nullptr;
    CoffeeBuildModule* model = nullptr;
    std::shared_ptr<tvrprotocol::PBCafeEquipment> pBCafeEquipment;
};

}  // namespace client
