#include "features/stage/TollgateMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"

namespace client {

TollgateMsgProxy::TollgateMsgProxy() { HOTFIX_CTOR(TollgateMsgProxy, 0); }

void TollgateMsgProxy::Register() {
    HOTFIX_VOID(TollgateMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBTollgateRequestACK", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                  const std::any& param) { return PBTollgateRequestACKFunc(obj, delayed, param); });
    AddMsgCallBack("PBTollgateRecordACK", handler);
    AddMsgCallBack("PBTollgateRecordModifyNOTIFY", handler);
    AddMsgCallBack("PBTollgateResetACK", handler);
    AddMsgCallBack("PBChapterRecordACK", handler);
    AddMsgCallBack("PBChapterRewardACK", handler);
    AddMsgCallBack("PBQuickBattleACK", handler);
    AddMsgCallBack("PBChapterRecordModifyNOTIFY", handler);
    AddMsgCallBack("PBBattleStoryACK", handler);
}

void TollgateMsgProxy::SendPBTollgateRecord() {
    HOTFIX_VOID(TollgateMsgProxy, SendPBTollgateRecord, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBTollgateRecordREQ>());
}

void TollgateMsgProxy::SendPBChapterRecordREQ() {
    HOTFIX_VOID(TollgateMsgProxy, SendPBChapterRecordREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBChapterRecordREQ>());
}

float TollgateMsgProxy::PBTollgateRequestACKFunc(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                 const std::any& param) {
    HOTFIX_FN(TollgateMsgProxy, PBTollgateRequestACKFunc, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBTollgateRequestACK>(obj);
    if (!ack) {
        Log::LogError("TollgateMsgProxy.PBTollgateRequestACKFunc: not a PBTollgateRequestACK");
        return 0;
    }
    ModelManager::GetRequired<TollgateModel>()->OnPBTollgateRequestACK(ack);
    return 0;
}

float TollgateMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TollgateMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
