#pragma once
// "uiproperty_main": the heroine's attribute screen. Her whole-body model, her name, one widget per
// attribute, a five-part chart whose parts grow one after another (the square of a part's length
// grows with the level), and the info panel shown while an info button is held.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/player/ProtagonistAttributeItem.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Bundle;
class Live2DRender;
class Protagonist_UIRoot;

class ProtagonistView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiproperty_main";

    ProtagonistView();
    ~ProtagonistView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    void OnButtonBackCallBack(engine::GameObject* go);
    void RefreshShowUI();
    void RefreshData();
    void RefreshCommon();
    void RefreshCharm();
    void RefreshCooking();
    void RefreshAffinity();
    void RefreshEloquence();
    void RefreshOperate();
    uint32_t GetProtagonistPartEndLength(std::shared_ptr<ProtagonistAttributeItem> item);
    void SetProtagonistPartTween(engine::GameObject* obj, uint32_t startLength, uint32_t endLength, float time);
    void OnPressBtnItemInfo(std::shared_ptr<Bundle> bundle);
    void OnPressBtnItemInfoEnd();
    void ProtagonistModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(ProtagonistView);

    // Read by tests.
    Protagonist_UIRoot* GetUIRoot();
    Live2DRender* GetRender();

protected:
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows a new item of the attribute on its widget and returns it.
    std::shared_ptr<ProtagonistAttributeItem> ShowAttribute(ProtagonistAttributeType type, engine::GameObject* widget);
    // One chart step: the attribute's widget, its part's growth, then the next step.
    void RefreshPart(ProtagonistAttributeType type, engine::GameObject* widget, engine::GameObject* part,
                     DelegateUtils::VoidDelegate next);

    bool isInitData = false;
    std::unique_ptr<Protagonist_UIRoot> mProtagonist_UIRoot;
    uint32_t mImageLengthMax = 0;
    uint32_t mImageLengthMin = 0;
    float mImageLengthTime = 0;
    engine::Ref<Live2DRender> m_render;
    DelegateUtils::VoidDelegate callBack;
};

}  // namespace client
