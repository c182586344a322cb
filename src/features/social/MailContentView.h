#pragma once
// "uimailbox_content": one mail's title, deadline, text and attachments, with one button that
// collects the attachments or, for a mail without any, deletes the mail. Opening it marks the mail
// read; it closes on the collect reply, on any removal, or 5 s after the first press at the latest.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/social/MailView.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MailModel;

class MailContentView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uimailbox_content";
    static constexpr uint32_t kTextDelete = 398;
    static constexpr float kCloseSeconds = 5.0f;

    MailContentView();

    void Init(std::any param) override;
    void SetContentView();
    void SendReadMail();
    void Register();
    bool CheckMailValid();
    void OnButtonCollectDelete(engine::GameObject* button);
    void OnButtonClose(engine::GameObject* button);
    void ModelRefresh(int32_t ty, std::any param);
    void AddRewardContent(std::any param);
    void ShowRewardContent();
    std::shared_ptr<MailModel> Model();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(MailContentView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> UIRoot, TitleText, DateText, ContentText, RewardRoot, ItemNodeProto, ButtonCollectDelete,
        ButtonInteraction;
    std::optional<MakeUpContentParam> mParam;
    MailView::RewardList* mRewardListPB = nullptr;
    bool mIfCollectAll = false;
    float closeTimer = 0;
    bool startTimer = false;
    std::shared_ptr<MailModel> mModel;
};

}  // namespace client
