/*
 * Builds the loading, dock and bubble tips layers under one root and decides when queued dialogs
 * may open. Init finds the root and subscribes to changes of the top view. GameLoginStateEnter
 * then creates the missing layers, instantiates each one when its assets have loaded, and reports
 * completion when the count of open layers reaches zero. Each later change of the top view updates
 * the layers that depend on it and gives the wait queue a turn. Finial closes the layers,
 * unsubscribes and empties the queue.
 */
#include "ui/layers/MainUI.h"

#include <exception>

#include "config/TemplateManager.h"
#include "config/assets/ResourceManager.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/Receiver.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/BubbleTipsView.h"
#include "ui/layers/LoadingMainViewV2.h"

namespace client {

namespace {

// Turns config ids into dialog names. Zero and ids without a row are skipped and duplicates
// collapse, so {0, 7, 7} yields one name if row 7 exists. An empty result means "no condition" to
// _RefreshWaitShows.
std::set<std::string> ViewNames(const std::vector<uint32_t>& ids) {
    std::set<std::string> names;
    TemplateManager* tables = TemplateManager::GetInstance();
    for (uint32_t id : ids) {
        if (id == 0) continue;
        if (const tvrtemplate::UICONFIG* row = tables->GetUIConfigById(id)) names.insert(row->ui_key);
    }
    return names;
}

}  // namespace

MainUI::MainUI() { HOTFIX_CTOR(MainUI, 0); }

void MainUI::SetServices(Services services) {
    HOTFIX_STATIC_VOID(MainUI, SetServices, 0, services);
    // The services are shared by all instances. Each function is tested before it is called, so a
    // caller may leave some of them empty.
    sServices = std::move(services);
}

void MainUI::Init() {
    HOTFIX_VOID(MainUI, Init, 0);
    // A root that was already found is kept when Init runs again.
    if (!m_TransformRoot) {
        if (engine::GameObject* root = engine::GameObject::Find("UITutorial"))
            m_TransformRoot = engine::Ref<engine::Transform>(root->transform());
    }
    if (!m_TransformRoot) Log::LogError("can not find the root: UITutorial");
    mCurrentTopDlgName.clear();
    // The delegate points at this object, so Finial has to remove an equal one before the object
    // goes away.
    UIManager::GetInstance()->AddTopUIViewChangedDelegate(
        UIManager::TopUIViewChangedDelegate::Method(this, &MainUI::TopUIViewChanged));
}

void MainUI::GameLoginStateEnter(DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(MainUI, GameLoginStateEnter, 0, callback);
    // The count and the callback are set before any layer is created, because a load can finish
    // inside _CreateViewLogic and would then count down from a stale value or find no callback.
    m_count = 3;
    m_finished = std::move(callback);
    for (auto [field, name] : {std::pair{&m_Loading, UILOADING_MAIN}, std::pair{&m_Dock, UI_DOCK},
                               std::pair{&m_BubbleTips, UI_BUBBLE_TIPS}}) {
        // The field is filled only when _CreateViewLogic returns; a load that finishes inside that
        // call runs _PreloadAssetFinished while the field is still empty. Existing layers are
        // counted off directly: with one present, the count goes from 3 to 2 and two loads remain.
        if (!*field)
            *field = engine::Ref<UILogicView>(_CreateViewLogic(name, {}));
        else
            --m_count;
    }
    // A layer whose load finished at once has already taken its turn; the completion runs once.
    _CheckFinished();
    PreloadAssets();
}

void MainUI::RegisterUIModel() {
    HOTFIX_VOID(MainUI, RegisterUIModel, 0);
    // Reaches only dialogs that are already built. Called before the layers have finished, it does
    // nothing for the ones still missing.
    if (UIDialog* dock = GetDockDialog()) {
        if (sServices.dockAddDelegateToModel) sServices.dockAddDelegateToModel(dock);
    }
    if (m_BubbleView) m_BubbleView->AddDelegateToModel();
}

void MainUI::Finial() {
    HOTFIX_VOID(MainUI, Finial, 0);
    // The layers are closed first, while this object's references to them are still in place.
    _CloseAndRelease(m_Loading.get());
    _CloseAndRelease(m_Dock.get());
    _CloseAndRelease(m_BubbleTips.get());
    if (UIManager::HasInstance())
        UIManager::GetInstance()->RemoveTopUIViewChangedDelegate(
            UIManager::TopUIViewChangedDelegate::Method(this, &MainUI::TopUIViewChanged));
    mCurrentTopDlgName.clear();
    m_Waits.clear();
    mHoldWaitShows = false;
    // A build under way reports to no one.
    m_finished = {};
}

void MainUI::TopUIViewChanged(std::string dlgName) {
    HOTFIX_VOID(MainUI, TopUIViewChanged, 0, dlgName);
    // The float icon shows over the lobby and the login view, whereas the dock further down shows
    // over the lobby only.
    if (sServices.setFloatIconVisiable) sServices.setFloatIconVisiable(dlgName == UIPaths::UI_LOBBY || dlgName == UIPaths::UI_LOGIN);
    UICameraEffect::SetEffectActive(dlgName != UIPaths::UI_EXSKIN);
    // Stored before the queue and the bubble tips are refreshed, because both compare against this
    // name and would otherwise judge by the previous top view.
    mCurrentTopDlgName = dlgName;
    _RefreshWaitShows();
    if (UIDialog* dock = GetDockDialog()) dock->gameObject()->SetActive(dlgName == UIPaths::UI_LOBBY);
    RefreshBubbleTips();
}

void MainUI::PushWaitForShow(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(MainUI, PushWaitForShow, 0, dlgName, param);
    // Level-up requests are merged, so that several level-ups during a wait open one dialog. If
    // one is queued with new level 5 and another arrives with 6, the queued bundle is changed to
    // 6, its other values stay, and no second entry is added.
    if (dlgName == "uiuserlevelup") {
        for (WaitShow& wait : m_Waits) {
            if (wait.dlgName != dlgName) continue;
            // The pointer form of any_cast gives null for another type instead of throwing. Unless
            // both sides hold a bundle, the queued entry keeps its values and the new request is
            // still absorbed.
            auto* queued = std::any_cast<std::shared_ptr<Bundle>>(&wait.param);
            auto* incoming = std::any_cast<std::shared_ptr<Bundle>>(&param);
            if (queued && *queued && incoming && *incoming)
                (*queued)->SetValue("new level", (*incoming)->GetValue<uint32_t>("new level"));
            _RefreshWaitShows();
            return;
        }
    }
    // The conditions are read from the config once, at queueing time. A dialog without a config
    // row gets two empty sets and may open over any top view.
    m_Waits.push_back(WaitShow{dlgName, std::move(param), GetRequireUIViews(dlgName), GetExcludeUIViews(dlgName)});
    // The new entry can open within this call if nothing blocks it and no earlier entry qualifies
    // first.
    _RefreshWaitShows();
}

void MainUI::RemoveWaitForShow(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(MainUI, RemoveWaitForShow, 0, dlgName, param);
}

void MainUI::HoldWaitShows(bool hold) {
    HOTFIX_VOID(MainUI, HoldWaitShows, 0, hold);
    if (mHoldWaitShows == hold) return;
    mHoldWaitShows = hold;
    // Releasing the hold gives the queue a single turn, which opens at most one dialog; starting a
    // hold closes nothing that is already open.
    if (!hold) _RefreshWaitShows();
}

bool MainUI::IsHoldingWaitShows() {
    HOTFIX_FN(MainUI, IsHoldingWaitShows, 0);
    return mHoldWaitShows;
}

void MainUI::GameLoginStateExit() { HOTFIX_VOID(MainUI, GameLoginStateExit, 0); }

void MainUI::RefreshBubbleTips() {
    HOTFIX_VOID(MainUI, RefreshBubbleTips, 0);
    // Bubble tips are not refreshed while the story view is on top.
    if (mCurrentTopDlgName != UIPaths::UI_STORY && m_BubbleView)
        m_BubbleView->RefreshContent(BubbleTipsModel::SHOW_BUBBLE_TIPS, {});
}

void MainUI::SetLoadingShowType(const std::string& type) {
    HOTFIX_VOID(MainUI, SetLoadingShowType, 0, type);
    // The type is stored even when the loading dialog does not exist yet, so showType answers
    // independently of it.
    mShowType = type;
    if (m_Dialog) m_Dialog->SetLoadingShowType(type);
}

const std::string& MainUI::showType() {
    HOTFIX_FN(MainUI, get_showType, 0);
    return mShowType;
}

void MainUI::SetLadingView(UILogicView* view) {
    HOTFIX_VOID(MainUI, SetLadingView, 0, view);
    // Update polls this view's preloading progress on each call for as long as the reference is
    // set. Passing null ends the polling and leaves the current show type as it is.
    m_Require = engine::Ref<UILogicView>(view);
    if (view) SetLoadingShowType(view->loadingShowType());
}

void MainUI::Update() {
    HOTFIX_VOID(MainUI, Update, 0);
    if (m_Require) SetProgress(m_Require->PreloadingProgress());
}

void MainUI::SetProgress(float progress) {
    HOTFIX_VOID(MainUI, SetProgress, 0, progress);
    if (m_Dialog) m_Dialog->SetProgress(progress);
}

const std::string& MainUI::CurrentTopDlgName() {
    HOTFIX_FN(MainUI, get_CurrentTopDlgName, 0);
    return mCurrentTopDlgName;
}

void MainUI::SetCurrentTopDlgName(const std::string& value) {
    HOTFIX_VOID(MainUI, set_CurrentTopDlgName, 0, value);
    mCurrentTopDlgName = value;
}

void MainUI::PreloadAssets() {
    HOTFIX_VOID(MainUI, PreloadAssets, 0);
    // The reference taken here is never given back: the material stays loaded for good.
    ResourceManager::GetInstance()->LoadAssetAsync(GRAY_MATERIAL_ASSET_ID, {}, {}, std::nullopt);
}

std::set<std::string> MainUI::GetRequireUIViews(const std::string& dlgName) {
    HOTFIX_FN(MainUI, GetRequireUIViews, 0, dlgName);
    const tvrtemplate::UICONFIG* row = TemplateManager::GetInstance()->GetUIConfig(dlgName);
    return row ? ViewNames(row->required_views) : std::set<std::string>{};
}

std::set<std::string> MainUI::GetExcludeUIViews(const std::string& dlgName) {
    HOTFIX_FN(MainUI, GetExcludeUIViews, 0, dlgName);
    const tvrtemplate::UICONFIG* row = TemplateManager::GetInstance()->GetUIConfig(dlgName);
    return row ? ViewNames(row->exclude_views) : std::set<std::string>{};
}

const std::vector<MainUI::WaitShow>& MainUI::GetWaits() {
    HOTFIX_FN(MainUI, GetWaits, 0);
    return m_Waits;
}

UILogicView* MainUI::GetLayer(const std::string& dlgName) {
    HOTFIX_FN(MainUI, GetLayer, 0, dlgName);
    if (dlgName == UILOADING_MAIN) return m_Loading.get();
    if (dlgName == UI_DOCK) return m_Dock.get();
    if (dlgName == UI_BUBBLE_TIPS) return m_BubbleTips.get();
    return nullptr;
}

LoadingMainViewV2* MainUI::GetLoadingDialog() {
    HOTFIX_FN(MainUI, GetLoadingDialog, 0);
    return m_Dialog.get();
}

BubbleTipsView* MainUI::GetBubbleView() {
    HOTFIX_FN(MainUI, GetBubbleView, 0);
    return m_BubbleView.get();
}

// Returns null both before the dock dialog is built and after it was destroyed. A destroyed dialog
// can leave a non-null pointer behind, so IsAlive decides, and callers only need a null test.
UIDialog* MainUI::GetDockDialog() {
    HOTFIX_FN(MainUI, GetDockDialog, 0);
    UIDialog* dialog = m_Dock ? m_Dock->uiDialog() : nullptr;
    return engine::IsAlive(dialog) ? dialog : nullptr;
}

UILogicView* MainUI::_CreateViewLogic(const std::string& dlgName, std::any param) {
    HOTFIX_FN(MainUI, _CreateViewLogic, 0, dlgName, param);
    engine::GameObject* go = engine::GameObject::Create(dlgName);
    // This object only carries the loading logic and stays inactive; the visible layer is a
    // separate instance made in _PreloadAssetFinished.
    go->SetActive(false);
    go->transform()->SetParent(m_TransformRoot.get(), false);
    Global::ChangeLayerIncludeChildren(go->transform(), LAYER);
    auto* view = go->AddComponent<UILogicView>();
    // A load can outlast this object. The callback therefore holds a weak token and checks it
    // before it touches any member through this.
    std::weak_ptr<int> alive = mAlive;
    view->InitDialogName(dlgName, UILogicView::PreloadFinishedCallback([this, alive](UILogicView* loaded) {
                             if (!alive.expired()) _PreloadAssetFinished(loaded);
                         }));
    // The parameter and the finish callback must be in place before LoadRequireAssets, since a
    // load that completes at once goes straight on to the dialog's Init with this parameter.
    view->externParam = std::move(param);
    view->RefreshPrepareData();
    view->LoadRequireAssets();
    return view;
}

void MainUI::_PreloadAssetFinished(UILogicView* view) {
    HOTFIX_VOID(MainUI, _PreloadAssetFinished, 0, view);
    // Counted down before any check, so a layer that fails to load still counts as done: two
    // successes and one failure take 3 to 0, and the completion runs.
    --m_count;
    if (!engine::IsAlive(view)) {
        Log::LogError("MainUI PreloadAssetFinished param error.");
        _CheckFinished();
        return;
    }
    const std::string dlgName = view->dlgName();
    if (!view->CheckAssetReady()) {
        Log::LogError("MainUI '" + dlgName + "' preload asset finish error.");
        _CheckFinished();
        return;
    }
    engine::GameObject* proto = view->GetLoadedUIProto();
    if (!proto) {
        // Without a prototype the view is asked to close, and the layer is still counted as
        // finished below.
        view->RequireClose();
    } else if (engine::GameObject* instance = engine::Instantiate(proto, m_TransformRoot.get(), false)) {
        // The name has to be set before _RegisterDialog, which chooses the dialog class by the
        // object's name.
        instance->SetName(dlgName);
        Global::ChangeLayerIncludeChildren(instance->transform(), LAYER);
        instance->SetActive(true);
        // The canvas must exist before _RegisterDialog runs, because that method looks it up to
        // set the sorting order and skips the step if there is none.
        engine::Canvas* canvas = Global::AddComponentIfNotExist<engine::Canvas>(instance);
        if (canvas) canvas->SetOverrideSorting(true);
        if (auto* raycaster = Global::AddComponentIfNotExist<engine::GraphicRaycaster>(instance))
            raycaster->SetIgnoreReversedGraphics(false);
        UIDialog* dialog = _RegisterDialog(instance);
        view->InitUIDialog(dialog);
        if (dialog) {
            // The dialog gets its logic view and window name before Init, so that Init can already
            // use both.
            dialog->InitViewLogic(view);
            dialog->SetWindowName(dlgName);
            // An exception from one dialog's Init is logged and stops here; otherwise
            // LoadDialogFinish and the final count check would be skipped and the completion could
            // be lost.
            try {
                dialog->Init(view->externParam);
            } catch (const std::exception& e) {
                Log::LogError(e.what());
            } catch (...) {
                Log::LogError("MainUI '" + dlgName + "' init: unknown exception");
            }
            // Tested again because Init may have destroyed the dialog.
            if (engine::IsAlive(dialog)) dialog->LoadDialogFinish();
        }
    }
    _CheckFinished();
}

void MainUI::_CheckFinished() {
    HOTFIX_VOID(MainUI, _CheckFinished, 0);
    if (m_count > 0) return;
    // Once per build: a second check of the same build finds no completion.
    DelegateUtils::VoidDelegate finished = std::move(m_finished);
    // Cleared explicitly, since a moved-from delegate need not be empty, and before the call, so
    // that a callback that starts another build can store its own completion without losing it.
    m_finished = {};
    if (ui_detail::BoundToReceiver(finished)) Global::SafelyInvoke(finished);
}

// Adds the dialog class that belongs to the object's name and, for the loading and bubble tips
// layers, keeps a typed reference and sets the sorting order. Another name yields null, and the
// instance then stays without a dialog.
UIDialog* MainUI::_RegisterDialog(engine::GameObject* go) {
    HOTFIX_FN(MainUI, _RegisterDialog, 0, go);
    const std::string& name = go->name();
    if (name == UILOADING_MAIN) {
        auto* dialog = go->AddComponent<LoadingMainViewV2>();
        m_Dialog = engine::Ref<LoadingMainViewV2>(dialog);
        if (auto* canvas = go->GetComponent<engine::Canvas>()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(LOADING_SORTING_ORDER);
        }
        return dialog;
    }
    if (name == UI_DOCK) return UIPaths::RegisterDialog(go);  // the lobby's class, filled by the game
    if (name == UI_BUBBLE_TIPS) {
        auto* dialog = go->AddComponent<BubbleTipsView>();
        m_BubbleView = engine::Ref<BubbleTipsView>(dialog);
        if (auto* canvas = go->GetComponent<engine::Canvas>()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(BUBBLE_TIPS_SORTING_ORDER);
        }
        return dialog;
    }
    return nullptr;
}

void MainUI::_CloseAndRelease(UILogicView* view) {
    HOTFIX_VOID(MainUI, _CloseAndRelease, 0, view);
    if (!engine::IsAlive(view)) return;
    // The dialog is closed while its assets are still held. The logic object goes last, because
    // the calls before it run on a component of that object.
    if (UIDialog* dialog = view->uiDialog()) dialog->_OnClose();
    view->ReleaseAssets();
    view->DestroyGameObject();
    view->LogicViewClose();
    engine::Destroy(view->gameObject());
}

void MainUI::_RefreshWaitShows() {
    HOTFIX_VOID(MainUI, _RefreshWaitShows, 0);
    EGAMESTATE state =
        GameStateManager::HasInstance() ? GameStateManager::GetInstance()->GetCurrentStateType() : EGAMESTATE::NONE;
    // Nothing from the queue opens in these states, and the entries stay for a later call. Without
    // a state manager the state is NONE, which does not block.
    if (state == EGAMESTATE::EMPTY || state == EGAMESTATE::LOGIN || state == EGAMESTATE::TUTORIAL) return;
    if (mHoldWaitShows) return;
    // Goes from the oldest entry to the newest. An entry that does not qualify keeps its place and
    // does not hold up those behind it.
    for (size_t i = 0; i < m_Waits.size(); ++i) {
        const WaitShow& wait = m_Waits[i];
        if (wait.dlgName.empty()) continue;
        // Required views take precedence: if any are given, the top view must be one of them and
        // the excluded views are not looked at. With only {A} excluded, the dialog waits while A
        // is on top and opens over B. With neither set it opens over anything.
        bool qualifies = !wait.requireViews.empty() ? wait.requireViews.count(mCurrentTopDlgName) > 0
                         : !wait.excludeViews.empty() ? wait.excludeViews.count(mCurrentTopDlgName) == 0
                                                      : true;
        if (!qualifies) continue;
        // Moved out and erased before Show, because showing a dialog can change the top view and
        // lead back here; an entry still in the queue could then be shown twice. The reference
        // taken above is invalid after the erase, so only the moved copy is used.
        WaitShow shown = std::move(m_Waits[i]);
        m_Waits.erase(m_Waits.begin() + static_cast<std::ptrdiff_t>(i));
        UIManager::GetInstance()->Show(shown.dlgName, std::move(shown.param));
        // One dialog per call: the next entry is judged on a later refresh, against the top view
        // of that moment.
        return;
    }
}

}  // namespace client
