#pragma once
// The story's message proxy: sends a choice the server records and hands its reply to StoryModel.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class StoryMsgProxy : public IMsgProxy {
public:
    StoryMsgProxy();
    void Register() override;
    void SendStorySelectREQ(uint32_t optionId, uint32_t selectIndex);
    // Always 0: nothing is handed in again. Another record type is logged and dropped.
    float OnStorySelectACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
