/*
 * Runs the web page dialog: it hands the address and two corner nodes to UniWebManager and keeps
 * the button bar in step with the page. Awake binds the buttons, Init takes the page data and
 * starts the load, and LoadWebFinish updates the bar when a page is in. The web view belongs to
 * UniWebManager and not to this dialog, so closing has to hide it explicitly.
 */
#include "features/activity/WebMainView.h"

#include "config/TextManager.h"
#include "engine/base/Application.h"
#include "engine/ui/Button.h"
#include "features/activity/UniWebManager.h"
#include "net/NetManager.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Changes only whether the button reacts, not whether it is visible. A null node or one without a
// Button is ignored.
void WebButtonEnable(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* button = go->GetComponent<engine::Button>()) button->SetInteractable(on);
}

void WebNodeShow(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

WebMainView::WebMainView() { HOTFIX_CTOR(WebMainView, 0); }

void WebMainView::Awake() {
    HOTFIX_VOID(WebMainView, Awake, 0);
    UIDialog::Awake();
    RegisterButtonClick("button_close", DelegateUtils::GameObjectDelegate::Method(this, &WebMainView::OnClickButtonClose));
    IEMenu = GetItem("Button");
    // The bar, back and forward start hidden. The refresh node keeps its template state until
    // SetBtnState applies showRefresh.
    WebNodeShow(IEMenu.get(), false);
    m_BtnBack = GetItem("Button_back");
    WebNodeShow(m_BtnBack.get(), false);
    if (m_BtnBack) RegisterButtonClick(m_BtnBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &WebMainView::OnClickButtonBack));
    m_BtnForward = GetItem("Button_forward");
    WebNodeShow(m_BtnForward.get(), false);
    if (m_BtnForward)
        RegisterButtonClick(m_BtnForward.get(), DelegateUtils::GameObjectDelegate::Method(this, &WebMainView::OnClickButtonForward));
    m_BtnRefresh = GetItem("Button_refresh");
    if (m_BtnRefresh)
        RegisterButtonClick(m_BtnRefresh.get(), DelegateUtils::GameObjectDelegate::Method(this, &WebMainView::OnClickButtonRefresh));
}

void WebMainView::Init(std::any param) {
    HOTFIX_VOID(WebMainView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another type instead of throwing, and the second
    // test rejects an empty shared_ptr. The any must hold exactly std::shared_ptr<WebShowParam>,
    // as WebURLModel::Enter packs it.
    if (auto* show = std::any_cast<std::shared_ptr<WebShowParam>>(&param); show && *show) {
        m_ShowData = *show;
        ShowWebPage();
        return;
    }
    // Drops the data of an earlier opening, so that GetShowData does not answer with an old page.
    m_ShowData = nullptr;
    BubbleTipsModel::ShowExtern("null param", EBTipsDuration::SHORT);
}

void WebMainView::ShowWebPage() {
    HOTFIX_VOID(WebMainView, ShowWebPage, 0);
    // An empty address ends here without a tip or a log line.
    if (!m_ShowData || m_ShowData->url.empty()) return;
    // A desktop build has no in-game web view, this client's own (a Linux player) as Windows': the
    // screen says so instead of waiting for a page that never loads.
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::WindowsPlayer || platform == engine::RuntimePlatform::WindowsEditor ||
        platform == engine::RuntimePlatform::LinuxPlayer) {
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kNoWebViewText, true), {});
        return;
    }
    engine::GameObject* bottomLeft = GetItem("bottom_left_web_node");
    engine::GameObject* topRight = GetItem("top_right_web_node");
    // The buttons' state is read from the web view, which the page's first show makes: asked
    // before it, each question would log that there is none.
    UniWebManager::GetInstance()->ShowWeb(m_ShowData->url, bottomLeft, topRight, 0,
                                          DelegateUtils::VoidDelegate::Method(this, &WebMainView::LoadWebFinish));
    // Sets the bar for the time the page is still loading; LoadWebFinish does it again once there
    // is a history to ask about.
    SetBtnState();
}

void WebMainView::SetBtnState() {
    HOTFIX_VOID(WebMainView, SetBtnState, 0);
    UniWebManager* web = UniWebManager::GetInstance();
    WebButtonEnable(m_BtnForward.get(), web->CanGoForward());
    WebButtonEnable(m_BtnBack.get(), web->CanGoBack());
    // Without show data the refresh node stays as it is.
    if (m_ShowData) WebNodeShow(m_BtnRefresh.get(), m_ShowData->showRefresh);
    // Must come last, since it reads the refresh state set just above. One active button is
    // enough: with showRefresh true and the refresh node present, the bar appears even if the page
    // has no history.
    WebNodeShow(IEMenu.get(), IsActiceSelf(m_BtnForward.get()) || IsActiceSelf(m_BtnBack.get()) || IsActiceSelf(m_BtnRefresh.get()));
}

// The manager keeps this callback, so it runs after each successful load, and following a link
// brings back and forward up to date.
void WebMainView::LoadWebFinish() {
    HOTFIX_VOID(WebMainView, LoadWebFinish, 0);
    SetBtnState();
}

bool WebMainView::IsActiceSelf(engine::GameObject* obj) {
    HOTFIX_FN(WebMainView, IsActiceSelf, 0, obj);
    // Reads the node's own flag, so a hidden parent does not count against it. A missing node
    // counts as inactive.
    return engine::IsAlive(obj) && obj->activeSelf();
}

void WebMainView::OnClickButtonClose(engine::GameObject* go) {
    HOTFIX_VOID(WebMainView, OnClickButtonClose, 0, go);
    (void)go;
    // The view sits on the manager's holder, which outlives this dialog; closing the dialog alone
    // would leave the page on screen.
    UniWebManager::GetInstance()->HideUniWeb();
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void WebMainView::OnClickButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(WebMainView, OnClickButtonBack, 0, go);
    (void)go;
    UniWebManager::GetInstance()->GoBack();
}

void WebMainView::OnClickButtonForward(engine::GameObject* go) {
    HOTFIX_VOID(WebMainView, OnClickButtonForward, 0, go);
    (void)go;
    UniWebManager::GetInstance()->GoForward();
}

void WebMainView::OnClickButtonRefresh(engine::GameObject* go) {
    HOTFIX_VOID(WebMainView, OnClickButtonRefresh, 0, go);
    (void)go;
    UniWebManager::GetInstance()->Refresh();
}

std::shared_ptr<WebShowParam> WebMainView::GetShowData() {
    HOTFIX_FN(WebMainView, GetShowData, 0);
    return m_ShowData;
}

// Tied to disabling rather than to the close button, so the relogin also follows when the dialog
// is closed from elsewhere, such as by WebURLModel::CloseView.
void WebMainView::OnDisable() {
    HOTFIX_VOID(WebMainView, OnDisable, 0);
    UIDialog::OnDisable();
    // Every web page ends with a fresh game connection.
    if (NetManager::HasInstance()) NetManager::GetInstance()->Relogin();
}

// The proxies name UIDialog's versions explicitly, so calling one does not come back into the
// overrides of this class.
HOTFIX_EXPOSE(WebMainView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnDisable);

}  // namespace client
