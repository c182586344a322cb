/*
 * Looks up the nodes of the points shop by name and keeps references to them, once for the whole
 * view and once for each entry cell. Both bindings do their work in the constructor, and a dead
 * root leaves the references empty, so users have to check a node before using it.
 */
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
    // Stops before any lookup, so no search is run below a dead object; the node references keep
    // the values they had.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollView"));
    TimeText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BonusMainTimeText"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonBack"));
    ScrollViewPointItems = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewPointItems"));
}

void BonusShop_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusShop_UI_GameObjects, Set, 0, obj); }

void BonusShop_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusShop_UI_GameObjects, Set, 1, objs); }

BonusShop_ExchangeItemNode::BonusShop_ExchangeItemNode(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        // Cells are searched with the lookup that logs no error, so a cell without one of these
        // nodes just gets an empty reference. The check on the parent lets the result of one
        // search be passed on as the parent of the next.
        auto find = [](engine::GameObject* under, const char* name) {
            return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
        };
        tokenInfo = find(root, "tokenInfo");
        ButtonExchangeGrayImage = find(root, "ButtonExchangeGrayImage");
        GrayImage = find(root, "GrayImage");
        TimeText = find(root, "TimeText");
        OpenCondition = find(root, "OpenCondition");
        ButtonLuck = find(root, "ButtonLuck");
        ButtonExchange = find(root, "ButtonExchange");
        ButtonAlreadyReceive = find(root, "ButtonAlreadyReceive");
        ItemNode = find(root, "ItemNode");
        // These three are searched below ButtonExchange, not below the root, so ButtonExchange
        // must be found first. When it is missing, all three stay empty.
        ButtonNormalExchangeText = find(ButtonExchange.get(), "Text");
        ButtonSingleTimesExchangeText = find(ButtonExchange.get(), "ButtonSingleTimesExchangeText");
        ItemType = find(ButtonExchange.get(), "ItemType");
    }
    HOTFIX_CTOR(BonusShop_ExchangeItemNode, 0, root);
}

void BonusShop_ExchangeItemNode::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusShop_ExchangeItemNode, Set, 0, obj); }

void BonusShop_ExchangeItemNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(BonusShop_ExchangeItemNode, Set, 1, objs);
}

}  // namespace client
