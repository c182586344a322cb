#pragma once
// The arrangement view: while it shows, the cafe is in build mode and a tap on a place opens the
// replacement view for it. The root dialog shows it while a second lens is shown.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class UICoffeeBuild;
class CoffeeBuildReplacementView;

class CoffeeBuildArrangeView : public CoffeeBuildBaseView {
public:
    static constexpr const char* ButtonBack = "ButtonBack";

    CoffeeBuildArrangeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildArrangeView() override;
    void InitAsset();
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    CoffeeBuildReplacementView* GetCoffeeBuildReplacementView();
    // Set by the replacement view: the back button is then its own.
    void RegisterButtonBack(DelegateUtils::GameObjectDelegate callback);
    void UnRegisterButtonBack();
    void OnButtonBackClick(engine::GameObject* go);
    // obj: the tapped place's record (std::shared_ptr<CoffeeBuildPlaceData>).
    void OnSceneObjectButtonClick(std::any obj);
    void OnReplacementViewBackButtonClick();
    UICoffeeBuild* GetUICoffeeBuild();
    engine::GameObject* GetButtonBack();

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildArrangeView);

private:
    void SubscribeScene(bool subscribe);

    engine::Ref<engine::GameObject> buttonBack;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    DelegateUtils::GameObjectDelegate OnClickButtonBack;
    // The scene view's tap subscription; the view may go before the scene view does.
    int sceneClickId = 0;
    std::shared_ptr<CoffeeBuildArrangeView*> mSelf;
};

}  // namespace client
