#include "features/activity/BonusRankReward_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

BonusRankReward_UI_GameObjects::BonusRankReward_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(BonusRankReward_UI_GameObjects, 0, root);
}

void BonusRankReward_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(BonusRankReward_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollViewPointItems = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewPointItems"));
}

void BonusRankReward_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusRankReward_UI_GameObjects, Set, 0, obj); }

void BonusRankReward_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusRankReward_UI_GameObjects, Set, 1, objs); }

}  // namespace client
