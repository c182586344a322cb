#pragma once
// The root of the bonus exchange view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/activity/BonusExchange_UI_GameObjects.h"

namespace client {

class BonusExchange_UIRoot {
public:
    explicit BonusExchange_UIRoot(engine::GameObject* rootObject);

    BonusExchange_UI_GameObjects* GetBonusExchange_UI_GameObjects();

private:
    BonusExchange_UI_GameObjects mBonusExchange_UI_GameObjects;
};

}  // namespace client
