/*
 * Placeholder for the popularity node: construction, each reset and teardown leave a StandIn
 * record, and nothing is displayed by this code.
 */
#include "features/cafehall/PopularNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

PopularNodeItem::PopularNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    HOTFIX_CTOR(PopularNodeItem, 0, node, root);
    // The record carries the node's name, or "none" when the pointer is null.
    StandIn::Record(std::string("PopularNodeItem(") + (node ? node->name() : std::string("none")) + ")");
}

void PopularNodeItem::ResetActiveState() {
    HOTFIX_VOID(PopularNodeItem, ResetActiveState, 0);
    StandIn::Record("PopularNodeItem.ResetActiveState");
}

void PopularNodeItem::Destory() {
    HOTFIX_VOID(PopularNodeItem, Destory, 0);
    StandIn::Record("PopularNodeItem.Destory");
}

}  // namespace client
