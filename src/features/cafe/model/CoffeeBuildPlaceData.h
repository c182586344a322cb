#pragma once
// One place of the cafe, a slot where one ornament stands: its PLACE row, the server's record of
// it (none while locked) and the ornament it shows now (its lock model while locked).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "protocol/messages/CafeMessages.h"

namespace tvrtemplate {
struct PLACE;
struct ORNAMENT;
}  // namespace tvrtemplate

namespace client {

class CoffeeBuildPlaceData {
public:
    struct CoffeeBuildPlaceDataChangeType {
        static constexpr int32_t OrnamentChange = 1;
    };

    explicit CoffeeBuildPlaceData(uint32_t id);

    // Keeps the record; a record of this place also sets its ornament.
    void SetServerPlaceData(std::shared_ptr<tvrprotocol::PBCafeData::Area::Place> place);
    // Tells OnDataChange even when the ornament has no row; the missing row is logged after.
    void SetOrnament(uint32_t ornamentId);
    const tvrtemplate::ORNAMENT* GetOrnament();
    uint32_t GetTId();
    bool IsLocked();
    std::string GetPosNode();
    std::vector<uint32_t> GetIncludeTypeId();
    uint32_t GetAreaId();
    uint32_t GetUnlockCafeLevel();
    bool GetIsCanUnLock();
    uint32_t GetOrnamentResourceType();
    uint32_t GetOrnamentShowType();
    uint32_t GetIcon();
    // ORNAMENTPATH path + node + "_" + search name of the current ornament; "" without either row.
    std::string GetAssetPath();
    // The placed ornament's model, or the lock model's while locked; 0 without a row.
    uint32_t GetShowModelId();
    bool GetModelIsSpin();
    // The unlock confirmation text, "" when the place is free.
    std::string GetCostResourceToString();

    const tvrtemplate::PLACE* templeteData = nullptr;
    std::shared_ptr<tvrprotocol::PBCafeData::Area::Place> serverData;
    const tvrtemplate::ORNAMENT* ornamentTemplate = nullptr;
    DelegateUtils::IntObjDelegate OnDataChange;

    HOTFIX_EXPOSED(CoffeeBuildPlaceData);

private:
    // The ORNAMENT row of the lock model, logged when missing.
    const tvrtemplate::ORNAMENT* LockModel();
};

}  // namespace client
