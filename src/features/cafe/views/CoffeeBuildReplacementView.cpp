/*
 * Lets the player change the ornament at one cafe place: a tab for each ornament type the place
 * takes, a recycled list of ornaments, and a 2D or 3D preview. SetData binds a place, subscribes
 * to its changes and builds the tabs; the chosen tab fills currentShowOrnamentDataList, which the
 * list cells read by index. A click sets selectIndex and the preview, and the confirm button turns
 * that choice into a save or a swap request. Models load asynchronously and are drawn by a
 * separate camera into rt3D. Hiding the view undoes a running preview and unbinds the place, so
 * SetData has to bind one again.
 */
#include "features/cafe/views/CoffeeBuildReplacementView.h"

#include <charconv>
#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/input/EventData.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildArrangeView.h"
#include "features/cafe/views/CoffeeBuildOrnamentBagCell.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

// The nearest float below 0.8f, so each tick turns the model by a hair less than 0.8.
const float CoffeeBuildReplacementView::kTurnStep = std::nextafter(0.8f, 0.0f);

namespace {

void ShowReplacementNode(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Multiplies the new turn on the right of the current local rotation, so turns add up around the
// model's own z axis. The timer and the drag both go through here and can follow each other
// without a jump.
void TurnReplacementModel(engine::GameObject* go, float z) {
    if (!go) return;
    engine::Transform* t = go->transform();
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, z));
}

// A node name read as a number; a name that is not one gives `fallback`.
template <class T>
T ReplacementNameNumber(engine::GameObject* go, T fallback) {
    if (!go) return fallback;
    const std::string name = go->name();
    T value{};
    // The whole name has to be consumed, so "12" gives 12 while "12a", an empty name or a number
    // too large for T gives the fallback. For an unsigned T a leading minus also fails.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    return ec == std::errc() && end == name.data() + name.size() ? value : fallback;
}

// A null parent and a missing child both give null, so InitAsset can look up optional nodes in a
// row and test only the result.
engine::GameObject* ReplacementChild(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

std::shared_ptr<CoffeeBuildModule> ReplacementCafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }

// 0 stands for a place that is null or has no ornament row. The value is used both for comparing
// with list entries and as the ornament id in the swap request.
uint32_t PresentOrnamentId(CoffeeBuildPlaceData* place) {
    const tvrtemplate::ORNAMENT* row = place ? place->GetOrnament() : nullptr;
    return row ? row->id : 0u;
}

}  // namespace

// mSelf has to exist before InitAsset runs, because the list callbacks made there capture it
// weakly. The cast leaves coffeeBuildArrangeView null when another kind of view is passed, and
// every use of it tests for that.
CoffeeBuildReplacementView::CoffeeBuildReplacementView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id,
                                                       CoffeeBuildBaseView* arrangeView)
    : CoffeeBuildBaseView(parentObject, id),
      coffeeBuildArrangeView(dynamic_cast<CoffeeBuildArrangeView*>(arrangeView)),
      uICoffeeBuild(root),
      mSelf(std::make_shared<CoffeeBuildReplacementView*>(this)) {
    std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
    // The delegate is built once and kept, since the same mTurnTimer is handed to AddTimer and
    // RemoveTimer to name the timer.
    mTurnTimer = DelegateUtils::VoidDelegate([self] {
        if (auto view = self.lock(); view && *view) (*view)->OnTimerUpdate();
    });
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildReplacementView, 0, parentObject, root, id, arrangeView);
}

// Clearing *mSelf first makes callbacks that still hold the shared pointer see a null view. The
// timer and the place subscription are then removed here too, for a view that is destroyed without
// Destory having run.
CoffeeBuildReplacementView::~CoffeeBuildReplacementView() {
    *mSelf = nullptr;
    if (TimerManager* timers = TimerManager::GetInstance()) timers->RemoveTimer(mTurnTimer);
    if (coffeeBuildPlaceData && placeSubscription != 0) coffeeBuildPlaceData->OnDataChange.Remove(placeSubscription);
}

