#pragma once
// The driver of one goods slot of a shop page: fills the slot's nodes from a ShopItemData (name,
// icon, price, badge, limit line). A plain object kept by its page, one per slot.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

struct ShopItemData;

class ShopItemCell {
public:
    ShopItemCell();
    virtual ~ShopItemCell();

    virtual void Init(engine::GameObject* slot);
    virtual void RefreshWithData(std::shared_ptr<ShopItemData> data);

    engine::Ref<engine::GameObject> _hotText;
    engine::Ref<engine::GameObject> BgImage;
    engine::Ref<engine::GameObject> _costImage;
    engine::Ref<engine::GameObject> cost_text;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::GameObject> _hotImage;
    engine::Ref<engine::GameObject> _itemNode;
    engine::Ref<engine::GameObject> _limitImage;
    engine::Ref<engine::GameObject> _limitTimeBkg;
    engine::Ref<engine::GameObject> _limitTimeText;
    engine::Ref<engine::GameObject> _nameText;
    std::shared_ptr<ShopItemData> shopItemData;

protected:
    // The node at the path under the slot; a miss is logged.
    engine::GameObject* Find(const std::string& path);
    static void SetText(engine::GameObject* node, const std::string& text);
    static void Show(engine::GameObject* node, bool show);
};

}  // namespace client
