#pragma once
// The empty message proxies of the cabinet's dish choice, cooking and cooking finished views:
// they register nothing and send nothing; the views use Cafe_HangUpMsgProxy.
#include "net/IMsgProxy.h"

namespace client {

class Cafe_HangUp_ChooseMsgProxy : public IMsgProxy {
public:
    Cafe_HangUp_ChooseMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

class Cafe_HangUp_MakeMsgProxy : public IMsgProxy {
public:
    Cafe_HangUp_MakeMsgProxy();
    void Register() override;
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

class Cafe_HangUp_FinishMsgProxy : public IMsgProxy {
public:
    Cafe_HangUp_FinishMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
