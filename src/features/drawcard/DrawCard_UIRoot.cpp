/*
 * Finds the screen's nodes by name and keeps them as references that the view reads as plain
 * fields. Binding happens once, in the constructors, and a node that is not found leaves its
 * reference empty instead of stopping the rest. Nested nodes are looked up through parents bound
 * earlier, so the order of the assignments matters. The root joins the screen's binding with the
 * pager component found on the same object.
 */
#include "features/drawcard/DrawCard_UIRoot.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"

namespace client {

namespace {

// An empty parent gives an empty result, so a missing node empties everything looked up beneath it
// without further checks.
engine::Ref<engine::GameObject> DrawCardNodeUnder(const engine::Ref<engine::GameObject>& parent, const char* name) {
    return parent ? engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(parent.get(), name)) : engine::Ref<engine::GameObject>();
}

}  // namespace

DrawCard_UI_GameObjects::DrawCard_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        const engine::Ref<engine::GameObject> self(root);
        ButtonBack = DrawCardNodeUnder(self, "ButtonBack");
        ChestRewardsParent = DrawCardNodeUnder(self, "ChestRewardsParent");
        ChestRewards = DrawCardNodeUnder(self, "ChestRewards");
        Button = DrawCardNodeUnder(self, "Button");
        GuaranteeNode = DrawCardNodeUnder(self, "GuaranteeNode");
        // Looked up under ChestRewardsParent, which must be bound by now. The generic name "Text"
        // is in turn searched only under Description, so that another label of that name is not
        // picked up.
        Description = DrawCardNodeUnder(ChestRewardsParent, "Description");
        DescriptionText = DrawCardNodeUnder(Description, "Text");
    }
    HOTFIX_CTOR(DrawCard_UI_GameObjects, 0, root);
}

// Does not bind anything again by itself; the fields keep what the constructor found.
void DrawCard_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(DrawCard_UI_GameObjects, Set, 0, obj); }

void DrawCard_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(DrawCard_UI_GameObjects, Set, 1, objs); }

// Binds one pool panel. With a root that is not alive all the fields stay empty.
DrawCard_CardPoolNode::DrawCard_CardPoolNode(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        const engine::Ref<engine::GameObject> self(root);
        // Pairs each field with its node name, and these are searched directly from the panel
        // root. The names mostly match the fields, but Item_Icon is bound to "icon_0".
        for (auto [field, name] : std::vector<std::pair<engine::Ref<engine::GameObject>*, const char*>>{
                 {&Ten_Times, "Ten_Times"}, {&Ten_Cost, "Ten_Cost"}, {&Button_2, "Button_2"}, {&One_Times, "One_Times"},
                 {&One_Cost, "One_Cost"}, {&Button_1, "Button_1"}, {&Item_Cost, "Item_Cost"}, {&Item_Times, "Item_Times"},
                 {&Item_Icon, "icon_0"}, {&Button_0, "Button_0"}, {&ButtonNode, "ButtonNode"}, {&Image, "Image"},
                 {&PoolFrame, "PoolFrame"}, {&TitleText, "TitleText"}, {&TitleBg, "TitleBg"}, {&Bg, "Bg"}, {&Free, "Free"},
                 {&icon_1, "icon_1"}, {&icon_2, "icon_2"}, {&TaskProgress_left, "TaskProgress_left"},
                 {&TaskProgress_right, "TaskProgress_right"}, {&ChestIcon_3, "ChestIcon_3"}, {&ProgressNode, "ProgressNode"}})
            *field = DrawCardNodeUnder(self, name);
        // The nodes from here on depend on ChestIcon_3 and Button_1, which the loop has just
        // bound. Without ChestIcon_3, both receive states, their icons and ValueText stay empty.
        CanReceive = DrawCardNodeUnder(ChestIcon_3, "CanReceive");
        CanNotReceive = DrawCardNodeUnder(ChestIcon_3, "CanNotReceive");
        ValueText = DrawCardNodeUnder(CanNotReceive, "ValueText");
        // "ValueText" exists here as well as under CanNotReceive, so the parent decides which is
        // meant: this one shows the free-draw count-down on the single-draw button.
        timeCountDown = DrawCardNodeUnder(Button_1, "ValueText");
        TimeBg = DrawCardNodeUnder(Button_1, "TimeBg");
        CanReceiveIcon = DrawCardNodeUnder(CanReceive, "IconBG");
        CanNotReceiveIcon = DrawCardNodeUnder(CanNotReceive, "IconBG");
    }
    HOTFIX_CTOR(DrawCard_CardPoolNode, 0, root);
}

void DrawCard_CardPoolNode::Set(engine::GameObject* obj) { HOTFIX_VOID(DrawCard_CardPoolNode, Set, 0, obj); }

void DrawCard_CardPoolNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(DrawCard_CardPoolNode, Set, 1, objs); }

DrawCard_UIRoot::DrawCard_UIRoot(engine::GameObject* rootObject) : mDrawCard_UI_GameObjects(rootObject) {
    if (engine::IsAlive(rootObject))
        normalTwoGameObjectsCircleMove = engine::Ref<NormalTwoGameObjectsCircleMove>(rootObject->GetComponent<NormalTwoGameObjectsCircleMove>());
    // Also reached when rootObject is not alive. The object remains usable without a pager, and
    // callers have to test for null.
    if (!normalTwoGameObjectsCircleMove) Log::LogError("DrawCard_UIRoot NormalTwoGameObjectsCircleMove is null");
    HOTFIX_CTOR(DrawCard_UIRoot, 0, rootObject);
}

// Points at a member of this object, so the pointer must not be kept longer than the
// DrawCard_UIRoot itself.
DrawCard_UI_GameObjects* DrawCard_UIRoot::GetDrawCard_UI_GameObjects() {
    HOTFIX_FN(DrawCard_UIRoot, GetDrawCard_UI_GameObjects, 0);
    return &mDrawCard_UI_GameObjects;
}

NormalTwoGameObjectsCircleMove* DrawCard_UIRoot::GetNormalTwoGameObjectsCircleMove() {
    HOTFIX_FN(DrawCard_UIRoot, GetNormalTwoGameObjectsCircleMove, 0);
    return normalTwoGameObjectsCircleMove.get();
}

}  // namespace client
