#pragma once
// "uifacetime_videocallrecord": a video call being played. The heroine in her own slot, dressed
// in her make-up; the other party in his, whose model, framing, motions and expression each
// content row sets, and whose voice drives his lip sync. Each line is typed into its speaker's
// bubble; a row may change the background picture. Lines advance on taps only; the conversation
// player owns the lines and every report to the server.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class AudioSource;
}

namespace client {

class FaceTimeStoryRoot;
class FaceTime_VideoCallRecord_UIRoot;
class FaceTime_VideoCallRecord_UI_GameObjects;
class Live2DRender;
class StoryCellClass;

class FaceTime_VideoCallRecordView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_videocallrecord";
    // The heroine's model.
    static constexpr uint32_t kHeroineAsset = 118;

    FaceTime_VideoCallRecordView();
    ~FaceTime_VideoCallRecordView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void NewContentRefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell);
    void RefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell);
    void StoryRole_WomenMotion(Live2DRender* render);
    void StoryRole_PlayMotion(Live2DRender* render);
    void OnRoleVoiceStartCallback(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    void FaceTimeStoryFinishCallback();
    void OnBgCallBack(engine::GameObject* go);
    void OnButtonCancelCallBack(engine::GameObject* go);
    void OnResetButtonCallBack(engine::GameObject* go);
    void SetNextButtonStatus(bool show);
    void FaceTime_VideoCallRecordModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    FaceTime_VideoCallRecord_UI_GameObjects* Binding();

    bool isInitData = false;
    std::unique_ptr<FaceTime_VideoCallRecord_UIRoot> mFaceTime_VideoCallRecord_UIRoot;
    std::shared_ptr<FaceTimeStoryRoot> mFaceTimeStoryRoot;
    uint32_t storyId = 0;
    engine::Ref<Live2DRender> m_RenderMan;
    engine::Ref<Live2DRender> m_RenderWomen;
    engine::Ref<engine::Behaviour> currentTextTyperEffect;
    engine::Rect SelfChatNode_originalRectVoiceover;
    engine::Vector3 SelfChatNode_originalPosVoiceover;
    float SelfChatNode_originalTextHeightVoiceover = 0;
    engine::Rect ChatNode_originalRectVoiceover;
    engine::Vector3 ChatNode_originalPosVoiceover;
    float ChatNode_originalTextHeightVoiceover = 0;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(FaceTime_VideoCallRecordView);

protected:
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshResetButton();
    // Types the line into one bubble's label, the arrows shown when it is done.
    void TypeLine(engine::GameObject* label, const std::string& text);
    engine::GameObject* BubblePart(engine::GameObject* group, const std::string& name);
};

}  // namespace client
