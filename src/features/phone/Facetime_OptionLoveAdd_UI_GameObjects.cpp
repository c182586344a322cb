/*
 * Looks up the view's nodes by name once, when a binding is built, and keeps the references for
 * later use. Both bindings go through LoveAddNode, and the view's root wraps the main one. The
 * strings have to match the names in the node tree, because the view finds its nodes through these
 * fields and tests them for null before relying on them.
 */
#include "features/phone/Facetime_OptionLoveAdd_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

// The root is tested first, so one that is no longer alive gives an empty reference instead of a
// lookup below it.
engine::Ref<engine::GameObject> LoveAddNode(engine::GameObject* root, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(root) ? Global::GetGameObjectNoErrorLog(root, name) : nullptr);
}

}  // namespace

// Built by the view at the moment it shows the level-up panel. The view writes the old level to
// LevelText and the new one to CurrentLevelText, so swapping these two names would reverse the
// display.
UIFaceTime_OptionLoveAdd_Upgrade::UIFaceTime_OptionLoveAdd_Upgrade(engine::GameObject* root) : BaseComponent(root) {
    ArrowIcon = LoveAddNode(root, "ArrowIcon");
    CurrentLevelText = LoveAddNode(root, "CurrentLevelText");
    LevelText = LoveAddNode(root, "LevelText");
    DesText = LoveAddNode(root, "DesText");
    TitleText = LoveAddNode(root, "TitleText");
    TitleBg = LoveAddNode(root, "TitleBg");
    HOTFIX_CTOR(UIFaceTime_OptionLoveAdd_Upgrade, 0, root);
}

void UIFaceTime_OptionLoveAdd_Upgrade::Set(engine::GameObject* obj) { HOTFIX_VOID(UIFaceTime_OptionLoveAdd_Upgrade, Set, 0, obj); }

// The 1 in the macro tells this overload from the single-object Set, which uses 0.
void UIFaceTime_OptionLoveAdd_Upgrade::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UIFaceTime_OptionLoveAdd_Upgrade, Set, 1, objs);
}

Facetime_OptionLoveAdd_UI_GameObjects::Facetime_OptionLoveAdd_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    option_love_add_Text = LoveAddNode(root, "option_love_add_Text");
    LoveAddTextBg = LoveAddNode(root, "LoveAddTextBg");
    LoveAddBg = LoveAddNode(root, "LoveAddBg");
    CharacterNode = LoveAddNode(root, "CharacterNode");
    MalePortrait = LoveAddNode(root, "MalePortrait");
    EffectParent = LoveAddNode(root, "EffectParent");
    UpTitle = LoveAddNode(root, "UpTitle");
    UpValue = LoveAddNode(root, "UpValue");
    UIiMessage_Upgrade = LoveAddNode(root, "UIiMessage_Upgrade");
    UICompany_CharmFavorNode = LoveAddNode(root, "UICompany_CharmFavorNode");
    UICompany_MakeUpFavorNode = LoveAddNode(root, "UICompany_MakeUpFavorNode");
    NormalFavorNode = LoveAddNode(root, "NormalFavorNode");
    HOTFIX_CTOR(Facetime_OptionLoveAdd_UI_GameObjects, 0, root);
}

void Facetime_OptionLoveAdd_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Facetime_OptionLoveAdd_UI_GameObjects, Set, 0, obj); }

void Facetime_OptionLoveAdd_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(Facetime_OptionLoveAdd_UI_GameObjects, Set, 1, objs);
}

Facetime_OptionLoveAdd_UIRoot::Facetime_OptionLoveAdd_UIRoot(engine::GameObject* rootObject)
    : mFacetime_OptionLoveAdd_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(Facetime_OptionLoveAdd_UIRoot, 0, rootObject);
}

// Points into the root itself, so the pointer is good only as long as the root lives.
Facetime_OptionLoveAdd_UI_GameObjects* Facetime_OptionLoveAdd_UIRoot::GetFacetime_OptionLoveAdd_UI_GameObjects() {
    HOTFIX_FN(Facetime_OptionLoveAdd_UIRoot, GetFacetime_OptionLoveAdd_UI_GameObjects, 0);
    return &mFacetime_OptionLoveAdd_UI_GameObjects;
}

}  // namespace client
