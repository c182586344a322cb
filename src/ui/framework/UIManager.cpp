/*
 * Keeps the stack of open views in one list, bottom first, and brings the screen into line with
 * it. Show and Close mostly just flag holders, reorder the list and request an update; the tick
 * then walks the list from the top, loads or builds what is needed, releases what a full-screen
 * view covers and destroys what was closed. A holder can stay in the list without a visible
 * dialog, so status and dialog are tested separately throughout. The list belongs to the main
 * thread; a show from another thread goes through a locked queue that the tick empties.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/framework/Receiver.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIPaths.h"
#include "ui/framework/UIWidgetSeam.h"

namespace client {

namespace {

constexpr const char* kLogicViewRoot = "logic_view_root";
constexpr const char* kDebugCmdResource = "UI/UIDebugCmd";
constexpr const char* kDebugCmdName = "static_uidebugcmd";
constexpr const char* kDebugCmdView = "DebugCmdView";

// Components of the layer above the framework, reached by their registered type names.
constexpr const char* kBlurSwitch = "UICameraBlur";
constexpr const char* kSafeArea = "SetCanvasBounds";

// Compares holders by pointer, not by name, because several MUTI holders may share one name.
bool Contains(const std::vector<engine::Ref<UILogicView>>& list, const UILogicView* view) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.raw() == view; });
}

// The object's component of the type registered under the name; none when it has none.
engine::Component* RegisteredComponent(engine::GameObject* go, const char* typeName) {
    const engine::ComponentType* type = engine::ComponentFactory::Find(typeName);
    if (!type || !engine::IsAlive(go)) return nullptr;
    // Only the exact registered type matches: a component of a type derived from it counts as
    // absent.
    for (const auto& component : go->components())
        if (component->IsAlive() && engine::ComponentFactory::TypeOf(*component) == type) return component.get();
    return nullptr;
}

// The object's component of the registered type, added when it has none.
void AddRegisteredComponentIfNotExist(engine::GameObject* go, const char* typeName) {
    if (RegisteredComponent(go, typeName)) return;
    const engine::ComponentType* type = engine::ComponentFactory::Find(typeName);
    if (!type) {
        Log::LogError(std::string("UIManager: no component type is registered as ") + typeName);
        return;
    }
    type->AddTo(go);
}

}  // namespace

// The main UI is reached through a set of hooks taken here. A hook may be empty, so each is tested
// before it is called.
UIManager::UIManager() : m_mainUI(sMainUIHook()) { HOTFIX_CTOR(UIManager, 0); }

void UIManager::Init() {
    HOTFIX_VOID(UIManager, Init, 0);
    // The holder root is made once and kept if Init runs again, so holders already under it stay
    // where they are.
    if (!m_LogicViewRoot) m_LogicViewRoot = engine::Ref<engine::Transform>(engine::GameObject::Create(kLogicViewRoot)->transform());
    if (engine::GameObject* ui = engine::GameObject::Find("UI")) {
        m_Root = engine::Ref<engine::Transform>(ui->transform());
        m_LogicViewRoot->SetParent(m_Root.get(), false);
        // With the root inactive, whatever hangs under it stays inactive in the scene, whatever
        // its own switch says.
        m_LogicViewRoot->gameObject()->SetActive(false);
        if (engine::Camera* camera = UIWidgetSeam::Get()->CanvasCamera(ui)) {
            engine::Component* blur = RegisteredComponent(camera->gameObject(), kBlurSwitch);
            // The cast gives null when the camera has no such component or it is no Behaviour; the
            // blur steps are then skipped.
            m_BlurScript = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(blur));
        }
    }
    engine::GameObject* tutorial = engine::GameObject::Find("UITutorial");
    m_Root_Tutorial = engine::Ref<engine::Transform>(tutorial ? tutorial->transform() : nullptr);
    m_topUIViewChangedCallbacks.clear();
    m_topUIViewChangedCallbacksTemp.clear();
    m_lastTopUIView.clear();
    if (m_mainUI.init) m_mainUI.init();
}

void UIManager::Final() {
    HOTFIX_VOID(UIManager, Final, 0);
    // The list is emptied before any view is closed, so a close hook that calls back into the
    // manager finds no half-closed views in it.
    std::vector<engine::Ref<UILogicView>> views = std::move(m_list);
    m_list.clear();
    for (auto& view : views)
        if (view) _CloseView(view.get());
    if (m_LogicViewRoot) engine::Destroy(m_LogicViewRoot->gameObject());
    m_LogicViewRoot.reset();
    {
        std::lock_guard<std::mutex> guard(mWaitListLock);
        m_waitList.clear();
    }
    Set_RequrireUpdate(false);
    m_requireLoadingShow = false;
    if (m_mainUI.finial) m_mainUI.finial();
    m_topUIViewChangedCallbacks.clear();
    m_topUIViewChangedCallbacksTemp.clear();
    m_lastTopUIView.clear();
    if (m_BlurScript) m_BlurScript->SetEnabled(false);
}

// Opens a view or brings it back to the top. A SINGLETON holder is reused, even one already marked
// for closing; a MUTI view gets a new holder at each call. Nothing is loaded here: a view without
// a dialog waits for the walk in _UpdateViews, while one already visible is built anew at once so
// that its Init sees the new parameter.
void UIManager::Show(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(UIManager, Show, 0, dlgName, param);
    if (engine::CurrentThreadId() != GameCore::MainThreadID()) {
        std::lock_guard<std::mutex> guard(mWaitListLock);
        m_waitList.push_back(WaitData{dlgName, std::move(param)});
        return;
    }
    UILogicView* view = FindView(dlgName);
    // FindView passes over views marked for closing, so this second search picks up a holder that
    // is closed but not yet destroyed and saves making another.
    if (!view) view = _FindHolder(dlgName);
    if (!view || view->viewProperty() == EViewProperty::MUTI) {
        view = _CreateViewLogic(dlgName, std::move(param));
        m_list.emplace_back(view);
        view->RequireShow();
    } else {
        // Taking the holder out and appending it makes it the latest shown, which puts it above
        // the views of equal sort base once sorted.
        std::erase_if(m_list, [&](const auto& ref) { return ref.raw() == view; });
        m_list.emplace_back(view);
        view->RequireShow();  // also revives a view whose close is still to be carried out
        view->externParam = std::move(param);
        if (view->uiDialog()) _InstanceViewObject(view);
    }
    // Showing the lobby clears the stack: everything but the lobby and the tutorial is marked
    // closed here and destroyed by a later walk.
    if (dlgName == LOBBY_VIEW) {
        for (size_t i = 0; i < m_list.size(); ++i) {
            UILogicView* other = m_list[i].get();
            if (other && other->dlgName() != LOBBY_VIEW && other->dlgName() != TUTORIAL_VIEW) other->RequireClose();
        }
    }
    _SortViews();
    // Due in this frame's tick when Show comes before it.
    m_requireUpdate = true;
    m_requireFrameCount = 0;
}

void UIManager::ShowOnTop(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(UIManager, ShowOnTop, 0, dlgName, param);
    Show(dlgName, std::move(param));
    // Off the main thread the show has only been queued, so there is no holder yet to compare the
    // pop-ups with.
    if (engine::CurrentThreadId() != GameCore::MainThreadID()) return;
    // The holder just shown: the last of that name.
    UILogicView* view = nullptr;
    for (const auto& ref : m_list)
        if (ref && ref->dlgName() == dlgName && ref->CheckStatus(EViewStatus::REQUIRE_SHOW)) view = ref.get();
    if (!view) return;
    // The pop-ups that would sort above it (the daily sign-in, the waiting mask) are closed; views
    // opened from it afterwards stack as they always do.
    std::vector<UILogicView*> above;
    // The pop-ups are gathered first because Close takes the waiting mask out of m_list at once,
    // which would break a loop still running over it. Only a strictly higher base counts: with the
    // view at 200, a pop-up at 300 is closed, while one at 200 already lies below the view just
    // appended.
    for (const auto& ref : m_list)
        if (ref && ref.get() != view && ref->CheckStatus(EViewStatus::REQUIRE_SHOW) && ref->viewType() == EViewType::POPUP &&
            ref->sortBase() > view->sortBase())
            above.push_back(ref.get());
    for (UILogicView* popup : above) Close(popup);
}

// Closes the lowest open view of the name. For a MUTI name that may not be the instance the caller
// means, hence the logged error; the close goes ahead all the same.
void UIManager::Close(const std::string& dlgName) {
    HOTFIX_VOID(UIManager, Close, 0, dlgName);
    UILogicView* view = FindView(dlgName);
    if (!view) return;
    if (view->viewProperty() == EViewProperty::MUTI)
        Log::LogError("This view: " + dlgName + " is MUTI, Use Close(UILogicView view)!!!");
    Close(view);
}

// Marks the view closed and leaves its destruction to _UpdateViews, so a dialog may close itself
// from its own code without being destroyed under it. The waiting mask is the exception and goes
// at once.
void UIManager::Close(UILogicView* view) {
    HOTFIX_VOID(UIManager, Close, 1, view);
    if (!engine::IsAlive(view)) {
        Log::LogWarning("current close view is null");
        return;
    }
    view->RequireClose();
    // No click reaches a closing view.
    if (UIDialog* dialog = view->uiDialog()) sClearClicksHook(dialog->gameObject());
    if (view->dlgName() == WAITING_VIEW) {
        // It leaves the list before it is destroyed, so that its close hook no longer finds it
        // there.
        std::erase_if(m_list, [&](const auto& ref) { return ref.raw() == view; });
        _CloseView(view);
    }
    // The due frame is left alone. A close made during a walk therefore waits for the next frame,
    // since the walk moved the due frame on when it lowered the flag.
    m_requireUpdate = true;
}

// Searches from the bottom and sees only views that are meant to be open; one marked for closing
// counts as gone although its dialog may still be on screen.
UILogicView* UIManager::FindView(const std::string& dlgName) {
    HOTFIX_FN(UIManager, FindView, 0, dlgName);
    for (const auto& ref : m_list)
        if (ref && ref->dlgName() == dlgName && ref->CheckStatus(EViewStatus::REQUIRE_SHOW)) return ref.get();
    return nullptr;
}

UILogicView* UIManager::_FindHolder(const std::string& dlgName) {
    HOTFIX_FN(UIManager, _FindHolder, 0, dlgName);
    for (const auto& ref : m_list)
        if (ref && ref->dlgName() == dlgName) return ref.get();
    return nullptr;
}

bool UIManager::IsInQueue(const std::string& dlgName) {
    HOTFIX_FN(UIManager, IsInQueue, 0, dlgName);
    UILogicView* view = FindView(dlgName);
    return view && view->CheckStatus(EViewStatus::REQUIRE_SHOW);
}

// Returns the last entry whatever its status, so it may be closing or still loading.
// GetTopShownView is the one that skips closing views and the waiting mask.
UILogicView* UIManager::GetTopUILogicView() {
    HOTFIX_FN(UIManager, GetTopUILogicView, 0);
    return m_list.empty() ? nullptr : m_list.back().get();
}

// The flag tells whether the waiting mask was passed on the way down. With lobby, shop and mask
// open, it returns the shop and sets waiting; with the mask alone, it returns null and still sets
// it.
UILogicView* UIManager::GetTopShownView(bool* waiting) {
    HOTFIX_FN(UIManager, GetTopShownView, 0, waiting);
    if (waiting) *waiting = false;
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        UILogicView* view = it->get();
        if (!view || !view->CheckStatus(EViewStatus::REQUIRE_SHOW)) continue;
        if (view->dlgName() != WAITING_VIEW) return view;
        if (waiting) *waiting = true;
    }
    return nullptr;
}

void UIManager::AddTopUIViewChangedDelegate(TopUIViewChangedDelegate callback) {
    HOTFIX_VOID(UIManager, AddTopUIViewChangedDelegate, 0, callback);
    if (!callback) return;
    // A callback already registered is not added again, so one removal is enough to end its calls.
    for (const auto& known : m_topUIViewChangedCallbacks)
        if (known == callback) return;
    m_topUIViewChangedCallbacks.push_back(std::move(callback));
}

void UIManager::RemoveTopUIViewChangedDelegate(TopUIViewChangedDelegate callback) {
    HOTFIX_VOID(UIManager, RemoveTopUIViewChangedDelegate, 0, callback);
    std::erase_if(m_topUIViewChangedCallbacks, [&](const auto& known) { return known == callback; });
}

bool UIManager::IsFullScreen(UILogicView* view) {
    HOTFIX_FN(UIManager, IsFullScreen, 0, view);
    return view && (view->viewType() == EViewType::PANEL || view->viewType() == EViewType::ROOT);
}

// Lets the highest dialog that has music of its own play it again, after the views above it were
// destroyed.
void UIManager::TryRecoverBGM() {
    HOTFIX_VOID(UIManager, TryRecoverBGM, 0);
    // The bottom view (index 0) is left out.
    for (size_t i = m_list.size(); i-- > 1;) {
        UILogicView* view = m_list[i].get();
        UIDialog* dialog = view ? view->uiDialog() : nullptr;
        if (!dialog || !dialog->HaveBGM()) continue;
        dialog->PlayBGM();
        return;
    }
}

void UIManager::InitMainUI(DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(UIManager, InitMainUI, 0, callback);
    if (!m_mainUI.mainUI || !m_mainUI.gameLoginStateEnter) {
        Log::LogError("UIManager.InitMainUI mainui is null.");
        // The callback still runs without a main UI, so a caller waiting for it is not left
        // hanging.
        if (ui_detail::BoundToReceiver(callback)) Global::SafelyInvoke(callback);
        return;
    }
    m_mainUI.gameLoginStateEnter(std::move(callback));
}

MainUI* UIManager::GetMainUI() {
    HOTFIX_FN(UIManager, GetMainUI, 0);
    return m_mainUI.mainUI.get();
}

void UIManager::PushWaitForShow(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(UIManager, PushWaitForShow, 0, dlgName, param);
    if (m_mainUI.pushWaitForShow) m_mainUI.pushWaitForShow(dlgName, std::move(param));
}

void UIManager::ShowGMView() {
    HOTFIX_VOID(UIManager, ShowGMView, 0);
    // One console at a time: a further call does nothing until HideGMView or the object's
    // destruction clears the reference.
    if (mUiGM) return;
    // Only a developer client registers the console; elsewhere the server's request opens nothing.
    // The console's view is a component of the developer build, added by its registered name.
    const engine::ComponentType* viewType = engine::ComponentFactory::Find(kDebugCmdView);
    if (!viewType) {
        Log::LogWarning("UIManager.ShowGMView: this client has no developer console");
        return;
    }
    auto* proto = dynamic_cast<engine::GameObject*>(engine::Resources::Load(kDebugCmdResource));
    if (!proto) return;
    engine::GameObject* view = engine::Instantiate(proto, m_Root_Tutorial.get(), false);
    if (!view) return;
    view->SetName(kDebugCmdName);
    mUiGM = engine::Ref<engine::GameObject>(view);
    viewType->AddTo(view);
}

void UIManager::HideGMView() {
    HOTFIX_VOID(UIManager, HideGMView, 0);
    if (!mUiGM) return;
    engine::Destroy(mUiGM.get());
    mUiGM.reset();
}

bool UIManager::_RequrireUpdate() {
    HOTFIX_FN(UIManager, get__RequrireUpdate, 0);
    return m_requireUpdate && engine::Time::frameCount() >= m_requireFrameCount;
}

// Raising the flag makes the update due in the next frame: set in frame 100, it is carried out
// from 101. Setting the same value again returns early, so repeated requests cannot keep pushing
// the due frame back.
void UIManager::Set_RequrireUpdate(bool value) {
    HOTFIX_VOID(UIManager, set__RequrireUpdate, 0, value);
    if (value == m_requireUpdate) return;
    m_requireUpdate = value;
    m_requireFrameCount = engine::Time::frameCount() + 1;
}

void UIManager::_UpdateTick() {
    HOTFIX_VOID(UIManager, _UpdateTick, 0);
    std::vector<WaitData> waits;
    {
        std::lock_guard<std::mutex> guard(mWaitListLock);
        // The queue is swapped out under the lock and replayed after it is released, so threads
        // that queue shows do not wait while dialogs are built.
        waits.swap(m_waitList);
    }
    // Replayed before the update check: Show sets the due frame to 0, so these views are handled
    // in this same tick.
    for (WaitData& wait : waits) Show(wait.key, std::move(wait.param));
    if (m_requireLoadingShow && m_mainUI.update) m_mainUI.update();
    if (_RequrireUpdate()) _UpdateViews();
}

std::vector<UILogicView*> UIManager::GetViewList() {
    HOTFIX_FN(UIManager, GetViewList, 0);
    std::vector<UILogicView*> out;
    for (const auto& ref : m_list)
        if (ref) out.push_back(ref.get());
    return out;
}

uint32_t UIManager::BuiltCount() {
    HOTFIX_FN(UIManager, BuiltCount, 0);
    return mBuiltCount;
}

// Returns the names built after the caller's earlier BuiltCount, as far as they are still kept.
// With 10 built and 4 kept, first is 6: from 8 skips 2 and gives the last two, from 3 gives all
// four kept, and from 12 is capped at 4 and gives none.
std::vector<std::string> UIManager::BuiltSince(uint32_t from) {
    HOTFIX_FN(UIManager, BuiltSince, 0, from);
    const uint32_t first = mBuiltCount - static_cast<uint32_t>(mBuilt.size());
    const size_t skip = from > first ? std::min<size_t>(from - first, mBuilt.size()) : 0;
    return std::vector<std::string>(mBuilt.begin() + static_cast<std::ptrdiff_t>(skip), mBuilt.end());
}

// Makes the holder but does not put it in the list; the caller must do that, or no walk will ever
// load or close it.
UILogicView* UIManager::_CreateViewLogic(const std::string& dlgName, std::any param) {
    HOTFIX_FN(UIManager, _CreateViewLogic, 0, dlgName, param);
    engine::GameObject* go = engine::GameObject::Create(dlgName);
    // Switched off before the component is added, so the holder never sits on an active object.
    go->SetActive(false);
    go->transform()->SetParent(m_LogicViewRoot.get(), false);
    auto* view = go->AddComponent<UILogicView>();
    // The holder may outlive this manager (a test drops it): its loads then report to no one.
    std::weak_ptr<UIManager> self = GetShared();
    view->InitDialogName(dlgName, UILogicView::PreloadFinishedCallback([self](UILogicView* loaded) {
                             if (auto me = self.lock()) me->_PreloadAssetFinished(loaded);
                         }));
    // Must come before RefreshPrepareData, which works out the assets to load and may need the
    // parameter for the preload list.
    view->externParam = std::move(param);
    view->RefreshPrepareData();
    return view;
}

// Replaces the view's visible instance with a fresh clone of its template. The holder gets the
// dialog before Init runs, so code called from Init already finds it through the view;
// LoadDialogFinish and the sorting order follow only if that dialog is still the current one.
void UIManager::_InstanceViewObject(UILogicView* view) {
    HOTFIX_VOID(UIManager, _InstanceViewObject, 0, view);
    if (!view) {
        Log::LogError("RealInstanceViewObject param UIView is null.");
        return;
    }
    view->DestroyGameObject();
    engine::GameObject* proto = view->GetLoadedUIProto();
    // Without a template the view can never appear, so it is marked closed and a later walk
    // removes it, instead of trying to build it at every update.
    if (!proto) {
        view->RequireClose();
        Set_RequrireUpdate(true);
        return;
    }
    const std::string dlgName = view->dlgName();
    // Views that ask for the blur hang under the tutorial root and on its layer, apart from the UI
    // root whose canvas camera carries the blur switch.
    bool tutorialRoot = dlgName == TUTORIAL_VIEW || view->blurCamera() == 1;
    engine::Transform* parent = tutorialRoot ? m_Root_Tutorial.get() : m_Root.get();
    engine::GameObject* instance = engine::Instantiate(proto, parent, false);
    if (!instance) return;
    instance->SetName(dlgName);
    if (tutorialRoot) Global::ChangeLayerIncludeChildren(instance->transform(), TUTORIAL_LAYER);
    instance->SetActive(true);
    if (view->viewType() != EViewType::POPUP) AddRegisteredComponentIfNotExist(instance, kSafeArea);
    UIWidgetSeam::Get()->PrepareViewCanvas(instance);
    UIDialog* dialog = UIPaths::RegisterDialog(instance);
    view->InitUIDialog(dialog);
    if (dialog) {
        dialog->InitViewLogic(view);
        dialog->SetWindowName(dlgName);
        // An exception from one dialog's Init is logged and goes no further, so the walk over the
        // other views continues. The dialog is still finished and counted as built.
        try {
            dialog->Init(view->externParam);
        } catch (const std::exception& e) {
            Log::LogError("view: " + dlgName + ", exception: " + e.what());
        } catch (...) {
            Log::LogError("view: " + dlgName + ", exception: unknown exception");
        }
        mBuilt.push_back(dlgName);
        ++mBuiltCount;
        // Only the names are dropped; mBuiltCount keeps growing, which is what lets BuiltSince
        // work out the number of the oldest name kept.
        if (mBuilt.size() > kBuiltKept) mBuilt.pop_front();
        // Init may have shown this view again (a new instance) or destroyed it.
        if (engine::IsAlive(dialog) && view->uiDialog() == dialog) {
            dialog->LoadDialogFinish();
            view->SetStatus(EViewStatus::DIALOG_INITED);
            dialog->SetUIRelativeSortingOrder(instance, 0);
        }
    }
    _RefreshDialogsSortingOrder();
}

void UIManager::_SortViews() {
    HOTFIX_VOID(UIManager, _SortViews, 0);
    // Dead references go first because the passes below use each entry without testing it.
    std::erase_if(m_list, [](const auto& ref) { return !ref; });
    // Bubble passes: equal bases keep their order, so the latest shown of them stays on top.
    for (size_t pass = 0; pass + 1 < m_list.size(); ++pass) {
        bool swapped = false;
        for (size_t j = 0; j + 1 < m_list.size(); ++j) {
            // The strict comparison keeps the sort stable. Bases 0, 500, 0, with the last just
            // shown, become 0, 0, 500: the new view rises above its equal but stays under the 500.
            if (m_list[j + 1]->sortBase() < m_list[j]->sortBase()) {
                std::swap(m_list[j], m_list[j + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

// Called by a holder when its loading is done. It only requests an update, so the dialog is built
// from the tick and not inside the loader's callback; a view closed while it was loading requests
// nothing.
void UIManager::_PreloadAssetFinished(UILogicView* view) {
    HOTFIX_VOID(UIManager, _PreloadAssetFinished, 0, view);
    if (!view) {
        Log::LogError("PreloadAssetFinished param error.");
    } else if (!view->CheckAssetReady()) {
        Log::LogError("'" + view->dlgName() + "' preload asset finish error.");
    } else if (view->CheckStatus(EViewStatus::REQUIRE_SHOW)) {
        Set_RequrireUpdate(true);
    }
}

// Walks down from the top, building or loading each open view, and stops at the first full-screen
// one, since that hides everything under it. Once that view has its dialog, the list is rebuilt
// around it.
void UIManager::_UpdateViews() {
    HOTFIX_VOID(UIManager, _UpdateViews, 0);
    // Lowered before the walk, not after, so that an update requested by a dialog's Init or close
    // hook survives for the next frame.
    Set_RequrireUpdate(false);
    std::erase_if(m_list, [](const auto& ref) { return !ref; });
    bool fullScreenReached = false;
    // By index from the top, checked again at each step: a dialog's Init may show or close views.
    for (int i = static_cast<int>(m_list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_list.size())) continue;
        UILogicView* view = m_list[static_cast<size_t>(i)].get();
        if (!view || !view->CheckStatus(EViewStatus::REQUIRE_SHOW)) continue;
        if (!IsFullScreen(view)) {
            if (!view->uiDialog()) {
                if (view->CheckAssetReady())
                    _InstanceViewObject(view);
                else
                    view->LoadRequireAssets();
            }
            _CheckValidProgressView();
            continue;
        }
        // The top-most full-screen view ends the walk.
        fullScreenReached = true;
        if (!view->uiDialog()) {
            // While the full-screen view is still loading, the walk stops before the rebuild.
            // Nothing under it is released, so the previous screen stays visible until the new one
            // can replace it.
            if (!view->CheckAssetReady()) {
                if (!view->CheckStatus(EViewStatus::IN_LOADING)) {
                    view->LoadRequireAssets();
                    _CheckValidProgressView();
                }
                break;
            }
            _InstanceViewObject(view);
            _CheckValidProgressView();
        }
        // Rebuild: the views under it are released, the closed ones destroyed.
        std::vector<engine::Ref<UILogicView>> before = m_list;
        std::vector<engine::Ref<UILogicView>> rebuilt;
        // True until the loop meets the full-screen view itself. With lobby, shop and pop-up in
        // the list and shop full-screen, the lobby's dialog is released, while the shop and the
        // pop-up keep theirs.
        bool below = true;
        bool destroyed = false;
        for (const auto& ref : before) {
            UILogicView* holder = ref.get();
            if (!holder) continue;
            if (holder == view) below = false;
            if (holder->CheckStatus(EViewStatus::REQUIRE_SHOW)) {
                // A covered view loses its dialog but keeps its place in the list, so it is built
                // again when it becomes the top full-screen view. One still loading is left to
                // finish.
                if (below && !holder->CheckStatus(EViewStatus::IN_LOADING)) _ReleaseView(holder);
                rebuilt.push_back(ref);
            } else {
                _CloseView(holder);
                destroyed = true;
            }
        }
        // What the dialogs' close hooks did meanwhile: views they showed go on top, views gone
        // from the list stay gone.
        for (const auto& ref : m_list)
            if (ref && !Contains(before, ref.get())) rebuilt.push_back(ref);
        std::erase_if(rebuilt, [&](const auto& ref) { return !ref || !Contains(m_list, ref.get()); });
        m_list = std::move(rebuilt);
        _RefreshDialogsSortingOrder();
        // Music is restored only when a view was really destroyed; merely covering one does not
        // restart it.
        if (destroyed) TryRecoverBGM();
        break;
    }
    // With no view left open there is no rebuild, yet the closed views must still go: else the
    // last view closed stays active, its dialog never closing.
    if (!fullScreenReached &&
        std::none_of(m_list.begin(), m_list.end(), [](const auto& ref) { return ref && ref->CheckStatus(EViewStatus::REQUIRE_SHOW); }))
        _DestroyClosedViews();
    _RefreshTopUIView();
}

// Closes the marked views when no open one is left. It works from a copy, because close hooks may
// change m_list, and takes each holder out of the list before closing it.
void UIManager::_DestroyClosedViews() {
    HOTFIX_VOID(UIManager, _DestroyClosedViews, 0);
    std::vector<engine::Ref<UILogicView>> closing;
    for (const auto& ref : m_list)
        if (ref && !ref->CheckStatus(EViewStatus::REQUIRE_SHOW)) closing.push_back(ref);
    if (closing.empty()) return;
    for (const auto& ref : closing) {
        UILogicView* holder = ref.get();
        // A close hook run before may have shown it again, or destroyed it.
        if (!holder || holder->CheckStatus(EViewStatus::REQUIRE_SHOW)) continue;
        std::erase_if(m_list, [holder](const auto& r) { return r.raw() == holder; });
        _CloseView(holder);
    }
    _RefreshDialogsSortingOrder();
    TryRecoverBGM();
}

// Decides whether the loading display is needed and of which type. Only the top-most open
// full-screen view and those above it count, or the whole list if there is none.
void UIManager::_CheckValidProgressView() {
    HOTFIX_VOID(UIManager, _CheckValidProgressView, 0);
    m_requireLoadingShow = false;
    size_t start = 0;
    for (size_t i = m_list.size(); i-- > 0;) {
        UILogicView* view = m_list[i].get();
        if (view && view->CheckStatus(EViewStatus::REQUIRE_SHOW) && IsFullScreen(view)) {
            start = i;
            break;
        }
    }
    std::string showType;
    for (size_t i = start; i < m_list.size(); ++i) {
        UILogicView* view = m_list[i].get();
        if (!view || !view->CheckStatus(EViewStatus::REQUIRE_SHOW)) continue;
        if (view->uiDialog() && !view->CheckStatus(EViewStatus::IN_LOADING)) continue;
        m_requireLoadingShow = true;
        // The highest waiting view that names a type wins. A view with "UILoading_None" still
        // counts as waiting but leaves the type chosen by a view below it.
        if (view->loadingShowType() != "UILoading_None") showType = view->loadingShowType();
    }
    if (m_mainUI.setLoadingShowType)
        m_mainUI.setLoadingShowType(m_requireLoadingShow ? showType : std::string());
}

void UIManager::_ReleaseView(UILogicView* view) {
    HOTFIX_VOID(UIManager, _ReleaseView, 0, view);
    UIDialog* dialog = view ? view->uiDialog() : nullptr;
    if (!dialog) return;
    dialog->ReleaseAssets();
    // Releasing the assets may already have destroyed the dialog, so it is tested again.
    if (engine::IsAlive(dialog)) dialog->DestroyGameObject();
}

// Ends a view for good, in a fixed order: the dialog's close hook runs while its instance and
// assets still exist, then the assets, the instance, the close callback with the loader, and last
// the holder's object. It does not touch m_list; that is left to the callers.
void UIManager::_CloseView(UILogicView* view) {
    HOTFIX_VOID(UIManager, _CloseView, 0, view);
    if (!engine::IsAlive(view)) {
        Log::LogError("Close view is null");
        return;
    }
    if (UIDialog* dialog = view->uiDialog()) dialog->_OnClose();
    view->ReleaseAssets();
    view->DestroyGameObject();
    view->LogicViewClose();
    engine::Destroy(view->gameObject());
}

void UIManager::_RefreshDialogsSortingOrder() {
    HOTFIX_VOID(UIManager, _RefreshDialogsSortingOrder, 0);
    bool blur = false;
    for (size_t i = 0; i < m_list.size(); ++i) {
        UILogicView* view = m_list[i].get();
        UIDialog* dialog = view ? view->uiDialog() : nullptr;
        if (!dialog) continue;
        // The list index gives steps of 100 and the sort base is added: index 2 with base 500
        // gives 700. Views without a dialog still use up an index, so gaps in the depths are
        // normal.
        dialog->SetBaseDepth(static_cast<int32_t>(i) * 100 + view->sortBase());
        if (view->blurCamera() == 1) blur = true;
    }
    if (m_BlurScript) m_BlurScript->SetEnabled(blur);
    _RefreshDialogOritation();
}

// The highest view with a dialog alone decides how the screen is turned. Portrait takes the
// orientation stored in the holder, while the other two modes ask the live dialog.
void UIManager::_RefreshDialogOritation() {
    HOTFIX_VOID(UIManager, _RefreshDialogOritation, 0);
    for (size_t i = m_list.size(); i-- > 0;) {
        UILogicView* view = m_list[i].get();
        UIDialog* dialog = view ? view->uiDialog() : nullptr;
        if (!dialog) continue;
        switch (view->viewOrientation()) {
            case EViewOrientation::Portrait: sChangeOrientationHook(view->logicOrientation()); break;
            case EViewOrientation::PortraitOrLandscape:
                // One template for both orientations: the screen stays as it is.
                if (!view->IsAssetEqual()) sChangeOrientationHook(dialog->GetRequireOrientation());
                break;
            case EViewOrientation::Logic: sChangeOrientationHook(dialog->GetRequireOrientation()); break;
            default: break;
        }
        return;
    }
}

void UIManager::_RefreshTopUIView() {
    HOTFIX_VOID(UIManager, _RefreshTopUIView, 0);
    UILogicView* top = GetTopUILogicView();
    // A top view that has no dialog yet is not reported; that happens in the walk that follows its
    // building. Changes are told by name, so a second view of the same name on top raises no call.
    if (!top || top->dlgName() == m_lastTopUIView || !top->uiDialog() || !top->CheckStatus(EViewStatus::REQUIRE_SHOW))
        return;
    m_lastTopUIView = top->dlgName();
    _CallUIViewToTop(m_lastTopUIView);
}

void UIManager::_CallUIViewToTop(const std::string& dlgName) {
    HOTFIX_VOID(UIManager, _CallUIViewToTop, 0, dlgName);
    m_topUIViewChangedCallbacksTemp = m_topUIViewChangedCallbacks;
    // The calls run over a local copy, since a callback may add or remove delegates, or cause a
    // nested call that rewrites the member list. A delegate added during the round is first called
    // at the next change.
    const std::vector<TopUIViewChangedDelegate> snapshot = m_topUIViewChangedCallbacksTemp;
    for (const auto& callback : snapshot)
        if (ui_detail::BoundToReceiver(callback)) Global::SafelyInvoke(callback, dlgName);
}

}  // namespace client
