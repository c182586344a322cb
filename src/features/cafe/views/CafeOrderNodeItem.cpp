#include "features/cafe/views/CafeOrderNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CafeOrderNodeItem::CafeOrderNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    StandIn::Record(std::string("CafeOrderNodeItem(") + (node ? node->name() : std::string("none")) + ")");
    HOTFIX_CTOR(CafeOrderNodeItem, 0, node, root);
}

void CafeOrderNodeItem::ResetActiveState() {
    HOTFIX_VOID(CafeOrderNodeItem, ResetActiveState, 0);
    StandIn::Record("CafeOrderNodeItem.ResetActiveState");
}

void CafeOrderNodeItem::Destory() {
    HOTFIX_VOID(CafeOrderNodeItem, Destory, 0);
    StandIn::Record("CafeOrderNodeItem.Destory");
}

HOTFIX_EXPOSE(CafeOrderNodeItem, BaseProxy_Destory);

}  // namespace client
