#pragma once
// The affection gain view's own message proxy: it registers no message and sends nothing; the
// gains it announces come in through FaceTimeModel and Contacts_IndividualInfoModel.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class Facetime_OptionLoveAddMsgProxy : public IMsgProxy {
public:
    Facetime_OptionLoveAddMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(Facetime_OptionLoveAddMsgProxy);
};

}  // namespace client
