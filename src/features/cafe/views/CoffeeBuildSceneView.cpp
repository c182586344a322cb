/*
 * Runs the cafe scene: it binds places and areas to their nodes, steers the camera by touch and
 * decides which place titles show. The constructor registers the lens cameras and the listeners,
 * and SetData must follow to build the place items, load the area models and choose the first
 * camera. Touches go to Swipe or Spin depending on the current lens, and camera changes come back
 * through OnCameraChangeCallBack to update the titles. Area models load in the background, so
 * their completions go through mAlive and are checked against the area's present model. Destory
 * undoes the subscriptions and empties the camera and NPC managers.
 */
#include "features/cafe/views/CoffeeBuildSceneView.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/EventData.h"
#include "engine/input/EventSystem.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/scene/RectTransform.h"
#include "engine/rendering/Renderer.h"
#include "features/cafe/model/CoffeeBuildAreaData.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/views/CoffeeBuildSceneHudView.h"
#include "features/cafe/views/CoffeeBuildScenePlaceItem.h"
#include "features/cafe/views/TBlackBoard.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "net/MsgProxyManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/widgets/MouseOrTouch.h"
#include "ui/widgets/UICameraEvent.h"

namespace client {

namespace {

using BuildMode = CoffeeBuildConfig::BuildMode;
using BuildModePreview = CoffeeBuildConfig::BuildModePreview;
// Degrees of turn for each unit of horizontal touch movement. It is negative, so a drag to the
// right lowers the angle: 40 units give 40 * -0.125 = -5 degrees.
constexpr float kSpinDegreesPerPixel = -0.125f;

std::string FloatText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// An empty name gives null at once, so a table row without a node name counts as a node that was
// not found.
engine::GameObject* ChildByName(engine::GameObject* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    engine::Transform* t = GameActor::FindChildTransform(root->transform(), name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// Collects everything that does not depend on the place data. SetData may come only afterwards,
// because the place items ask this view for its title view while they are being built.
CoffeeBuildSceneView::CoffeeBuildSceneView(engine::GameObject* sceneRoot, UICoffeeBuild* root, engine::GameObject* titleHolder,
                                           engine::GameObject* orderHolder)
    : GameActor(sceneRoot), uICoffeeBuild(root), sceneRootObj(sceneRoot), hudTitle(titleHolder), orderHudContainer(orderHolder),
      module(ModelManager::GetRequired<CoffeeBuildModule>()), mAlive(std::make_shared<CoffeeBuildSceneView*>(this)) {
    // Kept as a member so that the very same delegate can be removed again in the destructor and
    // in Destory.
    mCameraDelegate = CoffeeBuildCameraChangeDelegate::Method(this, &CoffeeBuildSceneView::OnCameraChangeCallBack);
    if (engine::GameObject* cameraObj = engine::GameObject::Find(MainCamera)) {
        mainCamera = cameraObj->GetComponent<engine::Camera>();
        if (mainCamera) {
            if (auto* touches = cameraObj->GetComponent<UICameraEvent>()) {
                auto handler = UICameraEvent::OnProcessMouseTouch::Method(this, &CoffeeBuildSceneView::OnMouseTouchCallBack);
                // Removed before it is added, so that a touch is not handled twice.
                touches->callbackProcessMouseTouch -= handler;
                touches->callbackProcessMouseTouch += handler;
            }
        }
    }
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    if (sceneRoot) {
        // The lens objects are gathered first and changed after the walk, so destroying listeners
        // and switching objects off does not disturb the traversal.
        std::vector<engine::GameObject*> lensObjects;
        sceneRoot->VisitDepthFirst([&](engine::GameObject* go) {
            if (go->GetComponent<engine::Camera>()) lensObjects.push_back(go);
            return false;
        });
        // The cafe hears through the interface camera; a lens camera's listener would be a second one.
        for (engine::GameObject* go : lensObjects) {
            if (auto* listener = go->GetComponent<engine::AudioListener>()) engine::DestroyImmediate(listener);
            cameras->AddCoffeeBuildCameraInitData(std::make_shared<CoffeeBuildCameraInitData>(go));
            // Lens objects start switched off; which lens is shown is then up to the camera
            // manager, first asked by SetCameraShow at the end of SetData.
            go->SetActive(false);
        }
    }
    cameras->RemoveOnCameraChange(mCameraDelegate);
    cameras->AddOnCameraChange(mCameraDelegate);
    // Each place item gets its title from this object during its own construction, so it has to
    // exist before SetData; without it the items would be built with no titles.
    coffeeBuildSceneHudView = std::make_unique<CoffeeBuildSceneHudView>(titleHolder, this);
    uIShow = ChildByName(sceneRoot, UIShow);
    HOTFIX_CTOR(CoffeeBuildSceneView, 0, sceneRoot, root, titleHolder, orderHolder);
}

// The cell behind mAlive is set to null first, so an area model that arrives from now on finds no
// view to call.
CoffeeBuildSceneView::~CoffeeBuildSceneView() {
    *mAlive = nullptr;
    // A view dropped without its tear-down still leaves no handler behind on the touch processor.
    if (mainCamera && mainCamera->IsAlive())
        if (auto* touches = mainCamera->gameObject()->GetComponent<UICameraEvent>())
            touches->callbackProcessMouseTouch -= UICameraEvent::OnProcessMouseTouch::Method(this, &CoffeeBuildSceneView::OnMouseTouchCallBack);
    // Asked only if the manager still exists, since the view may be destroyed after it at
    // shutdown.
    if (CoffeeBuildCameraManager::HasInstance()) CoffeeBuildCameraManager::GetInstance()->RemoveOnCameraChange(mCameraDelegate);
}

// Builds the scene's contents from the module's data and can be called again, replacing the former
// items and area subscriptions. Place items come first and the camera last, so a camera change
// raised by the last step finds the items whose titles it has to set.
void CoffeeBuildSceneView::SetData() {
    HOTFIX_VOID(CoffeeBuildSceneView, SetData, 0);
    auto base = module->GetModuleComponent<CoffeeBuildModuleBaseBuild>();
    // Drops this view's hold on the former items; an item's destructor takes its handler off the
    // place data.
    placeItemList.clear();
    if (base) {
        for (const auto& place : base->GetCoffeeBuildPlaceDataList()) {
            if (!place) continue;
            engine::GameObject* node = ChildByName(sceneRootObj.get(), place->GetPosNode());
            // A place whose node is not in the scene is logged and gets no item, so GetPlaceNode
            // gives null for it, while GetCoffeeBuildPlaceData can still find its data.
            if (!node) {
                Log::LogError("----------Can not find Place node ------------------- " + place->GetPosNode());
                continue;
            }
            placeItemList.push_back(std::make_shared<CoffeeBuildScenePlaceItem>(node, place, this));
        }
        auto handler = DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildSceneView::OnCoffeeBuildAreaDataChange);
        // The handler must leave the old areas before mAreas is overwritten; afterwards they could
        // no longer be reached, and their changes would still call this view.
        for (auto& area : mAreas)
            if (area) area->OnDataChange -= handler;
        mAreas = base->GetCoffeeBuildAreaDataList();
        for (const auto& area : mAreas) {
            if (!area) continue;
            area->OnDataChange -= handler;
            area->OnDataChange += handler;
            // Change events report only later changes, so the model for the present state is asked
            // for here.
            SetAreaStateShow(area);
        }
    }
    // Rebuilt after the areas were handled: SetAreaStateShow has already detached their old
    // models, so objects about to be destroyed do not get into the list.
    grayObjectList.clear();
    if (sceneRootObj) {
        const std::vector<std::string> placeNames = TemplateManager::GetInstance()->GetPlaceNodeName();
        CollectGray(sceneRootObj->transform(), placeNames);
    }
    CoffeeBuildNPCManager::GetInstance()->OnEnter(this);
    SetCameraShow(CoffeeBuildConfig::GetDefaultCameraId());
}

// Walks the tree below node and lists the objects that have a renderer. A child with a place
// node's name is passed over with its whole subtree, while a child without a renderer is still
// entered, since deeper objects may have one. The node given at the start is not listed itself.
void CoffeeBuildSceneView::CollectGray(engine::Transform* node, const std::vector<std::string>& placeNames) {
    HOTFIX_VOID(CoffeeBuildSceneView, CollectGray, 0, node, placeNames);
    if (!node) return;
    for (int i = node->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = node->GetChild(i);
        if (!child) continue;
        // Decorations stand inside the place nodes and keep their own colours.
        if (std::find(placeNames.begin(), placeNames.end(), child->gameObject()->name()) != placeNames.end()) continue;
        if (child->gameObject()->GetComponent<engine::Renderer>()) grayObjectList.emplace_back(child->gameObject());
        CollectGray(child, placeNames);
    }
}

void CoffeeBuildSceneView::SetCameraShow(uint32_t id) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetCameraShow, 0, id);
    CoffeeBuildCameraManager::GetInstance()->SetCameraShow(id, false);
}

// Goes from node name to place id to the id of the part camera. With no such camera it returns
// before the NPCs are hidden; otherwise they would vanish while the view stayed where it was.
void CoffeeBuildSceneView::SetCameraToPart(const std::string& posName) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetCameraToPart, 0, posName);
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t cameraId = tables->GetPartCameraIdByPlaceId(tables->GetPlaceIdByNode(posName));
    if (cameraId == 0) return;
    CoffeeBuildNPCManager::GetInstance()->SetNPCVisible(false);
    SetCameraShow(cameraId);
}