void CoffeeBuildReplacementView::InitAsset() {
    HOTFIX_VOID(CoffeeBuildReplacementView, InitAsset, 0);
    engine::GameObject* node = parent.get();
    item2D = ReplacementChild(node, Item2D);
    item3D = ReplacementChild(node, Item3D);
    if (item3D) {
        // Press and release arrive by different routes: the press through onDown, the release as
        // the last callback of RegisterDrag. Together they stop and restart the automatic turning.
        EventTriggerListener::GetEventTrigger(item3D.get())->onDown =
            DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildReplacementView::OnPress);
        using P = EventTriggerListener::PointerDelegate;
        RegisterDrag(item3D.get(), P::Method(this, &CoffeeBuildReplacementView::OnDragStart),
                     P::Method(this, &CoffeeBuildReplacementView::OnDragMove), P::Method(this, &CoffeeBuildReplacementView::OnDragEnd),
                     P::Method(this, &CoffeeBuildReplacementView::OnPressRelease));
    }
    // The arrangement view's root is preferred for finding the preview camera, and the root passed
    // to the constructor serves when there is no arrangement view.
    UICoffeeBuild* root = coffeeBuildArrangeView ? coffeeBuildArrangeView->GetUICoffeeBuild() : uICoffeeBuild;
    CoffeeBuildSceneView* scene = root ? root->GetCoffeeBuildSceneView() : nullptr;
    camera3DTemp = scene ? scene->GetUIShowCamera() : nullptr;
    if (item3D) {
        // The texture takes the size of the 3D node at this moment, with fractions cut off: 512.7
        // wide becomes 512. It is made once, so a later change of the node's size does not reach
        // it.
        auto* rect = dynamic_cast<engine::RectTransform*>(item3D->transform());
        const engine::Rect area = rect ? rect->rect() : engine::Rect{};
        rt3D = Create(static_cast<int>(area.width), static_cast<int>(area.height));
        // The camera writes into the texture and the RawImage shows it, which is how a scene model
        // appears inside the panel.
        if (camera3DTemp) camera3DTemp->SetTargetTexture(rt3D);
        if (auto* image = item3D->GetComponent<engine::RawImage>()) image->SetTexture(rt3D);
    }
    buttonPreview = ReplacementChild(node, ButtonPreview);
    if (buttonPreview)
        RegisterButtonClick(buttonPreview.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildReplacementView::OnButtonClick),
                            true);
    engine::GameObject* listNode = ReplacementChild(node, ScrollViewOrnament);
    normalCircleList = listNode ? listNode->GetComponent<NormalCircleList>() : nullptr;
    std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
    if (normalCircleList) {
        normalCircleList->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([self](engine::GameObject* cell) {
            auto view = self.lock();
            if (!view || !*view || !cell) return;
            CoffeeBuildReplacementView* me = *view;
            // One wrapper is kept for each cell object the list creates, and is found again later
            // by its root object. The raw pointer taken below stays valid when the vector grows,
            // because the wrapper itself is on the heap.
            me->coffeeBuildOrnamentBagCellList.push_back(std::make_unique<CoffeeBuildOrnamentBagCell>(cell));
            CoffeeBuildOrnamentBagCell* bagCell = me->coffeeBuildOrnamentBagCellList.back().get();
            if (engine::GameObject* area = bagCell->clickArea.get()) {
                // The click area's image has to be a raycast target, or pointer clicks would not
                // land on it.
                if (auto* image = area->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
                me->RegisterButtonClick(area, DelegateUtils::GameObjectDelegate::Method(me, &CoffeeBuildReplacementView::OnNormalCircleInitListCellClick),
                                        true);
            }
        }));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([self](engine::GameObject* cell, int32_t index) {
            if (auto view = self.lock(); view && *view) (*view)->OnRegisterCellRefresh(cell, index);
        }));
    }
    // The confirm button is looked up under the list node, not under the panel, so without a list
    // there is no confirm button either.
    confirmButton = ReplacementChild(listNode, Button);
    if (confirmButton)
        RegisterButtonClick(confirmButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildReplacementView::OnButtonClick),
                            true);
    // The toggle in the layout serves only as a pattern. It stays hidden, and SetData activates
    // each copy it makes.
    toggleButtonPrefab = ReplacementChild(node, ToggleName);
    ShowReplacementNode(toggleButtonPrefab.get(), false);
}

std::shared_ptr<engine::RenderTexture> CoffeeBuildReplacementView::Create(int width, int height) {
    HOTFIX_STATIC_FN(CoffeeBuildReplacementView, Create, 0, width, height);
    auto texture = engine::RenderTexture::Create(width, height, 24, engine::RenderTextureFormat::ARGB32);
    texture->CreateResource();
    return texture;
}

// The subscription has to go before the reference to the place is dropped, as the place is needed
// to remove it. An id of 0 means no subscription, so repeated calls from SetData, hiding and
// Destory do nothing more.
void CoffeeBuildReplacementView::Unbind() {
    HOTFIX_VOID(CoffeeBuildReplacementView, Unbind, 0);
    if (coffeeBuildPlaceData && placeSubscription != 0) coffeeBuildPlaceData->OnDataChange.Remove(placeSubscription);
    placeSubscription = 0;
    coffeeBuildPlaceData.reset();
}

