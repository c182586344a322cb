/*
 * Declares two sets of node references, each filled by its constructor from the object passed in,
 * and a root that owns the main set and hands out a pointer to it.
 */
#pragma once
// Node bindings of the affection gain view "uifacetime_optionloveadd" and of its level-up panel,
// and the view's binder root.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

// Short-lived in use: the view builds one on the stack just to fill in the two level texts.
class UIFaceTime_OptionLoveAdd_Upgrade : public BaseComponent {
public:
    explicit UIFaceTime_OptionLoveAdd_Upgrade(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ArrowIcon, CurrentLevelText, LevelText, DesText, TitleText, TitleBg;
};

class Facetime_OptionLoveAdd_UI_GameObjects : public BaseComponent {
public:
    explicit Facetime_OptionLoveAdd_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> option_love_add_Text, LoveAddTextBg, LoveAddBg, CharacterNode, MalePortrait, EffectParent, UpTitle,
        UpValue, UIiMessage_Upgrade, UICompany_CharmFavorNode, UICompany_MakeUpFavorNode, NormalFavorNode;
};

class Facetime_OptionLoveAdd_UIRoot {
public:
    explicit Facetime_OptionLoveAdd_UIRoot(engine::GameObject* rootObject);
    Facetime_OptionLoveAdd_UI_GameObjects* GetFacetime_OptionLoveAdd_UI_GameObjects();

private:
    // Held by value, so it is built with the root and goes with it; callers do not own the pointer
    // they get.
    Facetime_OptionLoveAdd_UI_GameObjects mFacetime_OptionLoveAdd_UI_GameObjects;
};

}  // namespace client
