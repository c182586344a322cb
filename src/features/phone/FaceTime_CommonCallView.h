#pragma once
// "uifacetime_commoncall": the ringing screen of a voice call. The caller's portrait and name,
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

class FaceTime_CommonCall_UIRoot;
class FaceTime_CommonCall_UI_GameObjects;

class FaceTime_CommonCallView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_commoncall";
    // Seconds between two vibration pulses.
    static constexpr float kPulseSeconds = 0.5f;

    FaceTime_CommonCallView();
    ~FaceTime_CommonCallView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnButtonAcceptCallBack(engine::GameObject* go);
    void OnButtonCancelCallBack(engine::GameObject* go);
    void FaceTime_CommonCallModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    FaceTime_CommonCall_UI_GameObjects* Binding();

    bool isInitData = false;
    std::unique_ptr<FaceTime_CommonCall_UIRoot> mFaceTime_CommonCall_UIRoot;
    uint32_t telephoneId = 0;
    float timer = 0;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(FaceTime_CommonCallView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