// Rebuilds the panel for a place. The old place is unbound first so that its changes no longer
// reach this view, and the new one is stored before the tabs are made, because filling the list
// reads it. A null place is accepted: it leaves no tabs and an empty list, and the preview is not
// touched.
void CoffeeBuildReplacementView::SetData(std::shared_ptr<CoffeeBuildPlaceData> place) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetData, 0, place);
    Unbind();
    coffeeBuildPlaceData = std::move(place);
    if (coffeeBuildPlaceData) {
        std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
        placeSubscription = coffeeBuildPlaceData->OnDataChange.Add([self](int type, std::any obj) {
            if (auto view = self.lock(); view && *view) (*view)->OnCoffeeBuildPlaceDataUpdate(type, std::move(obj));
        });
    }
    SetDecorateShow(coffeeBuildPlaceData.get());
    for (const auto& toggle : toggleButtonList)
        if (toggle) engine::Destroy(toggle.get());
    toggleButtonList.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    const std::vector<uint32_t> types = coffeeBuildPlaceData ? coffeeBuildPlaceData->GetIncludeTypeId() : std::vector<uint32_t>{};
    engine::Transform* toggleParent = toggleButtonPrefab ? toggleButtonPrefab->transform()->parent() : nullptr;
    if (toggleButtonPrefab && uICoffeeBuild) {
        std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
        for (uint32_t typeId : types) {
            engine::GameObject* toggle = uICoffeeBuild->InstantiateGameObject(toggleButtonPrefab.get(), toggleParent);
            if (!toggle) continue;
            toggle->SetActive(true);
            // The type id travels in the object's name: type 12 makes a toggle named "12", which
            // OnToggleValueChanged reads back as 12. Renaming the toggle would break the choice of
            // category.
            toggle->SetName(std::to_string(typeId));
            toggle->transform()->SetLocalScale({1, 1, 1});
            toggle->transform()->SetLocalPosition({0, 0, 0});
            engine::GameObject* icon = ReplacementChild(toggle, "Icon");
            engine::GameObject* star = ReplacementChild(toggle, "Star");
            engine::GameObject* label = ReplacementChild(toggle, "Label");
            // A type without a table row still gets its toggle, only without icon and label, so
            // its ornaments can still be listed.
            if (const tvrtemplate::ORNAMENTTYPE* row = tables ? tables->GetOrnamentTypeByID(typeId) : nullptr) {
                if (icon) UIAssetSpecify::LoadAndSetSprite(icon, static_cast<int32_t>(row->icon2), false, nullptr);
                if (star) {
                    star->SetActive(false);
                    UIAssetSpecify::LoadAndSetSprite(star, static_cast<int32_t>(row->icon2), false, nullptr);
                }
                if (label) SetItemText(label, TextManager::GetInstance()->GetLocalizationString(row->txt_name, true));
            }
            toggleButtonList.emplace_back(toggle);
            Global::RegisterToggleValueChanged(toggle, DelegateUtils::ObjboolDelegate([self](engine::GameObject* go, bool isOn) {
                if (auto view = self.lock(); view && *view) (*view)->OnToggleValueChanged(go, isOn);
            }));
        }
    }
    // Forgetting the old toggle keeps OnToggleValueChanged from taking the first new one for the
    // current one and returning early.
    currentToggleButton.reset();
    if (!toggleButtonList.empty()) {
        engine::GameObject* first = toggleButtonList.front().get();
        Global::SetToggleEnable(first, true);
        // Called directly so that the list is filled whether or not switching the toggle on raises
        // its callback. If it did, this second call returns at once, since the toggle is already
        // the current one.
        OnToggleValueChanged(first, true);
    } else {
        // A place that takes no type: no category, nothing listed.
        currentShowOrnamentDataList.clear();
        if (normalCircleList) normalCircleList->RefreshListByCellCount(0, false, true);
    }
    // Ends any drag left from the previous place and starts the turning if a model is already
    // there. A model still loading gets its start from On3DModelLoaded.
    SetIsDraging(false);
}

void CoffeeBuildReplacementView::OnToggleValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnToggleValueChanged, 0, go, isOn);
    // Selecting a tab also makes the previous one report that it went off, so off events are
    // dropped. A repeated event for the current tab is dropped too, which spares a rebuild and
    // keeps the scroll position.
    if (!isOn || !go || go == currentToggleButton.get()) return;
    UpdateNormalCircleList(ReplacementNameNumber<uint32_t>(go, 0u));
    currentToggleButton = go;
}

// Used when the category changes: the data is replaced before the list is told its new count,
// because refreshing cells read it by index. The list then goes back to its start, unlike after an
// ornament change, where the position is left alone.
void CoffeeBuildReplacementView::UpdateNormalCircleList(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildReplacementView, UpdateNormalCircleList, 0, id);
    SetDecorateData(id);
    if (!normalCircleList) return;
    normalCircleList->RefreshListByCellCount(static_cast<int32_t>(currentShowOrnamentDataList.size()), false, true);
    normalCircleList->SetContentPos(0, true);
}

// Fills the list for one type, or for every type of the place when id is 0, the value an
// unreadable toggle name gives. In that case the types follow the place's own order and each is
// sorted only within itself: two entries of type 3 and one of type 5 give 3, 3, 5.
void CoffeeBuildReplacementView::SetDecorateData(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetDecorateData, 0, id);
    currentShowOrnamentDataList.clear();
    auto ornaments = ReplacementCafe()->GetModuleComponent<CoffeeBuildModuleOrnament>();
    if (!ornaments) return;
    if (id != 0) {
        currentShowOrnamentDataList = ornaments->GetOrnamentDataByType(id, true, OrnamentSortType::ReplaceSort);
        return;
    }
    if (!coffeeBuildPlaceData) return;
    for (uint32_t type : coffeeBuildPlaceData->GetIncludeTypeId())
        for (auto& entry : ornaments->GetOrnamentDataByType(type, true, OrnamentSortType::ReplaceSort))
            currentShowOrnamentDataList.push_back(entry);
}

