/*
 * Turns the cafe's business replies and pushes into notices to the cafe model's listeners. The
 * status reply, the open push and the main status push are each held in one pointer that the next
 * one replaces. Gold and experience are written into the cafe data that the model holds, and the
 * two number getters read them from there on each call. Whatever is kept is stored before the
 * listeners are told, so a listener that calls a getter already sees the new state.
 */
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"

#include <any>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/player/UserPrefsModel.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

namespace {

void ClearMenuReadMarks() {
    if (auto prefs = ModelManager::GetRequired<UserPrefsModel>()) prefs->ClearMenuReadState();
}

}  // namespace

CoffeeBuildModuleBusiness::CoffeeBuildModuleBusiness(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleBusiness, 0, module);
}

void CoffeeBuildModuleBusiness::UpdateBusinessStatusACK(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, UpdateBusinessStatusACK, 0, ack);
    if (!ack) return;
    if (pBCafeBusinessStatusACK) {
        // Only the change between zero and non-zero counts: 0 to 5 starts the event, 5 to 7 raises
        // nothing here, 7 to 0 ends it. The first reply has no predecessor to compare with, so an
        // event already running then raises only the general status notice.
        const bool wasRunning = pBCafeBusinessStatusACK->cur_popular != 0;
        const bool isRunning = ack->cur_popular != 0;
        if (wasRunning != isRunning) {
            // Stored ahead of the shared assignment below, because listeners of the start or end
            // notice may ask for the status at once.
            pBCafeBusinessStatusACK = ack;
            ClearMenuReadMarks();
            coffeeBuildModule->InvokeDelegates(
                static_cast<int32_t>(isRunning ? CoffeeBuildRefreshType::OnActivePopular : CoffeeBuildRefreshType::OnDeActivePopular),
                std::any(ack));
        }
    }
    pBCafeBusinessStatusACK = ack;
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusUpdate), std::any(ack));
}

void CoffeeBuildModuleBusiness::UpdatePBCafeBusinessStatusNotify(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify> notify) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, UpdatePBCafeBusinessStatusNotify, 0, notify);
    std::shared_ptr<tvrprotocol::PBCafeData> cafe = coffeeBuildModule->GetPBCafeData();
    // Without cafe data there is nothing to write to, so the notice and the money reminder are
    // skipped as well.
    if (!notify || !cafe) return;
    // Changes the model's own cafe data in place, which is what GetCurrentGold and
    // GetCurrentSaveExp return afterwards.
    cafe->current_gold = notify->current_gold;
    cafe->current_exp = notify->current_exp;
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusNotifyUpdate),
                                       std::any(notify));
    CoffeeBuildModule::sCafeMoneyReminderHook();
}

void CoffeeBuildModuleBusiness::UpdatePBCafeCustomerPayNotify(std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, UpdatePBCafeCustomerPayNotify, 0, notify);
    // The any holds the shared pointer itself, so a listener has to cast to exactly that pointer
    // type.
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCustomerPayUpdate), std::any(notify));
}

void CoffeeBuildModuleBusiness::OnPBCafeOpenNotify(std::shared_ptr<tvrprotocol::PBCafeOpenNotify> notify) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, OnPBCafeOpenNotify, 0, notify);
    // Stored unchecked: a null push replaces the earlier record and is still announced.
    pBCafeOpenNotify = notify;
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnCafeOpen), std::any(notify));
}

void CoffeeBuildModuleBusiness::OnPBCafeMainStatusNotify(std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> notify) {
    HOTFIX_VOID(CoffeeBuildModuleBusiness, OnPBCafeMainStatusNotify, 0, notify);
    pBCafeMainStatusNotify = notify;
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBCafeMainStatusUpdate), std::any(notify));
}

std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> CoffeeBuildModuleBusiness::GetPBCafeBusinessStatusACK() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetPBCafeBusinessStatusACK, 0);
    return pBCafeBusinessStatusACK;
}

std::shared_ptr<tvrprotocol::PBCafeOpenNotify> CoffeeBuildModuleBusiness::GetPBCafeOpenNotify() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetPBCafeOpenNotify, 0);
    return pBCafeOpenNotify;
}

std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> CoffeeBuildModuleBusiness::GetPBCafeMainStatusNotify() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetPBCafeMainStatusNotify, 0);
    return pBCafeMainStatusNotify;
}

int32_t CoffeeBuildModuleBusiness::GetCurrentGold() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetCurrentGold, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> cafe = coffeeBuildModule->GetPBCafeData();
    return cafe ? cafe->current_gold : 0;
}

int32_t CoffeeBuildModuleBusiness::GetCurrentSaveExp() {
    HOTFIX_FN(CoffeeBuildModuleBusiness, GetCurrentSaveExp, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> cafe = coffeeBuildModule->GetPBCafeData();
    return cafe ? cafe->current_exp : 0;
}

}  // namespace client
