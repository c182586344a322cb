/*
 * Accepts an item in one of three forms, remembers the form, kind and id, and records each
 * accepted item through StandIn. The setters share the same three fields, so the last non-null
 * item wins whatever its form. The StandIn getters read those fields back; the count goes only
 * into the recorded text.
 */
#include "core/ItemNode.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/ComponentFactory.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// Formats kind, id and count in that order: 2, 15 and 3 give "(2, 15, 3)".
std::string Args(uint32_t a, uint32_t b, uint32_t c) {
    return "(" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ")";
}

}  // namespace

ItemNode::ItemNode() { HOTFIX_CTOR(ItemNode, 0); }

void ItemNode::SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> item) {
    HOTFIX_VOID(ItemNode, SetPBItemDis, 0, item);
    // A null item doesn't clear the node: the earlier source, kind and id stay, and nothing is
    // recorded.
    if (!item) return;
    mSource = Source::PBItemDis;
    mKind = item->category;
    mId = item->id;
    StandIn::Record("ItemNode.SetPBItemDis" + Args(item->category, item->id, item->num));
}

void ItemNode::SetPBItem(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(ItemNode, SetPBItem, 0, item);
    if (!item) return;
    mSource = Source::PBItem;
    mKind = item->itemType;
    mId = item->id;
    StandIn::Record("ItemNode.SetPBItem" + Args(item->itemType, item->id, item->num));
}

void ItemNode::SetItemData(std::shared_ptr<DBItemDataBase> item) {
    HOTFIX_VOID(ItemNode, SetItemData, 0, item);
    if (!item) return;
    mSource = Source::ItemData;
    mKind = item->itemType;
    mId = item->id;
    StandIn::Record("ItemNode.SetItemData" + Args(item->itemType, item->id, item->count));
}

void ItemNode::RegisterComponent() {
    HOTFIX_STATIC_VOID(ItemNode, RegisterComponent, 0);
    // The name is a literal, so renaming the class doesn't change it.
    engine::ComponentFactory::Register<ItemNode>("ItemNode");
}

ItemNode::Source ItemNode::StandInSource() {
    HOTFIX_FN(ItemNode, StandInSource, 0);
    return mSource;
}

uint32_t ItemNode::StandInKind() {
    HOTFIX_FN(ItemNode, StandInKind, 0);
    return mKind;
}

uint32_t ItemNode::StandInId() {
    HOTFIX_FN(ItemNode, StandInId, 0);
    return mId;
}

}  // namespace client
