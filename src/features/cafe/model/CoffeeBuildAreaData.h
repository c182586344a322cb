#pragma once
// One area of the cafe hall: its CAFE row, whether the server reports it locked, and the model
// that stands on it while it is locked. Every lock report tells OnDataChange, also when the state
// stays.
#include <cstdint>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"

namespace tvrtemplate {
struct CAFE;
}

namespace client {

class CoffeeBuildAreaData {
public:
    struct CoffeeBuildAreaDataChangeType {
        static constexpr int32_t AreaChange = 1;
    };

    explicit CoffeeBuildAreaData(uint32_t id);

    void SetOrnamentAssetId(uint32_t id);
    void SetServerLockData(bool isLocked);
    bool IsLocked();
    uint32_t GetTId();
    std::string GetPosNode();
    // The lock model while locked, 0 once unlocked.
    uint32_t GetShowModelId();
    uint32_t GetUnlockCafeLevel();
    bool GetIsCanUnLock();
    // The unlock confirmation text, "" when the unlock is free.
    std::string GetCostResourceToString();
    std::string GetAreaName();

    const tvrtemplate::CAFE* templeteData = nullptr;
    uint32_t modelAssetId = 0;
    bool isLock = true;
    DelegateUtils::IntObjDelegate OnDataChange;

    HOTFIX_EXPOSED(CoffeeBuildAreaData);
};

}  // namespace client
