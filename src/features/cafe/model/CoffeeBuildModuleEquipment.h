#pragma once
// The cafe model's component of kitchen machines: one record per equipment line, filled from the
// cafe record and from the replies to the unlock, upgrade and research requests, raising the
// model's equipment notifications (5 to 9) with the line id.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeEquipment;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildEquipmentData;

class CoffeeBuildModuleEquipment : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleEquipment(CoffeeBuildModule* module);
    // Unhooks itself too: a view may still hold a record whose timer fires later.
    ~CoffeeBuildModuleEquipment() override;
    void Initialize() override;
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    // Unhooks the component from every record; the records stay.
    void Cleanup() override;
    void BaseProxy_Initialize() { CoffeeBuildModuleComponent::Initialize(); }
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }
    void BaseProxy_Cleanup() { CoffeeBuildModuleComponent::Cleanup(); }

    const std::vector<std::shared_ptr<CoffeeBuildEquipmentData>>& EquipmentList();
    // None for 0 (silently) and for a line without a record (logged).
    std::shared_ptr<CoffeeBuildEquipmentData> GetEquipmentData(uint32_t equipGroupId);
    bool IsEquipmentUnlocked(std::shared_ptr<CoffeeBuildEquipmentData> data);
    bool CanEquipmentUnlock(std::shared_ptr<CoffeeBuildEquipmentData> data);
    bool CanEquipmentUpgrade(std::shared_ptr<CoffeeBuildEquipmentData> data);
    bool ExistEquipmentUnlockableOrUpgradable();
    void OnEquipCallBack(int flag, int groupId);

    void OnEquipmentUnlockACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnEquipmentUpgrageACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnPBCafeAccelerateResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnPBCafeGetResearchResultACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);
    void OnPBCafeRecipeResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record);

private:
    void LoadEquipments();
    void RefreshEquipmentsWithPBCafeData();
    // Gives the record of the reply's line its new server record; false when there is none.
    bool TakeReply(const std::shared_ptr<tvrprotocol::PBCafeEquipment>& record);
    void Raise(int32_t type, const std::shared_ptr<tvrprotocol::PBCafeEquipment>& record);

    std::vector<std::shared_ptr<CoffeeBuildEquipmentData>> equipList;
    // The handler ids this component added to each record's callback, by list position.
    std::vector<int> handlerIds;

    HOTFIX_EXPOSED(CoffeeBuildModuleEquipment);
};

}  // namespace client
