#pragma once
// Holder of the protagonist view's node binding, built on the view's root (a missing root logs
// "Create_Script_Name gameObject is null" and binds nothing). The phone's shell names the binding
// Protagonist_UI_GameObjects, as every other view's root names its own.
#include "engine/scene/GameObject.h"
#include "features/player/Protagonist_UI_Nodes.h"

namespace client {

using Protagonist_UI_GameObjects = Protagonist_UI_Nodes;

class Protagonist_UIRoot {
public:
    explicit Protagonist_UIRoot(engine::GameObject* rootObject);

    Protagonist_UI_Nodes* GetProtagonist_UI_Nodes();
    Protagonist_UI_GameObjects* GetProtagonist_UI_GameObjects();

private:
    Protagonist_UI_Nodes mProtagonist_UI_Nodes;
};

}  // namespace client
