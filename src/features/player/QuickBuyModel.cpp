/*
 * Answers the questions of the stamina and spirit purchase dialogs from two sources: prices,
 * amounts and limits from the global table, purchase counts from the role record in UserDataModel.
 * Nothing is cached here, so each answer reflects the table and record at the time of the call.
 * The count already bought doubles as the zero-based index of the next price.
 */
#include "features/player/QuickBuyModel.h"

#include <any>
#include <memory>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// Missing rows (65, 122 and 23 among them) read as 0 like the others.
const tvrtemplate::GLOBAL* GlobalRow(int32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetGlobal(static_cast<uint32_t>(id)) : nullptr;
}

uint32_t GlobalValue(int32_t id) {
    const tvrtemplate::GLOBAL* row = GlobalRow(id);
    return row ? row->value : 0;
}

// An index outside the list, negative or too large, gives 0, the same answer as a missing row.
uint32_t GlobalListEntry(int32_t id, int32_t index) {
    const tvrtemplate::GLOBAL* row = GlobalRow(id);
    if (!row || index < 0 || static_cast<size_t>(index) >= row->repeatedvalue.size()) return 0;
    return row->repeatedvalue[static_cast<size_t>(index)];
}

// Used by the setters only; the getters read the record directly and so never add an entry to it.
std::shared_ptr<tvrprotocol::PBResourceData> RoleEntry(bool stamina) {
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    if (!role) return nullptr;
    // Must be a reference: the entry created below has to land in the role record itself, or the
    // count written to it would be lost.
    auto& entry = stamina ? role->stamina : role->spirit;
    // A role record without the entry still takes a count.
    if (!entry) entry = std::make_shared<tvrprotocol::PBResourceData>();
    return entry;
}

}  // namespace

QuickBuyModel::QuickBuyModel() { HOTFIX_CTOR(QuickBuyModel, 0); }

uint32_t QuickBuyModel::AlreadyBuyTimesStamina() {
    HOTFIX_FN(QuickBuyModel, get_AlreadyBuyTimesStamina, 0);
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    return role && role->stamina ? role->stamina->today_buy_times : 0;
}

void QuickBuyModel::SetAlreadyBuyTimesStamina(uint32_t value) {
    HOTFIX_VOID(QuickBuyModel, set_AlreadyBuyTimesStamina, 0, value);
    if (auto entry = RoleEntry(true)) entry->today_buy_times = value;
}

uint32_t QuickBuyModel::AlreadyBuyTimesSpirit() {
    HOTFIX_FN(QuickBuyModel, get_AlreadyBuyTimesSpirit, 0);
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    return role && role->spirit ? role->spirit->today_buy_times : 0;
}

void QuickBuyModel::SetAlreadyBuyTimesSpirit(uint32_t value) {
    HOTFIX_VOID(QuickBuyModel, set_AlreadyBuyTimesSpirit, 0, value);
    if (auto entry = RoleEntry(false)) entry->today_buy_times = value;
}

// Stores before notifying, so listeners that read the count back get the new one. They are told
// even when there is no role record to write to.
void QuickBuyModel::SetBuyTimesStamina(uint32_t buyTimes) {
    HOTFIX_VOID(QuickBuyModel, SetBuyTimesStamina, 0, buyTimes);
    SetAlreadyBuyTimesStamina(buyTimes);
    InvokeDelegates(0, std::any());
}

void QuickBuyModel::SetBuyTimesSpirit(uint32_t buyTimes) {
    HOTFIX_VOID(QuickBuyModel, SetBuyTimesSpirit, 0, buyTimes);
    SetAlreadyBuyTimesSpirit(buyTimes);
    InvokeDelegates(0, std::any());
}

bool QuickBuyModel::CanBuyStamina() {
    HOTFIX_FN(QuickBuyModel, CanBuyStamina, 0);
    const uint32_t cash = ModelManager::GetRequired<UserDataModel>()->GetResourceCount(TemplateConst::RESOURCE_CASH_ID);
    // With prices 10, 20 and 30 and one purchase made, index 1 asks for 20, and exactly 20 cash is
    // enough. After three purchases the price reads 0 and any cash passes, which is why the daily
    // maximum has to be tested beforehand.
    return cash >= GetStaminaPrice(static_cast<int32_t>(AlreadyBuyTimesStamina()));
}

bool QuickBuyModel::CanBuySpirit() {
    HOTFIX_FN(QuickBuyModel, CanBuySpirit, 0);
    const uint32_t cash = ModelManager::GetRequired<UserDataModel>()->GetResourceCount(TemplateConst::RESOURCE_CASH_ID);
    return cash >= GetSpiritPrice(static_cast<int32_t>(AlreadyBuyTimesSpirit()));
}

uint32_t QuickBuyModel::GetStaminaPrice(int32_t index) {
    HOTFIX_STATIC_FN(QuickBuyModel, GetStaminaPrice, 0, index);
    return GlobalListEntry(GlobalIdStaminaPrice, index);
}

uint32_t QuickBuyModel::GetSpiritPrice(int32_t index) {
    HOTFIX_STATIC_FN(QuickBuyModel, GetSpiritPrice, 0, index);
    return GlobalListEntry(GlobalIdSpiritPrice, index);
}

uint32_t QuickBuyModel::GetStaminaCountPerTime() {
    HOTFIX_STATIC_FN(QuickBuyModel, GetStaminaCountPerTime, 0);
    return GlobalValue(GlobalIdStaminaCount);
}

uint32_t QuickBuyModel::GetSpiritCountPerTime() {
    HOTFIX_STATIC_FN(QuickBuyModel, GetSpiritCountPerTime, 0);
    return GlobalValue(GlobalIdSpiritCount);
}

uint32_t QuickBuyModel::GetMaxBuyStaminaTimes() {
    HOTFIX_STATIC_FN(QuickBuyModel, GetMaxBuyStaminaTimes, 0);
    // The base count from the table plus the VIP allowance; a missing base row leaves the
    // allowance alone.
    return GlobalValue(GlobalIdBuyStaminaBaseTimes) + ModelManager::GetRequired<VIPModel>()->GetMaxVIPStaminaBuy();
}

// Spirit has no base count or VIP share: a list of four prices means four purchases a day, so
// adding a price also raises the limit.
int32_t QuickBuyModel::GetMaxBuySpiritTimes() {
    HOTFIX_STATIC_FN(QuickBuyModel, GetMaxBuySpiritTimes, 0);
    const tvrtemplate::GLOBAL* row = GlobalRow(GlobalIdSpiritPrice);
    return row ? static_cast<int32_t>(row->repeatedvalue.size()) : 0;
}

uint32_t QuickBuyModel::GetItemAddStaminaCount() {
    HOTFIX_STATIC_FN(QuickBuyModel, GetItemAddStaminaCount, 0);
    return GlobalValue(GlobalIdItemAddStaminaCount);
}

// Reads the same row as GetItemAddStaminaCount, as both ids are 65, so changing that row changes
// both amounts.
uint32_t QuickBuyModel::GetItemAddSpiritCount() {
    HOTFIX_STATIC_FN(QuickBuyModel, GetItemAddSpiritCount, 0);
    return GlobalValue(GlobalIdItemAddSpiritCount);
}

}  // namespace client
