#pragma once
// The cafe model's component of areas and places: one set of records for the own cafe and one for
// the cafe being visited, handed out by the model's visit state. It applies the full cafe data,
// the visited cafe, the decoration saves and the unlock notices, answers which areas and lenses
// are locked, and adds the second camera's place models to the cafe's preload list.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/model/CoffeeBuildAreaData.h"

namespace tvrprotocol {
struct PBCafeDecorSaveACK;
struct PBCafeDecorUnlockNOTIFY;
struct PBCafeReplaceDecorACK;
struct PBCafeVisitGetACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleBaseBuild : public CoffeeBuildModuleComponent {
public:
    // The GLOBAL row listing the places whose models the second camera preloads.
    static constexpr uint32_t kSecondCameraPreloadGlobal = 93;

    explicit CoffeeBuildModuleBaseBuild(CoffeeBuildModule* module);

    // Rebuilds every record, locked.
    void Initialize() override;
    void AfterInitialize() override;
    void CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) override;
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_Initialize() { CoffeeBuildModuleComponent::Initialize(); }
    void BaseProxy_AfterInitialize() { CoffeeBuildModuleComponent::AfterInitialize(); }
    void BaseProxy_CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
        CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
    }
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    // The models of those places of the current set, in the list's order.
    std::vector<LoadAssetDesc> GetSecondCameraPreloadAsset(const std::vector<uint32_t>& placeIds);
    // The visited cafe; its places are set back to locked first, so that one visit shows nothing
    // of an earlier one.
    void OnPBCafeVisitGetACK(std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> ack);
    // Only the own set changes, whatever the visit state.
    void SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeDecorSaveACK> record);
    void SetPBDecorSaveACK(std::shared_ptr<tvrprotocol::PBCafeReplaceDecorACK> record);
    void OnPBCafeDecorUnlockNOTIFY(std::shared_ptr<tvrprotocol::PBCafeDecorUnlockNOTIFY> record);
    void OnUnlockArea(std::shared_ptr<tvrprotocol::PBCafeData::Area> area);
    void OnUnlockPlace(std::shared_ptr<tvrprotocol::PBCafeData::Area> area);

    // The set of the current visit state; empty for any other state.
    std::vector<std::shared_ptr<CoffeeBuildPlaceData>> GetCoffeeBuildPlaceDataList();
    std::vector<std::shared_ptr<CoffeeBuildAreaData>> GetCoffeeBuildAreaDataList();
    std::shared_ptr<CoffeeBuildPlaceData> GetCoffeeBuildPlaceDataByPlaceId(uint32_t placeId);
    bool IsAreaLocked(uint32_t areaId);
    // A lens without a CAMERALENS row counts as locked.
    bool IsCameraLocked(uint32_t lensId);
    int32_t GetUnlockedAreaCount();
    int32_t GetTotalAreaCount();

    HOTFIX_EXPOSED(CoffeeBuildModuleBaseBuild);

private:
    void ApplyAreas(const std::vector<std::shared_ptr<tvrprotocol::PBCafeData::Area>>& areas,
                    std::vector<std::shared_ptr<CoffeeBuildPlaceData>>& places,
                    std::vector<std::shared_ptr<CoffeeBuildAreaData>>& areaRecords, bool own);

    std::vector<int32_t> unLockAreaIdList;
    std::vector<std::shared_ptr<CoffeeBuildPlaceData>> coffeeBuildPlaceDataList;
    std::vector<std::shared_ptr<CoffeeBuildAreaData>> coffeeBuildPlaceAreaList;
    std::vector<std::shared_ptr<CoffeeBuildPlaceData>> coffeeBuildFriendPlaceDataList;
    std::vector<std::shared_ptr<CoffeeBuildAreaData>> coffeeBuildFriendPlaceAreaList;
};

}  // namespace client
