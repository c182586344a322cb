#pragma once
// Keeps the camera on its object at a centred portrait 9:16 strip on screens wider than that,
// when the side-fill mode is on; otherwise at the full screen.
#include "core/Hotfix.h"
#include "engine/rendering/Camera.h"

namespace client {

class CameraAdapter : public engine::Behaviour {
public:
    CameraAdapter();
    static void RegisterComponent();

    void ViewportModify();

    static inline bool sideFillMode = false;
    engine::Ref<engine::Camera> m_Camera;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace client
