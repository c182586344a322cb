#include "features/cafe/model/CommentBoxTipsModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

CommentBoxTipsModel::CommentBoxTipsModel() { HOTFIX_CTOR(CommentBoxTipsModel, 0); }

void CommentBoxTipsModel::CloseContent(const std::string& guid) {
    HOTFIX_VOID(CommentBoxTipsModel, CloseContent, 0, guid);
    StandIn::Record("CommentBoxTipsModel.CloseContent(" + guid + ")");
}

}  // namespace client
