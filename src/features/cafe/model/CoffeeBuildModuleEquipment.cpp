/*
 * Keeps one record for each equipment group of the tables and feeds it with server data.
 * Initialize builds the records and hooks a callback into each; the cafe data and the replies then
 * look a record up by group id and hand it the server's equipment. Replies are announced from
 * here, the end of a development through the record's callback. Entry i of handlerIds belongs to
 * record i of equipList, so the two lists must grow together.
 */
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"

#include <any>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {

constexpr uint32_t kEquipmentCoinResourceId = 4;

// The unlock price and the upgrade price are both compared with this one resource, read anew for
// each check.
uint32_t EquipmentCoins() { return ModelManager::GetRequired<UserDataModel>()->GetResourceCount(kEquipmentCoinResourceId); }

}  // namespace

CoffeeBuildModuleEquipment::CoffeeBuildModuleEquipment(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleEquipment, 0, module);
}

CoffeeBuildModuleEquipment::~CoffeeBuildModuleEquipment() {
    // The callbacks hold a bare pointer to this component, while the records are shared and may
    // live longer. Without the removal such a record would call into a destroyed object.
    for (size_t i = 0; i < equipList.size() && i < handlerIds.size(); ++i) equipList[i]->onEquipCallBack.Remove(handlerIds[i]);
}

void CoffeeBuildModuleEquipment::Initialize() {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, Initialize, 0);
    CoffeeBuildModuleComponent::Initialize();
    LoadEquipments();
}

void CoffeeBuildModuleEquipment::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    // Reads the cafe data back from the model, not from the argument, so the model must already
    // hold the new data when it calls this.
    RefreshEquipmentsWithPBCafeData();
}

void CoffeeBuildModuleEquipment::Cleanup() {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, Cleanup, 0);
    CoffeeBuildModuleComponent::Cleanup();
    for (size_t i = 0; i < equipList.size() && i < handlerIds.size(); ++i) equipList[i]->onEquipCallBack.Remove(handlerIds[i]);
    // Keeps the length, so that index i still pairs with record i, and drops the old ids so that
    // the destructor does not remove them a second time. The records stay and still take data, but
    // no longer report here.
    handlerIds.assign(handlerIds.size(), 0);
}

const std::vector<std::shared_ptr<CoffeeBuildEquipmentData>>& CoffeeBuildModuleEquipment::EquipmentList() {
    HOTFIX_FN(CoffeeBuildModuleEquipment, get_EquipmentList, 0);
    return equipList;
}

std::shared_ptr<CoffeeBuildEquipmentData> CoffeeBuildModuleEquipment::GetEquipmentData(uint32_t equipGroupId) {
    HOTFIX_FN(CoffeeBuildModuleEquipment, GetEquipmentData, 0, equipGroupId);
    // Zero means no group and returns quietly, whereas an unknown id is also logged.
    if (equipGroupId == 0) return nullptr;
    for (const auto& record : equipList)
        if (record->group() && record->group()->id == equipGroupId) return record;
    Log::log("CoffeeBuildEquipmentData.GetEquipmentData: invlaid groupId " + std::to_string(equipGroupId));
    return nullptr;
}

bool CoffeeBuildModuleEquipment::IsEquipmentUnlocked(std::shared_ptr<CoffeeBuildEquipmentData> data) {
    HOTFIX_FN(CoffeeBuildModuleEquipment, IsEquipmentUnlocked, 0, data);
    if (!data) return false;
    const CoffeeBuildEquipmentData::State state = data->state();
    // Unlocked is defined by exclusion: a state other than these two counts, including one added
    // to the enum later.
    return state != CoffeeBuildEquipmentData::State::Locked && state != CoffeeBuildEquipmentData::State::CanUnlock;
}

bool CoffeeBuildModuleEquipment::CanEquipmentUnlock(std::shared_ptr<CoffeeBuildEquipmentData> data) {
    HOTFIX_FN(CoffeeBuildModuleEquipment, CanEquipmentUnlock, 0, data);
    std::shared_ptr<tvrprotocol::PBCafeData> cafe = coffeeBuildModule->GetPBCafeData();
    // The level has to be tested for negative values before the cast below: -1 would turn into
    // 4294967295 and pass every level requirement.
    if (!data || !cafe || !data->group() || cafe->level < 0) return false;
    if (static_cast<uint32_t>(cafe->level) < data->group()->unlock_level) return false;
    if (IsEquipmentUnlocked(data)) return false;
    // Having exactly the price is enough: with a price of 200, 200 coins pass and 199 fail.
    return EquipmentCoins() >= data->group()->unlock_cash;
}

// The lock state is not consulted here; the level row decides whether there is anything to
// upgrade. With unlock_cafe_lv 8 and levelup_cash 500, a cafe of level 8 with 500 coins passes
// unless the equipment is at its highest level.
bool CoffeeBuildModuleEquipment::CanEquipmentUpgrade(std::shared_ptr<CoffeeBuildEquipmentData> data) {
    HOTFIX_FN(CoffeeBuildModuleEquipment, CanEquipmentUpgrade, 0, data);
    std::shared_ptr<tvrprotocol::PBCafeData> cafe = coffeeBuildModule->GetPBCafeData();
    // Without a level row there is no next level to buy.
    if (!data || !cafe || !data->equip() || cafe->level < 0) return false;
    if (static_cast<uint32_t>(cafe->level) < data->equip()->unlock_cafe_lv) return false;
    if (data->IsMaxLevel()) return false;
    return EquipmentCoins() >= data->equip()->levelup_cash;
}

