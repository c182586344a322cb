#pragma once
// The message proxy of the tales book: the two claims (a tale task's reward, a row or column box
// reward) and the book and the two claim replies into the tales model.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class TalesSystemMsgProxy : public IMsgProxy {
public:
    TalesSystemMsgProxy();
    void Register() override;

    void SendTaskRewardGet(uint32_t tbook_id, uint32_t tales_id);
    void SendBoxRewardGet(uint32_t tbook_id, uint32_t x, uint32_t y);

    static float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(TalesSystemMsgProxy);
};

}  // namespace client
