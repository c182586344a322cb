#pragma once
// The raycaster of a canvas: finds the graphics of its canvas (those whose nearest canvas it is)
// under a screen point, topmost first. A graphic is hit when it is drawn (active, enabled, not
// culled), is a raycast target, contains the point (its rectangle less the raycast padding), lets
// the point through its raycast filters (masks, canvas groups), faces the camera (unless reversed
// graphics are allowed) and lies in front of the camera. A canvas seen through a camera is hit
// only when the camera sees its root canvas's layer (the layers of the objects below do not
// count, as for drawing), inside that camera's viewport, and not when the camera renders into a
// texture.
#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    GraphicRaycaster() = default;

    bool ignoreReversedGraphics() const { return mIgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { mIgnoreReversedGraphics = value; }
    // Kept for the code that sets it; headless, no physics objects block the UI.
    BlockingObjects blockingObjects() const { return mBlockingObjects; }
    void SetBlockingObjects(BlockingObjects value) { mBlockingObjects = value; }

    Canvas* canvas() const;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    friend struct BuiltinComponents;
    bool mIgnoreReversedGraphics = true;
    BlockingObjects mBlockingObjects = BlockingObjects::None;
};

}  // namespace engine
