/*
 * Keeps the last cafe-open and main-status pushes and announces them through the cafe model. A
 * push is stored first and then sent to the model's delegates, and the getters hand back the
 * stored pointer, null until a push has come.
 */
#include "features/cafe/CoffeeBuildModuleBusiness.h"

#include <any>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModule.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

// Both handlers call through mModule without testing it, so module must not be null.
CoffeeBuildModuleBusiness::CoffeeBuildModuleBusiness(CoffeeBuildModule* module) : mModule(module) {
    HOTFIX_CTOR(CoffeeBuildModuleBusiness, 0, module);
}

void CoffeeBuildModuleBusiness::OnPBCafeOpenNotify(std::shared_ptr<tvrprotocol::PBCafeOpenNotify> notify) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, OnPBCafeOpenNotify, 0, notify);
    // Stored before the delegates run, so a listener that calls GetPBCafeOpenNotify gets this push
    // and not the one before.
    mOpen = notify;
    // The any holds a shared_ptr to PBCafeOpenNotify, so a listener must any_cast to exactly that
    // type. A null notify still gives a non-empty any, with a null pointer inside.
    mModule->InvokeDelegates(EVENT_CAFE_OPEN, std::any(notify));
}

void CoffeeBuildModuleBusiness::OnPBCafeMainStatusNotify(std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> notify) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, OnPBCafeMainStatusNotify, 0, notify);
    // Replaces the earlier status whole; nothing is merged from the old record.
    mMainStatus = notify;
    mModule->InvokeDelegates(EVENT_MAIN_STATUS, std::any(notify));
}

std::shared_ptr<tvrprotocol::PBCafeOpenNotify> CoffeeBuildModuleBusiness::GetPBCafeOpenNotify() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetPBCafeOpenNotify, 0);
    return mOpen;
}

std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> CoffeeBuildModuleBusiness::GetPBCafeMainStatusNotify() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetPBCafeMainStatusNotify, 0);
    return mMainStatus;
}

}  // namespace client
