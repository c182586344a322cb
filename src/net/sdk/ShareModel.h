#pragma once
// Sharing to WeChat and Weibo. Stand-in (docs/stand-ins.md): the SDK's success is recorded.
#include "core/IModel.h"

namespace client {

class ShareModel : public IModel {
public:
    ShareModel();
    // A share went through: closes the share view and asks for the share reward.
    void OnShareSuccess();
};

}  // namespace client
