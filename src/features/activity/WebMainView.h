#pragma once
// "uiwebmain": the in-game web page between the screen's two corner objects, with a bar of back,
// forward and reload buttons that follows the page's history. Closing it hides the page; leaving
// it starts a relogin of the game connection, as after every web page.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/activity/WebShowParam.h"
#include "ui/framework/UIDialog.h"

namespace client {

class WebMainView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiwebmain";
    // The tip where no web view exists (a Windows desktop build).
    static constexpr uint32_t kNoWebViewText = 81;

    WebMainView();

    void Init(std::any param) override;
    void ShowWebPage();
    void SetBtnState();
    void LoadWebFinish();
    bool IsActiceSelf(engine::GameObject* obj);
    void OnClickButtonClose(engine::GameObject* go);
    void OnClickButtonBack(engine::GameObject* go);
    void OnClickButtonForward(engine::GameObject* go);
    void OnClickButtonRefresh(engine::GameObject* go);
    std::shared_ptr<WebShowParam> GetShowData();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(WebMainView);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> IEMenu;
    engine::Ref<engine::GameObject> m_BtnBack;
    engine::Ref<engine::GameObject> m_BtnForward;
    engine::Ref<engine::GameObject> m_BtnRefresh;
    std::shared_ptr<WebShowParam> m_ShowData;
};

}  // namespace client
