/*
 * Runs the cafe dialog: it prepares the 3D scene, builds the sub-views for the current orientation
 * over it, and moves between pages as the bar, the camera and the model ask. Awake sets up the
 * blackboard and the delegates that Init and later callbacks rely on. Init then makes the scene
 * view, requests the sub-views and hooks up the TV. Sub-views arrive through load callbacks and
 * are sorted into the menu and pop lists, which the page switching and the popup checks walk. Two
 * popup queues in the model are emptied one window at a time, each behind its own flag, with
 * LateUpdate as a second way to notice a closed window.
 */
#include "features/cafe/views/UICoffeeBuild.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/activity/ActivityTV3D.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CafeBuild_HangUpPop.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/views/PopularNodeItem.h"
#include "features/tutorial/TutorialModel.h"
#include "features/cafe/model/CommentBoxTipsModel.h"
#include "features/cafe/views/CoffeeTopBar.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildArrangeView.h"
#include "features/cafe/views/CoffeeBuildFloorPlanView.h"
#include "features/cafe/views/CoffeeBuildManageView.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/CoffeeBuildOrnamentDetailView.h"
#include "features/cafe/views/CoffeeBuildOrnamentView.h"
#include "features/cafe/views/CoffeeBuildRecipeView.h"
#include "features/cafe/views/CoffeeBuildReplacementView.h"
#include "features/cafe/views/CoffeeBuildDishTreeView.h"
#include "features/cafe/views/CoffeeBuildEquipmentView.h"
#include "features/cafe/views/CoffeeBuildSellMenuInventoryView.h"
#include "features/cafe/views/CoffeeBuildSellView.h"
#include "features/cafe/views/CoffeeBuildVisitMainView.h"
#include "features/cafe/views/UICoffeeBuildStatusParamData.h"
#include "features/cafe/model/FoodUnlockUIParamData.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/ScreenManager.h"

namespace client {

namespace {

using BuildMode = CoffeeBuildConfig::BuildMode;
using BuildModePreview = CoffeeBuildConfig::BuildModePreview;

// Takes no null entries: AddMenuView and AddPopView drop null views before they reach a list, and
// the loops over the lists rely on that.
void HideAll(std::vector<std::shared_ptr<CoffeeBuildBaseView>>& views) {
    for (auto& view : views) view->SetActive(false);
}

void DestroyAll(std::vector<std::shared_ptr<CoffeeBuildBaseView>>& views) {
    for (auto& view : views) {
        // The object is read before Destory, since the view may let go of it there. It is
        // destroyed afterwards only if Destory has not already done so.
        engine::GameObject* go = view->GetParent();
        view->Destory();
        if (go && go->IsAlive()) engine::Destroy(go);
    }
}

// Looks at the view's own active flag only, so a page whose parent is switched off still counts as
// shown. A null view or one without an object counts as hidden.
bool CoffeeBuildShown(CoffeeBuildBaseView* view) {
    engine::GameObject* go = view ? view->GetParent() : nullptr;
    return go && go->activeSelf();
}

// A page that lays an opaque ground ("Bg") over the whole screen: the main bar lies wholly under it.
bool CoversScreen(CoffeeBuildBaseView* view) {
    engine::GameObject* go = view ? view->GetParent() : nullptr;
    engine::Transform* bg = go ? go->transform()->Find("Bg") : nullptr;
    // Each missing piece means "does not cover", so in doubt the main bar stays visible.
    if (!bg || !bg->gameObject()->activeSelf()) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(bg);
    auto* image = bg->gameObject()->GetComponent<engine::Image>();
    // The ground must be nearly opaque and anchored to all four sides. An alpha of 1.0 passes,
    // while 0.95 fails and leaves the bar showing. The anchors are compared exactly, and the
    // offsets are not looked at.
    return rect && image && image->enabled() && image->color().a >= 0.98f && rect->anchorMin() == engine::Vector2{0, 0} &&
           rect->anchorMax() == engine::Vector2{1, 1};
}

}  // namespace

UICoffeeBuild::UICoffeeBuild() { HOTFIX_CTOR(UICoffeeBuild, 0); }

// Has to run before Init: the scene view registers mCameraDelegate, the zoom code uses
// mDelayNpcTimer, and Init calls the model without a null check.
void UICoffeeBuild::Awake() {
    HOTFIX_VOID(UICoffeeBuild, Awake, 0);
    UIDialog::Awake();
    coffeeBuildBlackBoard = std::make_unique<TBlackBoard>();
    // Popup checks and the TV tap compare against this mode, so it starts as Normal rather than
    // unset.
    coffeeBuildBlackBoard->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal);
    hudTitle = GetItem(HudTitle);
    orderHudContainer = GetItem(OrderHudContainer);
    panelContainer = GetItem(PanelContainer);
    engine::GameObject* topBar = GetItem(TopBarCurrency);
    coffeeTopBar = topBar ? topBar->GetComponent<CoffeeTopBar>() : nullptr;
    if (!coffeeTopBar) Log::LogError("------Can not find CoffeeTopBar----------------");
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    // The model files this delegate under the dialog's GUID, and OnDestroy removes it by the same
    // GUID.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UICoffeeBuild::OnModelDataUpdate));
    // The timer and camera delegates are kept in fields because removing them later takes the same
    // delegate that was added.
    mDelayNpcTimer = DelegateUtils::VoidDelegate::Method(this, &UICoffeeBuild::DelayShowHideNpc);
    mCameraDelegate = CoffeeBuildCameraChangeDelegate::Method(this, &UICoffeeBuild::OnCameraChangeCallBack);
}

// Takes things down in the reverse of their dependence: the sub-views first, then the scene view,
// then the registrations that could still call into this object, and last the scene root the scene
// view was built on.
void UICoffeeBuild::OnDestroy() {
    HOTFIX_VOID(UICoffeeBuild, OnDestroy, 0);
    DestoryUI();
    if (coffeeBuildSceneView) coffeeBuildSceneView->Destory();
    coffeeBuildSceneView.reset();
    if (model) model->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<CommentBoxTipsModel>()->CloseContent(GetGUID());
    // The HasInstance checks matter when the whole client is closing and a manager may already be
    // gone.
    if (CoffeeBuildCameraManager::HasInstance()) CoffeeBuildCameraManager::GetInstance()->RemoveOnCameraChange(mCameraDelegate);
    if (UIManager::HasInstance()) UIManager::GetInstance()->Close(kTvBannerView);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mDelayNpcTimer);
    // Set only when InitSceneView had to make its own root. A "SceneRoot" that came with the scene
    // is left to that scene.
    if (mMadeSceneRoot && mMadeSceneRoot->IsAlive()) engine::Destroy(mMadeSceneRoot.get());
    mMadeSceneRoot.reset();
    UIDialog::OnDestroy();
}

