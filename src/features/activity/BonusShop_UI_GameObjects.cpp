#include "features/activity/BonusShop_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

BonusShop_UI_GameObjects::BonusShop_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(BonusShop_UI_GameObjects, 0, root);
}

void BonusShop_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(BonusShop_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollView"));
    ScrollViewPointItems = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewPointItems"));
}

void BonusShop_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusShop_UI_GameObjects, Set, 0, obj); }

void BonusShop_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusShop_UI_GameObjects, Set, 1, objs); }

}  // namespace client
