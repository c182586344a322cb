/*
 * Finds the leaderboard dialog's nodes by name and, in a second binding, those of a single player
 * row. The row binding serves the list cells and the player's own row alike, which is why both
 * need the same node names. A name that is not found leaves an empty reference, so code using a
 * node tests it first.
 */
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
    // The base has already logged a missing object.
    if (!engine::IsAlive(root)) return;
    // Reached only with a live root; otherwise the references stay as they were.
    gameObject = engine::Ref<engine::GameObject>(root);
    MineNode = Global::GetGameObjectNoErrorLog(root, "MineNode");
    Button = Global::GetGameObjectNoErrorLog(root, "Button");
    ButtonBack = Global::GetGameObjectNoErrorLog(root, "ButtonBack");
    ScrollViewPointItems = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewPointItems"));
}

void BonusRank_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusRank_UI_GameObjects, Set, 0, obj); }

void BonusRank_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusRank_UI_GameObjects, Set, 1, objs); }

BonusRank_ItemNode::BonusRank_ItemNode(engine::GameObject* root) : BaseComponent(root) {
    // A dead object, such as a missing own row, gives a binding whose nodes are all empty instead
    // of a failed lookup.
    if (engine::IsAlive(root)) {
        HeadIcon = Global::GetGameObjectNoErrorLog(root, "HeadIcon");
        HeadMask = Global::GetGameObjectNoErrorLog(root, "HeadMask");
        Bg = Global::GetGameObjectNoErrorLog(root, "Bg");
        HeadNode = Global::GetGameObjectNoErrorLog(root, "HeadNode");
        PointText = Global::GetGameObjectNoErrorLog(root, "PointText");
        NameText = Global::GetGameObjectNoErrorLog(root, "NameText");
        RankText = Global::GetGameObjectNoErrorLog(root, "RankText");
        PlayerHeadNode = Global::GetGameObjectNoErrorLog(root, "PlayerHeadNode");
    }
    HOTFIX_CTOR(BonusRank_ItemNode, 0, root);
}

void BonusRank_ItemNode::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusRank_ItemNode, Set, 0, obj); }

void BonusRank_ItemNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusRank_ItemNode, Set, 1, objs); }

}  // namespace client