std::vector<LoadAssetDesc> UICoffeeBuild::GetPreloadList(std::any param) {
    HOTFIX_FN(UICoffeeBuild, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    using C = CoffeeBuildConfig;
    // Elements 1 and 2 of a view id are its two orientation assets. Both are listed, so the
    // sub-views can be built either way round and rebuilt when the orientation changes.
    for (const C::ViewId& id : {C::MainViewId(), C::FloorPlanViewId(), C::ReplacementViewId(), C::OrnamentViewId(),
                                C::ManageViewId(), C::InventoryViewId(), C::RecipeViewId(), C::ArrangeViewId(),
                                C::EquipReceipViewId(), C::OrnamentInfoViewId(), C::OrderViewId(), C::VisitMainViewId()}) {
        list.emplace_back(id[1], engine::AssetKind::Template);
        list.emplace_back(id[2], engine::AssetKind::Template);
    }
    // Whatever else the module wants loaded is added after the views; duplicates are not filtered
    // out here.
    for (const LoadAssetDesc& desc : ModelManager::GetRequired<CoffeeBuildModule>()->GetPreloadResList()) list.push_back(desc);
    return list;
}

ClientOrientation UICoffeeBuild::GetRequireOrientation() {
    HOTFIX_FN(UICoffeeBuild, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void UICoffeeBuild::Init(std::any param) {
    HOTFIX_VOID(UICoffeeBuild, Init, 0, param);
    UIDialog::Init(param);
    // Pairs with the orientation change below: the screen is turned for the cafe here and set back
    // to portrait when the dialog closes.
    RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate::Method(this, &UICoffeeBuild::OnLogicViewClose));
    const ClientOrientation orientation = ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
    ScreenManager::GetInstance()->ChangeOrientation(orientation);
    // The scene view comes before the sub-views, which receive this dialog and can ask it for the
    // scene view.
    InitSceneView();
    InitWithClientOrientation(orientation);
    InitTV();
    model->StopStopwatch();
}

void UICoffeeBuild::InitSceneView() {
    HOTFIX_VOID(UICoffeeBuild, InitSceneView, 0);
    // If the scene is not loaded, the list of roots is empty and the else branch below makes an
    // empty "SceneRoot", so the scene view still gets an object to work on.
    engine::Scene scene = engine::SceneManager::GetSceneByName("cafe");
    std::vector<engine::GameObject*> roots = scene.IsValid() ? scene.GetRootGameObjects() : std::vector<engine::GameObject*>{};
    engine::GameObject* sceneRoot = nullptr;
    // Only a scene with exactly one root of this name is used as it is. With two roots, say
    // "SceneRoot" and "Light", both are gathered under a new root.
    if (roots.size() == 1 && roots[0]->name() == "SceneRoot") {
        sceneRoot = roots[0];
    } else {
        // The engine makes new objects in the start scene; the dialog destroys this root with itself.
        sceneRoot = engine::GameObject::Create("SceneRoot");
        // The new root gets an identity transform before anything is hung under it, so it adds no
        // shift, turn or scale of its own.
        sceneRoot->transform()->SetLocalPosition({0, 0, 0});
        sceneRoot->transform()->SetLocalRotation(engine::Quaternion::identity());
        sceneRoot->transform()->SetLocalScale({1, 1, 1});
        for (engine::GameObject* go : roots) go->transform()->SetParent(sceneRoot->transform(), true);
        if (mMadeSceneRoot && mMadeSceneRoot->IsAlive()) engine::Destroy(mMadeSceneRoot.get());
        mMadeSceneRoot = sceneRoot;
    }
    // On a repeated call the old scene view is taken down before its successor is built, and
    // SetData runs before the new one is put in the field and camera changes are registered.
    if (coffeeBuildSceneView) coffeeBuildSceneView->Destory();
    auto sceneView = std::make_shared<CoffeeBuildSceneView>(sceneRoot, this, hudTitle.get(), orderHudContainer.get());
    sceneView->SetData();
    SetCoffeeBuildSceneView(std::move(sceneView));
}

void UICoffeeBuild::InitWithClientOrientation(ClientOrientation orientation) {
    HOTFIX_VOID(UICoffeeBuild, InitWithClientOrientation, 0, orientation);
    // Clears the earlier set first, so a second call, as after an orientation change, does not
    // leave two copies of each page.
    DestoryUI();
    // The index picks the asset within a view id: 2 is the landscape one, and each other
    // orientation value falls back to 1.
    const int32_t index = static_cast<int32_t>(orientation) == 2 ? 2 : 1;
    // In the player's own cafe the top bar, the order HUD and the title are shown and the full set
    // of views is requested. In any other visit state these are hidden and only the visit main
    // view is requested.
    const bool own = model->GetVisitState() == CoffeeBuildVisitState::Self;
    if (coffeeTopBar) coffeeTopBar->gameObject()->SetActive(own);
    if (orderHudContainer) orderHudContainer->SetActive(own);
    if (hudTitle) hudTitle->SetActive(own);
    if (own) {
        InitMainViewList(index);
        InitViewList(index);
        SetAllMenuToggleOff();
        if (coffeeBuildMainView) coffeeBuildMainView->Init();
        CheckPopQueue();
    } else {
        InitVisitMainViewList(index);
        if (coffeeBuildVisitMainView) coffeeBuildVisitMainView->Init();
    }
}

void UICoffeeBuild::InitMainViewList(int32_t index) {
    HOTFIX_VOID(UICoffeeBuild, InitMainViewList, 0, index);
    LoadSubView(CoffeeBuildConfig::MainViewId(), index);
}

// The replacement view is not requested here, because it needs the arrangement view;
// OnSubViewLoaded asks for it once that one exists.
void UICoffeeBuild::InitViewList(int32_t index) {
    HOTFIX_VOID(UICoffeeBuild, InitViewList, 0, index);
    using C = CoffeeBuildConfig;
    for (const C::ViewId& id : {C::FloorPlanViewId(), C::OrnamentViewId(), C::ManageViewId(), C::RecipeViewId(),
                                C::ArrangeViewId(), C::OrnamentInfoViewId(), C::OrderViewId()})
        LoadSubView(id, index);
    // The kitchen's menu views come after, each where the package has its row.
    for (const char* key : {kSellViewKey, kInventoryViewKey, kDishTreeViewKey, kEquipmentViewKey})
        if (const C::ViewId id = KitchenViewId(key); id[0] > 0) LoadSubView(id, index);
}

// Gives the view id, the portrait asset and the landscape asset, in the order LoadSubView reads
// them. All zeros means the key has no row, or the tables are not there yet.
CoffeeBuildConfig::ViewId UICoffeeBuild::KitchenViewId(const std::string& key) {
    HOTFIX_STATIC_FN(UICoffeeBuild, KitchenViewId, 0, key);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::UICONFIG* row = tables ? tables->GetUIConfig(key) : nullptr;
    if (!row) return {0, 0, 0};
    // For the inventory view the row only decides whether it exists; the ids themselves come from
    // CoffeeBuildConfig, the same ones GetPreloadList uses.
    if (key == kInventoryViewKey) return CoffeeBuildConfig::InventoryViewId();
    return {static_cast<int32_t>(row->id), static_cast<int32_t>(row->asset_id), static_cast<int32_t>(row->landscape_asset_id)};
}

void UICoffeeBuild::InitVisitMainViewList(int32_t index) {
    HOTFIX_VOID(UICoffeeBuild, InitVisitMainViewList, 0, index);
    LoadSubView(CoffeeBuildConfig::VisitMainViewId(), index);
}

// For an id of {12, 340, 341}, index 2 asks for asset 341 and any other index for 340, while 12
// travels along as the view id. That view id later decides which class is built.
void UICoffeeBuild::LoadSubView(const std::array<int32_t, 3>& id, int32_t index) {
    HOTFIX_VOID(UICoffeeBuild, LoadSubView, 0, id, index);
    const int32_t asked = id[static_cast<size_t>(index == 2 ? 2 : 1)];
    const int32_t viewId = id[0];
    LoadAssetAsync(
        asked,
        AssetLoader::LoadAssetCallback([this, asked, viewId, index](int32_t assetId, engine::Object* asset, std::any) {
            OnSubViewLoaded(asked, viewId, index, assetId, asset);
        }),
        engine::AssetKind::Template, {});
}

// Makes the sub-view's object from its template and leaves it inactive. The caller shows it or
// puts it in a list, and owns it from then on; null means that nothing was made.
engine::GameObject* UICoffeeBuild::PlaceSubView(engine::Object* asset, int32_t viewId) {
    HOTFIX_FN(UICoffeeBuild, PlaceSubView, 0, asset, viewId);
    auto* proto = dynamic_cast<engine::GameObject*>(asset);
    if (!proto || !panelContainer) {
        Log::LogError("UICoffeeBuild: no template or no \"PanelContainer\" for the view " + std::to_string(viewId));
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(proto, panelContainer->transform(), false);
    go->SetActive(false);
    engine::Transform* t = go->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    // With both offsets at zero the rectangle lies exactly on its anchors, whatever offsets the
    // template was saved with.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Counts the new object too, since it is already a child of the container.
    const int32_t last = panelContainer->transform()->childCount() - 1;
    // The view id doubles as the drawing order. With three children the last index is 2, so view
    // id 7 goes to place 2 and view id 1 to place 1. The order therefore depends partly on which
    // views have already arrived. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    t->SetSiblingIndex(std::clamp(viewId, 0, std::max(last, 0)));
    return go;
}

// Turns a loaded template into the view class that goes with its view id. The main views are shown
// at once, while menu and pop views stay hidden until something opens them. A new page needs a
// branch here as well as a request in InitViewList.
void UICoffeeBuild::OnSubViewLoaded(int32_t askedAssetId, int32_t viewId, int32_t index, int32_t assetId, engine::Object* asset) {
    HOTFIX_VOID(UICoffeeBuild, OnSubViewLoaded, 0, askedAssetId, viewId, index, assetId, asset);
    // A callback that reports another asset than the one requested is ignored, and no object is
    // made for it.
    if (assetId != askedAssetId) return;
    engine::GameObject* go = PlaceSubView(asset, viewId);
    if (!go) return;
    using C = CoffeeBuildConfig;
    if (viewId == C::MainViewId()[0]) {
        SetCoffeeBuildMainView(std::make_shared<CoffeeBuildMainView>(go, this, viewId));
        coffeeBuildMainView->SetActive(true);
    } else if (viewId == C::VisitMainViewId()[0]) {
        coffeeBuildVisitMainView = std::make_shared<CoffeeBuildVisitMainView>(go, this, viewId);
        coffeeBuildVisitMainView->SetActive(true);
    } else if (viewId == C::FloorPlanViewId()[0]) {
        AddMenuView(std::make_shared<CoffeeBuildFloorPlanView>(go, this, viewId));
    } else if (viewId == C::OrnamentViewId()[0]) {
        AddMenuView(std::make_shared<CoffeeBuildOrnamentView>(go, this, viewId));
    } else if (viewId == C::ManageViewId()[0]) {
        AddMenuView(std::make_shared<CoffeeBuildManageView>(go, this, viewId));
    } else if (viewId == C::RecipeViewId()[0]) {
        AddMenuView(std::make_shared<CoffeeBuildRecipeView>(go, this, viewId));
    } else if (viewId == C::ArrangeViewId()[0]) {
        auto arrange = std::make_shared<CoffeeBuildArrangeView>(go, this, viewId);
        AddMenuView(arrange);
        // The replacement view belongs to the arrangement view just built.
        const C::ViewId replacement = C::ReplacementViewId();
        const int32_t asked = replacement[static_cast<size_t>(index == 2 ? 2 : 1)];
        // A weak pointer is used because the menu list may drop the arrangement view while the
        // replacement is still loading, for example on an orientation change. The lock then fails
        // and no replacement view is built. When it succeeds, it also keeps the owner alive during
        // the construction.
        std::weak_ptr<CoffeeBuildArrangeView> owner = arrange;
        LoadAssetAsync(
            asked,
            AssetLoader::LoadAssetCallback([this, asked, owner, id = replacement[0]](int32_t loadedId, engine::Object* loaded, std::any) {
                auto arrangeView = owner.lock();
                if (loadedId != asked || !arrangeView) return;
                if (engine::GameObject* obj = PlaceSubView(loaded, id))
                    AddPopView(std::make_shared<CoffeeBuildReplacementView>(obj, this, id, arrangeView.get()));
            }),
            engine::AssetKind::Template, {});
    } else if (viewId == C::OrnamentInfoViewId()[0]) {
        AddPopView(std::make_shared<CoffeeBuildOrnamentDetailView>(go, this, viewId));
    } else if (viewId == C::OrderViewId()[0]) {
        AddMenuView(std::make_shared<CoffeeBuildOrderView>(go, this, viewId));
    } else if (viewId == KitchenViewId(kSellViewKey)[0]) {
        AddMenuView(std::make_shared<CoffeeBuildSellView>(go, this, viewId));
    } else if (viewId == KitchenViewId(kInventoryViewKey)[0]) {
        // Unlike its neighbours, this view gets the sell view as its owner instead of the dialog.
        AddMenuView(std::make_shared<CoffeeBuildSellMenuInventoryView>(go, GetCoffeeBuildViewByType<CoffeeBuildSellView>(), viewId));
    } else if (viewId == KitchenViewId(kDishTreeViewKey)[0]) {
        AddMenuView(std::make_shared<CoffeeBuildDishTreeView>(go, this, viewId));
    } else if (viewId == KitchenViewId(kEquipmentViewKey)[0]) {
        AddMenuView(std::make_shared<CoffeeBuildEquipmentView>(go, this, viewId));
    } else {
        // No class goes with this view id, so the object just placed is removed again instead of
        // lingering hidden in the container.
        engine::Destroy(go);
    }
}

CoffeeBuildVisitMainView* UICoffeeBuild::GetCoffeeBuildVisitMainView() {
    HOTFIX_FN(UICoffeeBuild, GetCoffeeBuildVisitMainView, 0);
    return coffeeBuildVisitMainView.get();
}

const std::vector<std::shared_ptr<CoffeeBuildBaseView>>& UICoffeeBuild::GetMenuViews() {
    HOTFIX_FN(UICoffeeBuild, GetMenuViews, 0);
    return coffeeBuildBaseMenuViewList;
}

const std::vector<std::shared_ptr<CoffeeBuildBaseView>>& UICoffeeBuild::GetPopViews() {
    HOTFIX_FN(UICoffeeBuild, GetPopViews, 0);
    return coffeeBuildBasePopViewList;
}

TBlackBoard* UICoffeeBuild::GetBlackBoard() {
    HOTFIX_FN(UICoffeeBuild, GetBlackBoard, 0);
    return coffeeBuildBlackBoard.get();
}

CoffeeBuildSceneView* UICoffeeBuild::GetCoffeeBuildSceneView() {
    HOTFIX_FN(UICoffeeBuild, GetCoffeeBuildSceneView, 0);
    return coffeeBuildSceneView.get();
}

void UICoffeeBuild::SetCoffeeBuildSceneView(std::shared_ptr<CoffeeBuildSceneView> sceneView) {
    HOTFIX_VOID(UICoffeeBuild, SetCoffeeBuildSceneView, 0, sceneView);
    coffeeBuildSceneView = std::move(sceneView);
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // Removing first keeps the delegate registered once when a scene view is replaced; otherwise
    // each camera change would reach OnCameraChangeCallBack twice.
    cameras->RemoveOnCameraChange(mCameraDelegate);
    cameras->AddOnCameraChange(mCameraDelegate);
}

CoffeeBuildMainView* UICoffeeBuild::GetCoffeeBuildMainView() {
    HOTFIX_FN(UICoffeeBuild, GetCoffeeBuildMainView, 0);
    return coffeeBuildMainView.get();
}

CoffeeTopBar* UICoffeeBuild::GetCoffeeTopBar() {
    HOTFIX_FN(UICoffeeBuild, GetCoffeeTopBar, 0);
    return coffeeTopBar.get();
}

void UICoffeeBuild::AddMenuView(std::shared_ptr<CoffeeBuildBaseView> view) {
    HOTFIX_VOID(UICoffeeBuild, AddMenuView, 0, view);
    if (view) coffeeBuildBaseMenuViewList.push_back(std::move(view));
}

void UICoffeeBuild::AddPopView(std::shared_ptr<CoffeeBuildBaseView> view) {
    HOTFIX_VOID(UICoffeeBuild, AddPopView, 0, view);
    if (view) coffeeBuildBasePopViewList.push_back(std::move(view));
}

void UICoffeeBuild::SetCoffeeBuildMainView(std::shared_ptr<CoffeeBuildMainView> mainView) {
    HOTFIX_VOID(UICoffeeBuild, SetCoffeeBuildMainView, 0, mainView);
    coffeeBuildMainView = std::move(mainView);
    if (!coffeeBuildMainView) return;
    // The bar's taps and toggles reach the dialog through these two delegates, and DestoryUI
    // empties them before the view goes.
    coffeeBuildMainView->OnClickButtonCallBack = DelegateUtils::IntObjDelegate::Method(this, &UICoffeeBuild::OnMainClickButtonCallBack);
    coffeeBuildMainView->OnClickToggleButtonCallBack =
        DelegateUtils::ObjboolDelegate::Method(this, &UICoffeeBuild::OnToggleArrangementValueChanged);
}

// Takes down the sub-views but leaves the scene view alone, so an orientation change can rebuild
// the interface over the same scene. With nothing built it does no harm, and
// InitWithClientOrientation calls it each time.
void UICoffeeBuild::DestoryUI() {
    HOTFIX_VOID(UICoffeeBuild, DestoryUI, 0);
    // All three lists are hidden before the first view is destroyed, so a view that reacts to
    // being hidden still finds the others in place.
    HideAll(coffeeBuildBaseMenuViewList);
    HideAll(coffeeBuildBaseArrangementViewList);
    HideAll(coffeeBuildBasePopViewList);
    DestroyAll(coffeeBuildBaseMenuViewList);
    DestroyAll(coffeeBuildBaseArrangementViewList);
    DestroyAll(coffeeBuildBasePopViewList);
    if (coffeeBuildMainView) {
        // The delegates are emptied first, so a click raised while the bar is being taken down no
        // longer reaches this dialog.
        coffeeBuildMainView->OnClickButtonCallBack = {};
        coffeeBuildMainView->OnClickToggleButtonCallBack = {};
        coffeeBuildMainView->Destory();
        coffeeBuildMainView.reset();
    }
    if (coffeeBuildVisitMainView) {
        engine::GameObject* go = coffeeBuildVisitMainView->GetParent();
        coffeeBuildVisitMainView->Destory();
        if (go && go->IsAlive()) engine::Destroy(go);
        coffeeBuildVisitMainView.reset();
    }
    // The lists are cleared last, which drops their shared pointers. A replacement view still
    // loading can then no longer lock its arrangement view, unless something else holds it.
    coffeeBuildBaseMenuViewList.clear();
    coffeeBuildBaseArrangementViewList.clear();
    coffeeBuildBasePopViewList.clear();
}

void UICoffeeBuild::OnModelDataUpdate(int32_t type, std::any payload) {
    HOTFIX_VOID(UICoffeeBuild, OnModelDataUpdate, 0, type, payload);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
    case CoffeeBuildRefreshType::OnCustomerPayUpdate: {
        // The payload may hold another type, in which case the pop receives a null notice.
        const auto* notify = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify>>(&payload);
        // A notice that arrives while windows may not pop, or during the new player phase, is not
        // shown and not kept here for later.
        if (IsCanPopWindow() && !ModelManager::GetRequired<TutorialModel>()->IsNewPlayer())
            CafeBuild_HangUpPop::SetHangUpPop(gameObject(), notify ? *notify : nullptr);
        break;
    }
    case CoffeeBuildRefreshType::OnPopWindowUpdate:
        CheckPopQueue();
        break;
    case CoffeeBuildRefreshType::OnGlobalPopWindowUpdate:
        CheckGlobalPopQueue();
        break;
    case CoffeeBuildRefreshType::OnClientOrientationUpdate: {
        // The scene view stays; every sub-view is built again for the new orientation.
        DestoryUI();
        // The camera goes back to its default before the pages are rebuilt, because the
        // arrangement page that went with a closer camera has just been destroyed.
        if (coffeeBuildSceneView) coffeeBuildSceneView->SetCameraShow(CoffeeBuildConfig::GetDefaultCameraId());
        InitWithClientOrientation(model->GetClientOrientation());
        break;
    }
    default:
        break;
    }
}

// Decides whether a window may come up over the cafe now. The order board is the one menu page
// that does not block it; any other open page, an arrangement view, a build mode other than Normal
// or a visit to a friend does. The model has the last word. Pop views are not considered.
bool UICoffeeBuild::IsCanPopWindow() {
    HOTFIX_FN(UICoffeeBuild, IsCanPopWindow, 0);
    const int32_t orderViewId = CoffeeBuildConfig::OrderViewId()[0];
    for (auto& view : coffeeBuildBaseMenuViewList)
        if (CoffeeBuildShown(view.get()) && view->GetViewId() != orderViewId) return false;
    for (auto& view : coffeeBuildBaseArrangementViewList)
        if (CoffeeBuildShown(view.get())) return false;
    if (coffeeBuildBlackBoard &&
        coffeeBuildBlackBoard->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal) != BuildMode::Normal)
        return false;
    if (model->GetVisitState() == CoffeeBuildVisitState::Friend) return false;
    return model->GetIsCanPopWindow();
}

// Shows the next cafe window if none is up. It is called whenever something that held the queue
// back may have gone: a closed window, hidden pages, a new record or a fresh build of the views.
void UICoffeeBuild::CheckPopQueue() {
    HOTFIX_VOID(UICoffeeBuild, CheckPopQueue, 0);
    // The queue keeps being released past records of a kind it cannot show.
    while (true) {
        // Tested before anything is taken out, so a record that cannot be shown yet stays in the
        // queue.
        if (!IsCanPopWindow() || isPopWindow) return;
        std::any next = model->DequeueCafePopQueue();
        if (!next.has_value()) {
            isPopWindow = false;
            return;
        }
        // A record of the right type holding a null pointer fails this test as well and ends up in
        // the warning below. With such a record followed by a business record, the first pass logs
        // and the second opens the status window.
        if (auto* levelUp = std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&next); levelUp && *levelUp) {
            // The flag goes up before Show, so a call that comes back here while the window opens
            // returns at once instead of taking a second record.
            isPopWindow = true;
            (*levelUp)->callback = DelegateUtils::VoidDelegate::Method(this, &UICoffeeBuild::OnLevelUpClosed);
            UIManager::GetInstance()->Show("CafeUpgradeSuccessUI", *levelUp);
            // Kept so that LateUpdate can tell when this window has gone without its callback
            // being run.
            mPopWindowView = UIManager::GetInstance()->FindView("CafeUpgradeSuccessUI");
            return;
        }
        if (auto* business = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeBusiness>>(&next); business && *business) {
            isPopWindow = true;
            auto param = std::make_shared<UICoffeeBuildStatusParamData>();
            // The business record is wrapped in a parameter object, which also carries the
            // callback that collects the income on closing.
            param->pBCafeBusiness = *business;
            param->callback = DelegateUtils::VoidDelegate::Method(this, &UICoffeeBuild::OnStatusClosed);
            UIManager::GetInstance()->Show("UICafe_Status_New", param);
            mPopWindowView = UIManager::GetInstance()->FindView("UICafe_Status_New");
            return;
        }
        Log::LogWarning(std::string("UICoffeeBuild.CheckPopQueue: dropped a queued object of another kind (") +
                        next.type().name() + ")");
    }
}

