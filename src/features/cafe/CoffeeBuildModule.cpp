/*
 * Keeps the latest cafe data and a growing list of pop-up parameters, and tells listeners about
 * changes made through SetPBCafeData and EnqueueCafeGlobalPopQueue. Both store first and notify
 * second, so a listener that reads the model back sees the new state.
 */
#include "features/cafe/CoffeeBuildModule.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/cafe/CoffeeBuildModuleBusiness.h"
#include "features/cafe/CoffeeBuildModuleFood.h"
#include "features/cafe/CoffeeBuildModuleManage.h"
#include "features/cafe/CoffeeBuildModuleOrnament.h"
#include "features/notification/GameNotificationCenter.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

// Members are built in the order the header declares them. The manage component therefore gets
// this while the food, ornament and business pointers and the queue do not exist yet, and must not
// use them in its constructor.
CoffeeBuildModule::CoffeeBuildModule()
    : mManage(std::make_shared<CoffeeBuildModuleManage>(this)),
      mFood(std::make_shared<CoffeeBuildModuleFood>()),
      mOrnament(std::make_shared<CoffeeBuildModuleOrnament>()),
      mBusiness(std::make_shared<CoffeeBuildModuleBusiness>(this)) {
    HOTFIX_CTOR(CoffeeBuildModule, 0);
}

std::shared_ptr<tvrprotocol::PBCafeData> CoffeeBuildModule::GetPBCafeData() {
    HOTFIX_FN(CoffeeBuildModule, GetPBCafeData, 0);
    return mCafeData;
}

void CoffeeBuildModule::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModule, SetPBCafeData, 0, data);
    // This reads data, so it has to come before the move below empties it; an empty pointer is
    // logged as level none.
    StandIn::Record("CoffeeBuildModule.SetPBCafeData(level " + (data ? std::to_string(data->level) : std::string("none")) +
                    ")");
    mCafeData = std::move(data);
    InvokeDelegates(EVENT_CAFE_DATA);
    // The cafe level and gold store behind the reminder may have changed.
    if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->RefreshCafeMoneyFullNotificationData();
}

void CoffeeBuildModule::EnqueueCafeGlobalPopQueue(std::any popParam) {
    HOTFIX_VOID(CoffeeBuildModule, EnqueueCafeGlobalPopQueue, 0, popParam);
    StandIn::Record("CoffeeBuildModule.EnqueueCafeGlobalPopQueue");
    mPopQueue.push_back(std::move(popParam));
    InvokeDelegates(EVENT_POP_QUEUE);
}

// Swaps the data without an event or a reminder update, so listeners are not told to read it
// again.
void CoffeeBuildModule::StandInSetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModule, StandInSetPBCafeData, 0, data);
    mCafeData = std::move(data);
}

const std::vector<std::any>& CoffeeBuildModule::StandInPopQueue() {
    HOTFIX_FN(CoffeeBuildModule, StandInPopQueue, 0);
    return mPopQueue;
}

}  // namespace client
