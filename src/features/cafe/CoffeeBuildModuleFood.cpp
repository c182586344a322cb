/*
 * Records dish and recipe notices with the one number that identifies their subject: the group id
 * for a dish, the id for a recipe. Missing pointers are written as none, so the handlers accept
 * null. Nothing from a notice is kept after the call.
 */
#include "features/cafe/CoffeeBuildModuleFood.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

namespace {

// Gives a dish's group id as decimal text, or none for a null dish; fGroupId 12 gives "12".
std::string GroupOf(const std::shared_ptr<tvrprotocol::PBCafeFood>& food) {
    return food ? std::to_string(food->fGroupId) : std::string("none");
}

}  // namespace

CoffeeBuildModuleFood::CoffeeBuildModuleFood(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleFood, 0, module);
}

void CoffeeBuildModuleFood::OnPBFoodInitNotify() {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBFoodInitNotify, 0);
    StandIn::Record("CoffeeBuildModuleFood.OnPBFoodInitNotify");
}

// A null notice and a notice with a null food both end as "(none)", so the record does not tell
// them apart.
void CoffeeBuildModuleFood::OnPBFoodAddNOTIFY(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBFoodAddNOTIFY, 0, notify);
    StandIn::Record("CoffeeBuildModuleFood.OnPBFoodAddNOTIFY(" + (notify ? GroupOf(notify->food) : "none") + ")");
}

void CoffeeBuildModuleFood::OnPBFoodModifyNOTIFY(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBFoodModifyNOTIFY, 0, notify);
    // The parentheses around the conditional are needed: + binds tighter than ?:, so without them
    // the joined text would become the condition.
    StandIn::Record("CoffeeBuildModuleFood.OnPBFoodModifyNOTIFY(" + (notify ? GroupOf(notify->food) : "none") + ")");
}

void CoffeeBuildModuleFood::OnPBRecipeAddNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBRecipeAddNOTIFY, 0, notify);
    // Id 7 is recorded as "CoffeeBuildModuleFood.OnPBRecipeAddNOTIFY(7)". Id 0 is written as 0,
    // which stays distinct from none.
    StandIn::Record("CoffeeBuildModuleFood.OnPBRecipeAddNOTIFY(" + (notify ? std::to_string(notify->id) : "none") + ")");
}

void CoffeeBuildModuleFood::OnPBRecipeRemoveNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleFood, OnPBRecipeRemoveNOTIFY, 0, notify);
    StandIn::Record("CoffeeBuildModuleFood.OnPBRecipeRemoveNOTIFY(" + (notify ? std::to_string(notify->id) : "none") +
                    ")");
}

void CoffeeBuildModuleFood::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleFood, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleFood.SetPBCafeData");
}

// The proxy named here reaches the base version without running the override above.
HOTFIX_EXPOSE(CoffeeBuildModuleFood, BaseProxy_SetPBCafeData);

}  // namespace client
