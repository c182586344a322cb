#include "net/login/LoginServerListView.h"

#include <climits>
#include <string>

#include "config/TextManager.h"
#include "config/launch/UIServerItem.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "net/login/LoginModel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {
engine::Ref<engine::GameObject> Found(UIDialog* view, const char* name) { return engine::Ref<engine::GameObject>(view->GetItem(name)); }

// The row's server component, with its badges found by name, added to a row that lacks one.
UIServerItem* ServerItemOf(UIDialog* view, engine::GameObject* item) {
    auto* server = item->GetComponent<UIServerItem>();
    if (server) {
        // A row template that names no label: the row's own.
        if (!server->m_TextServerName)
            if (engine::GameObject* label = view->GetItem(item, "text_server_name"))
                server->m_TextServerName = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
        return server;
    }
    server = item->AddComponent<UIServerItem>();
    server->m_StateNone = engine::Ref<engine::GameObject>(view->GetItem(item, "state_none"));
    server->m_StateRecommend = engine::Ref<engine::GameObject>(view->GetItem(item, "state_recommend"));
    server->m_StateNew = engine::Ref<engine::GameObject>(view->GetItem(item, "state_new"));
    server->m_StateHot = engine::Ref<engine::GameObject>(view->GetItem(item, "state_hot"));
    server->m_SelectedMark = engine::Ref<engine::GameObject>(view->GetItem(item, "selected_mark"));
    if (engine::GameObject* label = view->GetItem(item, "text_server_name"))
        server->m_TextServerName = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
    return server;
}
}  // namespace

LoginServerListView::LoginServerListView() { HOTFIX_CTOR(LoginServerListView, 0); }

void LoginServerListView::RegisterComponentTypes() {
    HOTFIX_STATIC_VOID(LoginServerListView, RegisterComponentTypes, 0);
    if (engine::ComponentFactory::Find("UIServerItem")) return;
    engine::ComponentFactory::Register<UIServerItem>("UIServerItem")
        .Field("m_StateNone", &UIServerItem::m_StateNone)
        .Field("m_StateRecommend", &UIServerItem::m_StateRecommend)
        .Field("m_StateNew", &UIServerItem::m_StateNew)
        .Field("m_StateHot", &UIServerItem::m_StateHot)
        .Field("m_SelectedMark", &UIServerItem::m_SelectedMark)
        .Field("m_TextServerName", &UIServerItem::m_TextServerName);
}

void LoginServerListView::Awake() {
    HOTFIX_VOID(LoginServerListView, Awake, 0);
    UIDialog::Awake();
    m_TextSingleGroupGobj = Found(this, "CommonTextSingle");
    m_IconAndroid = Found(this, "Icon_Android");
    m_IconIOS = Found(this, "Icon_iOS");
    m_SingleGroupGobj = Found(this, "Single_Root");
    m_BothGroupGobj = Found(this, "Both_Root");
    m_MineInfoNode = Found(this, "Mine");
    m_TextLastServerNameGobj = Found(this, "ServerText");
    m_TextServerRoleNameGobj = Found(this, "NameText");
    m_TextServerRoleLevelGobj = Found(this, "LevelText");
}

void LoginServerListView::Start() {
    HOTFIX_VOID(LoginServerListView, Start, 0);
    UIDialog::Start();
    RegisterButtonClick("button_close_serverlist",
                        [this](engine::GameObject* go) { OnCloseServerList(go); });
}

void LoginServerListView::OnEnable() {
    HOTFIX_VOID(LoginServerListView, OnEnable, 0);
    UIDialog::OnEnable();
    InitServerUI();
}

void LoginServerListView::InitServerUI() {
    HOTFIX_VOID(LoginServerListView, InitServerUI, 0);
    const bool iPhone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    ShowItem(m_IconAndroid.get(), !iPhone);
    ShowItem(m_IconIOS.get(), iPhone);
    const std::string heading = TextManager::GetInstance()->GetLocalizationString(iPhone ? 561 : 562, false);

    auto login = ModelManager::GetRequired<LoginModel>();
    engine::GameObject* singlePanel = GetItem("Content_Single");
    engine::GameObject* bothPanel = GetItem("Content_Both");
    CreateDefaultListItems(singlePanel, 0, 0, 1, false);
    CreateDefaultListItems(bothPanel, 0, 0, 1, false);

    uint32_t layout = 0;
    ServerNodeList single = login->GetSingleSortListServerNode();
    if (!single.empty()) {
        const int32_t n = static_cast<int32_t>(single.size());
        std::vector<engine::GameObject*> items = CreateDefaultListItems(singlePanel, n, n, 1, false);
        for (size_t i = 0; i < items.size() && i < single.size(); ++i) SetUIServerItemData(items[i], single[i]);
        SetItemText(m_TextSingleGroupGobj.get(), heading);
        layout += 1;
    }
    ServerNodeList both = login->GetBothSortListServerNode();
    if (!both.empty()) {
        const int32_t n = static_cast<int32_t>(both.size());
        std::vector<engine::GameObject*> items = CreateDefaultListItems(bothPanel, n, n, 1, false);
        for (size_t i = 0; i < items.size() && i < both.size(); ++i) SetUIServerItemData(items[i], both[i]);
        layout += 2;
    }
    RefreshLastServerRoleInfos();
    SetViewFlex(static_cast<EGRUOP_VIEW>(layout));
}

