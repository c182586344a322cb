#pragma once
// Sizes a background picture so that it covers its canvas while keeping the picture's aspect
// (one unit more each way, so that no seam shows at the edges).
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace client {

class BkgAotoFit : public engine::Behaviour {
public:
    BkgAotoFit();
    static void RegisterComponent();

    // The creation step first when it has not run yet, then the fit.
    void Refresh();
    void AutoMatch();
    engine::Vector2 GetTextureDesignSize();
    // The picture's pixel size. Writing it stops following the screen's size; a negative side
    // becomes 1.
    engine::Vector2 DesignSize();
    void SetDesignSize(engine::Vector2 size);

    engine::Ref<engine::CanvasScaler> mCanvasScaler;
    engine::Ref<engine::RectTransform> mRectTrans;
    float m_DesignWidth = 1125;
    float m_DesignHeight = 2436;
    bool m_ScreenSize = false;
    bool m_Inited = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::CanvasScaler* FindCanvasScaler();
};

}  // namespace client
