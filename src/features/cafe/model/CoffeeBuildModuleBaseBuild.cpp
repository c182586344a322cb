/*
 * Keeps the decorated places and the areas of a cafe in two parallel sets, one for the player and
 * one for the friend being visited, both created from the tables with one record per id. Server
 * data is matched onto these records by id: a full cafe record goes through ApplyAreas, while
 * later replies and notices patch the player's set alone. The list getters choose the set by the
 * module's visit state. The lock questions do not: they are answered from the list of the player's
 * own opened areas, whoever's cafe is shown.
 */
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

constexpr uint32_t kTipAreaUnlocked = 317;

using Area = tvrprotocol::PBCafeData::Area;

// The first place of the server area with the record's PLACE id.
std::shared_ptr<Area::Place> FindPlace(const Area& area, uint32_t placeId) {
    // A negative server id is ruled out before the cast, because -1 would turn into 4294967295 and
    // be compared as a real id.
    for (const auto& place : area.places)
        if (place && place->id >= 0 && static_cast<uint32_t>(place->id) == placeId) return place;
    return nullptr;
}

// Serves place and area records alike, as it needs only GetTId. The first match wins; a negative
// or unknown id gives null, which callers treat as nothing to do.
template <class T>
std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& list, int32_t id) {
    if (id < 0) return nullptr;
    for (const auto& record : list)
        if (record && record->GetTId() == static_cast<uint32_t>(id)) return record;
    return nullptr;
}

// Runs over the client's records, not the server's. A record the area does not mention keeps the
// data it has, and a server place without a client record is ignored.
void GivePlaces(const Area& area, const std::vector<std::shared_ptr<CoffeeBuildPlaceData>>& places) {
    for (const auto& record : places)
        if (auto place = FindPlace(area, record->GetTId())) record->SetServerPlaceData(place);
}

}  // namespace

CoffeeBuildModuleBaseBuild::CoffeeBuildModuleBaseBuild(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleBaseBuild, 0, module);
}

void CoffeeBuildModuleBaseBuild::Initialize() {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, Initialize, 0);
    CoffeeBuildModuleComponent::Initialize();
    TemplateManager* tables = TemplateManager::GetInstance();
    coffeeBuildPlaceDataList.clear();
    coffeeBuildFriendPlaceDataList.clear();
    // Each id gets two separate objects, so that data from a visited cafe can never overwrite the
    // player's own place. The lists are emptied first, so initializing again does not double them.
    for (uint32_t id : tables->GetPlaceList()) {
        coffeeBuildPlaceDataList.push_back(std::make_shared<CoffeeBuildPlaceData>(id));
        coffeeBuildFriendPlaceDataList.push_back(std::make_shared<CoffeeBuildPlaceData>(id));
    }
    coffeeBuildPlaceAreaList.clear();
    coffeeBuildFriendPlaceAreaList.clear();
    for (uint32_t id : tables->GetCafeList()) {
        coffeeBuildPlaceAreaList.push_back(std::make_shared<CoffeeBuildAreaData>(id));
        coffeeBuildFriendPlaceAreaList.push_back(std::make_shared<CoffeeBuildAreaData>(id));
    }
}

void CoffeeBuildModuleBaseBuild::AfterInitialize() {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, AfterInitialize, 0);
    CoffeeBuildModuleComponent::AfterInitialize();
}

void CoffeeBuildModuleBaseBuild::CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, CollectPreloadAssets, 0, assetList);
    CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
    // Places get their server data from the cafe record, so before the first one arrives nothing
    // beyond the base component's assets is requested.
    if (!coffeeBuildModule->GetPBCafeData()) return;
    const std::vector<uint32_t>& ids = TemplateManager::GetInstance()->GetGlobalValueUintList(kSecondCameraPreloadGlobal);
    std::vector<LoadAssetDesc> more = GetSecondCameraPreloadAsset(ids);
    assetList.insert(assetList.end(), more.begin(), more.end());
}

// The lookup follows the visit state, so during a visit the friend's places supply the assets. Ids
// without a place record are left out.
std::vector<LoadAssetDesc> CoffeeBuildModuleBaseBuild::GetSecondCameraPreloadAsset(const std::vector<uint32_t>& placeIds) {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, GetSecondCameraPreloadAsset, 0, placeIds);
    std::vector<LoadAssetDesc> out;
    for (uint32_t id : placeIds) {
        std::shared_ptr<CoffeeBuildPlaceData> place = GetCoffeeBuildPlaceDataByPlaceId(id);
        if (!place) continue;
        // The resource type decides where the asset id comes from. Type 1 searches by asset path
        // and falls back to the model id when the search returns 0; type 2 uses the model id
        // directly and skips 0. Other types add nothing.
        const uint32_t type = place->GetOrnamentResourceType();
        if (type == 1) {
            int32_t assetId = ResourceManager::GetInstance()->GetIdByAssetNameFuzzySearch(place->GetAssetPath());
            if (assetId == 0) assetId = static_cast<int32_t>(place->GetShowModelId());
            out.emplace_back(assetId, engine::AssetKind::Any);
        } else if (type == 2) {
            if (const uint32_t model = place->GetShowModelId()) out.emplace_back(static_cast<int32_t>(model), engine::AssetKind::Any);
        }
    }
    return out;
}

