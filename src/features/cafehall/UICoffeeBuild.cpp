/*
 * Stores the cafe's scene view for the root dialog and hands it out.
 */
#include "features/cafehall/UICoffeeBuild.h"

#include <utility>

namespace client {

UICoffeeBuild::UICoffeeBuild() { HOTFIX_CTOR(UICoffeeBuild, 0); }

CoffeeBuildSceneView* UICoffeeBuild::GetCoffeeBuildSceneView() {
    HOTFIX_FN(UICoffeeBuild, GetCoffeeBuildSceneView, 0);
    // The pointer is borrowed; the dialog keeps its share of the ownership.
    return coffeeBuildSceneView.get();
}

void UICoffeeBuild::SetCoffeeBuildSceneView(std::shared_ptr<CoffeeBuildSceneView> sceneView) {
    HOTFIX_VOID(UICoffeeBuild, SetCoffeeBuildSceneView, 0, sceneView);
    // Replaces and releases the dialog's hold on any earlier view.
    coffeeBuildSceneView = std::move(sceneView);
}

}  // namespace client