// Holds back Spin only; changing lenses by swipe does not look at this flag.
void CoffeeBuildSceneView::SetCanSpinCamera(bool canSpin) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetCanSpinCamera, 0, canSpin);
    canSpinCamera = canSpin;
}

bool CoffeeBuildSceneView::GetCanSpinCamera() {
    HOTFIX_FN(CoffeeBuildSceneView, GetCanSpinCamera, 0);
    return canSpinCamera;
}

// Titles show only when all four conditions hold: Build mode, no preview, a finished camera move
// and a lens of type 1. In every other case an empty list is passed on, which hides them all, so
// titles disappear as soon as a change other than MoveFinish is reported. A friend visit, or a
// missing lens or blackboard, leaves the titles as they are.
void CoffeeBuildSceneView::UpdatePlaceItemHud(std::shared_ptr<CoffeeBuildCameraInitData> lens, CameraChangeType type) {
    HOTFIX_VOID(CoffeeBuildSceneView, UpdatePlaceItemHud, 0, lens, type);
    if (module->GetVisitState() == CoffeeBuildVisitState::Friend) return;
    if (!lens) lens = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData();
    if (!lens) return;
    TBlackBoard* board = uICoffeeBuild ? uICoffeeBuild->GetBlackBoard() : nullptr;
    if (!board) return;
    const bool titles = board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal) == BuildMode::Build &&
                        type == CameraChangeType::MoveFinish &&
                        board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, BuildModePreview::Normal) ==
                            BuildModePreview::Normal &&
                        lens->GetCameraLensType() == 1;
    UpdatePlaceTitleShow(titles ? lens->GetCameraIncludePlaceIdList(false) : std::vector<uint32_t>{});
}