// Finds the wrapper by the cell's root object. The index plays no part, since recycled cells show
// different indices over time. Null means the cell never went through the init callback.
CoffeeBuildOrnamentBagCell* CoffeeBuildReplacementView::GetCoffeeBuildOrnamentBagCell(engine::GameObject* go, int32_t index) {
    HOTFIX_FN(CoffeeBuildReplacementView, GetCoffeeBuildOrnamentBagCell, 0, go, index);
    for (const auto& cell : coffeeBuildOrnamentBagCellList)
        if (cell && cell->GetParent() == go) return cell.get();
    return nullptr;
}

void CoffeeBuildReplacementView::OnRegisterCellRefresh(engine::GameObject* go, int32_t index) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnRegisterCellRefresh, 0, go, index);
    // Cells can be asked for an index the current list does not have: with 5 entries, index 5 is
    // ignored and the cell keeps what it showed.
    if (index < 0 || static_cast<size_t>(index) >= currentShowOrnamentDataList.size()) return;
    CoffeeBuildOrnamentBagCell* cell = GetCoffeeBuildOrnamentBagCell(go, index);
    if (!cell) return;
    const auto& entry = currentShowOrnamentDataList[static_cast<size_t>(index)];
    cell->SetOrnamentData(entry);
    // Until the player picks something, the ornament now standing at this place is the highlighted
    // one. After a pick only the index counts, so a recycled cell gets the right highlight as it
    // scrolls back into view.
    if (selectIndex == -1)
        cell->SetSelected(entry && entry->id == PresentOrnamentId(coffeeBuildPlaceData.get()) && entry->isInUse());
    else
        cell->SetSelected(index == selectIndex);
}

void CoffeeBuildReplacementView::OnNormalCircleInitListCellClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnNormalCircleInitListCellClick, 0, go);
    // The click lands on the area inside the cell, so its direct parent has to be the cell root.
    // That root's name is read as the list index: "3" selects entry 3, and a name that is not a
    // number leaves selectIndex at -1.
    engine::Transform* up = go ? go->transform()->parent() : nullptr;
    engine::GameObject* cellRoot = up ? up->gameObject() : nullptr;
    if (!cellRoot) return;
    selectIndex = ReplacementNameNumber<int32_t>(cellRoot, -1);
    const uint32_t showType = coffeeBuildPlaceData ? coffeeBuildPlaceData->GetOrnamentShowType() : 0u;
    TemplateManager* tables = TemplateManager::GetInstance();
    bool hasPreview = false;
    uint32_t previewId = 0;
    // All wrappers are visited, not just the clicked one, so that the earlier highlight is taken
    // off in the same pass.
    for (const auto& cell : coffeeBuildOrnamentBagCellList) {
        if (!cell) continue;
        if (cell->GetParent() != cellRoot) {
            cell->SetSelected(false);
            continue;
        }
        cell->SetSelected(true);
        // Type 1 is previewed as a model and type 2 as an icon; other types only move the
        // highlight. Without a place showType is 0, so the lines below can use the place without a
        // test.
        if (showType != 1 && showType != 2) continue;
        // What the place shows now is the starting value, and it remains the preview when the
        // clicked ornament has no table row.
        const uint32_t start = showType == 1 ? coffeeBuildPlaceData->GetShowModelId() : coffeeBuildPlaceData->GetIcon();
        previewId = start;
        if (const tvrtemplate::ORNAMENT* row = tables ? tables->GetOrnamentByID(cell->id) : nullptr)
            previewId = showType == 1 ? row->resource_id : row->icon;
        else
            Log::LogError("------------model is null :" + std::to_string(start) + "---------------------");
        hasPreview = true;
    }
    if (hasPreview) SetDecorateShow(showType, previewId);
}

// Shows what the place itself holds, choosing model or icon by its show type. A null place or
// another type leaves the present preview as it is.
void CoffeeBuildReplacementView::SetDecorateShow(CoffeeBuildPlaceData* place) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetDecorateShow, 0, place);
    if (!place) return;
    const uint32_t showType = place->GetOrnamentShowType();
    if (showType == 1)
        SetDecorateShow(1u, place->GetShowModelId());
    else if (showType == 2)
        SetDecorateShow(2u, place->GetIcon());
}

