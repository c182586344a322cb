#pragma once
// A camera: where the scene is seen from and how it maps to the screen. It looks along its
// transform's forward axis (+z). Orthographic: the view is 2 × orthographicSize world units high;
// perspective: fieldOfView degrees high. The viewport rect is a fraction of the screen; pixelRect
// is the same in screen pixels (origin at the lower left). Its canvases are drawn when its target's
// pixels are read (ScreenDrawing.h); the arithmetic is real, so screen points convert to and from
// the scene.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

// What a camera's drawing starts from: the sky, a solid colour, only a cleared depth, or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera on an active object, by ascending depth (then creation).
    static std::vector<Camera*> allCameras();

    // Code that draws by itself (a character model drawn by its own camera) is called after each
    // camera's scene pass with that camera, in the order the callbacks were added. The handle
    // (never 0) removes the callback; removing an unknown handle does nothing. A callback added or
    // removed during a pass counts from the next camera on; a new engine run forgets them all.
    using PassCallback = std::function<void(Camera*)>;
    static int AddAfterScenePass(PassCallback callback);
    static void RemoveAfterScenePass(int handle);

    // Renders now, whether enabled or not: the scene pass (headless, nothing is drawn), then the
    // after-pass callbacks. Each frame renders every usable camera by depth (docs/engine.md).
    void Render();

    bool orthographic() const { return mOrthographic; }
    void SetOrthographic(bool value) { mOrthographic = value; }
    float orthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float value) { mOrthographicSize = value; }
    float fieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float degrees) { mFieldOfView = degrees; }
    float nearClipPlane() const { return mNear; }
    void SetNearClipPlane(float value) { mNear = value; }
    float farClipPlane() const { return mFar; }
    void SetFarClipPlane(float value) { mFar = value; }
    // Cameras of higher depth draw over those of lower depth.
    float depth() const { return mDepth; }
    void SetDepth(float value) { mDepth = value; }
    // Bit n set: objects on layer n are seen.
    int cullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }

    // How its drawing is cleared (Skybox), and the colour of SolidColor ((0, 0, 0, 0)).
    CameraClearFlags clearFlags() const { return mClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { mClearFlags = flags; }
    Color backgroundColor() const { return mBackgroundColor; }
    void SetBackgroundColor(const Color& color) { mBackgroundColor = color; }
    // Multi-sample anti-aliasing of its drawing (on by default; headless, a setting only).
    bool allowMSAA() const { return mAllowMSAA; }
    void SetAllowMSAA(bool value) { mAllowMSAA = value; }

    // Whether the camera draws objects of this layer (0 to 31).
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (mCullingMask & (1 << layer)) != 0; }

    // Where it draws: a render texture, or the screen when none. With a target texture the
    // "screen" of the conversions below is the texture (its pixels).
    const std::shared_ptr<RenderTexture>& targetTexture() const { return mTargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { mTargetTexture = std::move(texture); }

    Rect rect() const { return mRect; }
    void SetRect(Rect viewport) { mRect = viewport; }
    // The viewport in pixels of the screen (or of the target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle (1 when it is empty).
    float aspect() const;

    // Screen points are pixels (x, y) with z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // WorldToScreenPoint (and WorldToViewportPoint) of many points: the camera's placement and view
    // read once, each point mapped with the same arithmetic.
    struct WorldToScreen {
        Quaternion inverseRotation;
        Vector3 position;
        bool orthographic = false;
        float orthographicSize = 0;
        float tanHalfFov = 0;
        float aspect = 1;
        Rect pixels;
        Vector3 Viewport(Vector3 world) const;
        Vector3 operator()(Vector3 world) const;
    };
    WorldToScreen WorldToScreenMap() const;
    // Viewport points are fractions of the viewport (0 to 1) with z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the camera through a screen point (orthographic: from the near plane, along
    // the forward axis).
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    bool mAllowMSAA = true;
    bool mOrthographic = false;
    float mOrthographicSize = 5;
    float mFieldOfView = 60;
    float mNear = 0.3f;
    float mFar = 1000;
    float mDepth = 0;
    int mCullingMask = -1;
    CameraClearFlags mClearFlags = CameraClearFlags::Skybox;
    Color mBackgroundColor{0, 0, 0, 0};
    Rect mRect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> mTargetTexture;
};

}  // namespace engine
