#include "features/cafehall/CardNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CardNodeItem::CardNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    HOTFIX_CTOR(CardNodeItem, 0, node, root);
    StandIn::Record(std::string("CardNodeItem(") + (node ? node->name() : std::string("none")) + ")");
}


void CardNodeItem::Destory() {
    HOTFIX_VOID(CardNodeItem, Destory, 0);
    StandIn::Record("CardNodeItem.Destory");
}

}  // namespace client