void UICoffeeBuild::LateUpdate() {
    HOTFIX_VOID(UICoffeeBuild, LateUpdate, 0);
    UIDialog::LateUpdate();
    // A missing view, a dead one and one no longer asked to show all count as closed.
    auto closed = [](engine::Ref<UILogicView>& view) {
        return !view || !view->IsAlive() || !view->CheckStatus(EViewStatus::REQUIRE_SHOW);
    };
    // A window closed by name (not through its callback) would otherwise hold its queue for good.
    if (isPopWindow && closed(mPopWindowView)) {
        // The flag has to drop before the queue is checked, since CheckPopQueue returns at once
        // while it is set.
        isPopWindow = false;
        mPopWindowView.reset();
        CheckPopQueue();
    }
    if (isPopGlobalWindow && closed(mPopGlobalWindowView)) {
        isPopGlobalWindow = false;
        mPopGlobalWindowView.reset();
        CheckGlobalPopQueue();
    }
    // The main bar is put away while a full-screen page or the order board (a panel over its middle)
    // covers it, so that nothing of it lies hidden under them; it comes back with the bar's own state
    // when they go.
    if (coffeeBuildMainView) {
        // The order board is named by its id because it is a panel that CoversScreen need not
        // recognise.
        const int32_t orderViewId = CoffeeBuildConfig::OrderViewId()[0];
        const bool covered = std::any_of(coffeeBuildBaseMenuViewList.begin(), coffeeBuildBaseMenuViewList.end(), [orderViewId](const auto& view) {
            return CoffeeBuildShown(view.get()) && (CoversScreen(view.get()) || view->GetViewId() == orderViewId);
        });
        engine::GameObject* bar = coffeeBuildMainView->GetParent();
        // The two are equal exactly when the bar is in the wrong state: active while covered, or
        // inactive while uncovered. SetActive is thus called only on a change. As this runs each
        // frame, a visibility set on this object elsewhere lasts only until the next pass.
        if (bar && bar->activeSelf() == covered) bar->SetActive(!covered);
    }
    if (coffeeBuildSceneView) coffeeBuildSceneView->LateUpdate();
}

