#pragma once
// "uifacetime_options": the player's answers at a choice point of a phone call, up to four
// buttons. A chosen answer goes back to the conversation player through the opening's callback,
// then the view closes; an answer chosen in an earlier play asks first while some answer of the
// line was never tried.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FaceTime_Options_UIRoot;
class FaceTime_Options_UI_GameObjects;
class FaceTime_OptionsViewParam;

class FaceTime_OptionsView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_options";
    // "Choose this answer again?"
    static constexpr uint32_t kAgainText = 437;

    FaceTime_OptionsView();
    ~FaceTime_OptionsView() override;

    void Init(std::any param) override;
    void RefreshShowUI();
    void SetOption(int32_t index, uint32_t textId, uint32_t eventId);
    void OnButtonOptionCallBack(int32_t index);
    void FaceTime_OptionsModelRefresh(int32_t ty, const std::any& param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    FaceTime_Options_UI_GameObjects* Binding();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(FaceTime_OptionsView);

    bool isInitData = false;
    std::unique_ptr<FaceTime_Options_UIRoot> mFacetime_Options_UIRoot;
    std::shared_ptr<FaceTime_OptionsViewParam> mFacetime_OptionsViewParam;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The chosen answer's report, after the confirmation where one is asked.
    void ReportOption(uint32_t eventId, int32_t index);
};

}  // namespace client
