#pragma once
// What the item nodes see of the player's item and card icons (features/player builds them): an
// icon made from a widget template, with its options and the record it shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/DBItemDataBase.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/PrivilegeType.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client::Icon {

enum class EIconSize : int32_t { ICON_300 = 0, ICON_200 = 1, ICON_160 = 2, ICON_HUG = 7 };

// Privilege labels of an icon (the one kind of the client); the coin's battle label is the one
// item nodes treat specially.
using ::client::PrivilegeType;

struct ExternIconParam {
    EIconSize IconSize = EIconSize::ICON_200;
    float IconScale = 1;
    bool ShowName = true;
    bool ShowLock = true;
    bool ShowRank = true;
    bool ShowCount = true;
    bool ShowIconBkg = true;
    engine::Color NameTextColor = {15.0f / 255, 75.0f / 255, 140.0f / 255, 1};
};

class IconBase {
public:
    virtual ~IconBase() = default;

    // Look the record up (type and id) and show it.
    virtual void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) = 0;
    virtual void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) = 0;
    virtual void SetItemData(std::shared_ptr<DBItemDataBase> itemData) = 0;
    // Destroys the widget's scene object.
    virtual void DestroyGobj() = 0;
    // The widget's transform, null without a widget.
    virtual engine::Transform* GetGobjTransform() = 0;
    virtual void SetPrivilegeType(PrivilegeType type) = 0;

    // A card icon's tap target: its card widget's background; null for other icons.
    virtual engine::GameObject* GetCardBackground() = 0;
    // Whether this is an item icon (its tap target is the node's own "ItemBkg").
    virtual bool IsItemIcon() = 0;
    // The widget's picture and frame, the objects greyed out; none without a widget.
    virtual std::vector<engine::GameObject*> GetPictureAndFrame() = 0;

    // The holder's settings, by reference: a holder that changes them is seen at the next fill.
    void SetExternIconParam(ExternIconParam* iconParam) { m_Param = iconParam; }

    int32_t AssetId = 0;  // the widget template's asset id: its kind and size

protected:
    ExternIconParam* m_Param = nullptr;  // not owned: the holder outlives its icon
};

}  // namespace client::Icon
