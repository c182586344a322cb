#pragma once
// Node binding of the bonus exchange dialog: the count and its buttons, the reward, the price,
// the exchanges left, the confirm button and the two closing backgrounds.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class BonusExchange_UI_GameObjects : public BaseComponent {
public:
    explicit BonusExchange_UI_GameObjects(engine::GameObject* root);

    // Finds each node by name below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> MultipleItemPurchase, DescriptionBg, num, ButtonMax, ButtonPlus, ButtonMinus, LimitedText,
        CostNode, Button, ClassText, Item, Bg, AllBg;
};

}  // namespace client
