/*
 * Turns equipment and research replies into StandIn records and passes cafe data down to the base
 * component. The five reply handlers share one parameter type, PBCafeEquipment, so the method name
 * in the text is what tells the records apart. No handler reads its reply or changes state here,
 * so they can come in any order.
 */
#include "features/cafe/CoffeeBuildModuleEquipment.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CoffeeBuildModuleEquipment::CoffeeBuildModuleEquipment(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) { HOTFIX_CTOR(CoffeeBuildModuleEquipment, 0, module); }

void CoffeeBuildModuleEquipment::OnEquipmentUnlockACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnEquipmentUnlockACK, 0, record);
    StandIn::Record("CoffeeBuildModuleEquipment.OnEquipmentUnlockACK(PBCafeEquipment)");
}

// The spelling Upgrage runs through the header, the hotfix line and the record text, so a rename
// has to change all of them together.
void CoffeeBuildModuleEquipment::OnEquipmentUpgrageACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnEquipmentUpgrageACK, 0, record);
    StandIn::Record("CoffeeBuildModuleEquipment.OnEquipmentUpgrageACK(PBCafeEquipment)");
}

void CoffeeBuildModuleEquipment::OnPBCafeAccelerateResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnPBCafeAccelerateResearchACK, 0, record);
    StandIn::Record("CoffeeBuildModuleEquipment.OnPBCafeAccelerateResearchACK(PBCafeEquipment)");
}

// The pointer is not followed, so a null reply gives the same record as a full one.
void CoffeeBuildModuleEquipment::OnPBCafeGetResearchResultACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnPBCafeGetResearchResultACK, 0, record);
    StandIn::Record("CoffeeBuildModuleEquipment.OnPBCafeGetResearchResultACK(PBCafeEquipment)");
}

void CoffeeBuildModuleEquipment::OnPBCafeRecipeResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnPBCafeRecipeResearchACK, 0, record);
    StandIn::Record("CoffeeBuildModuleEquipment.OnPBCafeRecipeResearchACK(PBCafeEquipment)");
}

void CoffeeBuildModuleEquipment::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, SetPBCafeData, 0, data);
    // The base component gets the data before the record is made, so a record that shows up means
    // the base call has returned.
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleEquipment.SetPBCafeData");
}

// Exposes the header's proxy, which calls the base SetPBCafeData directly and so adds no record
// from this class.
HOTFIX_EXPOSE(CoffeeBuildModuleEquipment, BaseProxy_SetPBCafeData);

}  // namespace client
