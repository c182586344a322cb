#include "features/dating/AccompanyModule.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

AccompanyModule::AccompanyModule() { HOTFIX_CTOR(AccompanyModule, 0); }

void AccompanyModule::SetPBAccompanyStatusNOTIFY(std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> notify) {
    HOTFIX_VOID(AccompanyModule, SetPBAccompanyStatusNOTIFY, 0, notify);
    if (!notify) return;
    StandIn::Record("AccompanyModule.SetPBAccompanyStatusNOTIFY(status " + std::to_string(notify->status) + ", left " +
                    std::to_string(notify->left_time) + ")");
    mStatusNotify = notify;
    mCurStatus = notify->status;
    mLeftTime = notify->left_time;
}

std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> AccompanyModule::GetPBAccompanyStatusNOTIFY() {
    HOTFIX_FN(AccompanyModule, GetPBAccompanyStatusNOTIFY, 0);
    return mStatusNotify;
}

uint32_t AccompanyModule::GetCurStatus() {
    HOTFIX_FN(AccompanyModule, GetCurStatus, 0);
    return mCurStatus;
}

uint32_t AccompanyModule::GetLeftTime() {
    HOTFIX_FN(AccompanyModule, GetLeftTime, 0);
    return mLeftTime;
}

void AccompanyModule::Enter(uint32_t param, bool isClickUI) {
    HOTFIX_VOID(AccompanyModule, Enter, 0, param, isClickUI);
    StandIn::Record("AccompanyModule.Enter(" + std::to_string(param) + ", " + (isClickUI ? "true" : "false") + ")");
}

}  // namespace client
