#include "features/activity/BonusRank_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

BonusRank_UI_GameObjects::BonusRank_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(BonusRank_UI_GameObjects, 0, root);
}

void BonusRank_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(BonusRank_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollViewPointItems = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewPointItems"));
}

void BonusRank_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusRank_UI_GameObjects, Set, 0, obj); }

void BonusRank_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusRank_UI_GameObjects, Set, 1, objs); }

}  // namespace client
