/*
 * Sends the two dating requests and passes their replies to the model. `Register` has to run
 * before a reply can be handled, because it ties each message name to its handler. The handlers
 * fetch the model again for each reply, cast the generic message to its type and leave the reading
 * of its fields to the model.
 */
#include "features/dating/DateMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/dating/DateModel.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

DateMsgProxy::DateMsgProxy() { HOTFIX_CTOR(DateMsgProxy, 0); }

void DateMsgProxy::Register() {
    HOTFIX_VOID(DateMsgProxy, Register, 0);
    mDateModel = ModelManager::GetRequired<DateModel>();
    // The lambda captures `this`, so the proxy has to live as long as the callback stays
    // registered.
    AddMsgCallBack("PBDateEnterSysACK", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param) { return OnDateDataACK(obj, delayed, param); });
    AddMsgCallBack("PBDateOpenChapterACK", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                  const std::any& param) { return OnEnterSectionACK(obj, delayed, param); });
}

void DateMsgProxy::ReqDateData() {
    HOTFIX_VOID(DateMsgProxy, ReqDateData, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBDateEnterSysREQ>());
}

void DateMsgProxy::SendEnterSection(uint32_t dateId, int32_t instanceIndex, int32_t sectionIndex) {
    HOTFIX_VOID(DateMsgProxy, SendEnterSection, 0, dateId, instanceIndex, sectionIndex);
    auto req = std::make_shared<tvrprotocol::PBDateOpenChapterREQ>();
    // Carries the DATE row's id; `DateModel::OnEnterSectionACK` looks up the character by the
    // reply's `heroId` in the same way.
    req->heroId = static_cast<int32_t>(dateId);
    req->copyIndex = instanceIndex;
    req->chapterIndex = sectionIndex;
    SendProtocol(req);
}

float DateMsgProxy::OnDateDataACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(DateMsgProxy, OnDateDataACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBDateEnterSysACK>(obj);
    // A failed cast is logged but still passed on: the model then recounts and notifies without
    // new progress.
    if (!ack) Log::LogError("----------protocol == null----------- ");
    // The model of this login (the registry clears the models at login).
    mDateModel = ModelManager::GetRequired<DateModel>();
    mDateModel->OnDateDataACK(ack);
    return 0;
}

float DateMsgProxy::OnEnterSectionACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(DateMsgProxy, OnEnterSectionACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBDateOpenChapterACK>(obj);
    // Here a null reply ends at the model's first check, with no change and no notice.
    if (!ack) Log::LogError("----------protocol == null----------- ");
    mDateModel = ModelManager::GetRequired<DateModel>();
    mDateModel->OnEnterSectionACK(ack);
    return 0;
}

}  // namespace client
