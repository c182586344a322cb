#pragma once
// The post composer's message proxy: publishes a ready-written post by its id, and hands the
// server's reply to BlogSendModel (after telling a running tutorial that the reply came).
#include <any>
#include <cstdint>
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class BlogSendMsgProxy : public IMsgProxy {
public:
    BlogSendMsgProxy();
    void Register() override;
    void SendBlogPostREQ(int32_t blogId);

private:
    float OnPBBlogPostACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
