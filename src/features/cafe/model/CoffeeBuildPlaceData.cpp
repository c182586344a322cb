/*
 * Joins a PLACE row with the server's record and derives what the slot shows, costs and requires.
 * A new place starts locked with its lock model as the ornament; SetServerPlaceData then supplies
 * the record and passes the ornament id to SetOrnament, which swaps the row and tells the
 * listeners. The value getters fall back to 0, false or an empty string when the row they read is
 * missing, so a place built from an unknown id can still be queried.
 */
#include "features/cafe/model/CoffeeBuildPlaceData.h"

#include <any>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"

namespace client {

CoffeeBuildPlaceData::CoffeeBuildPlaceData(uint32_t id) {
    templeteData = TemplateManager::GetInstance()->GetPlaceById(id);
    // No listener can be attached during construction, so this call only sets the first ornament
    // row.
    if (templeteData) SetOrnament(templeteData->lock_model);
    else Log::LogError("--------PLACE == null---------------- " + std::to_string(id));
    HOTFIX_CTOR(CoffeeBuildPlaceData, 0, id);
}

void CoffeeBuildPlaceData::SetServerPlaceData(std::shared_ptr<tvrprotocol::PBCafeData::Area::Place> place) {
    HOTFIX_VOID(CoffeeBuildPlaceData, SetServerPlaceData, 0, place);
    // Stored before SetOrnament runs, so a listener told of the new ornament already finds the
    // place unlocked. A null record locks the place again and leaves ornamentTemplate as it was.
    serverData = place;
    // The message's id is signed: without the check for negatives, -1 would be cast to 4294967295
    // before the comparison.
    if (place && place->id >= 0 && static_cast<uint32_t>(place->id) == GetTId())
        SetOrnament(static_cast<uint32_t>(place->ornamentId));
}

void CoffeeBuildPlaceData::SetOrnament(uint32_t ornamentId) {
    HOTFIX_VOID(CoffeeBuildPlaceData, SetOrnament, 0, ornamentId);
    // The row is replaced before the listeners run, so they read the new ornament through the
    // getters. The old row is not compared, so setting the same ornament again tells them again.
    ornamentTemplate = TemplateManager::GetInstance()->GetOrnamentByID(ornamentId);
    for (const auto& c : OnDataChange.callables())
        if (c.IsCallable()) c.fn(CoffeeBuildPlaceDataChangeType::OrnamentChange, std::any(this));
    // The payload above is a plain CoffeeBuildPlaceData pointer, so a listener must cast the
    // std::any to exactly that type and gets no ownership.
    if (!ornamentTemplate)
        Log::LogError("----------Can not find ornament id: " + std::to_string(ornamentId) + "---------------");
}

const tvrtemplate::ORNAMENT* CoffeeBuildPlaceData::GetOrnament() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetOrnament, 0);
    return ornamentTemplate;
}

uint32_t CoffeeBuildPlaceData::GetTId() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetTId, 0);
    return templeteData ? templeteData->id : 0;
}

bool CoffeeBuildPlaceData::IsLocked() {
    HOTFIX_FN(CoffeeBuildPlaceData, IsLocked, 0);
    return serverData == nullptr;
}

std::string CoffeeBuildPlaceData::GetPosNode() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetPosNode, 0);
    return templeteData ? templeteData->node : std::string();
}

std::vector<uint32_t> CoffeeBuildPlaceData::GetIncludeTypeId() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetIncludeTypeId, 0);
    return templeteData ? templeteData->type_id : std::vector<uint32_t>();
}

uint32_t CoffeeBuildPlaceData::GetAreaId() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetAreaId, 0);
    return templeteData ? templeteData->area : 0;
}

uint32_t CoffeeBuildPlaceData::GetUnlockCafeLevel() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetUnlockCafeLevel, 0);
    return templeteData ? templeteData->unlock_cafe_level : 0;
}

bool CoffeeBuildPlaceData::GetIsCanUnLock() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetIsCanUnLock, 0);
    auto manage = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleManage>();
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    // Only the cafe level counts here, not the cost or whether the place is already unlocked.
    // Without the manage component the level is 0, which is enough only for a place whose unlock
    // level is 0.
    return level >= 0 && static_cast<uint32_t>(level) >= GetUnlockCafeLevel();
}

// This getter and the next ones read ornamentTemplate without testing IsLocked, unlike
// GetShowModelId, which turns to the lock model.
uint32_t CoffeeBuildPlaceData::GetOrnamentResourceType() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetOrnamentResourceType, 0);
    return ornamentTemplate ? ornamentTemplate->resource_type : 0;
}

uint32_t CoffeeBuildPlaceData::GetOrnamentShowType() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetOrnamentShowType, 0);
    return ornamentTemplate ? ornamentTemplate->show_type : 0;
}

uint32_t CoffeeBuildPlaceData::GetIcon() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetIcon, 0);
    return ornamentTemplate ? ornamentTemplate->icon : 0;
}

std::string CoffeeBuildPlaceData::GetAssetPath() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetAssetPath, 0);
    if (!ornamentTemplate) return std::string();
    const auto* path = TemplateManager::GetInstance()->GetOrnamentPath(ornamentTemplate->path_id);
    if (!path) return std::string();
    // Path "a/", node "n1" and search name "x" give "a/n1_x". No separator is put between path and
    // node, so the path value must end with the one it needs.
    return path->path + GetPosNode() + "_" + ornamentTemplate->search_name;
}

const tvrtemplate::ORNAMENT* CoffeeBuildPlaceData::LockModel() {
    HOTFIX_FN(CoffeeBuildPlaceData, LockModel, 0);
    const uint32_t id = templeteData ? templeteData->lock_model : 0;
    // Looked up on every call, so a missing row is also logged on every call.
    const auto* row = TemplateManager::GetInstance()->GetOrnamentByID(id);
    if (!row) Log::LogError("------------lock model is null :" + std::to_string(id) + "---------------------");
    return row;
}

uint32_t CoffeeBuildPlaceData::GetShowModelId() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetShowModelId, 0);
    // An unlocked place whose ornament has no row shows nothing.
    const tvrtemplate::ORNAMENT* shown = IsLocked() ? LockModel() : ornamentTemplate;
    return shown ? shown->resource_id : 0;
}

bool CoffeeBuildPlaceData::GetModelIsSpin() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetModelIsSpin, 0);
    const tvrtemplate::ORNAMENT* shown = IsLocked() ? LockModel() : ornamentTemplate;
    // The row is chosen as in GetShowModelId, so that the flag belongs to the model on show;
    // change both together. Only the value 1 counts as spinning.
    return shown && shown->is_spin == 1;
}

std::string CoffeeBuildPlaceData::GetCostResourceToString() {
    HOTFIX_FN(CoffeeBuildPlaceData, GetCostResourceToString, 0);
    if (!templeteData) return std::string();
    return cafetext::CostText(templeteData->cost_type, templeteData->cost_id, templeteData->cost_num);
}

HOTFIX_EXPOSE(CoffeeBuildPlaceData, templeteData, serverData, ornamentTemplate, LockModel);

}  // namespace client
