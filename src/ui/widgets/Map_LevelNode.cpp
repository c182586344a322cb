/*
 * Gathers the named objects of one map node into public fields, so that other code reaches them
 * without searching. The constructor runs Init, which does every lookup from the given root; the
 * fields hold references to objects of the scene and create nothing.
 */
#include "ui/widgets/Map_LevelNode.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Map_LevelNode::Map_LevelNode(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Map_LevelNode, 0, root);
}

void Map_LevelNode::Init(engine::GameObject* root) {
    HOTFIX_VOID(Map_LevelNode, Init, 0, root);
    // A null or destroyed root is logged and leaves the fields below as they were: unset on first
    // construction, the earlier bindings on a repeated Init.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // Each search starts at the root, not at a group found before, so these lookups do not depend
    // on one another's order.
    NextSce = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NextSce"));
    Middle = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Middle"));
    Left = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Left"));
    Right = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Right"));
    EvaluationNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "EvaluationNode"));
    LevelText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LevelText"));
    LevelIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LevelIcon"));
    BattleNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BattleNode"));
    LevelTextStory = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LevelTextStory"));
    LevelIconStory = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LevelIconStory"));
    StoryNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "StoryNode"));
}

void Map_LevelNode::Set(engine::GameObject* obj) { HOTFIX_VOID(Map_LevelNode, Set, 0, obj); }

void Map_LevelNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Map_LevelNode, Set, 1, objs); }

}  // namespace client
