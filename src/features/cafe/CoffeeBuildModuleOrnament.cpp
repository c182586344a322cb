/*
 * Records bag changes as lists of serial ids. Two Sids overloads build the text: the one for items
 * gathers the ids and hands them to the one for plain ids, so both kinds of notice read alike. A
 * null notice is written as none, an empty list as sids none.
 */
#include "features/cafe/CoffeeBuildModuleOrnament.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// "sids 3 9", "sids none".
std::string Sids(const std::vector<uint32_t>& sids) {
    // Without this early return an empty list would give a bare "sids".
    if (sids.empty()) return "sids none";
    std::string text = "sids";
    // Ids keep the order they came in, and duplicates are repeated.
    for (uint32_t sid : sids) text += " " + std::to_string(sid);
    return text;
}

std::string Sids(const CoffeeBuildModuleOrnament::PBItemList_t& items) {
    std::vector<uint32_t> sids;
    // Null entries are skipped: items with sids 3, null and 9 give "sids 3 9", and a list of nulls
    // alone gives "sids none".
    for (const auto& item : items)
        if (item) sids.push_back(item->sid);
    // The argument is a vector of numbers, so this picks the overload above and does not recurse.
    return Sids(sids);
}

}  // namespace

CoffeeBuildModuleOrnament::CoffeeBuildModuleOrnament(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleOrnament, 0, module);
}

// The list is taken by value, which copies the pointers but not the items they point to.
void CoffeeBuildModuleOrnament::InitOrnamentList(PBItemList_t items) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, InitOrnamentList, 0, items);
    StandIn::Record("CoffeeBuildModuleOrnament.InitOrnamentList(" + Sids(items) + ")");
}

void CoffeeBuildModuleOrnament::OnPBItemAdd(PBItemList_t items) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, OnPBItemAdd, 0, items);
    StandIn::Record("CoffeeBuildModuleOrnament.OnPBItemAdd(" + Sids(items) + ")");
}

void CoffeeBuildModuleOrnament::OnPBItemModify(std::shared_ptr<tvrprotocol::PBItemModifyNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, OnPBItemModify, 0, notify);
    StandIn::Record("CoffeeBuildModuleOrnament.OnPBItemModify(" + (notify ? Sids(notify->items) : "none") + ")");
}

void CoffeeBuildModuleOrnament::OnPBItemRemove(std::shared_ptr<tvrprotocol::PBItemRemoveNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, OnPBItemRemove, 0, notify);
    // A removal carries bare ids, not items, so it goes directly to the number overload.
    StandIn::Record("CoffeeBuildModuleOrnament.OnPBItemRemove(" + (notify ? Sids(notify->sids) : "none") + ")");
}

void CoffeeBuildModuleOrnament::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleOrnament, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleOrnament.SetPBCafeData");
}

// Exposes the header's proxy to the base SetPBCafeData, which bypasses the record above.
HOTFIX_EXPOSE(CoffeeBuildModuleOrnament, BaseProxy_SetPBCafeData);

}  // namespace client
