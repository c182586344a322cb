/*
 * Gives a node the icon of its item and refills it as the item changes. A setter starts from an
 * item entry, looked up first for protocol records, lets InitIcon keep, replace or build the
 * widget, and then fills the icon with the record it was given. InitIcon also rewires the tap, so
 * the tip opens for the latest item. The settings in m_Param are shared with the icon by pointer,
 * so the node has to outlive it.
 */
#include "ui/widgets/ItemNode.h"

#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

ItemNode::ItemNode() { HOTFIX_CTOR(ItemNode, 0); }

void ItemNode::RegisterComponent() {
    HOTFIX_STATIC_VOID(ItemNode, RegisterComponent, 0);
    // IconSize, IconScale and ShowName sit inside m_Param, where a member pointer of ItemNode
    // can't reach, so they go through accessors. IconSize travels as its number: 2 means ICON_160.
    engine::ComponentFactory::Register<ItemNode>("ItemNode")
        .Field("m_IconParent", &ItemNode::m_IconParent)
        .Field("showItemTip", &ItemNode::showItemTip)
        .Field("showGetButton", &ItemNode::showGetButton)
        .Accessor<int32_t>(
            "IconSize", [](const ItemNode& n) { return static_cast<int32_t>(n.m_Param.IconSize); },
            [](ItemNode& n, int32_t v) { n.m_Param.IconSize = static_cast<Icon::EIconSize>(v); })
        .Accessor<float>(
            "IconScale", [](const ItemNode& n) { return n.m_Param.IconScale; },
            [](ItemNode& n, float v) { n.m_Param.IconScale = v; })
        // Off where the view writes the item's name beside the icon itself.
        .Accessor<bool>(
            "ShowName", [](const ItemNode& n) { return n.m_Param.ShowName; },
            [](ItemNode& n, bool v) { n.m_Param.ShowName = v; });
}

void ItemNode::SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) {
    HOTFIX_VOID(ItemNode, SetPBItem, 0, pbItem);
    if (!pbItem) {
        Log::log("-------pbItem == null-------------");
        return;
    }
    InitIcon(ItemDataManager::GetInstance()->GetItem(pbItem->itemType, pbItem->id, 0));
    // The fill comes second because InitIcon may replace the icon, and contents set earlier would
    // go with the old one.
    if (m_Icon) m_Icon->SetPBItem(pbItem);
}

void ItemNode::SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) {
    HOTFIX_VOID(ItemNode, SetPBItemDis, 0, itemDis);
    if (!itemDis) {
        Log::LogError("=== ItemNode:SetPBItemDis error, itemDis is null!");
        return;
    }
    InitIcon(ItemDataManager::GetInstance()->GetItem(itemDis->category, itemDis->id, 0));
    if (m_Icon) m_Icon->SetPBItemDis(itemDis);
}

void ItemNode::SetItemData(std::shared_ptr<DBItemDataBase> itemData) {
    HOTFIX_VOID(ItemNode, SetItemData, 0, itemData);
    if (!itemData) {
        Log::LogError("=== ItemNode:SetItemData error, itemData is null!");
        return;
    }
    InitIcon(itemData);
    if (m_Icon) m_Icon->SetItemData(itemData);
}

void ItemNode::InitIcon(std::shared_ptr<DBItemDataBase> itemData) {
    HOTFIX_VOID(ItemNode, InitIcon, 0, itemData);
    if (!itemData) return;
    if (m_Icon) {
        // Items with the same asset id share the widget: only the tap is rewired, since its
        // callback holds the previous item. Parent and scale are set only when a widget is built,
        // so a changed IconScale alone has no effect on this path.
        if (sProtoAssetIDHook(itemData->itemType, itemData->ID, m_Param.IconSize) == m_Icon->AssetId) {
            InitRegisterShowTips(itemData);
            return;
        }
        // Has to run before m_Icon is overwritten, while the node can still reach the old widget.
        m_Icon->DestroyGobj();
    }
    m_Icon = sCreateIconBaseHook(itemData->itemType, itemData->ID, m_Param.IconSize);
    if (m_Icon) m_Icon->SetExternIconParam(&m_Param);
    if (!m_IconParent) m_IconParent = engine::Ref<engine::Transform>(transform());
    engine::Transform* widget = m_Icon ? m_Icon->GetGobjTransform() : nullptr;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(widget)) {
        rect->SetParent(m_IconParent.get(), false);
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale({m_Param.IconScale, m_Param.IconScale, m_Param.IconScale});
    }
    InitRegisterShowTips(itemData);
}

void ItemNode::InitRegisterShowTips(std::shared_ptr<DBItemDataBase> itemData) {
    HOTFIX_VOID(ItemNode, InitRegisterShowTips, 0, itemData);
    if (!showItemTip || !m_Icon) return;
    engine::GameObject* target = m_Icon->GetCardBackground();
    if (!target && m_Icon->IsItemIcon()) target = Global::GetGameObject(gameObject(), "ItemBkg");
    if (!target) return;
    // The callback keeps the item alive through its shared_ptr but holds the node by a Ref,
    // checked at tap time: without a node the tap does nothing.
    engine::Ref<ItemNode> self(this);
    Global::RegisterButtonClick(target, DelegateUtils::GameObjectDelegate([self, itemData](engine::GameObject*) {
                                    // The flag as it is at tap time.
                                    if (ItemNode* node = self.get()) ItemTipManager::ShowItem(itemData, node->showGetButton);
                                }),
                                true);
}

// Clearing m_Icon makes the next InitIcon build a new widget; otherwise a matching asset id would
// keep the one destroyed here.
void ItemNode::DestoryIcon() {
    HOTFIX_VOID(ItemNode, DestoryIcon, 0);
    if (!m_Icon) return;
    m_Icon->DestroyGobj();
    m_Icon.reset();
}

void ItemNode::SetGray(bool gray) {
    HOTFIX_VOID(ItemNode, SetGray, 0, gray);
    if (!m_Icon) {
        Log::LogError("=== ItemNode:SetGray error, the node has no icon!");
        return;
    }
    for (engine::GameObject* go : m_Icon->GetPictureAndFrame())
        if (engine::IsAlive(go)) Global::SetImageGray(gray, go);
}

void ItemNode::SetPrivilegeType(uint32_t itemType, uint32_t itemId, Icon::PrivilegeType type) {
    HOTFIX_VOID(ItemNode, SetPrivilegeType, 0, itemType, itemId, type);
    if (!m_Icon) return;
    // Type and id must both match, so another resource item is turned away too. Other labels pass
    // for any item.
    if (type == Icon::PrivilegeType::BattleCoin &&
        (itemType != TemplateConst::RESOURCEITEM || itemId != TemplateConst::RESOURCE_COIN_ID))
        return;
    m_Icon->SetPrivilegeType(type);
}

Icon::ExternIconParam& ItemNode::GetExternIconParam() {
    HOTFIX_FN(ItemNode, GetExternIconParam, 0);
    return m_Param;
}

}  // namespace client
