#pragma once
// "uiimessage_receive": the banner of a character's text message. It slides in from above with
// the character's portrait, name and the thread's current line, and closes by itself after
// GLOBAL 83 seconds; a tap opens the thread, a swipe up or a tap on its dismiss area slides it
// away. Opened with the thread's MESSAGE id.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MessageReceive_UIRoot;
class MessageReceive_UI_GameObjects;

class MessageReceiveView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiimessage_receive";
    // Seconds the banner stays.
    static constexpr uint32_t kStayGlobal = 83;
    // The local y above the screen the banner slides from and back to, and the slide's seconds.
    static constexpr float kHiddenY = 300.0f;
    static constexpr float kSlideSeconds = 1.0f;
    // How far up a drag must end, beyond where it began, to dismiss the banner.
    static constexpr float kSwipeDistance = 100.0f;

    MessageReceiveView();
    ~MessageReceiveView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnButtonCallBack(engine::GameObject* go);
    void OnBgImageCallBack(engine::GameObject* go);
    void OnTeamMemberBeginDragCallBack(engine::GameObject* go, engine::PointerEventData* data);
    void OnTeamMemberEndDragCallBack(engine::GameObject* go, engine::PointerEventData* data);
    void MessageReceiveModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    MessageReceive_UI_GameObjects* Binding();

    bool isInitData = false;
    std::unique_ptr<MessageReceive_UIRoot> mMessageReceive_UIRoot;
    uint32_t storyId = 0;
    engine::Vector2 beginPos;
    bool isMoveStatus = false;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(MessageReceiveView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Slides "Parent" back above the screen, then closes this banner.
    void SlideAwayAndClose();

    // The laid-out local position of "Parent", taken before the first slide.
    engine::Vector3 mParentLaidOut;
};

}  // namespace client
