#include "features/dating/Company_Album_CharactorListMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

Company_Album_CharactorListMsgProxy::Company_Album_CharactorListMsgProxy() { HOTFIX_CTOR(Company_Album_CharactorListMsgProxy, 0); }

void Company_Album_CharactorListMsgProxy::Register() {
    HOTFIX_VOID(Company_Album_CharactorListMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBCcAllDataNOTIFY", handler);
    AddMsgCallBack("PBCcUpdateNOTIFY", handler);
    AddMsgCallBack("PBCcRewardACK", handler);
}

float Company_Album_CharactorListMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Company_Album_CharactorListMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
