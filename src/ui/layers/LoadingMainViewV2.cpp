/*
 * Switches between a fixed set of loading elements, each with a controller built once and reused.
 * Awake collects the elements, starts with no type selected and then builds the controllers. From
 * then on SetLoadingShowType chooses the current controller and shows, hides or fades the
 * elements, and SetProgress feeds that controller alone.
 */
#include "ui/layers/LoadingMainViewV2.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/layers/LoadingBarLevelView.h"
#include "ui/layers/LoadingCircleView.h"
#include "ui/layers/LoadingConnectView.h"

namespace client {

LoadingMainViewV2::LoadingMainViewV2() { HOTFIX_CTOR(LoadingMainViewV2, 0); }

void LoadingMainViewV2::Awake() {
    HOTFIX_VOID(LoadingMainViewV2, Awake, 0);
    UIDialog::Awake();
    for (const char* name : {UILoading_Connect_str, UILoading_Bar_Level_str, UILoading_Circle_str, UILoading_None_str})
        m_GobjDict.emplace_back(name, engine::Ref<engine::GameObject>(GetItem(name)));
    // Needs the element list filled above. As no controller exists yet, the current one stays
    // null, and elements that were loaded active begin to fade out.
    SetLoadingShowType("");
    // A name without an element still gets an entry: CreateUILoadingByType falls back to the None
    // element, or stores null if that is missing too.
    for (const auto& [name, go] : m_GobjDict) m_LoadingViewDict[name] = CreateUILoadingByType(name);
}

void LoadingMainViewV2::Init(std::any param) {
    HOTFIX_VOID(LoadingMainViewV2, Init, 0, param);
    UIDialog::Init(param);
    ReleaseAssets();
}

void LoadingMainViewV2::DestroyGameObject() { HOTFIX_VOID(LoadingMainViewV2, DestroyGameObject, 0); }

void LoadingMainViewV2::SetLoadingShowType(const std::string& type) {
    HOTFIX_VOID(LoadingMainViewV2, SetLoadingShowType, 0, type);
    // A type counts as known by its name alone, even if its element was not found; the other
    // elements are then still hidden at once.
    bool known = std::any_of(m_GobjDict.begin(), m_GobjDict.end(), [&](const auto& entry) { return entry.first == type; });
    auto it = m_LoadingViewDict.find(type);
    // An unknown type clears the current controller, so later progress calls have no effect until
    // a known type is set.
    m_CurrView = it != m_LoadingViewDict.end() ? it->second : nullptr;
    // With "UILoading_Circle" the circle is shown and the other three are deactivated in this
    // call; with "" no name matches and each element goes to _FadeIn.
    for (const auto& [name, go] : m_GobjDict) {
        if (!go) continue;
        if (name == type)
            SetGameObjectVisiable(go.get(), true);
        else if (known)
            SetGameObjectVisiable(go.get(), false);
        else
            _FadeIn(go.get());
    }
}

void LoadingMainViewV2::SetProgress(float progress) {
    HOTFIX_VOID(LoadingMainViewV2, SetProgress, 0, progress);
    if (m_CurrView) m_CurrView->ShowLoadingProgress(std::clamp(progress, 0.0f, 1.0f));
}

AbstractLoadingView* LoadingMainViewV2::GetLoadingView(const std::string& name) {
    HOTFIX_FN(LoadingMainViewV2, GetLoadingView, 0, name);
    auto it = m_LoadingViewDict.find(name);
    return it != m_LoadingViewDict.end() ? it->second.get() : nullptr;
}

std::shared_ptr<AbstractLoadingView> LoadingMainViewV2::CreateUILoadingByType(const std::string& name) {
    HOTFIX_FN(LoadingMainViewV2, CreateUILoadingByType, 0, name);
    std::string type = name.empty() ? UILoading_None_str : name;
    engine::GameObject* element = GetItem(type);
    if (!element) {
        type = UILoading_None_str;
        element = GetItem(type);
        if (!element) return nullptr;
    }
    if (type == UILoading_Circle_str) return std::make_shared<LoadingCircleView>(element, nullptr);
    if (type == UILoading_Bar_Level_str) return std::make_shared<LoadingBarLevelView>(element, nullptr);
    // The Connect and None elements both end here, as does any other element found by name,
    // because they need no progress display.
    return std::make_shared<LoadingConnectView>(element, nullptr);
}

void LoadingMainViewV2::SetGameObjectVisiable(engine::GameObject* go, bool visible) {
    HOTFIX_VOID(LoadingMainViewV2, SetGameObjectVisiable, 0, go, visible);
    if (!go) return;
    if (!visible) {
        go->SetActive(false);
        return;
    }
    go->SetActive(true);
    auto* group = Global::AddComponentIfNotExist<engine::CanvasGroup>(go);
    if (!group) return;
    // Showing stops a fade-out still under way, which would otherwise hide the element again.
    engine::Tweens::Kill(group);
    // The callbacks hold a checked reference, since the tween can run after the group has been
    // destroyed.
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::Fade([ref] { return ref ? ref->alpha() : 0.0f; },
                         [ref](float a) {
                             if (ref) ref->SetAlpha(a);
                         },
                         1.0f, 0.0f)
        ->SetTarget(group)
        ->OnComplete([] {});
    // Makes the element opaque within this call, without waiting for the tween system to run the
    // zero-length fade: a group stopped at 0.3 is at 1 on return.
    group->SetAlpha(1.0f);
}

void LoadingMainViewV2::_FadeIn(engine::GameObject* go) {
    HOTFIX_VOID(LoadingMainViewV2, _FadeIn, 0, go);
    // Inactive elements are left alone, so repeated calls with an unknown type start no fade on
    // what is already hidden.
    if (!go || !go->activeSelf()) return;
    auto* group = Global::AddComponentIfNotExist<engine::CanvasGroup>(go);
    if (!group) return;
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Ref<engine::GameObject> element(go);
    // Setting the group as the tween's target is what lets SetGameObjectVisiable stop this fade
    // with Kill(group).
    engine::Tweens::Fade([ref] { return ref ? ref->alpha() : 0.0f; },
                         [ref](float a) {
                             if (ref) ref->SetAlpha(a);
                         },
                         0.0f, FADE_OUT_SECONDS)
        ->SetEase(engine::Ease::InCirc)
        ->SetTarget(group)
        ->OnComplete([element] {
            // Deactivation waits for the end of the fade and tests the element, which may have
            // been destroyed meanwhile. The alpha stays at 0 until SetGameObjectVisiable raises it
            // again.
            if (element) element->SetActive(false);
        });
}

AbstractLoadingView* LoadingMainViewV2::currentView() {
    HOTFIX_FN(LoadingMainViewV2, currentView, 0);
    return m_CurrView.get();
}

HOTFIX_EXPOSE(LoadingMainViewV2, BaseProxy_Init, BaseProxy_DestroyGameObject, BaseProxy_Awake);

}  // namespace client
