#pragma once
// The cafe model's component of ornaments: one record per ORNAMENT row with the copies the player
// owns, the ids ever owned and the new marks of first arrivals. It follows the item bag notices
// for ornaments (item type 9), raising notifications 1 to 4, and builds the sorted lists the
// ornament bag and the replacement panel show.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"
#include "features/cafe/model/OrnamentSortType.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemModifyNOTIFY;
struct PBItemRemoveNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildOrnamentData;

class CoffeeBuildModuleOrnament : public CoffeeBuildModuleComponent {
public:
    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    using OrnamentList_t = std::vector<std::shared_ptr<CoffeeBuildOrnamentData>>;

    explicit CoffeeBuildModuleOrnament(CoffeeBuildModule* module);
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

    void LoadOrnamentList();
    void AddOwnedOrnaments(int32_t id);
    // The whole bag, as received at login.
    void InitOrnamentList(PBItemList_t items);
    // Items added later; a first arrival is marked new.
    void OnPBItemAdd(PBItemList_t items);
    void OnPBItemModify(std::shared_ptr<tvrprotocol::PBItemModifyNOTIFY> notify);
    void OnPBItemRemove(std::shared_ptr<tvrprotocol::PBItemRemoveNOTIFY> notify);

    const OrnamentList_t& OrnamentList();
    // The first record of that ornament, none when the table has no such row.
    std::shared_ptr<CoffeeBuildOrnamentData> GetOrnamentByID(uint32_t id);
    bool IsOrnamentEverOwned(uint32_t id);
    // Kinds with at least one copy.
    int32_t GetOwnedOrnamentCount();
    int32_t GetTotalOrnamentCount();
    // Copies of the records, never the records themselves: category 0 takes every record, any
    // other the owned ones of that type and, unless ownedOnly, those marked for showing; a stack
    // partly placed is split into a placed entry and a partial one.
    OrnamentList_t GetOrnamentDataByType(uint32_t category, bool ownedOnly, OrnamentSortType sortType);
    // Places of the current place list (the visited cafe's while visiting) showing that ornament.
    int32_t GetOrnamentUsedCount(uint32_t id);
    bool IsOrnamentInUse(uint32_t id);
    void SortOrnaments(OrnamentList_t& list, OrnamentSortType sortType);

private:
    std::shared_ptr<CoffeeBuildOrnamentData> FindBySid(uint32_t sid);

    OrnamentList_t ornamentList;
    std::vector<int32_t> ownedOrnamentsList;

    HOTFIX_EXPOSED(CoffeeBuildModuleOrnament);
};

}  // namespace client
