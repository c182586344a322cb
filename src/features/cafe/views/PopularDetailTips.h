#pragma once
// "PopTendencyNode": the details of the trend on offer (name, description, hint), the time left in
// the present window, and the button that activates the trend; once a trend is in effect the
// button is a disabled countdown to its end.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusACK;
}

namespace client {

class CoffeeBuildModule;

class PopularDetailTips : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "PopTendencyNode";
    static constexpr uint32_t kActivateText = 409;

    PopularDetailTips();
    ClientOrientation GetRequireOrientation() override;
    // param: the present std::shared_ptr<PBCafeBusinessStatusACK>, or none.
    void Init(std::any param) override;
    void UpdatePopularButtonState(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack);
    void UpdateRemindTime(std::any param);
    void OnPopularTimerTick(std::any param);
    void OnTimerCallBack(std::any param);
    void OnTimerTick(std::any param);
    void CardCoffeeBuildModuleUpdate(int32_t type, std::any param);
    void OnButtonClick(engine::GameObject* go);

    engine::Ref<engine::GameObject> backBg, titleText, contentText, infoText, timeText, buttonPopular, buttonPopularText;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(PopularDetailTips);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Held from Init, so that the destruction step reaches the model it listened to.
    std::shared_ptr<CoffeeBuildModule> mModel;
};

}  // namespace client
