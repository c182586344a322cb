#include "features/blog/BlogModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

BlogModel::BlogModel() { HOTFIX_CTOR(BlogModel, 0); }

void BlogModel::Enter(bool isClickUI) {
    HOTFIX_VOID(BlogModel, Enter, 0, isClickUI);
    StandIn::Record(std::string("BlogModel.Enter(") + (isClickUI ? "true" : "false") + ")");
}

}  // namespace client
