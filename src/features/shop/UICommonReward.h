#pragma once
// "UIAuthentication_Reward": a titled list of rewards with two buttons; the choice goes to the
// record's callback. The right button leaves the dialog open (a status refresh of the
// certification reward redraws it from a new record), the left one reports false and closes.
#include <memory>
#include <vector>

#include "features/shop/CommonRewardParam.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CertRewardModel;

class UICommonReward : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIAuthentication_Reward";
    // The certification reward's status-refresh notice.
    static constexpr int32_t kStatusRefresh = 1000;

    UICommonReward();
    // Opens the dialog when the record has rewards.
    static void Show(std::shared_ptr<CommonRewardParam> param);
    void Init(std::any param) override;

    void RefreshData();
    void OnCertRewardRefresh(int32_t type, std::any param);
    void OnClickBtnConfirm(engine::GameObject* go);
    void OnClickBtnLeft(engine::GameObject* go);

    // The nodes made from the prototype.
    std::vector<engine::Ref<engine::GameObject>> m_Gobjs;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UICommonReward);

protected:
    void Awake() override;
    // Nothing: this view has no tap-to-close.
    void Start() override;
    // The certification model's listener goes with the view.
    void OnDestroy() override;

private:
    void SetGobjText(engine::GameObject* go, uint32_t textId);
    void ClearGobjs();
    void OnSelectedCallback(bool choice);

    std::shared_ptr<CommonRewardParam> m_Data;
    // The model listened to, held weakly: at shutdown it may be gone before the view.
    std::weak_ptr<CertRewardModel> mCertModel;
    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> mSubTitle;
    engine::Ref<engine::GameObject> mItemNode;
    engine::Ref<engine::GameObject> mLeftText;
    engine::Ref<engine::GameObject> mRightText;
};

}  // namespace client
