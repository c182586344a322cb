#pragma once
// Holder of the protagonist view's node binding, built on the view's root.
// Stand-in (docs/stand-ins.md): the binding alone.
#include "engine/scene/GameObject.h"
#include "features/player/Protagonist_UI_Nodes.h"

namespace client {

class Protagonist_UIRoot {
public:
    explicit Protagonist_UIRoot(engine::GameObject* rootObject);

    Protagonist_UI_Nodes* GetProtagonist_UI_Nodes();

private:
    Protagonist_UI_Nodes mProtagonist_UI_Nodes;
};

}  // namespace client
