/*
 * Looks up the view's nodes by name under one root object and keeps references to them, the
 * constructor doing so through Init.
 */
#include "features/player/Protagonist_UI_Nodes.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Protagonist_UI_Nodes::Protagonist_UI_Nodes(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Protagonist_UI_Nodes, 0, root);
}

void Protagonist_UI_Nodes::Init(engine::GameObject* root) {
    HOTFIX_VOID(Protagonist_UI_Nodes, Init, 0, root);
    // A dead root is logged and the references stay as they were, empty when called from the
    // constructor.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // The names are those of the objects in the layout, so renaming one there needs the same
    // change here; note that NodeItemInfo is found as "ItemInfo".
    auto find = [root](const char* name) { return engine::Ref<engine::GameObject>(Global::GetGameObject(root, name)); };
    ButtonBack = find("ButtonBack");
    NodeItemInfo = find("ItemInfo");
    CharmNode = find("CharmNode");
    OperateNode = find("OperateNode");
    AffinityNode = find("AffinityNode");
    CookingNode = find("CookingNode");
    EloquenceNode = find("EloquenceNode");
    TextRoleName = find("TextRoleName");
    Part_4 = find("Part_4");
    Part_3 = find("Part_3");
    Part_2 = find("Part_2");
    Part_1 = find("Part_1");
    Part_0 = find("Part_0");
}

void Protagonist_UI_Nodes::Set(engine::GameObject* obj) { HOTFIX_VOID(Protagonist_UI_Nodes, Set, 0, obj); }

void Protagonist_UI_Nodes::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(Protagonist_UI_Nodes, Set, 1, objs);
}

}  // namespace client
