#pragma once
// "uifacetime_videocall": the ringing screen of a video call, with the heroine's own 2D model in
// its slot ("live2DHead_Self") while it rings. The caller's portrait and name,
// the caller's ring tone on the music group, a vibration pulse every half second, accept and,
// unless the call is forced, decline (which tells the server the player hung up). Opened with
// the call's TELEPHONE id; it rings until the player answers.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FaceTime_VideoCall_UIRoot;
class FaceTime_VideoCall_UI_GameObjects;
class Live2DRender;

class FaceTime_VideoCallView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_videocall";
    // Seconds between two vibration pulses.
    static constexpr float kPulseSeconds = 0.5f;

    FaceTime_VideoCallView();
    ~FaceTime_VideoCallView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnButtonAcceptCallBack(engine::GameObject* go);
    void OnButtonCancelCallBack(engine::GameObject* go);
    void FaceTime_VideoCallModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    FaceTime_VideoCall_UI_GameObjects* Binding();

    bool isInitData = false;
    std::unique_ptr<FaceTime_VideoCall_UIRoot> mFaceTime_VideoCall_UIRoot;
    uint32_t telephoneId = 0;
    float timer = 0;
    engine::Ref<Live2DRender> m_RenderWomen;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(FaceTime_VideoCallView);

protected:
    void Update() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
