#pragma once
// The cafe's comment boxes. Stand-in (docs/stand-ins.md): CloseContent is recorded.
#include <string>

#include "core/IModel.h"

namespace client {

class CommentBoxTipsModel : public IModel {
public:
    CommentBoxTipsModel();
    void CloseContent(const std::string& guid);
};

}  // namespace client