// The list is the complete set of titles to show, and items outside it are hidden. With items 3, 5
// and 7 and the list {3, 7}, the title of 5 goes off.
void CoffeeBuildSceneView::UpdatePlaceTitleShow(const std::vector<uint32_t>& placeIdList) {
    HOTFIX_VOID(CoffeeBuildSceneView, UpdatePlaceTitleShow, 0, placeIdList);
    for (const auto& item : placeItemList) {
        if (!item) continue;
        const bool listed = std::find(placeIdList.begin(), placeIdList.end(), item->GetPlaceId()) != placeIdList.end();
        item->SetCoffeeBuildSceneHudItemActive(listed);
    }
}

// Touches only the listed places and leaves the others as they are, unlike the title update above.
// An empty list therefore changes nothing; it does not mean all places.
void CoffeeBuildSceneView::SetScenePlaceActive(bool active, const std::vector<uint32_t>& placeIds) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetScenePlaceActive, 0, active, placeIds);
    if (placeIds.empty()) return;
    for (const auto& item : placeItemList)
        if (item && std::find(placeIds.begin(), placeIds.end(), item->GetPlaceId()) != placeIds.end()) item->SetActive(active);
}

// Searches the module's data and not the place items, so a place is found even if it got no item.
// An id of 0 means that the tables know no place for this node name, and the search is skipped.
std::shared_ptr<CoffeeBuildPlaceData> CoffeeBuildSceneView::GetCoffeeBuildPlaceData(const std::string& nodeName) {
    HOTFIX_FN(CoffeeBuildSceneView, GetCoffeeBuildPlaceData, 0, nodeName);
    const uint32_t id = TemplateManager::GetInstance()->GetPlaceIdByNode(nodeName);
    auto base = id ? module->GetModuleComponent<CoffeeBuildModuleBaseBuild>() : nullptr;
    if (!base) return nullptr;
    for (const auto& place : base->GetCoffeeBuildPlaceDataList())
        if (place && place->GetTId() == id) return place;
    return nullptr;
}

