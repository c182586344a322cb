#pragma once
// Touch input read once per frame on a camera's object, outside the event system: one record per
// touch, a click callback for a touch released without dragging and a per-touch callback on the
// press frame, every frame the touch lasts and the release frame. No hit test: subscribers judge
// for themselves. A pressed touch becomes a drag when one frame's movement exceeds 0.5% of the
// screen's diagonal components (about 11 pixels on 1920 x 1080).
//
// The records are kept per component, so that two cameras that both carry one (the UI camera and
// "MainCamera") each see their own deltas; the "now processing" fields are class-wide.
#include <array>
#include <map>
#include <memory>

#include "core/MonoBase.h"
#include "core/global/Delegate.h"
#include "engine/rendering/Camera.h"
#include "ui/widgets/MouseOrTouch.h"

namespace client {

class UICameraEvent : public MonoBase {
public:
    enum class ControlScheme : int32_t { Mouse = 0, Touch = 1 };
    using OnClickCallback = Delegate<void(engine::Vector2)>;
    using OnProcessMouseTouch = Delegate<void(MouseOrTouch*)>;

    class RealTime {
    public:
        static float time();
    };

    UICameraEvent();
    static void RegisterComponent();

    // Negative ids are mouse buttons (-1, -2, -3); others are touches, made when absent.
    MouseOrTouch* GetTouch(int id);
    MouseOrTouch* GetMouse(int button);
    void RemoveTouch(int id);
    void ProcessTouches();
    void ProcessTouch(bool pressed, bool unpressed);
    void ProcessClickEvent();
    void ProcessCurrentTouchEvent();
    // The same logic driven by the left mouse button; the frame step does not call it.
    void ProcessFakeTouches();
    engine::Camera* cachedCamera();
    float deltaMagnitudeThreshold();
    size_t touchCount();

    OnClickCallback clickCallback;
    OnProcessMouseTouch callbackProcessMouseTouch;
    bool allowMultiTouch = false;
    float mouseDragThreshold = 4;
    float touchDragThreshold = 40;

    static inline UICameraEvent* current = nullptr;
    static inline ControlScheme currentScheme = ControlScheme::Mouse;
    static inline int currentTouchID = -1;
    static inline MouseOrTouch* currentTouch = nullptr;

    HOTFIX_EXPOSED(UICameraEvent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> mCam;
    float mDeltaMagnitudeThreshold = 4;
    std::array<std::shared_ptr<MouseOrTouch>, 3> mMouse;
    std::map<int, std::shared_ptr<MouseOrTouch>> mTouches;
};

}  // namespace client
