#pragma once
// The dialog of the loading layer "ui_loading": one element per loading show type, shown at once
// for its type while the others hide at once; "" (or any unknown type) fades every visible
// element out over 0.5 s. The progress goes to the controller of the current type.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/UIDialog.h"
#include "ui/layers/AbstractLoadingView.h"

namespace client {

class LoadingMainViewV2 : public UIDialog {
public:
    static constexpr const char* UILoading_Connect_str = "UILoading_Connect";
    static constexpr const char* UILoading_Bar_Level_str = "UILoading_Bar_Level";
    static constexpr const char* UILoading_Circle_str = "UILoading_Circle";
    static constexpr const char* UILoading_None_str = "UILoading_None";
    static constexpr float FADE_OUT_SECONDS = 0.5f;

    LoadingMainViewV2();
    // Gives the template asset back at once: the layer keeps its copy.
    void Init(std::any param) override;
    // Nothing: the layer goes only with the main UI's Finial.
    void DestroyGameObject() override;
    void SetLoadingShowType(const std::string& type);
    // Clamped to [0, 1]; nothing without a current controller.
    void SetProgress(float progress);
    AbstractLoadingView* GetLoadingView(const std::string& name);
    std::shared_ptr<AbstractLoadingView> CreateUILoadingByType(const std::string& name);
    void SetGameObjectVisiable(engine::GameObject* go, bool visible);
    // A fade-out, despite the name; the element is deactivated at its end.
    void _FadeIn(engine::GameObject* go);
    AbstractLoadingView* currentView();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_DestroyGameObject() { UIDialog::DestroyGameObject(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    HOTFIX_EXPOSED(LoadingMainViewV2);

protected:
    void Awake() override;

private:
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> m_GobjDict;
    std::map<std::string, std::shared_ptr<AbstractLoadingView>> m_LoadingViewDict;
    std::shared_ptr<AbstractLoadingView> m_CurrView;
};

}  // namespace client
