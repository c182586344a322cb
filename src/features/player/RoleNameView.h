#pragma once
// "uirolename": the naming dialog. With no name yet (first naming) it opens on a random name and
// can only be left by setting one; with a name (rename) it has cancel, a closing backdrop and the
// rename cost. It closes when the player data reports the new name, then runs the opener's
// "OnSuccess" action (an optional DelegateUtils::VoidDelegate in a Bundle).
#include <any>
#include <cstdint>
#include <memory>

#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Bundle;
class IModel;
class RoleNameModel;
class UserDataModel;

class RoleNameView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uirolename";

    RoleNameView();
    void Init(std::any param) override;

    void OnRolluserNameCallBack(engine::GameObject* go);
    void RefrshCost();
    void CommonRefresh(int32_t type, std::any param);
    void OnUserDataRefrsh(int32_t ty, std::any param);
    void OnEnsureuserNameCallBack(engine::GameObject* go);
    void OnRoleNameCOnfirm(bool flag);
    void OnCloseUserNameCallBack(engine::GameObject* go);

    // The common messages lie above the player data: the view listens to their model
    // (CommonModel) and sends the name through their proxy (CommonMsgProxy::SendSetRoleName).
    using CommonModelHook = Hook<IModel*()>;
    static inline CommonModelHook sCommonModelHook{"RoleNameView:CommonModel"};
    using SetRoleNameHook = Hook<void(const std::string& roleName)>;
    static inline SetRoleNameHook sSetRoleNameHook{"RoleNameView:SendSetRoleName"};

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(RoleNameView);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string InputText();

    engine::Ref<engine::GameObject> mBtnClose;
    engine::Ref<engine::InputField> mInput;
    engine::Ref<engine::GameObject> mTipsLabel;
    engine::Ref<engine::GameObject> mCost;
    engine::Ref<engine::GameObject> mBtnCancel;
    engine::Ref<engine::GameObject> mBtnConfirm;
    std::shared_ptr<UserDataModel> m_UserData;
    std::shared_ptr<RoleNameModel> m_RoleName;
    std::shared_ptr<Bundle> paramBundle;
};

}  // namespace client
