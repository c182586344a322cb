#pragma once
// Node binding of the call option view "uifacetime_options": the four answer buttons, each with
// its already-chosen mark "Image_love" and its label "Text"; and the view's binder root.
#include <array>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class FaceTime_Options_UI_GameObjects : public BaseComponent {
public:
    static constexpr int kOptionCount = 4;

    explicit FaceTime_Options_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    // Index 0 is "ButtonOption1".
    std::array<engine::Ref<engine::GameObject>, kOptionCount> ButtonOption, Image_love, Text;
};

class FaceTime_Options_UIRoot {
public:
    explicit FaceTime_Options_UIRoot(engine::GameObject* rootObject);
    FaceTime_Options_UI_GameObjects* GetFaceTime_Options_UI_GameObjects();

private:
    FaceTime_Options_UI_GameObjects mFaceTime_Options_UI_GameObjects;
};

}  // namespace client
