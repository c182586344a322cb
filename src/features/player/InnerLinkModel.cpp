#include "features/player/InnerLinkModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

InnerLinkModel::InnerLinkModel() { HOTFIX_CTOR(InnerLinkModel, 0); }

void InnerLinkModel::WebViewLinkJumpTo(const std::string& param) {
    HOTFIX_VOID(InnerLinkModel, WebViewLinkJumpTo, 0, param);
    StandIn::Record("InnerLinkModel.WebViewLinkJumpTo(" + param + ")");
}

}  // namespace client
