#pragma once
// The card album's message proxy: the album sends and receives nothing of its own (the chosen
// lobby pictures are a settings request), so its Register binds no handler.
#include <any>
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class AlbumMsgProxy : public IMsgProxy {
public:
    AlbumMsgProxy();
    void Register() override;
};

}  // namespace client
