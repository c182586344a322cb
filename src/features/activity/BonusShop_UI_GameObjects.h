#pragma once
// Node binding of the points shop view: its two lists, the group countdown and the back button.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class BonusShop_UI_GameObjects : public BaseComponent {
public:
    explicit BonusShop_UI_GameObjects(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<engine::GameObject> TimeText;
    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> ScrollViewPointItems;
};

// The nodes of one exchange entry cell: the reward, the unlock condition, the reset countdown and
// the buttons whose looks tell the entry's state.
class BonusShop_ExchangeItemNode : public BaseComponent {
public:
    explicit BonusShop_ExchangeItemNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> tokenInfo, ButtonExchangeGrayImage, GrayImage, TimeText, OpenCondition, ButtonLuck,
        ButtonExchange, ButtonAlreadyReceive, ItemNode, ButtonNormalExchangeText, ButtonSingleTimesExchangeText, ItemType;
};

}  // namespace client
