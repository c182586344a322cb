#include "features/activity/WebURLModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

WebURLModel::WebURLModel() { HOTFIX_CTOR(WebURLModel, 0); }

void WebURLModel::CloseView() {
    HOTFIX_VOID(WebURLModel, CloseView, 0);
    StandIn::Record("WebURLModel.CloseView");
}

void WebURLModel::ShowSpritePage() {
    HOTFIX_VOID(WebURLModel, ShowSpritePage, 0);
    StandIn::Record("WebURLModel.ShowSpritePage");
}

}  // namespace client
