#pragma once
// "uiaccompany_inprogress": shown while an outing runs; the outing's animation over a background
// picture, the event's summary cell with the countdown and the price of finishing at once. It
// closes itself when the animation ends, and its back button reports Back to the in-progress
// state; the countdown goes on in the outing's model, and the lobby shows it (UIAccompany).
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Image;
}

namespace client {

class UIAccompanyChossEventNodeItem;
struct AccompanyViewParam;

// Tints a picture from one colour to another over its tween time.
class AccompanyInProgressBgAnim : public engine::Behaviour {
public:
    AccompanyInProgressBgAnim();
    void Awake() override;
    void Update() override;
    void TweenTo(engine::Color target);
    void Tween(engine::Color begin, engine::Color target);

    engine::Ref<engine::Image> image;
    engine::Color targetColor = engine::Color::white();
    float beginTime = -1;
    engine::Color beginColor = engine::Color::white();
    float tweenTime = 1.5f;
};

class UIAccompanyInProgress : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiaccompany_inprogress";
    static constexpr const char* Bg = "Bg";
    static constexpr const char* EventNode = "EventNode";
    static constexpr const char* PowerText = "PowerText";
    static constexpr const char* Icon = "Icon";
    static constexpr const char* ButtonInstant = "ButtonInstant";
    static constexpr const char* ButtonGiveUp = "ButtonGiveUp";
    static constexpr const char* BgAnim = "BgAnim";
    static constexpr const char* Anim = "Anim";
    static constexpr const char* ButtonBack = "ButtonBack";

    UIAccompanyInProgress();
    ~UIAccompanyInProgress() override;
    void Awake() override;
    void Init(std::any param) override;
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetPowerText();
    void AccompanyModelRefresh(int32_t ty, std::any param);
    void OnButtonClick(engine::GameObject* go);
    void OnButtonBackClick(engine::GameObject* go);
    void OnTimer();
    UIAccompanyChossEventNodeItem* GetEventNodeItem();
    static void CloseView();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UIAccompanyInProgress);

private:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::GameObject> eventNode;
    engine::Ref<engine::GameObject> powerText;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> buttonInstant;
    engine::Ref<engine::GameObject> buttonGiveUp;
    engine::Ref<engine::GameObject> anim;
    engine::Ref<engine::GameObject> buttonBack;
    std::shared_ptr<AccompanyViewParam> mParam;
    std::unique_ptr<UIAccompanyChossEventNodeItem> eventNodeItem;
    uint32_t currentMinute = 0;
};

}  // namespace client
