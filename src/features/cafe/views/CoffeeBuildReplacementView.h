#pragma once
// "UICafe_Replacement": the arrange mode's panel for one decoration place. One category toggle per
// ornament type the place takes over a recycled list of the owned ornaments of that type; the
// chosen one is previewed as a 3D model drawn by the scene's preview camera into a texture of the
// panel (turning by itself and under mostly horizontal drags) or as an icon, can be tried in the
// scene itself, and is saved into the place, or swapped with the place that holds it.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/rendering/RenderTexture.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace engine {
class Camera;
class RawImage;
class PointerEventData;
}  // namespace engine

namespace client {

class UICoffeeBuild;
class CoffeeBuildArrangeView;
class CoffeeBuildPlaceData;
class CoffeeBuildOrnamentBagCell;
class CoffeeBuildOrnamentData;
class NormalCircleList;

class CoffeeBuildReplacementView : public CoffeeBuildBaseView {
public:
    static constexpr const char* Item2D = "Item";
    static constexpr const char* Item3D = "Item3D";
    static constexpr const char* ButtonPreview = "ButtonPreview";
    static constexpr const char* ScrollViewOrnament = "ScrollViewOrnament";
    static constexpr const char* ToggleName = "Toggle";
    static constexpr const char* Button = "Button";
    static constexpr uint32_t kTextSwapConfirm = 301;
    static constexpr float kTurnInterval = 0.02f;
    static constexpr float kDragTurnFactor = -0.5f;
    // Degrees per tick: the largest single-precision value below 0.8.
    static const float kTurnStep;

    CoffeeBuildReplacementView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id, CoffeeBuildBaseView* arrangeView);
    ~CoffeeBuildReplacementView() override;

    // Binds the panel to a place (none: unbound, nothing listed).
    void SetData(std::shared_ptr<CoffeeBuildPlaceData> place);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void RegisterButtonBack(DelegateUtils::GameObjectDelegate callback);
    void UnRegisterButtonBack();
    void OnBackButtonClick(engine::GameObject* go);
    bool IsDraging();
    void SetIsDraging(bool value);
    // A temporary render target (24-bit depth, 8-bit ARGB) for the preview camera; the ornament
    // detail view uses it too.
    static std::shared_ptr<engine::RenderTexture> Create(int width, int height);

    void OnButtonClick(engine::GameObject* go);
    void OnPreviewButtonClick(engine::GameObject* go);
    void OnToggleValueChanged(engine::GameObject* go, bool isOn);
    void UpdateNormalCircleList(uint32_t id);
    void SetDecorateData(uint32_t id);
    void OnNormalCircleInitListCellClick(engine::GameObject* go);
    void OnRegisterCellRefresh(engine::GameObject* go, int32_t index);
    CoffeeBuildOrnamentBagCell* GetCoffeeBuildOrnamentBagCell(engine::GameObject* go, int32_t index);
    void SetDecorateShow(CoffeeBuildPlaceData* place);
    void SetDecorateShow(uint32_t type, uint32_t showAssetId);
    void DestoryAllChild(engine::GameObject* go);
    void SetShadowDeActive(engine::GameObject* go);
    void OnPress(engine::GameObject* go);
    void OnPressRelease(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragStart(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragMove(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragEnd(engine::GameObject* go, engine::PointerEventData* data);
    void OnTimerUpdate();
    void DoAutoMove();
    void DoStopAutoMove();
    void OnCoffeeBuildPlaceDataUpdate(int32_t type, std::any obj);
    // The arrival of a preview model: instantiated under the preview root, its shadows hidden.
    void On3DModelLoaded(engine::Object* asset, engine::GameObject* showRoot);
    // A preview load has ended: only the model asked for last goes on to On3DModelLoaded, so that
    // quick choices do not leave two models under the preview root.
    void On3DModelArrived(int32_t assetId, engine::Object* asset, engine::GameObject* showRoot);

    // Read by the tests and the root dialog.
    CoffeeBuildPlaceData* GetPlaceData();
    const std::vector<std::shared_ptr<CoffeeBuildOrnamentData>>& GetCurrentShowOrnamentDataList();
    const std::vector<engine::Ref<engine::GameObject>>& GetToggleButtonList();
    engine::GameObject* GetCurrentToggleButton();
    int32_t GetSelectIndex();
    engine::GameObject* GetCurrent3DObject();
    const std::shared_ptr<engine::RenderTexture>& GetRenderTexture();

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildReplacementView);

private:
    void InitAsset();
    void Unbind();
    bool IsSpinning();
    void RaiseArrangeBack();
    void SwapWith(std::shared_ptr<CoffeeBuildOrnamentData> entry);
    void SetPreviewMode(bool preview);

    engine::Ref<engine::GameObject> item2D, item3D;
    engine::Ref<engine::Camera> camera3DTemp;
    std::shared_ptr<engine::RenderTexture> rt3D;
    engine::Ref<engine::GameObject> current3DobjIns, buttonPreview, confirmButton, currentToggleButton, toggleButtonPrefab;
    engine::Ref<NormalCircleList> normalCircleList;
    std::vector<engine::Ref<engine::GameObject>> toggleButtonList;
    std::shared_ptr<CoffeeBuildPlaceData> coffeeBuildPlaceData;
    CoffeeBuildArrangeView* coffeeBuildArrangeView = nullptr;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::vector<std::unique_ptr<CoffeeBuildOrnamentBagCell>> coffeeBuildOrnamentBagCellList;
    std::vector<std::shared_ptr<CoffeeBuildOrnamentData>> currentShowOrnamentDataList;
    int32_t selectIndex = -1;
    DelegateUtils::GameObjectDelegate OnClickButtonBack;
    int32_t saveOrnamentId = -1;
    bool isDraging = false;
    int placeSubscription = 0;
    DelegateUtils::VoidDelegate mTurnTimer;
    // Read by the list, timer, load and place callbacks, which may come after the panel is gone.
    std::shared_ptr<CoffeeBuildReplacementView*> mSelf;
    int32_t mShowAssetAsked = 0;  // the preview model asked for last; 0 for none
};

}  // namespace client
