#pragma once
// "uiimessage_conversation": plays one text thread with a character. The conversation player
// owns the order of lines, the branching and the reports to the server; the bubble list owns
// the bubbles; this view turns each step of the present line into a bubble, the input field's
// text or the answer buttons, holds the waits between steps, and turns taps into player steps.
// A wait belongs to the player that set it: once a reset or reopening has made a new player, a
// late wait of the old one does nothing.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/phone/FaceTime_OptionsViewParam.h"
#include "features/phone/StoryCellClass.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FaceTimeStoryRoot;
class Message_Conversation_UIRoot;

class Message_ConversationView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiimessage_conversation";
    // Asked before an answer chosen in an earlier play is taken again.
    static constexpr uint32_t kChosenBeforeText = 437;

    Message_ConversationView();
    ~Message_ConversationView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void RefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell);
    void FaceTimeStoryFinishCallback();
    void SetOptionData();
    void SetOption(uint32_t index, engine::GameObject* button, engine::GameObject* label, engine::GameObject* mark, uint32_t textId,
                   uint32_t eventId);
    void OnButtonOptionCallBack(uint32_t index);
    void OnButtonSendCallBack(engine::GameObject* go);
    void OnResetButtonCallBack(engine::GameObject* go);
    void OnButtonRedCallBack(engine::GameObject* go);
    void OnButtonBackCallBack(engine::GameObject* go);
    void OnButtonEmojiCallBack(engine::GameObject* go);
    void SetInputInfo(uint32_t textId);
    void Message_ConversationModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Message_Conversation_UIRoot> mMessage_Conversation_UIRoot;
    std::shared_ptr<FaceTimeStoryRoot> mFaceTimeStoryRoot;
    std::shared_ptr<FaceTime_OptionsViewParam> mFacetime_OptionsViewParam;
    uint32_t storyId = 0;
    uint32_t peopleId = 0;
    bool isShowOptionStatus = false;
    bool isAlreadyShowSelectOption = false;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_LateUpdate() { UIDialog::LateUpdate(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(Message_ConversationView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // A one-shot wait of the present player; it does nothing once that player is replaced.
    void After(float seconds, std::function<void()> then);
    void Advance();
    void ChooseAnswer(int32_t eventId, uint32_t index);
    void MoveInput(float y);
};

}  // namespace client
