#include "features/cafe/views/PopularNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

PopularNodeItem::PopularNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    StandIn::Record(std::string("PopularNodeItem(") + (node ? node->name() : std::string("none")) + ")");
    HOTFIX_CTOR(PopularNodeItem, 0, node, root);
}

void PopularNodeItem::ResetActiveState() {
    HOTFIX_VOID(PopularNodeItem, ResetActiveState, 0);
    StandIn::Record("PopularNodeItem.ResetActiveState");
}

void PopularNodeItem::Destory() {
    HOTFIX_VOID(PopularNodeItem, Destory, 0);
    StandIn::Record("PopularNodeItem.Destory");
}

HOTFIX_EXPOSE(PopularNodeItem, BaseProxy_Destory);

}  // namespace client
