#pragma once
// "UICafe_OrnamentInfo": one ornament's name, quality stars, luxury and description, with its
// picture or its 3D model. The model stands under the scene's preview root and is drawn by the
// preview camera into a texture of this view; a model that spins turns slowly by itself and
// follows mostly horizontal drags.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace tvrtemplate {
struct ORNAMENT;
}

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class PointerEventData;
}  // namespace engine

namespace client {

class UICoffeeBuild;

class CoffeeBuildOrnamentDetailView : public CoffeeBuildBaseView {
public:
    static constexpr float kTurnInterval = 0.02f;
    // Degrees per tick: the largest single-precision value below 0.8.
    static const float kTurnStep;
    static constexpr float kDragTurnFactor = -0.5f;

    CoffeeBuildOrnamentDetailView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildOrnamentDetailView() override;

    // Shows the view with that ornament; an id without a row is logged and shows nothing.
    void ShowOrnament(uint32_t id);
    bool IsDraging();
    void SetIsDraging(bool value);
    void DoAutoMove();
    void DoStopAutoMove();
    void OnTimerUpdate();
    void OnPress(engine::GameObject* go);
    void OnPressRelease(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragStart(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragMove(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragEnd(engine::GameObject* go, engine::PointerEventData* data);
    void OnOkClick(engine::GameObject* go);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }

    const tvrtemplate::ORNAMENT* GetOrnametTemplate();
    engine::GameObject* GetCurrent3DObject();
    const std::shared_ptr<engine::RenderTexture>& GetRenderTexture();

private:
    bool IsSpinning();
    void On3DModelLoaded(uint32_t ornamentId, engine::Object* asset, engine::GameObject* showRoot);
    // A preview load has ended: only the one of the last showing goes on to On3DModelLoaded, so
    // that quick showings do not leave two models under the preview root.
    void On3DModelArrived(uint32_t ask, uint32_t ornamentId, engine::Object* asset, engine::GameObject* showRoot);

    engine::Ref<engine::GameObject> name, luxury, desc, quality, item2D;
    engine::Ref<engine::RawImage> item3D;
    UICoffeeBuild* uiCoffeeBuild = nullptr;
    const tvrtemplate::ORNAMENT* ornametTemplate = nullptr;
    engine::Ref<engine::Camera> camera3DTemp;
    std::shared_ptr<engine::RenderTexture> rt3D;
    engine::Ref<engine::GameObject> current3DobjIns;
    bool isDraging = false;
    uint32_t mModelAsked = 0;  // counts the showings; a model load carries the count of its own
    DelegateUtils::VoidDelegate mTurnTimer;
    // Read by the timer and load callbacks, which may come after the view is gone.
    std::shared_ptr<CoffeeBuildOrnamentDetailView*> mSelf;

    HOTFIX_EXPOSED(CoffeeBuildOrnamentDetailView);
};

}  // namespace client
