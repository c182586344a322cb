#include "features/social/FriendListView.h"

#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

void FriendListView::SetRawImageGray(bool gray, engine::GameObject* go) {
    HOTFIX_STATIC_VOID(FriendListView, SetRawImageGray, 0, gray, go);
    StandIn::Record(std::string("FriendListView.SetRawImageGray(") + (gray ? "true" : "false") + ", " +
                    (engine::IsAlive(go) ? go->name() : std::string("none")) + ")");
    Global::SetImageGray(gray, go);
}

}  // namespace client
