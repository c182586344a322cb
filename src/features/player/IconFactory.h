#pragma once
// Builds the item and card icons from four loaded widget templates: a card widget for characters
// and their pieces, an item widget for everything else, each in a large (ICON_300) and a normal
// size. The first load answer of a template wins; the templates are kept from login to logout.
#include <any>
#include <cstdint>
#include <map>
#include <memory>

#include "ui/widgets/IconBase.h"

namespace client {
class AssetBundleLoadAssetOperation;
}

namespace client::Icon {

class IconGobj;

class IconFactory {
public:
    static constexpr int32_t CARD_ICON_300 = 4500;
    static constexpr int32_t CARD_ICON = 4501;
    static constexpr int32_t ITEM_ICON_300 = 4547;
    static constexpr int32_t ITEM_ICON = 4499;

    // Starts loading the four icon templates.
    static void Init();
    // Forgets the loaded templates (their assets stay loaded); the loads still in flight give their
    // references back when they answer, and keep nothing.
    static void Release();
    // A load answer: a template's root record is kept under its id, the first answer only.
    static void OnLoadAssetForImage(int32_t aid, std::shared_ptr<AssetBundleLoadAssetOperation> request, std::any param);
    // The template for the item type and size; the id does not matter.
    static int32_t ProtoAssetID(uint32_t type, uint32_t id, EIconSize size);
    // Never null; without its loaded template the icon has no widget (logged).
    static std::shared_ptr<IconBase> CreateIconBase(uint32_t type, uint32_t id, EIconSize size);
    // The item nodes' hooks (ui).
    static void InstallHooks();

    // The loaded templates' root records by asset id.
    static std::map<int32_t, engine::Ref<IconGobj>>& s_Dict();
};

}  // namespace client::Icon
