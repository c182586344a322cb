/*
 * Scrolls a background in step with a map of another height, so that both reach their ends
 * together. Start derives the ratio of the two travels, and Update uses it to turn the map's
 * offset into the background's. SetPosByOtherStageMapBgMove goes the other way and places the map
 * from a second instance's background. A separate small component holds two trigger numbers for
 * other code to read.
 */
#include "features/stage/StageMapBgMove.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

StageMap_InputParam::StageMap_InputParam() { HOTFIX_CTOR(StageMap_InputParam, 0); }

void StageMap_InputParam::RegisterComponent() {
    HOTFIX_STATIC_VOID(StageMap_InputParam, RegisterComponent, 0);
    engine::ComponentFactory::Register<StageMap_InputParam>("StageMap_InputParam")
        .Base<engine::Behaviour>()
        .Field("triggerTimes", &StageMap_InputParam::triggerTimes)
        .Field("triggerButtonDownTimes", &StageMap_InputParam::triggerButtonDownTimes);
}

float StageMap_InputParam::GetTriggerTimes() {
    HOTFIX_FN(StageMap_InputParam, GetTriggerTimes, 0);
    return triggerTimes;
}

float StageMap_InputParam::GetTriggerButtonDownTimes() {
    HOTFIX_FN(StageMap_InputParam, GetTriggerButtonDownTimes, 0);
    return triggerButtonDownTimes;
}

StageMapBgMove::StageMapBgMove() { HOTFIX_CTOR(StageMapBgMove, 0); }

void StageMapBgMove::RegisterComponent() {
    HOTFIX_STATIC_VOID(StageMapBgMove, RegisterComponent, 0);
    engine::ComponentFactory::Register<StageMapBgMove>("StageMapBgMove")
        .Base<engine::Behaviour>()
        .Field("bgParentObj", &StageMapBgMove::bgParentObj)
        .Field("bgObj", &StageMapBgMove::bgObj)
        .Field("maskObj", &StageMapBgMove::maskObj)
        .Field("mapObj", &StageMapBgMove::mapObj)
        .Field("scale", &StageMapBgMove::scale);
}

bool StageMapBgMove::AllSet() {
    HOTFIX_FN(StageMapBgMove, AllSet, 0);
    return bgParentObj && bgObj && maskObj && mapObj;
}

void StageMapBgMove::Start() {
    HOTFIX_VOID(StageMapBgMove, Start, 0);
    if (!AllSet()) return;
    const float travel = mapObj->rect().height - maskObj->rect().height;
    // A map no taller than its window does not scroll: the background stays where it is.
    if (travel == 0.0f) return;
    // Background travel per unit of map travel: map 3000, mask 1000, background 1400 and parent
    // 1000 give 400 / 2000 = 0.2.
    scale = (1.0f / travel) * (bgObj->rect().height - bgParentObj->rect().height);
}

void StageMapBgMove::Update() {
    HOTFIX_VOID(StageMapBgMove, Update, 0);
    if (!AllSet()) return;
    const float y = mapObj->offsetMin().y * scale;
    const float bgHeight = bgObj->rect().height;
    // With those heights a map offset of -500 gives -100, inside the range -400 to 0 that keeps
    // the parent covered. A background shorter than its parent gets the positive difference and
    // sits against the top edge.
    const float inset = std::max(std::min(y, 0.0f), bgParentObj->rect().height - bgHeight);
    bgObj->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, inset, bgHeight);
}

void StageMapBgMove::SetPosByOtherStageMapBgMove(engine::GameObject* root) {
    HOTFIX_VOID(StageMapBgMove, SetPosByOtherStageMapBgMove, 0, root);
    if (!AllSet() || !engine::IsAlive(root)) return;
    std::vector<StageMapBgMove*> all = root->GetComponentsInChildren<StageMapBgMove>(true);
    // The partner is found by elimination, so the root must hold exactly two of these components;
    // otherwise the map stays put.
    if (all.size() != 2 || !all[0] || !all[1]) return;
    StageMapBgMove* other = all[0] == this ? all[1] : all[0];
    if (other == this || !other->bgObj) return;
    const float d = other->bgObj->offsetMin().y;
    const float bgTravel = bgObj->rect().height - bgParentObj->rect().height;
    if (bgTravel == 0.0f) return;
    const float mapHeight = mapObj->rect().height;
    // Inverse of the ratio in Start: a background offset of -100 out of 400 gives 2000 * -0.25 =
    // -500. Dividing by this instance's own travel presumes that both backgrounds have the same
    // one.
    const float inset = (mapHeight - maskObj->rect().height) * (d / bgTravel);
    mapObj->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, inset, mapHeight);
}

}  // namespace client