// Works as the place lookup does, but over areas; OnAreaButtonClick uses it to get from the tapped
// model's node back to the data.
std::shared_ptr<CoffeeBuildAreaData> CoffeeBuildSceneView::GetCoffeeBuildAreaData(const std::string& nodeName) {
    HOTFIX_FN(CoffeeBuildSceneView, GetCoffeeBuildAreaData, 0, nodeName);
    const uint32_t id = TemplateManager::GetInstance()->GetCafeIdByNode(nodeName);
    auto base = id ? module->GetModuleComponent<CoffeeBuildModuleBaseBuild>() : nullptr;
    if (!base) return nullptr;
    for (const auto& area : base->GetCoffeeBuildAreaDataList())
        if (area && area->GetTId() == id) return area;
    return nullptr;
}

// An unknown area id, or a module without its base component, gives false, so callers cannot tell
// an unknown area from an unlocked one.
bool CoffeeBuildSceneView::IsCoffeeBuildAreaLocked(uint32_t areaId) {
    HOTFIX_FN(CoffeeBuildSceneView, IsCoffeeBuildAreaLocked, 0, areaId);
    auto base = module->GetModuleComponent<CoffeeBuildModuleBaseBuild>();
    if (!base) return false;
    for (const auto& area : base->GetCoffeeBuildAreaDataList())
        if (area && area->GetTId() == areaId) return area->IsLocked();
    return false;
}

// Looks through the built items, so it gives null before SetData, after Destory and for places
// whose node was missing.
engine::GameObject* CoffeeBuildSceneView::GetPlaceNode(uint32_t placeId) {
    HOTFIX_FN(CoffeeBuildSceneView, GetPlaceNode, 0, placeId);
    for (const auto& item : placeItemList)
        if (item && item->GetPlaceId() == placeId) return item->GetParent();
    return nullptr;
}

// Empties the area's node at once and then asks for the model of the present state. Unlike a
// place, which keeps its old model until the new one is there, the area node stays empty while the
// load runs.
void CoffeeBuildSceneView::SetAreaStateShow(std::shared_ptr<CoffeeBuildAreaData> area) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetAreaStateShow, 0, area);
    if (!sceneRootObj) {
        Log::LogError("---------parent == null----------");
        return;
    }
    if (!area) return;
    engine::GameObject* node = ChildByName(sceneRootObj.get(), area->GetPosNode());
    if (!node) return;
    std::vector<engine::GameObject*> old;
    // Copied to a list first, because detaching a child changes the indices the loop would be
    // running over.
    for (int i = 0; i < node->transform()->childCount(); ++i) old.push_back(node->transform()->GetChild(i)->gameObject());
    for (engine::GameObject* go : old) {
        // Out of the node at once, so that a model loaded in this frame is the only child.
        go->transform()->SetParent(nullptr, false);
        engine::Destroy(go);
    }
    // A model id of 0 means that nothing is to be shown: the old children are gone by now and the
    // node simply stays empty.
    const uint32_t asset = area->GetShowModelId();
    if (asset == 0 || !uICoffeeBuild) return;
    // The callback gets the cell and not the view itself, since the view may be destroyed before
    // the load is done.
    std::weak_ptr<CoffeeBuildSceneView*> alive = mAlive;
    std::weak_ptr<CoffeeBuildAreaData> weakArea = area;
    uICoffeeBuild->LoadAssetAsync(
        static_cast<int32_t>(asset),
        AssetLoader::LoadAssetCallback([alive, weakArea](int32_t assetId, engine::Object* loaded, std::any) {
            if (auto self = alive.lock(); self && *self) (*self)->OnAreaModelLoaded(weakArea, assetId, loaded);
        }),
        engine::AssetKind::Template, std::any(area));
}

