/*
 * Builds loading controllers on request: the type picks a template element, the template is cloned
 * beside itself, and a controller is constructed on the clone with this dialog as its owner. Awake
 * has to find the templates first, because a missing one leaves the controller with a null
 * element. The caller receives the controller as a shared pointer, and the removal methods drop it
 * from the list of its kind.
 */
#include "ui/layers/LoadingMainView.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/RectTransform.h"
#include "ui/layers/LoadingBarLevelView.h"
#include "ui/layers/LoadingCircleView.h"
#include "ui/layers/LoadingConnectView.h"

namespace client {

namespace {

// Matches by address and erases the first hit; a view that is not in the list leaves it unchanged.
// Erasing gives up the list's share of the ownership, so the view is destroyed here if nobody else
// holds it.
void RemoveFrom(std::vector<std::shared_ptr<AbstractLoadingView>>& list, AbstractLoadingView* view) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == view; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

LoadingMainView::LoadingMainView() { HOTFIX_CTOR(LoadingMainView, 0); }

void LoadingMainView::Awake() {
    HOTFIX_VOID(LoadingMainView, Awake, 0);
    UIDialog::Awake();
    SetIsAutoUnload(false);
    SetIsAllowAutoHide(false);
    dialogLevel = DialogLevel::LoadingBar;
    mUILoading_Connect = engine::Ref<engine::GameObject>(GetItem(UILoading_Connect_str));
    mUILoading_Bar_Level = engine::Ref<engine::GameObject>(GetItem(UILoading_Bar_Level_str));
    mUILoading_Circle = engine::Ref<engine::GameObject>(GetItem(UILoading_Circle_str));
    mUILoading_None = engine::Ref<engine::GameObject>(GetItem(UILoading_None_str));
    // The mask is optional. Without the item Get returns null and nothing is logged; an item that
    // lacks the component is logged, and Get returns null as well.
    if (engine::GameObject* mask = GetItem("image_mask")) {
        m_MaskView = engine::Ref<UIInterludeView>(mask->GetComponent<UIInterludeView>());
        if (!m_MaskView) Log::LogError("Error! Can not find component UIInterludeView at image_mask");
    }
    // The templates are hidden because only their clones are meant to be seen. The None element is
    // not in this list and keeps the active state it was loaded with.
    for (auto* element : {&mUILoading_Connect, &mUILoading_Bar_Level, &mUILoading_Circle})
        if (*element) (*element)->SetActive(false);
}

void LoadingMainView::Init(std::any param) {
    HOTFIX_VOID(LoadingMainView, Init, 0, param);
    UIDialog::Init(param);
}

std::shared_ptr<AbstractLoadingView> LoadingMainView::CreateUILoadingByType(LOADING_TYPE type) {
    HOTFIX_FN(LoadingMainView, CreateUILoadingByType, 0, type);
    switch (type) {
        case LOADING_TYPE::CIRCLE:
            return std::make_shared<LoadingCircleView>(CreateEventContentItem(mUILoading_Circle.get()), this);
        // Both bars are cloned from the same template and differ only in the call below: LOGIN_BAR
        // selects the Stage image, LEVEL_BAR the Level image.
        case LOADING_TYPE::LOGIN_BAR:
        case LOADING_TYPE::LEVEL_BAR: {
            auto bar = std::make_shared<LoadingBarLevelView>(CreateEventContentItem(mUILoading_Bar_Level.get()), this);
            bar->SetTextAndImage(type == LOADING_TYPE::LOGIN_BAR ? LoadingBarImageType::Stage : LoadingBarImageType::Level);
            return bar;
        }
        // CONNECT has the same value, 4, and therefore lands here too; a case label of its own
        // would be a duplicate and would not compile.
        case LOADING_TYPE::BATTLELEVEL_BAR:
            return std::make_shared<LoadingConnectView>(CreateEventContentItem(mUILoading_Connect.get()), this);
        default: return std::make_shared<LoadingConnectView>(CreateEventContentItem(mUILoading_None.get()), this);
    }
}

engine::GameObject* LoadingMainView::CreateEventContentItem(engine::GameObject* element) {
    HOTFIX_FN(LoadingMainView, CreateEventContentItem, 0, element);
    if (!element) return nullptr;
    engine::GameObject* copy = InstantiateGameObject(element, nullptr);
    if (!copy) return nullptr;
    // The parent is set before the position and scale, since those values are relative to it.
    copy->transform()->SetParent(element->transform()->parent(), true);
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition3D(engine::Vector3{0, 0, 0});
        rect->SetSizeDelta(engine::Vector2{0, 0});
    }
    copy->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    copy->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    return copy;
}

UIInterludeView* LoadingMainView::Get() {
    HOTFIX_FN(LoadingMainView, Get, 0);
    return m_MaskView.get();
}

void LoadingMainView::RemovemLoadingCircle(AbstractLoadingView* view) {
    HOTFIX_VOID(LoadingMainView, RemovemLoadingCircle, 0, view);
    RemoveFrom(loadingCircleList, view);
}

void LoadingMainView::RemovemLoadingBarLevel(AbstractLoadingView* view) {
    HOTFIX_VOID(LoadingMainView, RemovemLoadingBarLevel, 0, view);
    RemoveFrom(loadingBarList, view);
}

void LoadingMainView::RemovemLoadingConnect(AbstractLoadingView* view) {
    HOTFIX_VOID(LoadingMainView, RemovemLoadingConnect, 0, view);
    RemoveFrom(loadingConnectList, view);
}

void LoadingMainView::OnDestroy() {
    HOTFIX_VOID(LoadingMainView, OnDestroy, 0);
    UIDialog::OnDestroy();
    ClearInstantiateGameObject();
}

HOTFIX_EXPOSE(LoadingMainView, BaseProxy_Init, BaseProxy_Awake, BaseProxy_OnDestroy);

}  // namespace client