// Both nodes are hidden first, so a type other than 1 or 2 leaves the preview empty. Resetting
// mShowAssetAsked makes a model still on its way count as outdated, also when the new preview is
// only an icon.
void CoffeeBuildReplacementView::SetDecorateShow(uint32_t type, uint32_t showAssetId) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetDecorateShow, 1, type, showAssetId);
    if (camera3DTemp) camera3DTemp->SetTargetTexture(rt3D);
    ShowReplacementNode(item3D.get(), false);
    ShowReplacementNode(item2D.get(), false);
    mShowAssetAsked = 0;
    if (type == 2) {
        ShowReplacementNode(item2D.get(), true);
        if (item2D) LoadAndSetImage(static_cast<int32_t>(showAssetId), {}, item2D.get(), false);
    } else if (type == 1) {
        ShowReplacementNode(item3D.get(), true);
        CoffeeBuildSceneView* scene = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildSceneView() : nullptr;
        engine::GameObject* showRoot = scene ? scene->GetUIShowRoot() : nullptr;
        // The old model goes before the new one is requested, so the preview is empty while
        // loading and also when there is no model to load.
        DestoryAllChild(showRoot);
        // Remembers the newest request for On3DModelArrived. If 100 is asked for and then 200,
        // this holds 200, and a late 100 is dropped.
        mShowAssetAsked = static_cast<int32_t>(showAssetId);
        if (showAssetId == 0) {
            Log::LogWarning("-----------无可用于显示的模型-------------PLACE: " +
                            std::to_string(coffeeBuildPlaceData ? coffeeBuildPlaceData->GetTId() : 0u));
            return;
        }
        if (!uICoffeeBuild) return;
        std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
        engine::Ref<engine::GameObject> rootRef(showRoot);
        const int32_t asked = static_cast<int32_t>(showAssetId);
        // The load can finish after the view is gone, so the callback holds the view weakly and
        // does nothing then.
        uICoffeeBuild->LoadAssetAsync(
            asked,
            AssetLoader::LoadAssetCallback([self, asked, rootRef](int32_t loadedId, engine::Object* asset, std::any) {
                if (loadedId != asked) return;
                if (auto view = self.lock(); view && *view) (*view)->On3DModelArrived(loadedId, asset, rootRef.get());
            }),
            engine::AssetKind::Any, std::any(showRoot));
    }
}

// Puts a loaded model into the preview. An asset that is not a game object is ignored.
// current3DobjIns has to be set before the last step, because IsSpinning, which decides whether
// the timer starts, asks for it.
void CoffeeBuildReplacementView::On3DModelLoaded(engine::Object* asset, engine::GameObject* showRoot) {
    HOTFIX_VOID(CoffeeBuildReplacementView, On3DModelLoaded, 0, asset, showRoot);
    auto* prefab = dynamic_cast<engine::GameObject*>(asset);
    if (!prefab || !uICoffeeBuild) return;
    engine::GameObject* model = uICoffeeBuild->InstantiateGameObject(prefab, nullptr);
    if (!model) return;
    current3DobjIns = model;
    model->SetActive(true);
    SetShadowDeActive(model);
    // Passing false keeps the model's local position, rotation and scale as they are in the
    // prefab, now relative to the show root.
    if (showRoot) model->transform()->SetParent(showRoot->transform(), false);
    // Sets the same value again for its side effect: the new model starts turning if nobody is
    // pressing, and stays still during a press.
    SetIsDraging(isDraging);
}

void CoffeeBuildReplacementView::On3DModelArrived(int32_t assetId, engine::Object* asset, engine::GameObject* showRoot) {
    HOTFIX_VOID(CoffeeBuildReplacementView, On3DModelArrived, 0, assetId, asset, showRoot);
    // An earlier choice whose model comes after a later one was asked for: the root was cleared
    // for the later one.
    if (assetId != mShowAssetAsked) return;
    On3DModelLoaded(asset, showRoot);
}

void CoffeeBuildReplacementView::DestoryAllChild(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, DestoryAllChild, 0, go);
    if (!go) return;
    for (engine::Transform* child : go->transform()->children()) engine::Destroy(child->gameObject());
}

void CoffeeBuildReplacementView::SetShadowDeActive(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetShadowDeActive, 0, go);
    if (!go) return;
    // Only direct children with exactly these names are switched off; a shadow node deeper in the
    // model stays visible.
    for (engine::Transform* child : go->transform()->children())
        if (child->gameObject()->name() == "azz_shadow" || child->gameObject()->name() == "gzz_shadow") child->gameObject()->SetActive(false);
}

// True only with a loaded model and a place whose model may turn. It gates the timer and the
// player's press and drag alike, so a model that does not turn by itself cannot be turned by hand
// either.
bool CoffeeBuildReplacementView::IsSpinning() {
    HOTFIX_FN(CoffeeBuildReplacementView, IsSpinning, 0);
    return current3DobjIns && coffeeBuildPlaceData && coffeeBuildPlaceData->GetModelIsSpin();
}

bool CoffeeBuildReplacementView::IsDraging() {
    HOTFIX_FN(CoffeeBuildReplacementView, get_IsDraging, 0);
    return isDraging;
}

