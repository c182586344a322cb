/*
 * Placeholder for the cafe hall's order node: it builds no content and records its construction,
 * resets and teardown through StandIn, where they can be observed.
 */
#include "features/cafehall/CafeOrderNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CafeOrderNodeItem::CafeOrderNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    HOTFIX_CTOR(CafeOrderNodeItem, 0, node, root);
    // A null node is recorded as "CafeOrderNodeItem(none)" instead of having its name read.
    StandIn::Record(std::string("CafeOrderNodeItem(") + (node ? node->name() : std::string("none")) + ")");
}

void CafeOrderNodeItem::ResetActiveState() {
    HOTFIX_VOID(CafeOrderNodeItem, ResetActiveState, 0);
    StandIn::Record("CafeOrderNodeItem.ResetActiveState");
}

void CafeOrderNodeItem::Destory() {
    HOTFIX_VOID(CafeOrderNodeItem, Destory, 0);
    StandIn::Record("CafeOrderNodeItem.Destory");
}

}  // namespace client
