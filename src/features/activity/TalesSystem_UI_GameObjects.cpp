/*
 * Looks up named nodes under a screen or cell root once, in the constructor, and keeps them as
 * references for other code to read. The three classes share one pattern: a live root fills the
 * fields through TalesNode, while a null or dead root leaves them unset. A field can therefore be
 * empty, and users must test it before use. The constructors' hotfix hooks come after the lookups,
 * when the fields are already filled.
 */
#include "features/activity/TalesSystem_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

// Accepts a null or dead parent and answers null, so lookups can be nested: if "Favor" is missing,
// the search for its "Text" gives null too instead of searching under nothing.
engine::GameObject* TalesNode(engine::GameObject* under, const char* name) {
    return engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr;
}

}  // namespace

TalesSystem_UI_GameObjects::TalesSystem_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        ButtonBack = TalesNode(root, "ButtonBack");
        TaskList = TalesNode(root, "TaskList");
        RewardNodeHorizontal = TalesNode(root, "RewardNodeHorizontal");
        RewardNodeVerticle = TalesNode(root, "RewardNodeVerticle");
        RewardNode = TalesNode(root, "RewardNode");
        RewardsPoolNode = TalesNode(root, "RewardsPoolNode");
    }
    HOTFIX_CTOR(TalesSystem_UI_GameObjects, 0, root);
}

// The last number tells the overloads of Set apart for the hook: 0 takes one object, 1 takes the
// list.
void TalesSystem_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(TalesSystem_UI_GameObjects, Set, 0, obj); }

void TalesSystem_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(TalesSystem_UI_GameObjects, Set, 1, objs); }

TalesRewardsPoolNode_ItemNode::TalesRewardsPoolNode_ItemNode(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        FX_UI_libao_tips_01 = TalesNode(root, "FX_UI_libao_tips_01");
        ActiveNode = TalesNode(root, "ActiveNode");
        InactiveNode = TalesNode(root, "InactiveNode");
        Item = TalesNode(root, "Item");
    }
    HOTFIX_CTOR(TalesRewardsPoolNode_ItemNode, 0, root);
}

void TalesRewardsPoolNode_ItemNode::Set(engine::GameObject* obj) { HOTFIX_VOID(TalesRewardsPoolNode_ItemNode, Set, 0, obj); }

void TalesRewardsPoolNode_ItemNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(TalesRewardsPoolNode_ItemNode, Set, 1, objs);
}

TalesTaskListNode_ItemNode::TalesTaskListNode_ItemNode(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        Favor = TalesNode(TalesNode(root, "Favor"), "Text");
        PlayerHeadNode = TalesNode(root, "PlayerHeadNode");
        NumberNode = TalesNode(TalesNode(root, "NumberNode"), "Text");
        ChestIcon = TalesNode(root, "ChestIcon");
        TaskNameNode = TalesNode(TalesNode(root, "TaskNameNode"), "Text");
        TalesIconNode = TalesNode(root, "TalesIconNode");
        // The chest states are searched under ChestIcon, so ChestIcon must be assigned before
        // these lines.
        CanReceive = TalesNode(ChestIcon.get(), "CanReceive");
        CanNotReceive = TalesNode(ChestIcon.get(), "CanNotReceive");
        AlreadyReceive = TalesNode(ChestIcon.get(), "AlreadyReceive");
        // The three buttons share the name "IconBG". Searching from the state's own node is what
        // keeps them apart, so the state nodes have to be bound first.
        CanReceive_Button = TalesNode(CanReceive.get(), "IconBG");
        CanNotReceive_Button = TalesNode(CanNotReceive.get(), "IconBG");
        AlreadyReceive_Button = TalesNode(AlreadyReceive.get(), "IconBG");
    }
    HOTFIX_CTOR(TalesTaskListNode_ItemNode, 0, root);
}

void TalesTaskListNode_ItemNode::Set(engine::GameObject* obj) { HOTFIX_VOID(TalesTaskListNode_ItemNode, Set, 0, obj); }

void TalesTaskListNode_ItemNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(TalesTaskListNode_ItemNode, Set, 1, objs); }

}  // namespace client
