#pragma once
// One item shown as an icon in a list cell, a reward view or a tip. The icon is made on the first
// item, kept while the widget kind and size stay the same and replaced when they change; with
// showItemTip a tap on it opens the item tip. The icons come from the player's icon factory
// (features/player) through the two hooks below.
#include <cstdint>
#include <memory>

#include "core/DBItemDataBase.h"
#include "core/Hook.h"
#include "core/MonoBase.h"
#include "ui/widgets/IconBase.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

class ItemNode : public MonoBase {
public:
    ItemNode();
    // Makes the type known to templates ("ItemNode": m_IconParent, showItemTip, showGetButton,
    // IconSize, IconScale).
    static void RegisterComponent();

    // A null record is logged and changes nothing.
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem);
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis);
    void SetItemData(std::shared_ptr<DBItemDataBase> itemData);
    void InitIcon(std::shared_ptr<DBItemDataBase> itemData);
    void InitRegisterShowTips(std::shared_ptr<DBItemDataBase> itemData);
    void DestoryIcon();
    // Greys the icon's picture and frame, or restores them; without an icon a logged no-op.
    void SetGray(bool gray);
    // The coin's battle label goes on the coin only.
    void SetPrivilegeType(uint32_t itemType, uint32_t itemId, Icon::PrivilegeType type);
    Icon::ExternIconParam& GetExternIconParam();

    engine::Ref<engine::Transform> m_IconParent;
    bool showItemTip = false;
    bool showGetButton = true;
    Icon::ExternIconParam m_Param;
    std::shared_ptr<Icon::IconBase> m_Icon;

    // The template asset id of the icon for an item type and size (features/player).
    using ProtoAssetIDHook = Hook<int32_t(uint32_t type, uint32_t id, Icon::EIconSize size)>;
    static inline ProtoAssetIDHook sProtoAssetIDHook{"ItemNode:ProtoAssetID"};
    // A new icon for the item type and size, never null (features/player).
    using CreateIconBaseHook = Hook<std::shared_ptr<Icon::IconBase>(uint32_t type, uint32_t id, Icon::EIconSize size)>;
    static inline CreateIconBaseHook sCreateIconBaseHook{"ItemNode:CreateIconBase"};
};

}  // namespace client
