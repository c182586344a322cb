/*
 * Declares a dialog that hands out one controller per loading request and keeps lists of them by
 * kind. Controllers are shared, so a view removed from its list lives on while a caller still
 * holds it.
 */
#pragma once
// The older loading dialog: the same four elements, a controller on a fresh copy of one of them
// per request, and the interlude mask. No view name maps to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UIDialog.h"
#include "ui/layers/AbstractLoadingView.h"
#include "ui/layers/UIInterludeView.h"

namespace client {

// BATTLELEVEL_BAR and CONNECT are two names for the value 4 and cannot be told apart at run time.
enum class LOADING_TYPE : int32_t { NONE = 0, CIRCLE = 1, LOGIN_BAR = 2, LEVEL_BAR = 3, BATTLELEVEL_BAR = 4, CONNECT = 4 };

class LoadingMainView : public UIDialog {
public:
    // These names are the keys Awake passes to GetItem, so they must match the names of the
    // elements in the dialog.
    static constexpr const char* UILoading_Connect_str = "UILoading_Connect";
    static constexpr const char* UILoading_Bar_Level_str = "UILoading_Bar_Level";
    static constexpr const char* UILoading_Circle_str = "UILoading_Circle";
    static constexpr const char* UILoading_None_str = "UILoading_None";

    LoadingMainView();
    void Init(std::any param) override;
    std::shared_ptr<AbstractLoadingView> CreateUILoadingByType(LOADING_TYPE type);
    engine::GameObject* CreateEventContentItem(engine::GameObject* element);
    UIInterludeView* Get();
    void RemovemLoadingCircle(AbstractLoadingView* view);
    void RemovemLoadingBarLevel(AbstractLoadingView* view);
    void RemovemLoadingConnect(AbstractLoadingView* view);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(LoadingMainView);

    std::vector<std::shared_ptr<AbstractLoadingView>> loadingBarList;
    std::vector<std::shared_ptr<AbstractLoadingView>> loadingCircleList;
    std::vector<std::shared_ptr<AbstractLoadingView>> loadingConnectList;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Templates found by Awake, null where the item is missing. CreateUILoadingByType clones them
    // and never builds a controller on a template itself.
    engine::Ref<engine::GameObject> mUILoading_Connect;
    engine::Ref<engine::GameObject> mUILoading_Bar_Level;
    engine::Ref<engine::GameObject> mUILoading_Circle;
    engine::Ref<engine::GameObject> mUILoading_None;
    // Stays null until Awake finds the mask component, so users of Get have to test the result.
    engine::Ref<UIInterludeView> m_MaskView;
};

}  // namespace client
