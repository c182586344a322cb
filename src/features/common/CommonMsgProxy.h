#pragma once
// The proxy of the messages that belong to the session rather than to one feature: handshake,
// heartbeat and server time, shutdown notices, the end of the server's start-up messages, role
// name and signature, purchase permission and results, the developer console, item gains.
#include <memory>
#include <string>

#include "core/LogicTimer.h"
#include "net/IMsgProxy.h"

namespace client {

class CommonMsgProxy : public IMsgProxy {
public:
    static constexpr float SUBMIT_DELAY = 0.5f;

    CommonMsgProxy();
    ~CommonMsgProxy() override;
    void Register() override;

    void SendLogout(bool result);
    void SendAllowBuyItem(uint32_t templateType, uint32_t templateId);
    void SendSetRoleName(const std::string& roleName);
    void SendSetSignature(const std::string& signature);
    void SendSessionPost(const std::string& session);
    void SendGMOrder(const std::string& order);
    // The pending role-report timer, if any.
    std::shared_ptr<LogicTimer> GetSubmitTimer();

private:
    float OnHandshakeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnCloseServiceACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnNotifyCloseServcieACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnInitEndACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnServerTimeData(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnHeartBeatACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnSetRoleNameACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBSetSignatureACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnVelMoOrderACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnAllowBuyItemACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnDevNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnGMOrderACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnSessionPostACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnGainItemNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnMakeUpRecycleNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    void _OnSubmitTimer();

    std::shared_ptr<LogicTimer> mSubmitTimer;
};

}  // namespace client
