/*
 * Stands in for a real icon behind an item node. Once Install has set the hooks, a node that asks
 * for an icon gets a ProbeIcon with a bare game object as its widget. The three setters pass their
 * item's values to one private method, which stores them for ShownId and ShownKind and writes the
 * journal line.
 */
#pragma once
// An item node's icon for the tests of this layer, where the player's icons are not linked: it
// keeps what it was asked to show and writes "Icon.SetPBItem(3, 7, 2)" style lines into the
// test journal. Install() points the item nodes' hooks at it.
#include <memory>
#include <string>
#include <vector>

#include "support/Journal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/IconBase.h"
#include "ui/widgets/ItemNode.h"

namespace uitest {

class ProbeIcon : public client::Icon::IconBase {
public:
    enum class Shown { None, PBItem, PBItemDis, ItemData };

    // Card templates 4500/4501, item templates 4547/4499, as the player's icon factory has them.
    static int32_t AssetFor(uint32_t type, client::Icon::EIconSize size) {
        // Types 1 and 71 take the card templates: type 1 at ICON_300 gives 4500, type 3 at the
        // same size 4547. Any other size takes the small template.
        const bool card = type == 1 || type == 71;
        const bool large = size == client::Icon::EIconSize::ICON_300;
        return card ? (large ? 4500 : 4501) : (large ? 4547 : 4499);
    }
    // Call it before a node needs its icon. Both hooks use AssetFor, so the asset id a node asks
    // for and the one its icon carries agree.
    static void Install() {
        client::ItemNode::sProtoAssetIDHook.Install(
            [](uint32_t type, uint32_t, client::Icon::EIconSize size) { return AssetFor(type, size); });
        client::ItemNode::sCreateIconBaseHook.Install([](uint32_t type, uint32_t, client::Icon::EIconSize size) {
            auto icon = std::make_shared<ProbeIcon>();
            icon->AssetId = AssetFor(type, size);
            icon->card = type == 1 || type == 71;
            engine::GameObject* go = engine::GameObject::Create(icon->card ? "IconCard" : "IconItem");
            // Gives the bare object a rectangle, as a UI element has.
            go->AddComponent<engine::RectTransform>();
            icon->widget = engine::Ref<engine::GameObject>(go);
            return std::shared_ptr<client::Icon::IconBase>(icon);
        });
    }
    // The id the node's icon shows, 0 without one.
    static uint32_t ShownId(client::ItemNode* node) {
        // The cast gives null for a node without an icon and for an icon of another class, so both
        // read as nothing shown.
        auto* icon = node ? dynamic_cast<ProbeIcon*>(node->m_Icon.get()) : nullptr;
        return icon ? icon->id : 0;
    }
    static Shown ShownKind(client::ItemNode* node) {
        auto* icon = node ? dynamic_cast<ProbeIcon*>(node->m_Icon.get()) : nullptr;
        return icon ? icon->shown : Shown::None;
    }

    // The item must not be null; its fields are read without a check, here and in the two setters
    // below.
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) override {
        Note(Shown::PBItem, "SetPBItem", pbItem->itemType, pbItem->id, pbItem->num);
    }
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) override {
        Note(Shown::PBItemDis, "SetPBItemDis", itemDis->category, itemDis->id, itemDis->num);
    }
    void SetItemData(std::shared_ptr<client::DBItemDataBase> itemData) override {
        Note(Shown::ItemData, "SetItemData", itemData->itemType, itemData->ID, itemData->count);
    }
    void DestroyGobj() override {
        // The reference turns false once its object is destroyed, so a later call does nothing.
        if (widget) engine::Destroy(widget.get());
    }
    engine::Transform* GetGobjTransform() override { return widget ? widget->transform() : nullptr; }
    void SetPrivilegeType(client::Icon::PrivilegeType type) override { privilege = type; }
    engine::GameObject* GetCardBackground() override { return card ? widget.get() : nullptr; }
    bool IsItemIcon() override { return !card; }
    std::vector<engine::GameObject*> GetPictureAndFrame() override { return {}; }

    bool card = false;
    uint32_t id = 0;
    Shown shown = Shown::None;
    client::Icon::PrivilegeType privilege = client::Icon::PrivilegeType::None;
    engine::Ref<engine::GameObject> widget;

private:
    // Keeps only the last item shown, while the journal keeps a line for each call. The count goes
    // to the journal alone.
    void Note(Shown kind, const char* what, uint32_t type, uint32_t itemId, uint32_t num) {
        shown = kind;
        id = itemId;
        testsupport::Journal::Record(std::string("Icon.") + what + "(" + std::to_string(type) + ", " + std::to_string(itemId) +
                                ", " + std::to_string(num) + ")");
    }
};

}  // namespace uitest
