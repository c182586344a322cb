#pragma once
// One food tag shown on a node cloned by its owner: the tag's name, icon and tinted background,
// and optionally a number beside it (the sell menu's per-tag totals).
#include <cstdint>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodTagItem : public GameActor {
public:
    static constexpr const char* LabelBg = "LabelBg";
    static constexpr const char* Icon = "Icon";
    static constexpr const char* Label = "Label";
    static constexpr const char* PropertyValue = "PropertyValue";

    explicit CoffeeBuildFoodTagItem(engine::GameObject* node);

    void SetData(uint32_t id);
    uint32_t GetFoodTag();
    // Writes the value when there is a number node, then shows the item for a value other than 0.
    void SetPropertyValue(uint32_t value);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildFoodTagItem);

private:
    engine::Ref<engine::GameObject> labelBg;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::GameObject> propertyValue;
    uint32_t foodTagId = 0;
};

}  // namespace client
