#pragma once
// A canvas: the area in which UI graphics are drawn. A root canvas (one with no enabled canvas
// above it) is placed by the engine: drawn straight onto the screen (ScreenSpaceOverlay: its
// rectangle is the screen, in pixels divided by the scale factor), in front of a camera
// (ScreenSpaceCamera: planeDistance in front of worldCamera, facing it and filling its view; with
// no camera it is drawn as an overlay), or placed like any object (WorldSpace). A nested canvas
// takes its render mode, camera and scale factor from its root; it draws with the sorting order
// of the nearest canvas above that sorts on its own (a root, or a canvas with overrideSorting)
// unless it overrides the sorting itself.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    Canvas() = default;

    // Every enabled canvas on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // Lays out and rebuilds every canvas now, as the end of the frame would.
    static void ForceUpdateCanvases();

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { mRenderMode = mode; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return mPlaneDistance; }
    void SetPlaneDistance(float distance) { mPlaneDistance = distance; }

    bool overrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool value);
    // The canvas's own order (-32768 to 32767); see sortingCanvas() for the one it draws with.
    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order);
    const std::string& sortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }
    int sortingLayerID() const { return mSortingLayerID; }
    void SetSortingLayerID(int id) { mSortingLayerID = id; }

    // The root's (a root canvas with a CanvasScaler gets it from there).
    float scaleFactor() const;
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) { mReferencePixelsPerUnit = value; }
    bool pixelPerfect() const;
    void SetPixelPerfect(bool value) { mPixelPerfect = value; }
    int targetDisplay() const { return mTargetDisplay; }
    void SetTargetDisplay(int display) { mTargetDisplay = display; }

    // The nearest enabled canvas above this one (not itself), or nullptr.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when it is a root or overrides the
    // sorting, else that of its parent canvas.
    Canvas* sortingCanvas() const;
    int effectiveSortingOrder() const;
    int effectiveSortingLayer() const;
    // The camera through which screen points reach this canvas: none for an overlay (world units
    // are pixels), worldCamera for the camera mode, worldCamera or the main camera in world space.
    Camera* eventCamera() const;

    // A root canvas: places its rectangle on the screen or in front of its camera now.
    void UpdateRootPlacement();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BuiltinComponents;
    RenderMode mRenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> mWorldCamera;
    float mPlaneDistance = 100;
    bool mOverrideSorting = false;
    int mSortingOrder = 0;
    std::string mSortingLayerName = "Default";
    int mSortingLayerID = 0;
    float mScaleFactor = 1;
    float mReferencePixelsPerUnit = 100;
    bool mPixelPerfect = false;
    int mTargetDisplay = 0;
};

}  // namespace engine
