/*
 * Passes protocol messages to the conversation model and wraps player actions as requests.
 * Register puts one shared handler under seven message names, and the handler tells the messages
 * apart by runtime type. In the other direction a Send method builds a fresh request, copies its
 * arguments into it and hands it to SendProtocol. No state is kept here, so a caller that must not
 * repeat a request has to check that first.
 */
#include "features/phone/FaceTimeMsgProxy.h"

#include "core/ModelManager.h"
#include "features/phone/FaceTimeModel.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

namespace pb = tvrprotocol;

FaceTimeMsgProxy::FaceTimeMsgProxy() { HOTFIX_CTOR(FaceTimeMsgProxy, 0); }

void FaceTimeMsgProxy::Register() {
    HOTFIX_VOID(FaceTimeMsgProxy, Register, 0);
    // The handler holds a bare this, so the proxy has to outlive its registrations.
    OnReceiveProtocol handler = [this](const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
        return OnReceiveACK(obj, delayed, param);
    };
    AddMsgCallBack("PBFMRecordsNOTIFY", handler);
    AddMsgCallBack("PBFMAddNOTIFY", handler);
    AddMsgCallBack("PBFMModifyNOTIFY", handler);
    AddMsgCallBack("PBFMChoiceACK", handler);
    AddMsgCallBack("PBFMCompletedACK", handler);
    AddMsgCallBack("PBFMViewACK", handler);
    AddMsgCallBack("PBFMResetACK", handler);
}

float FaceTimeMsgProxy::OnReceiveACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTimeMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    if (!obj) return 0;
    auto model = ModelManager::GetRequired<FaceTimeModel>();
    // A type with no branch falls through and is ignored, so a new message needs both a name in
    // Register and a branch here.
    if (std::dynamic_pointer_cast<pb::PBFMRecordsNOTIFY>(obj)) {
        model->OnPBFMRecordsNOTIFY(obj);
    } else if (std::dynamic_pointer_cast<pb::PBFMAddNOTIFY>(obj)) {
        model->OnPBFMAddNOTIFY(obj);
    } else if (std::dynamic_pointer_cast<pb::PBFMModifyNOTIFY>(obj)) {
        model->OnPBFMModifyNOTIFY(obj);
    } else if (std::dynamic_pointer_cast<pb::PBFMChoiceACK>(obj)) {
        model->OnPBFMChoiceACK(obj);
    } else if (std::dynamic_pointer_cast<pb::PBFMCompletedACK>(obj)) {
        model->OnPBFMCompletedACK(obj);
    } else if (std::dynamic_pointer_cast<pb::PBFMResetACK>(obj)) {
        model->OnPBFMResetACK(obj);
    }
    return 0;
}

void FaceTimeMsgProxy::SendPBFMViewREQ(uint32_t category, uint32_t id, uint32_t contentId) {
    HOTFIX_VOID(FaceTimeMsgProxy, SendPBFMViewREQ, 0, category, id, contentId);
    auto req = std::make_shared<pb::PBFMViewREQ>();
    req->category = category;
    req->id = id;
    // The id of the viewed line travels in qid, the field in which a choice request names the line
    // that asked.
    req->qid = contentId;
    SendProtocol(req);
}

void FaceTimeMsgProxy::SendPBFMChoiceREQ(uint32_t category, uint32_t id, uint32_t qid, uint32_t aid) {
    HOTFIX_VOID(FaceTimeMsgProxy, SendPBFMChoiceREQ, 0, category, id, qid, aid);
    auto req = std::make_shared<pb::PBFMChoiceREQ>();
    req->category = category;
    req->id = id;
    req->qid = qid;
    // FaceTimeStoryRoot passes the number of the picked answer here, so picking the second answer
    // sends aid 2.
    req->aid = aid;
    SendProtocol(req);
}

void FaceTimeMsgProxy::SendPBFMCompletedREQ(uint32_t category, uint32_t id) {
    HOTFIX_VOID(FaceTimeMsgProxy, SendPBFMCompletedREQ, 0, category, id);
    auto req = std::make_shared<pb::PBFMCompletedREQ>();
    req->category = category;
    req->id = id;
    SendProtocol(req);
}

void FaceTimeMsgProxy::SendPBFMResetREQ(uint32_t category, uint32_t id) {
    HOTFIX_VOID(FaceTimeMsgProxy, SendPBFMResetREQ, 0, category, id);
    auto req = std::make_shared<pb::PBFMResetREQ>();
    req->category = category;
    req->id = id;
    SendProtocol(req);
}

void FaceTimeMsgProxy::SendPBFMHungupREQ(uint32_t peopleId) {
    HOTFIX_VOID(FaceTimeMsgProxy, SendPBFMHungupREQ, 0, peopleId);
    auto req = std::make_shared<pb::PBFMHungupREQ>();
    // Keyed by the person alone, without the category and id that the other requests carry.
    req->peopleId = peopleId;
    SendProtocol(req);
}

}  // namespace client