// The node is looked up again by name, since only the area and the asset id come back with the
// load. If 40 was asked for and the area's id has become 0 meanwhile, 40 != 0 drops the model and
// the node stays empty.
void CoffeeBuildSceneView::OnAreaModelLoaded(std::weak_ptr<CoffeeBuildAreaData> weakArea, int32_t assetId, engine::Object* asset) {
    HOTFIX_VOID(CoffeeBuildSceneView, OnAreaModelLoaded, 0, weakArea, assetId, asset);
    auto area = weakArea.lock();
    // Unlocked (or locked with another model) while the model was on its way.
    if (!area || static_cast<uint32_t>(assetId) != area->GetShowModelId() || !uICoffeeBuild) return;
    engine::GameObject* node = ChildByName(sceneRootObj.get(), area->GetPosNode());
    if (!node) return;
    engine::GameObject* go = uICoffeeBuild->InstantiateGameObject(dynamic_cast<engine::GameObject*>(asset), node->transform());
    if (!go) return;
    go->SetActive(true);
    engine::Transform* t = go->transform();
    // The model has to be a direct child of the area node, because OnAreaButtonClick recognises
    // the area by the name of the tapped object's parent.
    t->SetParent(node->transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    RegisterButtonClick(go, DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildSceneView::OnAreaButtonClick), true);
}

// The raw pointer in the event serves only to find the matching shared entry in mAreas, which
// SetAreaStateShow needs. An area that is not held there, or a payload of another type, is
// ignored.
void CoffeeBuildSceneView::OnCoffeeBuildAreaDataChange(int32_t type, std::any obj) {
    HOTFIX_VOID(CoffeeBuildSceneView, OnCoffeeBuildAreaDataChange, 0, type, obj);
    if (type != CoffeeBuildAreaData::CoffeeBuildAreaDataChangeType::AreaChange) return;
    const auto* raw = std::any_cast<CoffeeBuildAreaData*>(&obj);
    if (!raw || !*raw) return;
    for (const auto& area : mAreas)
        if (area.get() == *raw) {
            SetAreaStateShow(area);
            return;
        }
}

// Finds the area by the name of the tapped model's parent node. Preview ends the handling, but the
// build mode does not matter to the unlock prompt, unlike for places.
void CoffeeBuildSceneView::OnAreaButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSceneView, OnAreaButtonClick, 0, go);
    TBlackBoard* board = uICoffeeBuild ? uICoffeeBuild->GetBlackBoard() : nullptr;
    if (board && board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, BuildModePreview::Normal) ==
                     BuildModePreview::Preview)
        return;
    engine::Transform* parentNode = go ? go->transform()->parent() : nullptr;
    if (!parentNode) return;
    const std::string nodeName = parentNode->gameObject()->name();
    auto area = GetCoffeeBuildAreaData(nodeName);
    if (!area) return;
    if (area->IsLocked()) {
        if (area->GetIsCanUnLock()) {
            // The message box hands back only yes or no, so the area in question is kept here
            // until the answer comes.
            mUnlockArea = area;
            MsgBoxView::Show(area->GetCostResourceToString(),
                             DelegateUtils::BoolDelegate::Method(this, &CoffeeBuildSceneView::OnUnlockConfirmed), true, "", "");
        } else {
            std::string text = TextManager::GetInstance()->GetLocalizationString(kAreaLockedText, true);
            const std::string level = std::to_string(area->GetUnlockCafeLevel());
            // Continues after the inserted number, so the new text is not searched again and the
            // loop ends: with level 8, "Level {0}" becomes "Level 8".
            for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + level.size()))
                text.replace(at, 3, level);
            BubbleTipsModel::Show(text, {});
        }
    }
    // Affects only the log line: the node name is written in Build mode and an empty text
    // otherwise.
    const bool building = board && board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, BuildMode::Normal) == BuildMode::Build;
    Log::log("-------------------------------------------- " + (building ? nodeName : std::string()));
}

// Moving the area out empties mUnlockArea on a refusal as well, so a later answer cannot act on an
// area left from an earlier prompt. On a yes only the request is sent; the model changes when the
// area reports AreaChange.
void CoffeeBuildSceneView::OnUnlockConfirmed(bool confirmed) {
    HOTFIX_VOID(CoffeeBuildSceneView, OnUnlockConfirmed, 0, confirmed);
    auto area = std::move(mUnlockArea);
    if (!confirmed || !area) return;
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeDecorUnlockAreaREQ(area->GetTId());
}