// Opens a menu page by its class. The other pages stay as they are and currentToggleButton is not
// touched, unlike a tap on the bar.
void UICoffeeBuild::OpenMenuView(const std::type_info& viewType) {
    HOTFIX_VOID(UICoffeeBuild, OpenMenuView, 0, viewType);
    CoffeeBuildBaseView* found = nullptr;
    for (auto& view : coffeeBuildBaseMenuViewList) {
        if (!view) continue;
        const CoffeeBuildBaseView& menuView = *view;
        // Compares the exact run-time class, so asking for a base class does not find a view
        // derived from it. The reference above gives typeid a plain polymorphic object to look at.
        if (typeid(menuView) == viewType) {
            found = view.get();
            break;
        }
    }
    // Nothing happens when the page has not been loaded yet or its id is below 1.
    if (!found || found->GetViewId() < 1) return;
    const int32_t id = found->GetViewId();
    // Shows each menu view that shares the id, not just the one found by class.
    for (auto& view : coffeeBuildBaseMenuViewList)
        if (view->GetViewId() == id) view->SetActive(true);
}

engine::GameObject* UICoffeeBuild::GetHudTitle() {
    HOTFIX_FN(UICoffeeBuild, GetHudTitle, 0);
    return hudTitle.get();
}

engine::GameObject* UICoffeeBuild::GetOrderHudContainer() {
    HOTFIX_FN(UICoffeeBuild, GetOrderHudContainer, 0);
    return orderHudContainer.get();
}