// Stops at the first record that passes either check, and is false while no records are loaded.
bool CoffeeBuildModuleEquipment::ExistEquipmentUnlockableOrUpgradable() {
    HOTFIX_FN(CoffeeBuildModuleEquipment, ExistEquipmentUnlockableOrUpgradable, 0);
    for (const auto& record : equipList)
        if (CanEquipmentUnlock(record) || CanEquipmentUpgrade(record)) return true;
    return false;
}

void CoffeeBuildModuleEquipment::OnEquipCallBack(int flag, int groupId) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnEquipCallBack, 0, flag, groupId);
    if (flag != static_cast<int>(CoffeeBuildEquipmentData::EquipmentCallFlag::DevelopFinish)) return;
    // Cast to uint32_t so that listeners find the same type in the any as in the notices from
    // Raise; a cast to int would fail.
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish),
                                       std::any(static_cast<uint32_t>(groupId)));
}

void CoffeeBuildModuleEquipment::OnEquipmentUnlockACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnEquipmentUnlockACK, 0, record);
    // The record is updated before the notice goes out, so listeners read the new state. A refused
    // reply raises nothing.
    if (TakeReply(record)) Raise(static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentUnlocked), record);
}

void CoffeeBuildModuleEquipment::OnEquipmentUpgrageACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnEquipmentUpgrageACK, 0, record);
    if (TakeReply(record)) Raise(static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentUpgrade), record);
}

void CoffeeBuildModuleEquipment::OnPBCafeAccelerateResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnPBCafeAccelerateResearchACK, 0, record);
    // No notice of its own: a countdown now at 0 announces the end through the record.
    TakeReply(record);
}

void CoffeeBuildModuleEquipment::OnPBCafeGetResearchResultACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnPBCafeGetResearchResultACK, 0, record);
    if (TakeReply(record)) Raise(static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopGet), record);
}

void CoffeeBuildModuleEquipment::OnPBCafeRecipeResearchACK(std::shared_ptr<tvrprotocol::PBCafeEquipment> record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, OnPBCafeRecipeResearchACK, 0, record);
    if (TakeReply(record)) Raise(static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentStartDevelop), record);
}

// Appends to both lists without clearing them, so it is to run once per component; a second run
// would add each group again.
void CoffeeBuildModuleEquipment::LoadEquipments() {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, LoadEquipments, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return;
    for (const auto& group : tables->GetEquipmentGroups()) {
        auto record = std::make_shared<CoffeeBuildEquipmentData>(group.get(), coffeeBuildModule);
        handlerIds.push_back(record->onEquipCallBack.Add(
            [this](int flag, int groupId) { OnEquipCallBack(flag, groupId); }));
        equipList.push_back(std::move(record));
    }
}

void CoffeeBuildModuleEquipment::RefreshEquipmentsWithPBCafeData() {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, RefreshEquipmentsWithPBCafeData, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> cafe = coffeeBuildModule->GetPBCafeData();
    if (!cafe) return;
    // Updates only the groups that the server lists; the other records keep the state they had.
    for (const auto& server : cafe->equipments) {
        if (!server || server->eGroupId < 0) continue;
        if (auto record = GetEquipmentData(static_cast<uint32_t>(server->eGroupId))) record->SetEquipment(server);
    }
}

// Hands the server's equipment to its record and tells the caller whether that worked. A null
// reply, a negative group id, group 0 and a group without a record all give false and change
// nothing.
bool CoffeeBuildModuleEquipment::TakeReply(const std::shared_ptr<tvrprotocol::PBCafeEquipment>& record) {
    HOTFIX_FN(CoffeeBuildModuleEquipment, TakeReply, 0, record);
    if (!record || record->eGroupId < 0) return false;
    std::shared_ptr<CoffeeBuildEquipmentData> data = GetEquipmentData(static_cast<uint32_t>(record->eGroupId));
    if (!data) return false;
    data->SetEquipment(record);
    return true;
}

void CoffeeBuildModuleEquipment::Raise(int32_t type, const std::shared_ptr<tvrprotocol::PBCafeEquipment>& record) {
    HOTFIX_VOID(CoffeeBuildModuleEquipment, Raise, 0, type, record);
    // Reads the reply without a check, so it may only follow a TakeReply that returned true, which
    // rules out null and negative ids. Listeners get just the group id, for example 12, and fetch
    // the record with GetEquipmentData.
    coffeeBuildModule->InvokeDelegates(type, std::any(static_cast<uint32_t>(record->eGroupId)));
}

HOTFIX_EXPOSE(CoffeeBuildModuleEquipment, BaseProxy_Initialize, BaseProxy_SetPBCafeData, BaseProxy_Cleanup);

}  // namespace client