// Treats the given areas as the complete list of open ones. With client areas 1, 2 and 3 and
// server areas 1 and 3, all three are locked first, then 1 and 3 are opened, and 2 stays locked.
void CoffeeBuildModuleBaseBuild::ApplyAreas(const std::vector<std::shared_ptr<Area>>& areas,
                                            std::vector<std::shared_ptr<CoffeeBuildPlaceData>>& places,
                                            std::vector<std::shared_ptr<CoffeeBuildAreaData>>& areaRecords, bool own) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, ApplyAreas, 0, areas, places, areaRecords, own);
    for (const auto& record : areaRecords) record->SetServerLockData(true);
    // Rebuilt for the player's cafe only. On a visit it is left alone, so IsAreaLocked goes on
    // describing the player's own progress.
    if (own) unLockAreaIdList.clear();
    for (const auto& area : areas) {
        if (!area) continue;
        // Keeps each id once even if the server repeats an area, which GetUnlockedAreaCount relies
        // on when it returns the list's size.
        if (own && std::find(unLockAreaIdList.begin(), unLockAreaIdList.end(), area->id) == unLockAreaIdList.end())
            unLockAreaIdList.push_back(area->id);
        if (auto record = FindById(areaRecords, area->id)) record->SetServerLockData(false);
        GivePlaces(*area, places);
    }
}

// A null record still reaches the base class, but the places and locks keep their last state.
void CoffeeBuildModuleBaseBuild::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    if (!data) return;
    ApplyAreas(data->areas, coffeeBuildPlaceDataList, coffeeBuildPlaceAreaList, true);
}

void CoffeeBuildModuleBaseBuild::OnPBCafeVisitGetACK(std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> ack) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, OnPBCafeVisitGetACK, 0, ack);
    if (!ack || !ack->cafe) return;
    // Two visits share the same records, so what the previous friend left is wiped first: the
    // server data goes and the ornament returns to the row's lock_model. Otherwise a place missing
    // from the new reply would still show the last friend's ornament. The area locks need no such
    // step, as ApplyAreas locks them all.
    for (const auto& place : coffeeBuildFriendPlaceDataList) {
        place->serverData.reset();
        if (place->templeteData) place->SetOrnament(place->templeteData->lock_model);
    }
    ApplyAreas(ack->cafe->areas, coffeeBuildFriendPlaceDataList, coffeeBuildFriendPlaceAreaList, false);
}

// Works on the player's set whatever the visit state is. A place id that is negative or unknown
// changes nothing.
void CoffeeBuildModuleBaseBuild::SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeDecorSaveACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, SetPBDecorSaveACK, 0, record);
    Log::log("-------------SetPBDecorSaveACK-----------------");
    if (!record) return;
    if (auto place = FindById(coffeeBuildPlaceDataList, record->placeId))
        place->SetOrnament(static_cast<uint32_t>(record->ornamentId));
}

void CoffeeBuildModuleBaseBuild::SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeReplaceDecorACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, SetPBDecorSaveACK, 1, record);
    Log::log("-------------PBCafeReplaceDecorACK-----------------");
    if (!record) return;
    // Unlike FindById, this updates every record with the id. A negative place id is skipped, so
    // the other half of the reply still applies.
    auto setAll = [this](int32_t placeId, int32_t ornamentId) {
        if (placeId < 0) return;
        for (const auto& place : coffeeBuildPlaceDataList)
            if (place->GetTId() == static_cast<uint32_t>(placeId)) place->SetOrnament(static_cast<uint32_t>(ornamentId));
    };
    // The moved-away place first, so that a swap on one place ends with the new ornament.
    setAll(record->replacedPlaceId, record->replacedOrnamentId);
    // If both halves name place 4, with ornament 10 as the replaced one and 12 as the new one, the
    // place is set to 10 and then to 12, and 12 remains.
    setAll(record->placeId, record->ornamentId);
}

// Both known flags carry the same area payload: 1 opens the area and updates its places, 2 updates
// the places alone. Any other flag is logged and changes no data.
void CoffeeBuildModuleBaseBuild::OnPBCafeDecorUnlockNOTIFY(std::shared_ptr<tvrprotocol::PBCafeDecorUnlockNOTIFY> record) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, OnPBCafeDecorUnlockNOTIFY, 0, record);
    if (!record) return;
    if (record->flag == 1) OnUnlockArea(record->area);
    else if (record->flag == 2) OnUnlockPlace(record->area);
    else Log::LogWarning("Unknow flag:" + std::to_string(record->flag));
}

