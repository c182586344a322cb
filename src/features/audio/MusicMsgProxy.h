#pragma once
// The server's media-player messages: received and type-checked; they change nothing yet.
#include "net/IMsgProxy.h"

namespace client {

class MusicMsgProxy : public IMsgProxy {
public:
    MusicMsgProxy();
    void Register() override;

    // A missing record or one of another type logs "<record> is null"; every handler returns 0.
    static float OnPBMediaPlayerNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param);
    static float OnPBMediaPlayerSongsSyncACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param);
    static float OnPBMediaPlayerSetCurrentACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                              const std::any& param);
    static float OnPBMediaPlayerSetPlayModeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param);
};

}  // namespace client
