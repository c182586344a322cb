#pragma once
// The view framework's door to the canvases and graphic raycasters of the views:
//
//   PrepareViewCanvas      Canvas added when missing, overrideSorting on; GraphicRaycaster added
//                          when missing, ignoreReversedGraphics off
//   SetCanvasSortingOrder  the object's Canvas gets the sorting order; false without a canvas
//   CanvasCamera           the camera of the Canvas on the object (its worldCamera); an object
//                          without a canvas: the first camera at or below it
//
// Tests install a seam of their own to watch these calls.
#include <cstdint>
#include <memory>

#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"

namespace client {

class UIWidgetSeam {
public:
    UIWidgetSeam();
    virtual ~UIWidgetSeam() = default;

    // The seam in use; `seam` replaces it (none: the default one again).
    static UIWidgetSeam* Get();
    static void Install(std::shared_ptr<UIWidgetSeam> seam);

    virtual void PrepareViewCanvas(engine::GameObject* view);
    virtual bool SetCanvasSortingOrder(engine::GameObject* go, int32_t order);
    virtual engine::Camera* CanvasCamera(engine::GameObject* canvasObject);
};

}  // namespace client