// Sorts out touches that belong to the interface, records the path of the finger and then passes
// the touch on as a spin or a swipe.
void CoffeeBuildSceneView::OnMouseTouchCallBack(MouseOrTouch* touch) {
    HOTFIX_VOID(CoffeeBuildSceneView, OnMouseTouchCallBack, 0, touch);
    if (!touch) return;
    // Cleared before the returns below, so a press that begins on the interface leaves the list
    // empty. Later moves are added only to a list that is not empty, so such a drag cannot become
    // a swipe after it has left the interface.
    if (touch->touchBegan) touchList.clear();
    engine::EventSystem* events = engine::EventSystem::current();
    // While the event system has a selected object, the touch is left to the interface.
    if (events->currentSelectedGameObject()) return;
    // Our touch record's total movement runs from the press; the ray goes through where the
    // finger is now.
    engine::PointerEventData data;
    data.position = touch->pos;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // A RectTransform marks an interface element, so any such hit under the finger ends the
    // handling; hits on scene objects do not.
    for (const auto& hit : hits)
        if (hit.gameObject && dynamic_cast<engine::RectTransform*>(hit.gameObject->transform())) return;
    if (touch->touchBegan) {
        touchList.clear();
        touchList.push_back(touch->pos);
    }
    if (!touch->pressStarted && !touchList.empty()) touchList.push_back(touch->pos);
    // Only a lens of type 0 that may spin is turned by the finger. In all other cases, no lens
    // included, Swipe is called and makes its own check for type 1.
    auto lens = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData();
    if (!lens || lens->GetCameraLensType() != 0 || !lens->GetCameraCanSpin()) Swipe();
    else Spin(touch);
}

// Compares the first and last recorded points. The movement must be at least as wide as it is high
// and must reach mDeltaMagnitudeThreshold, so from (100, 200) to (400, 250) it counts as 300 to
// the right if the threshold allows.
void CoffeeBuildSceneView::Swipe() {
    HOTFIX_VOID(CoffeeBuildSceneView, Swipe, 0);
    if (touchList.size() < 2) return;
    const engine::Vector2 v = touchList.back() - touchList.front();
    if (std::fabs(v.x) < std::fabs(v.y)) return;
    if (std::fabs(v.x) < mDeltaMagnitudeThreshold) return;
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // This runs for every touch report, so without this test the same drag could ask for another
    // lens while the camera is still on its way.
    if (cameras->GetCameraIsMoving()) return;
    auto lens = cameras->GetCurrentShowCameraInitData();
    if (!lens || lens->GetCameraLensType() != 1) return;
    // Moving right leads to the lens before, moving left to the next one. A value below 1 means
    // there is no neighbour on that side, and the test must come before the cast, which would turn
    // a negative value into a huge id.
    const int32_t target = v.x >= 0 ? lens->GetCameraBefore() : lens->GetCameraNext();
    if (target >= 1) SetCameraShow(static_cast<uint32_t>(target));
}

// Turns the lens by the movement of this one touch report, not by the whole drag. A mostly
// vertical movement is left out.
void CoffeeBuildSceneView::Spin(MouseOrTouch* touch) {
    HOTFIX_VOID(CoffeeBuildSceneView, Spin, 0, touch);
    if (!canSpinCamera) return;
    if (std::fabs(touch->delta.y) > std::fabs(touch->delta.x)) return;
    auto lens = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData();
    engine::GameObject* node = lens ? lens->GetCameraObject() : nullptr;
    if (!node) {
        Log::LogError("----------无法完成镜头旋转---------");
        return;
    }
    float step = touch->delta.x * kSpinDegreesPerPixel;
    const float cur = node->transform()->localEulerAngles().y;
    // ClampSpinStep may shorten step through its reference parameter, so it has to run before
    // Rotate. If it returns false the camera is not turned at all.
    if (lens->GetIsCameraSpinLimited() &&
        !ClampSpinStep(lens->GetCameraSpinLeft(), lens->GetCameraSpinRight(), cur, step))
        return;
    node->transform()->Rotate({0, step, 0});
}

