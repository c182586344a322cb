#include "features/cafe/views/CoffeeBuildSceneHudView.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildSceneHudView::CoffeeBuildSceneHudView(engine::GameObject* hudTitle, CoffeeBuildSceneView* sceneView) {
    StandIn::Record("CoffeeBuildSceneHudView(" + (hudTitle ? hudTitle->name() : std::string("none")) + ")");
    HOTFIX_CTOR(CoffeeBuildSceneHudView, 0, hudTitle, sceneView);
}

void CoffeeBuildSceneHudView::LateUpdate() {
    HOTFIX_VOID(CoffeeBuildSceneHudView, LateUpdate, 0);
    if (mLateRecorded) return;
    mLateRecorded = true;
    StandIn::Record("CoffeeBuildSceneHudView.LateUpdate");
}

void CoffeeBuildSceneHudView::Destory() {
    HOTFIX_VOID(CoffeeBuildSceneHudView, Destory, 0);
    StandIn::Record("CoffeeBuildSceneHudView.Destory");
}

}  // namespace client
