#pragma once
// "uifacetime_commoncallrecord": a voice call being played. The caller's portrait and name, each
// line typed into one bubble under the speaker's name tag with its recorded voice, the call's
// answers in the option pop-up, hang up, and replay of a call finished before. Lines advance on
// taps only; the conversation player owns the lines and every report to the server. The
// typewriter stands on the same floor as the phone: it is reached through the hooks below.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FaceTimeStoryRoot;
class FaceTime_CommonCallRecord_UIRoot;
class FaceTime_CommonCallRecord_UI_GameObjects;
class StoryCellClass;

class FaceTime_CommonCallRecordView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_commoncallrecord";

    // TextTyperEffect::Do on the label (rich text, no commands, alpha fade) and its ForceComplete.
    using TypeTextHook = Hook<engine::Behaviour*(engine::GameObject* label, const std::string& text, DelegateUtils::VoidDelegate done)>;
    static inline TypeTextHook sTypeTextHook{"FaceTime_CommonCallRecordView:TextTyperEffect.Do"};
    using CompleteTypingHook = Hook<void(engine::Behaviour* typer)>;
    static inline CompleteTypingHook sCompleteTypingHook{"FaceTime_CommonCallRecordView:TextTyperEffect.ForceComplete"};

    FaceTime_CommonCallRecordView();
    ~FaceTime_CommonCallRecordView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void RefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell);
    void FaceTimeStoryFinishCallback();
    void OnBgCallBack(engine::GameObject* go);
    void OnButtonCancelCallBack(engine::GameObject* go);
    void OnResetButtonCallBack(engine::GameObject* go);
    void OnCallingTextCallBack(engine::GameObject* go);
    void SetNextButtonStatus(bool show);
    void FaceTimeModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    FaceTime_CommonCallRecord_UI_GameObjects* Binding();

    bool isInitData = false;
    std::unique_ptr<FaceTime_CommonCallRecord_UIRoot> mFaceTime_CommonCallRecord_UIRoot;
    std::shared_ptr<FaceTimeStoryRoot> mFaceTimeStoryRoot;
    uint32_t storyId = 0;
    engine::Ref<engine::Behaviour> currentTextTyperEffect;
    engine::Rect originalRectVoiceover;
    engine::Vector3 originalPosVoiceover;
    float originalTextHeightVoiceover = 0;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(FaceTime_CommonCallRecordView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshResetButton();
};

}  // namespace client
