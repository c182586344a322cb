#pragma once
// "uicafe_mainbar": the cafe's root dialog over the 3D cafe. So far it holds the scene view that
// the main bar flies the camera through; the set-up, the sub-views and the pop-up queue follow.
#include <memory>

#include "core/Hotfix.h"
#include "features/cafehall/CoffeeBuildSceneView.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UICoffeeBuild : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicafe_mainbar";

    UICoffeeBuild();
    // None until the cafe scene is set up.
    CoffeeBuildSceneView* GetCoffeeBuildSceneView();
    void SetCoffeeBuildSceneView(std::shared_ptr<CoffeeBuildSceneView> sceneView);

private:
    std::shared_ptr<CoffeeBuildSceneView> coffeeBuildSceneView;
};

}  // namespace client
