/*
 * Carries the heroine's make-up between the server and MakeUpModel. Incoming records go straight
 * into the model, one for the saved make-up and one for the companion outing's, while a save reply
 * only raises a delegate code. Outgoing saves differ: the heroine's is built from the model's
 * saved copy, the outing's is handed in by the caller. Register has to run before the replies can
 * reach their handlers.
 */
#include "features/makeup/MakeUpMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/makeup/MakeUpModel.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

MakeUpMsgProxy::MakeUpMsgProxy() { HOTFIX_CTOR(MakeUpMsgProxy, 0); }

void MakeUpMsgProxy::Register() {
    HOTFIX_VOID(MakeUpMsgProxy, Register, 0);
    using Handler = float (MakeUpMsgProxy::*)(const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&);
    // Wraps a member handler as a plain callback. The closure holds a bare this, so the proxy must
    // outlive its registrations.
    auto bind = [this](Handler h) -> OnReceiveProtocol {
        return [this, h](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
            return (this->*h)(obj, delayed, param);
        };
    };
    AddMsgCallBack("PBMakeUpGetACK", bind(&MakeUpMsgProxy::OnPBMakeUpGetACK));
    AddMsgCallBack("PBMakeUpSaveACK", bind(&MakeUpMsgProxy::OnPBMakeUpSaveACK));
    AddMsgCallBack("PBAccompanyMakeUpGetACK", bind(&MakeUpMsgProxy::OnPBAccompanyMakeUpGetACK));
}

float MakeUpMsgProxy::OnPBMakeUpGetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) {
    HOTFIX_FN(MakeUpMsgProxy, OnPBMakeUpGetACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBMakeUpGetACK>(obj);
    Log::Assert(ack != nullptr);
    // The model gets a raw pointer that ack keeps alive during the call; a record without data
    // arrives as null. Unsaved edits in the working copy are overwritten, since it follows the
    // saved one.
    if (ack) ModelManager::GetRequired<MakeUpModel>()->SetMakeUpCurrentData(ack->data.get());
    return 0;
}

float MakeUpMsgProxy::OnPBAccompanyMakeUpGetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                const std::any& param) {
    HOTFIX_FN(MakeUpMsgProxy, OnPBAccompanyMakeUpGetACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBAccompanyMakeUpGetACK>(obj);
    Log::Assert(ack != nullptr);
    if (ack) ModelManager::GetRequired<MakeUpModel>()->SetMakeUpAccompanyData(ack->data.get());
    return 0;
}

float MakeUpMsgProxy::OnPBMakeUpSaveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_FN(MakeUpMsgProxy, OnPBMakeUpSaveACK, 0, obj, delayed, param);
    // Nothing is read from the reply and no model data changes here; its arrival alone tells
    // listeners the save is done.
    ModelManager::GetRequired<MakeUpModel>()->InvokeDelegates(static_cast<int32_t>(MakeUpUpdateType::SaveSuccess));
    return 0;
}

void MakeUpMsgProxy::SendPBMakeUpSaveREQ() {
    HOTFIX_VOID(MakeUpMsgProxy, SendPBMakeUpSaveREQ, 0);
    auto req = std::make_shared<tvrprotocol::PBMakeUpSaveREQ>();
    req->data = std::make_shared<tvrprotocol::PBMakeUpData>();
    // Edits in the working copy are not sent unless they were copied into the saved make-up first.
    SaveMakeUp(ModelManager::GetRequired<MakeUpModel>()->GetMakeUpCurrentData().get(), req.get());
    SendProtocol(req);
}

void MakeUpMsgProxy::SaveMakeUp(MakeUpModel::MakeUpUserData* data, tvrprotocol::PBMakeUpSaveREQ* req) {
    HOTFIX_STATIC_VOID(MakeUpMsgProxy, SaveMakeUp, 0, data, req);
    if (!req) return;
    if (!req->data) req->data = std::make_shared<tvrprotocol::PBMakeUpData>();
    // Position is the category, so every category gets an entry, even a default one. With an owned
    // value 57 in category 2 and defaults elsewhere, the list is 0, 0, 57, then seven zeros.
    // Entries are appended, so userData must start empty.
    for (int32_t i = 0; i < MakeUpModel::MAXMakeUpPartNum; ++i) {
        auto node = data ? data->GetMakeUpCurrentDataByDescType(static_cast<MakeUpDescType>(i)) : nullptr;
        req->data->userData.push_back(node && node->ValueType == MakeUpValueType::Addon ? static_cast<int32_t>(node->ID)
                                                                                         : 0);
    }
}

void MakeUpMsgProxy::SendPBAccompanyMakeUpSaveREQ(std::shared_ptr<tvrprotocol::PBMakeUpData> data) {
    HOTFIX_VOID(MakeUpMsgProxy, SendPBAccompanyMakeUpSaveREQ, 0, data);
    auto req = std::make_shared<tvrprotocol::PBAccompanyMakeUpSaveREQ>();
    // Sent as given, null included; the model's outing copy is not touched.
    req->data = std::move(data);
    SendProtocol(req);
}

}  // namespace client
