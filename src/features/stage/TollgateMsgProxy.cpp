/*
 * Turns stage calls into request messages and hands the incoming replies to TollgateModel. Sending
 * changes nothing locally; the model moves only when the answer arrives through OnReceiveACK.
 * Register must have run for the handler to be attached to those message names.
 */
#include "features/stage/TollgateMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/dating/DateModel.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"

namespace client {

namespace {

// Gives null when the message is of another type, which lets OnReceiveACK use it as both the type
// test and the cast.
template <class T>
std::shared_ptr<T> StageReplyAs(const std::shared_ptr<tvrprotocol::Message>& obj) {
    return std::dynamic_pointer_cast<T>(obj);
}

}  // namespace

TollgateMsgProxy::TollgateMsgProxy() { HOTFIX_CTOR(TollgateMsgProxy, 0); }

void TollgateMsgProxy::Register() {
    HOTFIX_VOID(TollgateMsgProxy, Register, 0);
    // The handler keeps a bare this, so the proxy has to outlive its registration.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
        return OnReceiveACK(obj, delayed, param);
    };
    // One handler serves every name. A new message needs two changes: its name in this list,
    // spelled exactly, and a matching branch in OnReceiveACK.
    for (const char* type : {"PBTollgateRequestACK", "PBTollgateRecordACK", "PBTollgateRecordModifyNOTIFY", "PBTollgateResetACK",
                             "PBChapterRecordACK", "PBChapterRewardACK", "PBQuickBattleACK", "PBChapterRecordModifyNOTIFY",
                             "PBBattleStoryACK"})
        AddMsgCallBack(type, handler);
}

void TollgateMsgProxy::SendPBTollgateRecord() {
    HOTFIX_VOID(TollgateMsgProxy, SendPBTollgateRecord, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBTollgateRecordREQ>());
}

void TollgateMsgProxy::SendPBChapterRecordREQ() {
    HOTFIX_VOID(TollgateMsgProxy, SendPBChapterRecordREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBChapterRecordREQ>());
}

// Does not select the stage. The selection and the battle start wait for PBTollgateRequestACK, so
// a request that gets no answer leaves the model as it was.
void TollgateMsgProxy::SendPBTollgateRequest(uint32_t tollgateId) {
    HOTFIX_VOID(TollgateMsgProxy, SendPBTollgateRequest, 0, tollgateId);
    auto req = std::make_shared<tvrprotocol::PBTollgateRequestREQ>();
    req->tollgate_id = tollgateId;
    SendProtocol(req);
}

void TollgateMsgProxy::SendPBTollgateReset(uint32_t tollgateId) {
    HOTFIX_VOID(TollgateMsgProxy, SendPBTollgateReset, 0, tollgateId);
    auto req = std::make_shared<tvrprotocol::PBTollgateResetREQ>();
    req->tollgate_id = tollgateId;
    SendProtocol(req);
}

void TollgateMsgProxy::SendPBQuickBattleREQ(uint32_t tollgateId, uint32_t num) {
    HOTFIX_VOID(TollgateMsgProxy, SendPBQuickBattleREQ, 0, tollgateId, num);
    auto req = std::make_shared<tvrprotocol::PBQuickBattleREQ>();
    req->tollgate_id = tollgateId;
    req->num = num;
    SendProtocol(req);
}

// Both values travel as given; no conversion between counting from 0 and counting from 1 takes
// place here.
void TollgateMsgProxy::SendPBChapterRewardREQ(uint32_t id, uint32_t index) {
    HOTFIX_VOID(TollgateMsgProxy, SendPBChapterRewardREQ, 0, id, index);
    auto req = std::make_shared<tvrprotocol::PBChapterRewardREQ>();
    req->id = id;
    req->index = index;
    SendProtocol(req);
}

void TollgateMsgProxy::SendPBBattleStoryREQ(uint32_t tollgateId) {
    HOTFIX_VOID(TollgateMsgProxy, SendPBBattleStoryREQ, 0, tollgateId);
    auto req = std::make_shared<tvrprotocol::PBBattleStoryREQ>();
    req->tollgate_id = tollgateId;
    SendProtocol(req);
}

float TollgateMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TollgateMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    // A null message ends here and also skips the dating update at the bottom.
    if (!obj) return 0;
    auto model = ModelManager::GetRequired<TollgateModel>();
    using namespace tvrprotocol;
    // At most one branch runs, and the model has finished with the message before the dating model
    // recalculates, so that update sees records just added. It also runs when no branch matched.
    if (auto m = StageReplyAs<PBTollgateRecordModifyNOTIFY>(obj))
        model->OnUpdateTollgate(m);
    else if (auto m1 = StageReplyAs<PBTollgateRequestACK>(obj))
        model->OnPBTollgateRequestACK(m1);
    else if (auto m2 = StageReplyAs<PBTollgateRecordACK>(obj))
        model->OnGetTollgateInfoACK(m2);
    else if (auto m3 = StageReplyAs<PBQuickBattleACK>(obj))
        model->OnPBQuickBattleACK(m3);
    else if (auto m4 = StageReplyAs<PBTollgateResetACK>(obj))
        model->OnPBTollgateResetACK(m4);
    else if (auto m5 = StageReplyAs<PBChapterRecordACK>(obj))
        model->OnPBChapterRecordACK(m5);
    else if (auto m6 = StageReplyAs<PBChapterRewardACK>(obj))
        model->OnPBChapterRewardACK(m6);
    else if (auto m7 = StageReplyAs<PBChapterRecordModifyNOTIFY>(obj))
        model->OnPBChapterRecordModifyNOTIFY(m7);
    else if (auto m8 = StageReplyAs<PBBattleStoryACK>(obj))
        model->OnPBBattleStoryACK(m8);
    // Dating content unlocks by completed stages.
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
    return 0;
}

}  // namespace client
