#pragma once
// The server list "uilogin_serverlist": the shown servers in two groups (the device platform's
// own and those of both platforms), each with its state badge and the selected mark, and the
// player's role on the selected server. A pick stores the server as the selected one and closes
// the view; the login screen hears of it through the global preferences. Rebuilt at every opening.
#include <cstdint>
#include <memory>

#include "config/launch/ServerNode.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class LoginServerListView : public UIDialog {
public:
    enum class EGRUOP_VIEW : uint32_t { NONE = 0, SINGLE = 1, BOTH = 2, ALL = 3 };

    LoginServerListView();
    // The server row component, so that row templates carry it and copies of a row keep it.
    static void RegisterComponentTypes();

    void InitServerUI();
    void SetUIServerItemData(engine::GameObject* item, const std::shared_ptr<ServerNode>& data);
    void RefreshLastServerRoleInfos();
    void SetViewFlex(EGRUOP_VIEW value);
    void SetAnchoredHeight(engine::GameObject* group);
    void OnClickServerToHide(engine::GameObject* item);
    void OnCloseServerList(engine::GameObject* item);
    void CloseChooseServerUI();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    HOTFIX_EXPOSED(LoginServerListView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    engine::Ref<engine::GameObject> m_TextSingleGroupGobj;
    engine::Ref<engine::GameObject> m_IconAndroid;
    engine::Ref<engine::GameObject> m_IconIOS;
    engine::Ref<engine::GameObject> m_SingleGroupGobj;
    engine::Ref<engine::GameObject> m_BothGroupGobj;
    engine::Ref<engine::GameObject> m_MineInfoNode;
    engine::Ref<engine::GameObject> m_TextLastServerNameGobj;
    engine::Ref<engine::GameObject> m_TextServerRoleNameGobj;
    engine::Ref<engine::GameObject> m_TextServerRoleLevelGobj;
};

}  // namespace client
