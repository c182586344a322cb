#pragma once
// "uicheckin_main": one sign-in group at a time, its days laid out in the group's own layout, and
// the collect button. After the reply it shows the next group, and closes when none is left.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct BONUS_CONTENT;
}

namespace client {

class SignInData;
class SignInModel;

class SignInView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicheckin_main";

    SignInView();
    void Init(std::any param) override;
    void RefreshView();
    bool GetSingleDataFromModel();
    void InitLoadAsset();
    void OnLoadCallback(int32_t assetId, engine::Object* asset, std::any param);
    void FindLayoutNodes();
    void HideAllNode();
    void InitPanel();
    void InitNormalNode();
    void InitBigNode();
    void SetNormalNode(engine::GameObject* rootGo, const tvrtemplate::BONUS_CONTENT* bonus_content);
    void SetBigNode(engine::GameObject* rootGo, const tvrtemplate::BONUS_CONTENT* bonus_content);
    void ShowSignInBonus(uint32_t id);
    void BonusGetCallBack();
    void OnSignInACK(int32_t id, std::any param);
    void OnButtonCollect(engine::GameObject* go);
    void OnButtonBack(engine::GameObject* go);

    std::shared_ptr<SignInModel> mModel;
    std::shared_ptr<SignInData> mData;
    engine::Ref<engine::GameObject> mLayout;
    engine::Ref<engine::GameObject> mButtonCollect, mTitleBg, mTitleText, mRemainTime, mRemainTimeText, mEventTitle,
        mEventTitleText, mNormalBonusRoot, mBigBonusRoot, mFXNormalNode, mFXBigNode;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(SignInView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The day node's common steps; the big node differs in its effect node and label.
    void FillDayNode(engine::GameObject* rootGo, const tvrtemplate::BONUS_CONTENT* row, bool big);
    engine::GameObject* LayoutNode(const std::string& name);
    // The node at the row's path under the root; none for a path not found.
    static engine::GameObject* NodeAt(engine::GameObject* root, const std::string& path);
    bool OnCurrentPage(uint32_t day);
    uint64_t mLoadToken = 0;
};

}  // namespace client
