#pragma once
// The titles over the cafe's places, on the root dialog's title layer. Stand-in
// (docs/stand-ins.md): construction ("CoffeeBuildSceneHudView(layer)"), the first late step and
// Destory are recorded; no titles.
#include "engine/scene/GameObject.h"

namespace client {

class CoffeeBuildSceneView;

class CoffeeBuildSceneHudView {
public:
    CoffeeBuildSceneHudView(engine::GameObject* hudTitle, CoffeeBuildSceneView* sceneView);
    // Recorded once: it runs every frame.
    void LateUpdate();
    void Destory();

private:
    bool mLateRecorded = false;
};

}  // namespace client