void LoginServerListView::SetUIServerItemData(engine::GameObject* item, const std::shared_ptr<ServerNode>& data) {
    HOTFIX_VOID(LoginServerListView, SetUIServerItemData, 0, item, data);
    if (!item || !data) return;
    ShowItem(item, true);
    // The row writes its server's name itself.
    ServerItemOf(this, item)->SetServerNode(data);
    if (engine::GameObject* button = GetItem(item, "button_server_list"))
        RegisterButtonClick(button, [this](engine::GameObject* go) { OnClickServerToHide(go); });
}

void LoginServerListView::RefreshLastServerRoleInfos() {
    HOTFIX_VOID(LoginServerListView, RefreshLastServerRoleInfos, 0);
    auto login = ModelManager::GetRequired<LoginModel>();
    std::shared_ptr<RoleInfoInServer> role = login->GetRoleInfoInServerSelected();
    if (!role->IsValid()) {
        ShowItem(m_MineInfoNode.get(), false);
        return;
    }
    ShowItem(m_MineInfoNode.get(), true);
    if (std::shared_ptr<ServerNode> server = login->GetServerNodeByID(role->serverId))
        SetItemText(m_TextLastServerNameGobj.get(), server->mServerName);
    SetItemText(m_TextServerRoleNameGobj.get(), role->roleName);
    SetItemText(m_TextServerRoleLevelGobj.get(), std::to_string(role->roleLevel));
}

void LoginServerListView::SetViewFlex(EGRUOP_VIEW value) {
    HOTFIX_VOID(LoginServerListView, SetViewFlex, 0, value);
    switch (value) {
        case EGRUOP_VIEW::NONE: break;
        case EGRUOP_VIEW::SINGLE:
            ShowItem(m_SingleGroupGobj.get(), true);
            ShowItem(m_BothGroupGobj.get(), false);
            SetAnchoredHeight(m_SingleGroupGobj.get());
            break;
        case EGRUOP_VIEW::BOTH:
            ShowItem(m_SingleGroupGobj.get(), false);
            ShowItem(m_BothGroupGobj.get(), true);
            SetAnchoredHeight(m_BothGroupGobj.get());
            break;
        case EGRUOP_VIEW::ALL:
            ShowItem(m_SingleGroupGobj.get(), true);
            ShowItem(m_BothGroupGobj.get(), true);
            break;
    }
}

void LoginServerListView::SetAnchoredHeight(engine::GameObject* group) {
    HOTFIX_VOID(LoginServerListView, SetAnchoredHeight, 0, group);
    if (!group) return;
    auto* rect = group->GetComponent<engine::RectTransform>();
    engine::Transform* parentTransform = group->transform()->parent();
    auto* parent = parentTransform ? parentTransform->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parent) return;
    rect->SetSizeDelta({rect->sizeDelta().x, parent->rect().height});
}

void LoginServerListView::OnClickServerToHide(engine::GameObject* item) {
    HOTFIX_VOID(LoginServerListView, OnClickServerToHide, 0, item);
    int32_t serverId = INT32_MIN;
    for (engine::Transform* t = item ? item->transform() : nullptr; t; t = t->parent()) {
        if (auto* server = t->gameObject()->GetComponent<UIServerItem>()) {
            serverId = server->ServerID();
            break;
        }
    }
    if (ModelManager::GetRequired<LoginModel>()->GetServerNodeByID(serverId)) {
        LoginModel::sSetSelectServerIDHook(serverId);
        CloseChooseServerUI();
        return;
    }
    Log::LogError("=== LoginView:OnClickServerToHide error, canot find ServerNode by ID: " + std::to_string(serverId));
}

void LoginServerListView::OnCloseServerList(engine::GameObject* item) {
    HOTFIX_VOID(LoginServerListView, OnCloseServerList, 0, item);
    CloseChooseServerUI();
}

void LoginServerListView::CloseChooseServerUI() {
    HOTFIX_VOID(LoginServerListView, CloseChooseServerUI, 0);
    UIManager::GetInstance()->Close(UIPaths::UI_LOGIN_SERVERLIST);
}

HOTFIX_EXPOSE(LoginServerListView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_OnEnable);

}  // namespace client