engine::GameObject* UICoffeeBuild::GetCoffeeBuildItem(const std::string& name) {
    HOTFIX_FN(UICoffeeBuild, GetCoffeeBuildItem, 0, name);
    return GetItem(name);
}

// This getter and those below that go through the main view give null while there is no main view,
// as during a visit or before its template has arrived. Callers have to check the result.
PopularNodeItem* UICoffeeBuild::GetPopularNode() {
    HOTFIX_FN(UICoffeeBuild, GetPopularNode, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetPopularNodeItem() : nullptr;
}

CafeOrderNodeItem* UICoffeeBuild::GetCafeOrderNodeItem() {
    HOTFIX_FN(UICoffeeBuild, GetCafeOrderNodeItem, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetCafeOrderNodeItem() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetMainIncomeNode() {
    HOTFIX_FN(UICoffeeBuild, GetMainIncomeNode, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetMainIncomeNode() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetButtonQuit() {
    HOTFIX_FN(UICoffeeBuild, GetButtonQuit, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetButtonQuit() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetNormalNode() {
    HOTFIX_FN(UICoffeeBuild, GetNormalNode, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetNormalNode() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetArrangementNode() {
    HOTFIX_FN(UICoffeeBuild, GetArrangementNode, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetArrangementNode() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetMainEntryHide() {
    HOTFIX_FN(UICoffeeBuild, GetMainEntryHide, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetMainEntryHide() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetMainTogglePreview() {
    HOTFIX_FN(UICoffeeBuild, GetMainTogglePreview, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetTogglePreview() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetButtonContainer() {
    HOTFIX_FN(UICoffeeBuild, GetButtonContainer, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetButtonContainer() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetToggleGroupArrangement() {
    HOTFIX_FN(UICoffeeBuild, GetToggleGroupArrangement, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetToggleGroupArrangement() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetToggleGroupMenu() {
    HOTFIX_FN(UICoffeeBuild, GetToggleGroupMenu, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetToggleGroupMenu() : nullptr;
}

engine::GameObject* UICoffeeBuild::GetTitleBg() {
    HOTFIX_FN(UICoffeeBuild, GetTitleBg, 0);
    return coffeeBuildMainView ? coffeeBuildMainView->GetTitleBg() : nullptr;
}

std::string UICoffeeBuild::GetUICoffeeBuildGuid() {
    HOTFIX_FN(UICoffeeBuild, GetUICoffeeBuildGuid, 0);
    return GetGUID();
}

// The flag is cleared here directly, so LateUpdate no longer examines the closed window and the
// next record can follow at once.
void UICoffeeBuild::OnLevelUpClosed() {
    HOTFIX_VOID(UICoffeeBuild, OnLevelUpClosed, 0);
    isPopWindow = false;
    CheckPopQueue();
}

void UICoffeeBuild::OnStatusClosed() {
    HOTFIX_VOID(UICoffeeBuild, OnStatusClosed, 0);
    isPopWindow = false;
    // Collect the income as if the player had tapped the button.
    MainIncomeNodeItem* income = coffeeBuildMainView ? coffeeBuildMainView->GetMainIncomeNodeItem() : nullptr;
    engine::GameObject* collect = income ? income->mainButtonCollect.get() : nullptr;
    if (auto* click = collect ? collect->GetComponent<EventTriggerClick>() : nullptr) {
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // The next window is looked for only after the collecting tap, so the tap is handled before
    // another window can open.
    CheckPopQueue();
}

// Works like CheckPopQueue but without IsCanPopWindow, so these windows also come up over open
// pages and in build mode. Its separate flag means that one global window and one cafe window can
// be up together.
void UICoffeeBuild::CheckGlobalPopQueue() {
    HOTFIX_VOID(UICoffeeBuild, CheckGlobalPopQueue, 0);
    while (!isPopGlobalWindow) {
        std::any next = model->DequeueCafeGlobalPopQueue();
        if (!next.has_value()) return;
        auto closed = DelegateUtils::VoidDelegate::Method(this, &UICoffeeBuild::OnGlobalPopClosed);
        if (auto* upgrade = std::any_cast<FoodUpgradeSuccessUIParamData>(&next)) {
            isPopGlobalWindow = true;
            // These records are held by value inside the any, so the callback must be written into
            // the record before it is handed to Show.
            upgrade->callback = closed;
            UIManager::GetInstance()->Show("FoodUpgradeSuccessUI", *upgrade);
            mPopGlobalWindowView = UIManager::GetInstance()->FindView("FoodUpgradeSuccessUI");
            return;
        }
        if (auto* unlock = std::any_cast<FoodUnlockUIParamData>(&next)) {
            isPopGlobalWindow = true;
            unlock->callback = closed;
            UIManager::GetInstance()->Show("UICafe_UnlockSuccess", *unlock);
            mPopGlobalWindowView = UIManager::GetInstance()->FindView("UICafe_UnlockSuccess");
            return;
        }
        Log::LogWarning(std::string("UICoffeeBuild.CheckGlobalPopQueue: dropped a queued object of another kind (") +
                        next.type().name() + ")");
    }
}

void UICoffeeBuild::OnGlobalPopClosed() {
    HOTFIX_VOID(UICoffeeBuild, OnGlobalPopClosed, 0);
    isPopGlobalWindow = false;
    CheckGlobalPopQueue();
}

void UICoffeeBuild::SetAllMenuToggleOff() {
    HOTFIX_VOID(UICoffeeBuild, SetAllMenuToggleOff, 0);
    // Forgotten along with the pages, as otherwise a tap on the same toggle would be taken for a
    // repeat and its page would not open again.
    currentToggleButton.reset();
    for (auto& view : coffeeBuildBaseMenuViewList)
        if (CoffeeBuildShown(view.get())) view->SetActive(false);
    // The bar's menu toggles go off with the pages they opened, so that none stays chosen on the bar
    // (the bar may be put away under a page just now: its toggles are reached inactive too).
    if (engine::GameObject* menu = coffeeBuildMainView ? coffeeBuildMainView->GetToggleGroupMenu() : nullptr)
        for (engine::Toggle* toggle : menu->GetComponentsInChildren<engine::Toggle>(true)) toggle->SetIsOnWithoutNotify(false);
    // Comes last because the pages just hidden may have been what kept windows from popping.
    CheckPopQueue();
}

// Makes the page with this id the one shown menu page. With page 3 open and id 5 asked for, 3 is
// hidden and 5 shown; an id that no page has simply hides whatever is open.
void UICoffeeBuild::OnMainClickButtonCallBack(int32_t viewId, std::any toggle) {
    HOTFIX_VOID(UICoffeeBuild, OnMainClickButtonCallBack, 0, viewId, toggle);
    ModelManager::GetRequired<CommentBoxTipsModel>()->CloseContent(GetGUID());
    // The argument is expected to hold a plain GameObject pointer. Anything else gives null, which
    // skips the repeat check below but still switches the pages.
    engine::GameObject* const* go = std::any_cast<engine::GameObject*>(&toggle);
    engine::GameObject* clicked = go ? *go : nullptr;
    // A second report from the toggle already chosen changes nothing, though the tips have been
    // closed by then.
    if (clicked && clicked == currentToggleButton.get()) return;
    for (auto& view : coffeeBuildBaseMenuViewList) {
        if (view->GetViewId() == viewId) {
            if (!CoffeeBuildShown(view.get())) view->SetActive(true);
        } else if (CoffeeBuildShown(view.get())) {
            view->SetActive(false);
        }
    }
    // Stored after the switch and compared on the next tap; a null here makes the next tap count
    // as new.
    currentToggleButton = clicked;
}

void UICoffeeBuild::OnToggleArrangementValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(UICoffeeBuild, OnToggleArrangementValueChanged, 0, go, isOn);
    if (isOn) ModelManager::GetRequired<CommentBoxTipsModel>()->CloseContent(GetGUID());
    // The preview toggle is passed on for both on and off, while the tips above are closed only
    // when a toggle goes on.
    if (go && coffeeBuildMainView && go == coffeeBuildMainView->GetTogglePreview()) OnPreviewChanged(isOn);
}

void UICoffeeBuild::OnPreviewChanged(bool isOn) {
    HOTFIX_VOID(UICoffeeBuild, OnPreviewChanged, 0, isOn);
    // Written before the HUD refresh below, so the refresh runs with the new preview mode in
    // place.
    coffeeBuildBlackBoard->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview,
                                    isOn ? BuildModePreview::Preview : BuildModePreview::Normal);
    if (coffeeBuildSceneView) coffeeBuildSceneView->UpdatePlaceItemHud(nullptr, CameraChangeType::MoveFinish);
}

// Keeps the arrangement page in step with the camera: lens type 1 opens it and any other type
// closes it. A page already in the right state is left alone, and an argument without lens data is
// ignored.
void UICoffeeBuild::OnCameraChangeCallBack(CameraChangeType type, std::any arg) {
    HOTFIX_VOID(UICoffeeBuild, OnCameraChangeCallBack, 0, type, arg);
    const auto* lens = std::any_cast<std::shared_ptr<CoffeeBuildCameraInitData>>(&arg);
    if (!lens || !*lens) return;
    const bool secondLens = (*lens)->GetCameraLensType() == 1;
    for (auto& view : coffeeBuildBaseMenuViewList) {
        // The page may still be loading, in which case no entry matches and the camera change has
        // no effect on the pages.
        if (view->GetViewId() != CoffeeBuildConfig::ArrangeViewId()[0]) continue;
        if (secondLens && !CoffeeBuildShown(view.get())) {
            view->SetActive(true);
            return;
        }
        if (!secondLens && CoffeeBuildShown(view.get())) {
            view->SetActive(false);
            return;
        }
    }
}

void UICoffeeBuild::OnLogicViewClose() {
    HOTFIX_VOID(UICoffeeBuild, OnLogicViewClose, 0);
    ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
}

void UICoffeeBuild::InitTV() {
    HOTFIX_VOID(UICoffeeBuild, InitTV, 0);
    // Looks for the TV screen in the scene, so it runs after InitSceneView. Without that object
    // there is simply nothing to tap.
    if (engine::GameObject* screen = engine::GameObject::Find("ZW_tv", true)) {
        RegisterButtonClick(screen, DelegateUtils::GameObjectDelegate::Method(this, &UICoffeeBuild::OnClickBtnActivity), 0.3f);
    }
    // The component that plays the zoom sits in the dialog, not on the screen object in the scene.
    // If it is not found, tv is null and a tap on the screen does nothing.
    engine::GameObject* holder = GetItem("button_activity");
    tv = holder ? holder->GetComponentInChildren<ActivityTV3D>(true) : nullptr;
}

void UICoffeeBuild::OnClickBtnActivity(engine::GameObject* go) {
    HOTFIX_VOID(UICoffeeBuild, OnClickBtnActivity, 0, go);
    // The TV answers only in the Normal build mode, so a tap while arranging does not pull the
    // camera away.
    if (coffeeBuildBlackBoard->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal) != BuildMode::Normal) return;
    if (!tv) return;
    const bool portrait = ScreenManager::GetInstance()->GetCurrentClientOrientation() == ClientOrientation::Portrait;
    // Camera path and clip belong together per orientation. They and the zoom callback are set
    // before OnClickMe, so the zoom starts with all three in place.
    tv->InitCam(portrait ? cameraPath : cameraPathL, portrait ? camMoveAnimName : camMoveAnimNameL);
    tv->OnCameraZoomIn = DelegateUtils::BoolDelegate::Method(this, &UICoffeeBuild::OnCameraZoomIn);
    tv->OnClickMe();
}

void UICoffeeBuild::OnCameraZoomIn(bool zoomIn) {
    HOTFIX_VOID(UICoffeeBuild, OnCameraZoomIn, 0, zoomIn);
    // Stored because DelayShowHideNpc runs later from the timer, which carries no argument.
    isZoomIn = zoomIn;
    if (coffeeBuildSceneView) coffeeBuildSceneView->SetCanSpinCamera(!zoomIn);
    // The group is added on first use; through it the whole dialog stops taking input while zoomed
    // in and takes it again on the way out.
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(!zoomIn);
    PlayMainBarZoomAnimation(zoomIn);
    // Drops a change still waiting from the previous zoom. Zooming out and back in within half a
    // second thus leaves only the newer timer.
    TimerManager::GetInstance()->RemoveTimer(mDelayNpcTimer);
    // Zooming in schedules the hiding without delay, while zooming out waits 0.5 before the
    // characters and places come back.
    TimerManager::GetInstance()->AddTimer(zoomIn ? 0.0f : 0.5f, mDelayNpcTimer, {});
}

void UICoffeeBuild::PlayMainBarZoomAnimation(bool zoomIn) {
    HOTFIX_VOID(UICoffeeBuild, PlayMainBarZoomAnimation, 0, zoomIn);
    const bool portrait = ScreenManager::GetInstance()->GetCurrentClientOrientation() == ClientOrientation::Portrait;
    // The path contains the names of the instantiated templates, "(Clone)" included. Renaming a
    // template or moving MainEntryHide makes the lookup fail, and the bar then stays still without
    // a message.
    engine::Transform* node = transform()->Find(portrait ? "PanelContainer/UICafe_Main(Clone)/MainEntryHide"
                                                         : "PanelContainer/UICafe_MainLandscape(Clone)/MainEntryHide");
    auto* animation = node ? node->gameObject()->GetComponent<engine::Animation>() : nullptr;
    const char* clip = portrait ? UIMoveAnimName : UIMoveAnimNameLandscape;
    // Leaves before the state is fetched if the clip cannot be played, since the lines below use
    // that state without a null check.
    if (!animation || !animation->Play(clip)) return;
    // Zooming in runs the bar's clip backwards from its end, zooming out forwards from its start.
    engine::AnimationState* state = animation->GetState(clip);
    // Set after Play, so that starting the clip does not undo it. For a clip 0.4 long, zooming in
    // starts at 0.4 and runs down to 0, and zooming out starts at 0 and runs up to 0.4.
    state->time = zoomIn ? state->length() : 0.0f;
    state->speed = zoomIn ? -1.0f : 1.0f;
}

void UICoffeeBuild::DelayShowHideNpc() {
    HOTFIX_VOID(UICoffeeBuild, DelayShowHideNpc, 0);
    // Removed on the first call, so each zoom switches the characters and places once.
    TimerManager::GetInstance()->RemoveTimer(mDelayNpcTimer);
    CoffeeBuildNPCManager::GetInstance()->SetNPCVisible(!isZoomIn);
    // The listed places follow the same flag as the characters: hidden while zoomed in on the TV,
    // shown again afterwards.
    if (coffeeBuildSceneView)
        coffeeBuildSceneView->SetScenePlaceActive(!isZoomIn, std::vector<uint32_t>(std::begin(kTvPlaces), std::end(kTvPlaces)));
}

HOTFIX_EXPOSE(UICoffeeBuild, BaseProxy_Awake, BaseProxy_Init, BaseProxy_GetPreloadList, BaseProxy_GetRequireOrientation, BaseProxy_OnDestroy,
              BaseProxy_LateUpdate);

}  // namespace client
