#pragma once
// Builds the item and card icons from four loaded widget templates: a card widget for characters
// and their pieces, an item widget for everything else, each in a large (ICON_300) and a normal
// size. Stand-in (docs/stand-ins.md): the icons record what they are asked to show
// ("IconItem.SetItemData(2, 7, 0)") and draw nothing of it.
#include <cstdint>
#include <map>
#include <memory>

#include "ui/IconBase.h"

namespace client::Icon {

class IconFactory {
public:
    static constexpr int32_t CARD_ICON_300 = 4500;
    static constexpr int32_t CARD_ICON = 4501;
    static constexpr int32_t ITEM_ICON_300 = 4547;
    static constexpr int32_t ITEM_ICON = 4499;

    // Starts loading the four icon templates.
    static void Init();
    // Forgets the loaded templates and gives them back.
    static void Release();
    // The template for the item type and size; the id does not matter.
    static int32_t ProtoAssetID(uint32_t type, uint32_t id, EIconSize size);
    // Never null; without its loaded template the icon has no widget (logged).
    static std::shared_ptr<IconBase> CreateIconBase(uint32_t type, uint32_t id, EIconSize size);
    // The item nodes' hooks (ui).
    static void InstallHooks();

private:
    static std::map<int32_t, engine::Ref<engine::GameObject>>& Templates();
};

}  // namespace client::Icon