// Cuts step so that cur + step stays within the lens limits, with cur taken as an angle from 0 to
// 360. It returns false only when the limits span more than 360 degrees; true does not mean that
// step was left unchanged.
bool CoffeeBuildSceneView::ClampSpinStep(float left, float right, float cur, float& step) {
    HOTFIX_STATIC_FN(CoffeeBuildSceneView, ClampSpinStep, 0, left, right, cur, HOTFIX_OUT(step));
    if (right - left > 360.0f) {
        Log::LogError("----------@策划不要配置视角大于360度---------------");
        return false;
    }
    const auto within = [](float a) { return a >= 0.0f && a <= 360.0f; };
    // Both limits lie in the same turn, so after normalising they can be compared directly: -90
    // and -30 become 270 and 330. With limits 30 and 90, cur 85 and step 10, the target 95 is past
    // 90 and step becomes 5.
    if ((within(left) && within(right)) || (left <= 0.0f && right <= 0.0f) || (left >= 360.0f && right >= 360.0f)) {
        const float L = NormalizeAngle(left);
        const float R = NormalizeAngle(right);
        if (cur + step < L) step = L - cur;
        if (cur + step > R) step = R - cur;
    } else if ((left < 0.0f && 0.0f < right) || (left < 360.0f && 360.0f < right)) {
        // The range crosses 0 degrees: the forbidden gap runs from R up to L.
        const float R = NormalizeAngle(right);
        // Limits of -30 and 40 give L = 330 and R = 40, so L is the larger number here, and angles
        // between 40 and 330 are the forbidden ones.
        const float L = NormalizeAngle(left);
        const float to = cur + step;
        // The direction tells which edge was crossed. With the gap from 40 to 330, cur 38 and step
        // 5 would reach 43, so step becomes 2; cur 332 and step -5 would reach 327, so step
        // becomes -2.
        if (R < to && to < L) step = step > 0.0f ? R - cur : L - cur;
    } else {
        // Reached by limits that fit neither pattern, such as left 390 with right 200. They are
        // logged and step goes through unclamped.
        Log::log("-------------" + FloatText(left) + "------------- " + FloatText(right));
    }
    return true;
}

// The result lies between 0 and 360 with both ends possible: 360 stays 360 and is not folded to 0,
// so it can still serve as an upper limit.
float CoffeeBuildSceneView::NormalizeAngle(float angle) {
    HOTFIX_STATIC_FN(CoffeeBuildSceneView, NormalizeAngle, 0, angle);
    // fmod of an infinite value is not a number, and comparisons with that are false, so the
    // limits would silently stop working; 0 is used in its place.
    if (!std::isfinite(angle)) {
        Log::LogError("CoffeeBuildSceneView.NormalizeAngle: " + FloatText(angle) + " is no angle, 0 used");
        return 0.0f;
    }
    // As subtracting 360 while above 360 and adding it while below 0, without looping: 720 gives 360.
    if (angle > 360.0f) {
        float a = std::fmod(angle, 360.0f);
        return a == 0.0f ? 360.0f : a;
    }
    if (angle < 0.0f) {
        // fmod keeps the sign of its first argument, so -30 stays -30 and needs 360 added to give
        // 330. For -360 the remainder is a negative zero, which the last line turns into a plain
        // 0.
        float a = std::fmod(angle, 360.0f);
        if (a < 0.0f) a += 360.0f;
        return a == -0.0f ? 0.0f : a;
    }
    return angle;
}

// Works on the list as SetData left it, so objects added to the scene later are not affected, and
// neither is anything inside the place nodes.
void CoffeeBuildSceneView::SetSceneGray(bool isGray) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetSceneGray, 0, isGray);
    for (const auto& go : grayObjectList) SetObjectGray(go.get(), isGray);
}

void CoffeeBuildSceneView::SetObjectGray(engine::GameObject* go, bool isGrey) {
    HOTFIX_VOID(CoffeeBuildSceneView, SetObjectGray, 0, go, isGrey);
    // The list is filled once and objects may be destroyed afterwards, so each one is checked
    // before its renderer is asked for.
    if (!go || !go->IsAlive()) return;
    auto* renderer = go->GetComponent<engine::Renderer>();
    if (!renderer) return;
    // Through the property block: the shared materials stay as they are.
    engine::MaterialPropertyBlock block;
    // The present block is read first because SetPropertyBlock replaces the whole of it; other
    // values set on this renderer would otherwise be lost.
    renderer->GetPropertyBlock(block);
    block.SetFloat(kGreyProperty, isGrey ? 1.0f : 0.0f);
    renderer->SetPropertyBlock(block);
}