// Changing the flag also stops or starts the turning. Writing isDraging directly would leave the
// timer out of step with it.
void CoffeeBuildReplacementView::SetIsDraging(bool value) {
    HOTFIX_VOID(CoffeeBuildReplacementView, set_IsDraging, 0, value);
    isDraging = value;
    if (value)
        DoStopAutoMove();
    else
        DoAutoMove();
}

void CoffeeBuildReplacementView::DoAutoMove() {
    HOTFIX_VOID(CoffeeBuildReplacementView, DoAutoMove, 0);
    if (!IsSpinning()) return;
    TimerManager* timers = TimerManager::GetInstance();
    // The timer is removed before it is added, so repeated calls leave one timer running and the
    // model keeps its speed.
    timers->RemoveTimer(mTurnTimer);
    timers->AddTimer(kTurnInterval, mTurnTimer, {});
}

void CoffeeBuildReplacementView::DoStopAutoMove() {
    HOTFIX_VOID(CoffeeBuildReplacementView, DoStopAutoMove, 0);
    TimerManager::GetInstance()->RemoveTimer(mTurnTimer);
}

// Turns the model one step and arms the timer for the next. When the model or the place is gone,
// it returns without arming it, which ends the chain until DoAutoMove starts it again.
void CoffeeBuildReplacementView::OnTimerUpdate() {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnTimerUpdate, 0);
    if (!IsSpinning()) return;
    TurnReplacementModel(current3DobjIns.get(), kTurnStep);
    TimerManager* timers = TimerManager::GetInstance();
    timers->RemoveTimer(mTurnTimer);
    timers->AddTimer(kTurnInterval, mTurnTimer, {});
}

void CoffeeBuildReplacementView::OnPress(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnPress, 0, go);
    if (IsSpinning()) SetIsDraging(true);
}

void CoffeeBuildReplacementView::OnPressRelease(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnPressRelease, 0, go, data);
    if (IsSpinning()) SetIsDraging(false);
}

// Nothing to do here: OnPress has already stopped the automatic turning by the time a drag begins.
void CoffeeBuildReplacementView::OnDragStart(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnDragStart, 0, go, data);
}

void CoffeeBuildReplacementView::OnDragMove(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnDragMove, 0, go, data);
    if (!data || !IsSpinning()) return;
    // Mostly vertical movement is ignored. A delta of (3, 5) does nothing, (5, 3) turns by 5 times
    // kDragTurnFactor, and equal amounts such as (4, 4) still turn.
    if (std::fabs(data->delta.y) > std::fabs(data->delta.x)) return;
    TurnReplacementModel(current3DobjIns.get(), kDragTurnFactor * data->delta.x);
}

// Empty because the turning resumes on release, in OnPressRelease.
void CoffeeBuildReplacementView::OnDragEnd(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnDragEnd, 0, go, data);
}

// Leaves the panel by sending a click to the arrangement view's back button, so its click handlers
// run as if the player had pressed it. Without that button the view's own back handling is called
// directly.
void CoffeeBuildReplacementView::RaiseArrangeBack() {
    HOTFIX_VOID(CoffeeBuildReplacementView, RaiseArrangeBack, 0);
    engine::GameObject* back = coffeeBuildArrangeView ? coffeeBuildArrangeView->GetButtonBack() : nullptr;
    if (!back) {
        OnBackButtonClick(nullptr);
        return;
    }
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute(back, data, &engine::IPointerClickHandler::OnPointerClick);
}

// Exchanges the ornaments of two places. It runs after a confirmation, when the view may already
// have been hidden and unbound, hence the test for a place.
void CoffeeBuildReplacementView::SwapWith(std::shared_ptr<CoffeeBuildOrnamentData> entry) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SwapWith, 0, entry);
    if (!entry || !coffeeBuildPlaceData) return;
    auto build = ReplacementCafe()->GetModuleComponent<CoffeeBuildModuleBaseBuild>();
    std::shared_ptr<CoffeeBuildPlaceData> holder;
    if (build)
        for (const auto& place : build->GetCoffeeBuildPlaceDataList())
            if (place && PresentOrnamentId(place.get()) == entry->id) {
                holder = place;
                break;
            }
    if (!holder) {
        Log::LogError("----------------Data Error----------------");
        return;
    }
    // This place comes first, the holder second, each with the ornament it has now. If this place
    // has 10 and the holder has 20, the request carries 10 with this place and 20 with the holder.
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->PBCafeReplaceDecorREQ(
        coffeeBuildPlaceData->GetAreaId(), coffeeBuildPlaceData->GetTId(), PresentOrnamentId(coffeeBuildPlaceData.get()), holder->GetAreaId(),
        holder->GetTId(), PresentOrnamentId(holder.get()));
    RaiseArrangeBack();
}