void CoffeeBuildModuleBaseBuild::OnUnlockArea(std::shared_ptr<Area> area) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, OnUnlockArea, 0, area);
    if (!area) return;
    if (auto record = FindById(coffeeBuildPlaceAreaList, area->id)) {
        record->SetServerLockData(false);
        // The tip appears only for areas with a cost text; an area without one opens silently.
        if (!record->GetCostResourceToString().empty()) {
            TextManager* texts = TextManager::GetInstance();
            BubbleTipsModel::Show(cafetext::Format(texts ? texts->GetLocalizationString(kTipAreaUnlocked, true) : std::string(),
                                                   {record->GetAreaName()}),
                                  {});
        }
        // The area's lenses open now rather than at the next full cafe data.
        if (std::find(unLockAreaIdList.begin(), unLockAreaIdList.end(), area->id) == unLockAreaIdList.end())
            unLockAreaIdList.push_back(area->id);
    }
    // Stands outside the lookup, so the places are updated even when the area itself has no client
    // record.
    OnUnlockPlace(area);
}

void CoffeeBuildModuleBaseBuild::OnUnlockPlace(std::shared_ptr<Area> area) {
    HOTFIX_VOID(CoffeeBuildModuleBaseBuild, OnUnlockPlace, 0, area);
    if (area) GivePlaces(*area, coffeeBuildPlaceDataList);
}

// The returned vector is a copy, but its pointers are shared: changing a place changes the
// component's record, while adding or removing entries does not reach the component.
std::vector<std::shared_ptr<CoffeeBuildPlaceData>> CoffeeBuildModuleBaseBuild::GetCoffeeBuildPlaceDataList() {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, GetCoffeeBuildPlaceDataList, 0);
    switch (coffeeBuildModule->GetVisitState()) {
        case CoffeeBuildVisitState::Self: return coffeeBuildPlaceDataList;
        case CoffeeBuildVisitState::Friend: return coffeeBuildFriendPlaceDataList;
    }
    // Reached only if the state holds a number that is neither of the two named values; the caller
    // then gets an empty list.
    return {};
}

std::vector<std::shared_ptr<CoffeeBuildAreaData>> CoffeeBuildModuleBaseBuild::GetCoffeeBuildAreaDataList() {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, GetCoffeeBuildAreaDataList, 0);
    switch (coffeeBuildModule->GetVisitState()) {
        case CoffeeBuildVisitState::Self: return coffeeBuildPlaceAreaList;
        case CoffeeBuildVisitState::Friend: return coffeeBuildFriendPlaceAreaList;
    }
    return {};
}

// The same id gives the player's place or the friend's, depending on the visit state at the moment
// of the call, so a result should not be kept across a change of state.
std::shared_ptr<CoffeeBuildPlaceData> CoffeeBuildModuleBaseBuild::GetCoffeeBuildPlaceDataByPlaceId(uint32_t placeId) {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, GetCoffeeBuildPlaceDataByPlaceId, 0, placeId);
    for (const auto& place : GetCoffeeBuildPlaceDataList())
        if (place->GetTId() == placeId) return place;
    return nullptr;
}

// An area is locked unless its id is in the player's list, so before the first cafe record every
// area counts as locked.
bool CoffeeBuildModuleBaseBuild::IsAreaLocked(uint32_t areaId) {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, IsAreaLocked, 0, areaId);
    for (int32_t id : unLockAreaIdList)
        if (id >= 0 && static_cast<uint32_t>(id) == areaId) return false;
    return true;
}

// A lens is as locked as the area named by its region. A lens without a table row counts as locked
// too, so an unknown id never opens a view.
bool CoffeeBuildModuleBaseBuild::IsCameraLocked(uint32_t lensId) {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, IsCameraLocked, 0, lensId);
    const auto* lens = TemplateManager::GetInstance()->GetCameraById(lensId);
    return !lens || IsAreaLocked(lens->region);
}

int32_t CoffeeBuildModuleBaseBuild::GetUnlockedAreaCount() {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, GetUnlockedAreaCount, 0);
    return static_cast<int32_t>(unLockAreaIdList.size());
}

// Comes from the tables, so it is available before the server has sent anything.
int32_t CoffeeBuildModuleBaseBuild::GetTotalAreaCount() {
    HOTFIX_FN(CoffeeBuildModuleBaseBuild, GetTotalAreaCount, 0);
    return TemplateManager::GetInstance()->GetCafeAreaCount();
}

// The record lists and ApplyAreas are published under these names along with the base-class
// proxies, so renaming one of them means changing this line as well.
HOTFIX_EXPOSE(CoffeeBuildModuleBaseBuild, BaseProxy_Initialize, BaseProxy_AfterInitialize, BaseProxy_CollectPreloadAssets,
              BaseProxy_SetPBCafeData, unLockAreaIdList, coffeeBuildPlaceDataList, coffeeBuildPlaceAreaList,
              coffeeBuildFriendPlaceDataList, coffeeBuildFriendPlaceAreaList, ApplyAreas);

}  // namespace client