// The payload has to hold the lens as a shared pointer. With another type or a null lens the event
// is passed over and the titles keep their state.
void CoffeeBuildSceneView::OnCameraChangeCallBack(CameraChangeType type, std::any arg) {
    HOTFIX_VOID(CoffeeBuildSceneView, OnCameraChangeCallBack, 0, type, arg);
    if (const auto* lens = std::any_cast<std::shared_ptr<CoffeeBuildCameraInitData>>(&arg); lens && *lens)
        UpdatePlaceItemHud(*lens, type);
}

UICoffeeBuild* CoffeeBuildSceneView::GetUICoffeeBuild() {
    HOTFIX_FN(CoffeeBuildSceneView, GetUICoffeeBuild, 0);
    return uICoffeeBuild;
}

// Looked up once in the constructor; null if the scene has no node of that name.
engine::GameObject* CoffeeBuildSceneView::GetUIShowRoot() {
    HOTFIX_FN(CoffeeBuildSceneView, GetUIShowRoot, 0);
    return uIShow.get();
}

engine::Camera* CoffeeBuildSceneView::GetUIShowCamera() {
    HOTFIX_FN(CoffeeBuildSceneView, GetUIShowCamera, 0);
    return CoffeeBuildCameraManager::GetInstance()->GetUIShowCamera();
}

CoffeeBuildSceneHudView* CoffeeBuildSceneView::GetCoffeeBuildSceneHudView() {
    HOTFIX_FN(CoffeeBuildSceneView, GetCoffeeBuildSceneHudView, 0);
    return coffeeBuildSceneHudView.get();
}

// Null if the constructor found no main camera object or no camera on it; touches are not received
// in that case either.
engine::Camera* CoffeeBuildSceneView::GetMainCamera() {
    HOTFIX_FN(CoffeeBuildSceneView, GetMainCamera, 0);
    return mainCamera.get();
}

const std::vector<engine::Ref<engine::GameObject>>& CoffeeBuildSceneView::GetGrayObjectList() {
    HOTFIX_FN(CoffeeBuildSceneView, GetGrayObjectList, 0);
    return grayObjectList;
}

// Refers to the live list. SetData and Destory clear it, so neither may be called while a caller
// is looping over it.
const std::vector<std::shared_ptr<CoffeeBuildScenePlaceItem>>& CoffeeBuildSceneView::GetPlaceItemList() {
    HOTFIX_FN(CoffeeBuildSceneView, GetPlaceItemList, 0);
    return placeItemList;
}

// Has to be called by the owner every frame for the titles to be updated; after Destory the title
// view is gone and the call does nothing.
void CoffeeBuildSceneView::LateUpdate() {
    HOTFIX_VOID(CoffeeBuildSceneView, LateUpdate, 0);
    if (coffeeBuildSceneHudView) coffeeBuildSceneHudView->LateUpdate();
}

// Place items go before the title view, because each of them still tears down its own title item.
// The area and touch handlers and the camera delegate are then removed, since their sources can
// outlive this view.
void CoffeeBuildSceneView::Destory() {
    HOTFIX_VOID(CoffeeBuildSceneView, Destory, 0);
    // The scene root stays: it belongs to the loaded scene.
    for (const auto& item : placeItemList)
        if (item) item->Destory();
    placeItemList.clear();
    if (coffeeBuildSceneHudView) coffeeBuildSceneHudView->Destory();
    coffeeBuildSceneHudView.reset();
    auto areaHandler = DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildSceneView::OnCoffeeBuildAreaDataChange);
    for (const auto& area : mAreas)
        if (area) area->OnDataChange -= areaHandler;
    mAreas.clear();
    if (mainCamera && mainCamera->IsAlive())
        if (auto* touches = mainCamera->gameObject()->GetComponent<UICameraEvent>())
            touches->callbackProcessMouseTouch -= UICameraEvent::OnProcessMouseTouch::Method(this, &CoffeeBuildSceneView::OnMouseTouchCallBack);
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // Taken off before Clear, so emptying the camera manager cannot call back into a view whose
    // items are already gone.
    cameras->RemoveOnCameraChange(mCameraDelegate);
    cameras->Clear();
    CoffeeBuildNPCManager::GetInstance()->Clear();
}

HOTFIX_EXPOSE(CoffeeBuildSceneView, BaseProxy_Destory);

}  // namespace client