void CoffeeBuildReplacementView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnButtonClick, 0, go);
    if (!go || !coffeeBuildPlaceData) return;
    // The list can shrink after a pick; an index past its end makes the click do nothing. An index
    // of -1 passes and means that nothing was picked.
    if (selectIndex >= 0 && static_cast<size_t>(selectIndex) >= currentShowOrnamentDataList.size()) return;
    std::shared_ptr<CoffeeBuildOrnamentData> entry =
        selectIndex >= 0 ? currentShowOrnamentDataList[static_cast<size_t>(selectIndex)] : nullptr;
    // Four outcomes: no pick, or the ornament already standing here, just goes back; a free
    // ornament is saved to this place; one used at another place needs a confirmed swap.
    if (go == confirmButton.get()) {
        if (!entry) {
            OnBackButtonClick(nullptr);
        } else if (!entry->isInUse()) {
            MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeDecorSaveREQ(coffeeBuildPlaceData->GetAreaId(),
                                                                                     coffeeBuildPlaceData->GetTId(), entry->id);
            RaiseArrangeBack();
        } else if (entry->id != PresentOrnamentId(coffeeBuildPlaceData.get())) {
            std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
            // The box's answer can come after the view is gone, so the view is held weakly, while
            // the entry is held strongly and stays the one the player confirmed.
            MsgBoxView::Show(kTextSwapConfirm, DelegateUtils::BoolDelegate([self, entry](bool accepted) {
                                 if (!accepted) return;
                                 if (auto view = self.lock(); view && *view) (*view)->SwapWith(entry);
                             }),
                             true, {}, {});
        } else {
            OnBackButtonClick(nullptr);
        }
    } else if (go == buttonPreview.get()) {
        OnClickButtonBack = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildReplacementView::OnPreviewButtonClick);
        // The present ornament has to be saved before the chosen one is set on the place. An empty
        // place saves 0, which differs from -1, the mark for no preview running, so it too is
        // restored.
        saveOrnamentId = static_cast<int32_t>(PresentOrnamentId(coffeeBuildPlaceData.get()));
        if (entry) coffeeBuildPlaceData->SetOrnament(entry->id);
        SetPreviewMode(true);
        // The panel is hidden to leave the scene free. The way back is the back button, whose
        // handler was exchanged above for OnPreviewButtonClick.
        ShowReplacementNode(parent.get(), false);
    }
}

// The mode goes onto the blackboard before the HUD update, so whatever that update reads there is
// already the new mode. The two main controls are hidden during a preview and shown again after
// it.
void CoffeeBuildReplacementView::SetPreviewMode(bool preview) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetPreviewMode, 0, preview);
    if (!uICoffeeBuild) return;
    uICoffeeBuild->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview,
                                             preview ? CoffeeBuildConfig::BuildModePreview::Preview : CoffeeBuildConfig::BuildModePreview::Normal);
    if (CoffeeBuildSceneView* scene = uICoffeeBuild->GetCoffeeBuildSceneView()) scene->UpdatePlaceItemHud(nullptr, CameraChangeType::MoveFinish);
    ShowReplacementNode(uICoffeeBuild->GetMainTogglePreview(), !preview);
    ShowReplacementNode(uICoffeeBuild->GetMainEntryHide(), !preview);
}

void CoffeeBuildReplacementView::OnPreviewButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnPreviewButtonClick, 0, go);
    ShowReplacementNode(parent.get(), true);
    if (saveOrnamentId != -1) {
        const auto saved = static_cast<uint32_t>(saveOrnamentId);
        // Cleared before the ornament is put back, so the restore happens once even if SetOrnament
        // leads back into this view.
        saveOrnamentId = -1;
        if (coffeeBuildPlaceData) coffeeBuildPlaceData->SetOrnament(saved);
    }
    SetPreviewMode(false);
    // With the handler gone, the next back press leaves the panel instead of ending the preview
    // again.
    OnClickButtonBack = nullptr;
}

// The handler replaces the default back action. A preview uses the same slot and clears it when it
// ends, as hiding the view does, so a handler set here lasts no longer than that.
void CoffeeBuildReplacementView::RegisterButtonBack(DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(CoffeeBuildReplacementView, RegisterButtonBack, 0, callback);
    OnClickButtonBack = std::move(callback);
}

void CoffeeBuildReplacementView::UnRegisterButtonBack() {
    HOTFIX_VOID(CoffeeBuildReplacementView, UnRegisterButtonBack, 0);
    OnClickButtonBack = nullptr;
}

void CoffeeBuildReplacementView::OnBackButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnBackButtonClick, 0, go);
    if (OnClickButtonBack) {
        // A copy is walked because a handler may clear OnClickButtonBack while it runs, as
        // OnPreviewButtonClick does, which would otherwise destroy the list under the loop.
        const DelegateUtils::GameObjectDelegate callback = OnClickButtonBack;
        for (const auto& c : callback.callables())
            if (c.IsCallable()) c.fn(go);
        return;
    }
    if (coffeeBuildArrangeView) coffeeBuildArrangeView->OnReplacementViewBackButtonClick();
}

