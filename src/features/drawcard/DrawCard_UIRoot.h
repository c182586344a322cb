#pragma once
// Node bindings of the draw screen: the screen's own nodes, one pool panel's nodes, and the
// root that holds the screen binding and the pool pager.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class NormalTwoGameObjectsCircleMove;

class DrawCard_UI_GameObjects : public BaseComponent {
public:
    explicit DrawCard_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack, ChestRewardsParent, ChestRewards, Button, GuaranteeNode, Description, DescriptionText;
};

// Built anew over a pager panel each time the screen fills or reads it.
class DrawCard_CardPoolNode : public BaseComponent {
public:
    explicit DrawCard_CardPoolNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Ten_Times, Ten_Cost, Button_2, One_Times, One_Cost, Button_1, Item_Cost, Item_Times, Item_Icon,
        Button_0, ButtonNode, Image, PoolFrame, TitleText, TitleBg, Bg, Free, icon_1, icon_2, TaskProgress_left, TaskProgress_right,
        ChestIcon_3, CanReceive, CanNotReceive, ValueText, timeCountDown, TimeBg, ProgressNode, CanReceiveIcon, CanNotReceiveIcon;
};

class DrawCard_UIRoot {
public:
    explicit DrawCard_UIRoot(engine::GameObject* rootObject);

    DrawCard_UI_GameObjects* GetDrawCard_UI_GameObjects();
    // None (logged) when the root carries no pager.
    NormalTwoGameObjectsCircleMove* GetNormalTwoGameObjectsCircleMove();

private:
    DrawCard_UI_GameObjects mDrawCard_UI_GameObjects;
    engine::Ref<NormalTwoGameObjectsCircleMove> normalTwoGameObjectsCircleMove;
};

}  // namespace client
