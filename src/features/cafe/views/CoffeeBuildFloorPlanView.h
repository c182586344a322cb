/*
 * Declares the view that ties a scrollable floor map to the cafe's cameras. The node names below
 * are what the lookups search for, the references hold what was found, and the scroll id together
 * with the shared self pointer governs the lifetime of the page listener.
 */
#pragma once
// The floor plan: a paged map of the cafe's floors; each camera button ("Camera_<lens id>") flies
// to its lens unless the lens looks at a locked area.
#include <cstdint>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class UICoffeeBuild;
class ScrollRectMove;

class CoffeeBuildFloorPlanView : public CoffeeBuildBaseView {
public:
    static constexpr const char* FloorTitleText = "FloorTitleText";
    static constexpr const char* FloorText = "FloorText";
    static constexpr const char* Map = "Map";
    static constexpr const char* Content = "Content";
    static constexpr const char* Floor_ = "Floor_";
    static constexpr const char* Camera_ = "Camera_";
    static constexpr const char* ButtonLeft = "ButtonLeft";
    static constexpr const char* ButtonRight = "ButtonRight";
    static constexpr const char* ButtonBack = "ButtonBack";

    CoffeeBuildFloorPlanView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildFloorPlanView() override;
    // Can be run again: it drops the earlier page subscription and rebuilds both node lists from
    // the current children.
    void InitAsset();
    void OnScrollRectMove(int32_t index);
    void OnCameraButtonClick(engine::GameObject* go);
    void OnButtonBackClick(engine::GameObject* go);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;

    // Goes straight to GameActor's version, past the override in this class.
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildFloorPlanView);

private:
    engine::GameObject* Find(const char* name);

    engine::Ref<engine::GameObject> floorTitleText, floorText, map, content;
    engine::Ref<ScrollRectMove> scrollRectMove;
    std::vector<engine::Ref<engine::GameObject>> floorList;
    // One flat list across the floors, in child order: two floors with three buttons each give six
    // entries.
    std::vector<engine::Ref<engine::GameObject>> cameraList;
    engine::Ref<engine::GameObject> buttonLeft, buttonRight, buttonBack;
    // Not owned; each use checks it for null first.
    UICoffeeBuild* uICoffeeBuild = nullptr;
    // Id of the page listener on scrollRectMove; 0 means none is registered.
    int scrollId = 0;
    // Slot holding this view's address, set to null by the destructor so that late callbacks can
    // tell the view is gone.
    std::shared_ptr<CoffeeBuildFloorPlanView*> mSelf;
};

}  // namespace client