// Reloads the current category when the place's ornament changes, since the in-use state and the
// order may differ. The scroll position is not reset, so the player stays at the same spot.
void CoffeeBuildReplacementView::OnCoffeeBuildPlaceDataUpdate(int32_t type, std::any obj) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnCoffeeBuildPlaceDataUpdate, 0, type, obj);
    Log::log("--------------OnCoffeeBuildPlaceDataUpdate----------------------");
    if (type != CoffeeBuildPlaceData::CoffeeBuildPlaceDataChangeType::OrnamentChange) return;
    if (!currentToggleButton) return;
    SetDecorateData(ReplacementNameNumber<uint32_t>(currentToggleButton.get(), 0u));
    if (!normalCircleList) return;
    normalCircleList->RefreshListByCellCount(static_cast<int32_t>(currentShowOrnamentDataList.size()), false, true);
    normalCircleList->RefreshNowShowList();
}

void CoffeeBuildReplacementView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildReplacementView, OnSelfVisible, 0, isActive);
    // The preview camera runs only while the panel is shown.
    if (camera3DTemp) camera3DTemp->gameObject()->SetActive(isActive);
    if (isActive) {
        // The arrangement view may outlive the panel: the back handler holds it weakly.
        std::weak_ptr<CoffeeBuildReplacementView*> self = mSelf;
        if (coffeeBuildArrangeView)
            coffeeBuildArrangeView->RegisterButtonBack(DelegateUtils::GameObjectDelegate([self](engine::GameObject* go) {
                if (auto view = self.lock(); view && *view) (*view)->OnBackButtonClick(go);
            }));
    } else {
        selectIndex = -1;
        if (coffeeBuildArrangeView) coffeeBuildArrangeView->UnRegisterButtonBack();
        // An ornament set for a preview is put back before Unbind, which drops the place it has to
        // be put back on.
        if (saveOrnamentId != -1) {
            const auto saved = static_cast<uint32_t>(saveOrnamentId);
            saveOrnamentId = -1;
            if (coffeeBuildPlaceData) coffeeBuildPlaceData->SetOrnament(saved);
        }
        Unbind();
        if (uICoffeeBuild) {
            uICoffeeBuild->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview,
                                                     CoffeeBuildConfig::BuildModePreview::Normal);
            if (CoffeeBuildSceneView* scene = uICoffeeBuild->GetCoffeeBuildSceneView())
                scene->UpdatePlaceItemHud(nullptr, CameraChangeType::MoveFinish);
        }
        OnClickButtonBack = nullptr;
    }
    GameActor::OnSelfVisible(isActive);
}

// The camera is taken off the texture before the texture is released, so it does not go on drawing
// into it. Resetting rt3D makes a second call skip the release.
void CoffeeBuildReplacementView::Destory() {
    HOTFIX_VOID(CoffeeBuildReplacementView, Destory, 0);
    if (camera3DTemp) camera3DTemp->SetTargetTexture(nullptr);
    if (rt3D) {
        rt3D->Release();
        engine::Destroy(rt3D.get());
        rt3D.reset();
    }
    Unbind();
    DoStopAutoMove();
}

// Null before the first SetData and after the view has been hidden.
CoffeeBuildPlaceData* CoffeeBuildReplacementView::GetPlaceData() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetPlaceData, 0);
    return coffeeBuildPlaceData.get();
}

// Returns the live list by reference, so its contents change with the next tab choice or ornament
// change.
const std::vector<std::shared_ptr<CoffeeBuildOrnamentData>>& CoffeeBuildReplacementView::GetCurrentShowOrnamentDataList() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetCurrentShowOrnamentDataList, 0);
    return currentShowOrnamentDataList;
}

const std::vector<engine::Ref<engine::GameObject>>& CoffeeBuildReplacementView::GetToggleButtonList() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetToggleButtonList, 0);
    return toggleButtonList;
}

engine::GameObject* CoffeeBuildReplacementView::GetCurrentToggleButton() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetCurrentToggleButton, 0);
    return currentToggleButton.get();
}

// -1 means that the player has not picked an entry.
int32_t CoffeeBuildReplacementView::GetSelectIndex() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetSelectIndex, 0);
    return selectIndex;
}

engine::GameObject* CoffeeBuildReplacementView::GetCurrent3DObject() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetCurrent3DObject, 0);
    return current3DobjIns.get();
}

// The pointer is empty once Destory has run, or when the panel has no 3D node.
const std::shared_ptr<engine::RenderTexture>& CoffeeBuildReplacementView::GetRenderTexture() {
    HOTFIX_FN(CoffeeBuildReplacementView, GetRenderTexture, 0);
    return rt3D;
}

HOTFIX_EXPOSE(CoffeeBuildReplacementView, BaseProxy_OnSelfVisible, BaseProxy_Destory, item2D, item3D, camera3DTemp, rt3D, current3DobjIns,
              selectIndex, saveOrnamentId, isDraging, coffeeBuildPlaceData);

}  // namespace client
