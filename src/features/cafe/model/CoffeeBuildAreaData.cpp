/*
 * Joins a cafe table row with the lock state the server reports, and answers from the two what an
 * area shows and requires. The constructor looks the row up once; if that fails the pointer stays
 * null, and the getters that read it fall back to 0 or an empty string. The first model and each
 * later lock report go through SetOrnamentAssetId, which stores the id and then tells the
 * listeners.
 */
#include "features/cafe/model/CoffeeBuildAreaData.h"

#include <any>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"

namespace client {

CoffeeBuildAreaData::CoffeeBuildAreaData(uint32_t id) {
    templeteData = TemplateManager::GetInstance()->GetCafeById(id);
    // isLock starts as true, so the lock model is set before any server report. OnDataChange has
    // no subscribers yet, so this call only stores the id.
    if (templeteData) SetOrnamentAssetId(templeteData->lock_model);
    else Log::LogError("--------PLACE == null---------------- " + std::to_string(id));
    HOTFIX_CTOR(CoffeeBuildAreaData, 0, id);
}

void CoffeeBuildAreaData::SetOrnamentAssetId(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildAreaData, SetOrnamentAssetId, 0, id);
    modelAssetId = id;
    // The any holds a raw CoffeeBuildAreaData pointer, so a listener has to cast to exactly that
    // type.
    for (const auto& c : OnDataChange.callables())
        if (c.IsCallable()) c.fn(CoffeeBuildAreaDataChangeType::AreaChange, std::any(this));
}

void CoffeeBuildAreaData::SetServerLockData(bool isLocked) {
    HOTFIX_VOID(CoffeeBuildAreaData, SetServerLockData, 0, isLocked);
    // Written before SetOrnamentAssetId runs the listeners, so one that calls IsLocked or
    // GetShowModelId back already sees the new state.
    isLock = isLocked;
    SetOrnamentAssetId(isLocked && templeteData ? templeteData->lock_model : 0);
}

bool CoffeeBuildAreaData::IsLocked() {
    HOTFIX_FN(CoffeeBuildAreaData, IsLocked, 0);
    return isLock;
}

uint32_t CoffeeBuildAreaData::GetTId() {
    HOTFIX_FN(CoffeeBuildAreaData, GetTId, 0);
    return templeteData ? templeteData->id : 0;
}

std::string CoffeeBuildAreaData::GetPosNode() {
    HOTFIX_FN(CoffeeBuildAreaData, GetPosNode, 0);
    return templeteData ? templeteData->lock_place : std::string();
}

uint32_t CoffeeBuildAreaData::GetShowModelId() {
    HOTFIX_FN(CoffeeBuildAreaData, GetShowModelId, 0);
    return isLock ? modelAssetId : 0;
}

uint32_t CoffeeBuildAreaData::GetUnlockCafeLevel() {
    HOTFIX_FN(CoffeeBuildAreaData, GetUnlockCafeLevel, 0);
    return templeteData ? templeteData->unlock_cafe_level : 0;
}

bool CoffeeBuildAreaData::GetIsCanUnLock() {
    HOTFIX_FN(CoffeeBuildAreaData, GetIsCanUnLock, 0);
    auto manage = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleManage>();
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    // The sign test must come before the cast: -1 would turn into 4294967295 and pass every level.
    // The cost is not compared here.
    return level >= 0 && static_cast<uint32_t>(level) >= GetUnlockCafeLevel();
}

std::string CoffeeBuildAreaData::GetCostResourceToString() {
    HOTFIX_FN(CoffeeBuildAreaData, GetCostResourceToString, 0);
    if (!templeteData) return std::string();
    return cafetext::CostText(templeteData->cost_type, templeteData->cost_id, templeteData->cost_num);
}

std::string CoffeeBuildAreaData::GetAreaName() {
    HOTFIX_FN(CoffeeBuildAreaData, GetAreaName, 0);
    TextManager* texts = TextManager::GetInstance();
    if (!templeteData || !texts) return std::string();
    return texts->GetLocalizationString(templeteData->txt_name, true);
}

HOTFIX_EXPOSE(CoffeeBuildAreaData, templeteData, modelAssetId, isLock);

}  // namespace client
