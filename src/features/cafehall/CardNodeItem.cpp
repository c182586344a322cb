/*
 * Placeholder card node that records its creation and teardown through StandIn and builds no
 * content itself.
 */
#include "features/cafehall/CardNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CardNodeItem::CardNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    // A null node is written as "none", so its name is never read through a null pointer.
    StandIn::Record(std::string("CardNodeItem(") + (node ? node->name() : std::string("none")) + ")");
    HOTFIX_CTOR(CardNodeItem, 0, node, root);
}


void CardNodeItem::Destory() {
    HOTFIX_VOID(CardNodeItem, Destory, 0);
    StandIn::Record("CardNodeItem.Destory");
}

HOTFIX_EXPOSE(CardNodeItem, BaseProxy_Destory);

}  // namespace client
