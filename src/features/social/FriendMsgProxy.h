#pragma once
// The message proxy of the friends: the friend data request, kept from going out more than once in
// 12 seconds by handing the kept reply to the model again, the friend operations, and the four
// friend replies and pushes into the friend model.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace tvrprotocol {
enum class PBFriendOperateType : int32_t;
}

namespace client {

class FriendMsgProxy : public IMsgProxy {
public:
    // Within this many seconds of the last request sent (inclusive), the kept reply answers.
    static constexpr int64_t kFriendDataThrottleSeconds = 12;

    FriendMsgProxy();
    void Register() override;

    void SendRequestFriendData();
    // An absent list sends nothing; an empty one is sent as it is.
    void SendFriendOperate(const std::optional<std::vector<std::string>>& uids, tvrprotocol::PBFriendOperateType type);

    static float OnRequestFriendDataACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnFriendOperateACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBChatUnreadNONIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBFriendApplyListNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param);

    HOTFIX_EXPOSED(FriendMsgProxy);
};

}  // namespace client
