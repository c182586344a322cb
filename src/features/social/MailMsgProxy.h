/*
 * Declares a proxy with two sides: instance methods that build and send mail requests, and static
 * handlers that Register binds to message names. A request returns nothing to its caller; the
 * outcome arrives later through a handler and goes on to the mail model, which views watch for
 * changes.
 */
#pragma once
// The message proxy of the mail box: the load, read, collect and delete requests, and the mail
// replies and pushes into the mail model.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class MailMsgProxy : public IMsgProxy {
public:
    MailMsgProxy();
    void Register() override;

    void SendMailInitREQ();
    void SendMailReadREQ(const std::vector<uint64_t>& sids);
    void SendMailRewardREQ(const std::vector<uint64_t>& sids);
    void SendMailRemoveREQ(const std::vector<uint64_t>& sids);

    // The handlers share one signature so that Register can bind them all the same way; being
    // static, they reach the model without a proxy instance.
    static float OnMailUnreadNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailInitACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailReadACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailRemoveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnMailRewardNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(MailMsgProxy);
};

}  // namespace client
