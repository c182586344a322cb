/*
 * Looks up the dialog's nodes by name at construction and keeps them as references for the view. A
 * node that isn't found leaves its reference null.
 */
#include "features/activity/BonusExchange_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

BonusExchange_UI_GameObjects::BonusExchange_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(BonusExchange_UI_GameObjects, 0, root);
}

void BonusExchange_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(BonusExchange_UI_GameObjects, Init, 0, root);
    // The base has already logged a missing object.
    if (!engine::IsAlive(root)) return;
    gameObject = engine::Ref<engine::GameObject>(root);
    // Below the node only: the count's box has the name of its parent.
    auto find = [](engine::GameObject* under, const char* name) -> engine::GameObject* {
        // Lets lookups be chained: if the outer box is missing, DescriptionBg and num become null
        // as well.
        if (!engine::IsAlive(under)) return nullptr;
        // Children are tried in order and the first hit wins, so a name used twice yields the node
        // under the earlier child.
        for (int32_t c = 0; c < under->transform()->childCount(); ++c)
            if (engine::GameObject* found = Global::GetGameObjectNoErrorLog(under->transform()->GetChild(c)->gameObject(), name))
                return found;
        return nullptr;
    };
    // These three lookups depend on their order, each starting from the node found before it. That
    // way "Text" is the one in the inner count box and not another of that name.
    MultipleItemPurchase = find(root, "MultipleItemPurchase");
    DescriptionBg = find(MultipleItemPurchase.get(), "MultipleItemPurchase");
    num = find(DescriptionBg.get(), "Text");
    ButtonMax = find(root, "ButtonMax");
    ButtonPlus = find(root, "ButtonPlus");
    ButtonMinus = find(root, "ButtonMinus");
    LimitedText = find(root, "LimitedText");
    CostNode = find(root, "CostNode");
    Button = find(root, "Button");
    ClassText = find(root, "ClassText");
    Item = find(root, "Item");
    Bg = find(root, "Bg");
    AllBg = find(root, "AllBg");
}

void BonusExchange_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusExchange_UI_GameObjects, Set, 0, obj); }

void BonusExchange_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusExchange_UI_GameObjects, Set, 1, objs); }

}  // namespace client
