/*
 * Ties one place of the cafe scene to its data, from loading what it displays to sending its
 * unlock request. Construction finds the title anchors, starts the ornament load and subscribes to
 * the data; a later ornament change runs the same load again, and the completion swaps in a model
 * or sets a material. Taps on the model and on the title meet in OnPlaceButtonClick, which may
 * lead on to ShowUnlockOffer and OnUnlockConfirmed. Loads finish later, so their callbacks reach
 * the item through mAlive, and a late model is checked against the place's present ornament before
 * it is used.
 */
#include "features/cafe/views/CoffeeBuildScenePlaceItem.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/ModelManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/CoffeeBuildSceneHudItem.h"
#include "features/cafe/views/CoffeeBuildSceneHudView.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/TBlackBoard.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "net/MsgProxyManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/ScreenManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

using PlaceBuildMode = CoffeeBuildConfig::BuildMode;
using PlaceBuildModePreview = CoffeeBuildConfig::BuildModePreview;

// Null stands for both a null root and a name that is not found, so callers need only one test.
engine::GameObject* PlaceItemChild(engine::GameObject* root, const std::string& name) {
    engine::Transform* t = root ? GameActor::FindChildTransform(root->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A missing anchor is logged but does not stop the setup: InitAsset creates a title as long as one
// of the two anchors was found.
engine::GameObject* PlaceItemAnchor(engine::GameObject* root, const std::string& name) {
    engine::GameObject* found = PlaceItemChild(root, name);
    if (!found) Log::log("-------------Can not find---------------------- " + name);
    return found;
}

}  // namespace

// mAlive has to be set in the initialiser list, because InitAsset runs from the body and hands
// weak copies of it to the load callbacks and to the title's click handler.
CoffeeBuildScenePlaceItem::CoffeeBuildScenePlaceItem(engine::GameObject* node, std::shared_ptr<CoffeeBuildPlaceData> place,
                                                     CoffeeBuildSceneView* sceneView)
    : GameActor(node), placeRoot(node), coffeeBuildPlaceData(std::move(place)), coffeeBuildSceneView(sceneView),
      mAlive(std::make_shared<CoffeeBuildScenePlaceItem*>(this)) {
    InitAsset();
    // The place argument was moved from in the initialiser list, so the member is passed here in
    // its stead.
    HOTFIX_CTOR(CoffeeBuildScenePlaceItem, 0, node, coffeeBuildPlaceData, sceneView);
}

// Pending callbacks hold only a weak reference to the cell behind mAlive. Setting the cell to null
// first means that one which still manages to lock it finds no item to call. The data is shared
// and can outlive the item, so the handler is taken off here too, for an item that is released
// without Destory, as SetData of the scene view does.
CoffeeBuildScenePlaceItem::~CoffeeBuildScenePlaceItem() {
    *mAlive = nullptr;
    if (coffeeBuildPlaceData)
        coffeeBuildPlaceData->OnDataChange -=
            DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildScenePlaceItem::OnCoffeeBuildPlaceDataChange);
}

// Runs once, from the constructor, and expects the place node, the data and the scene view's title
// view to be there already; whichever is null just leaves its part of the setup out.
void CoffeeBuildScenePlaceItem::InitAsset() {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, InitAsset, 0);
    const std::string name = placeRoot ? placeRoot->name() : std::string();
    if (placeRoot) {
        // The anchors must be known before the first ornament load is started, because
        // DestoryAllChild spares them by comparing names with these two fields. A node named A is
        // expected to hold A_Hud and A_HudLandscape.
        placeHud = PlaceItemAnchor(placeRoot.get(), name + kHudSuffix);
        placeHudLandscape = PlaceItemAnchor(placeRoot.get(), name + kHudLandscapeSuffix);
    }
    SetDecorateShow(coffeeBuildPlaceData);
    if (coffeeBuildPlaceData) {
        auto handler = DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildScenePlaceItem::OnCoffeeBuildPlaceDataChange);
        // Removing before adding keeps the handler subscribed once, so one ornament change starts
        // one reload.
        coffeeBuildPlaceData->OnDataChange -= handler;
        coffeeBuildPlaceData->OnDataChange += handler;
    }
    CoffeeBuildSceneHudView* hud = coffeeBuildSceneView ? coffeeBuildSceneView->GetCoffeeBuildSceneHudView() : nullptr;
    // One anchor is enough for a title; GetHudAnchor then gives null in the other orientation.
    if ((placeHud || placeHudLandscape) && hud) {
        coffeeBuildSceneHudItem = hud->CreateWarChessPieceHpProgressItem(this);
        if (coffeeBuildSceneHudItem) {
            std::weak_ptr<CoffeeBuildScenePlaceItem*> alive = mAlive;
            // The title item is shared and may outlast this object, so its handler goes through
            // the weak cell. Null can be passed as the tapped object because OnPlaceButtonClick
            // takes the place from the member and not from its argument.
            coffeeBuildSceneHudItem->OnHudItemClick = [alive] {
                if (auto self = alive.lock(); self && *self) (*self)->OnPlaceButtonClick(nullptr);
            };
            // Titles start hidden; the scene view's UpdatePlaceTitleShow turns them on once the
            // camera has come to rest on a fitting lens.
            coffeeBuildSceneHudItem->SetActive(false);
        }
    }
}

std::shared_ptr<CoffeeBuildPlaceData> CoffeeBuildScenePlaceItem::GetCoffeeBuildPlaceData() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetCoffeeBuildPlaceData, 0);
    return coffeeBuildPlaceData;
}

// 0 means that there is no data. The scene view's node lookups treat 0 as no place in the same
// way.
uint32_t CoffeeBuildScenePlaceItem::GetPlaceId() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetPlaceId, 0);
    return coffeeBuildPlaceData ? coffeeBuildPlaceData->GetTId() : 0;
}

// The orientation is read on every call, so the result must not be kept across a screen rotation.
// It is null if the node for the present orientation was not found.
engine::GameObject* CoffeeBuildScenePlaceItem::GetHudAnchor() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetHudAnchor, 0);
    return ScreenManager::GetInstance()->GetCurrentClientOrientation() == ClientOrientation::Portrait ? placeHud.get()
                                                                                                      : placeHudLandscape.get();
}

void CoffeeBuildScenePlaceItem::SetCoffeeBuildSceneHudItemActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, SetCoffeeBuildSceneHudItemActive, 0, isActive);
    if (coffeeBuildSceneHudItem) coffeeBuildSceneHudItem->SetActive(isActive);
}

// Hiding the place takes its title along, but showing it again does not bring the title back: that
// depends on the build mode and the lens, which the scene view judges.
void CoffeeBuildScenePlaceItem::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (!isActive) SetCoffeeBuildSceneHudItemActive(false);
}

CoffeeBuildSceneHudItem* CoffeeBuildScenePlaceItem::GetCoffeeBuildSceneHudItem() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetCoffeeBuildSceneHudItem, 0);
    return coffeeBuildSceneHudItem.get();
}

// Set by OnModelLoaded only, so it is null before the first model arrives and for a place that has
// shown nothing but materials.
engine::GameObject* CoffeeBuildScenePlaceItem::GetObjIns() {
    HOTFIX_FN(CoffeeBuildScenePlaceItem, GetObjIns, 0);
    return objIns.get();
}

// Starts the loads for the place's ornament and returns before they are done. Type 1 asks for one
// model, type 2 asks for a material once per child of the node, and other types are only logged.
// The old model stays in place until the new one has arrived, so the node is not empty in between.
void CoffeeBuildScenePlaceItem::SetDecorateShow(std::shared_ptr<CoffeeBuildPlaceData> place) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, SetDecorateShow, 0, place);
    if (!GetParent()) {
        Log::LogError("---------parent == null----------");
        return;
    }
    if (!place) return;
    UICoffeeBuild* dialog = coffeeBuildSceneView ? coffeeBuildSceneView->GetUICoffeeBuild() : nullptr;
    const uint32_t type = place->GetOrnamentResourceType();
    std::weak_ptr<CoffeeBuildScenePlaceItem*> alive = mAlive;
    std::weak_ptr<CoffeeBuildPlaceData> weakPlace = place;
    if (type == 1) {
        if (!dialog) {
            Log::LogWarning("-------root null-----------");
            return;
        }
        // The asset path is tried first, and 0 from the search means no match, in which case the
        // show model id is used. byPath travels with the request so that the completion can work
        // out the expected id by the same route.
        const int32_t pathId = ResourceManager::GetInstance()->GetIdByAssetNameFuzzySearch(place->GetAssetPath());
        const bool byPath = pathId != 0;
        const int32_t assetId = byPath ? pathId : static_cast<int32_t>(place->GetShowModelId());
        dialog->LoadAssetAsync(
            assetId,
            AssetLoader::LoadAssetCallback([alive, weakPlace, byPath](int32_t id, engine::Object* asset, std::any) {
                if (auto self = alive.lock(); self && *self) (*self)->OnModelLoaded(weakPlace, byPath, id, asset);
            }),
            engine::AssetKind::Any, std::any(place));
    } else if (type == 2) {
        if (!dialog) {
            Log::LogWarning("-------root null-----------");
            return;
        }
        engine::Transform* root = GetParent()->transform();
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < root->childCount(); ++i) children.push_back(root->GetChild(i)->gameObject());
        for (engine::GameObject* child : children) {
            // The renderer is looked up now and held by a Ref in the callback, so each completion
            // serves the child it was started for, and OnMaterialLoaded can test whether there is
            // a renderer at all.
            engine::Ref<engine::Renderer> renderer(child->GetComponent<engine::Renderer>());
            dialog->LoadAssetAsync(
                static_cast<int32_t>(place->GetShowModelId()),
                AssetLoader::LoadAssetCallback([alive, renderer](int32_t, engine::Object* asset, std::any) {
                    if (auto self = alive.lock(); self && *self) (*self)->OnMaterialLoaded(renderer, asset);
                }),
                engine::AssetKind::Any, std::any(place));
        }
    } else {
        Log::LogWarning("-------------coffeeBuildPlaceData.GetOrnamentResourceType()----------------" + std::to_string(type));
    }
}

// An asset that is null or not a material ends in SetMaterial(nullptr), so the renderer does not
// keep the material of the previous ornament.
void CoffeeBuildScenePlaceItem::OnMaterialLoaded(engine::Ref<engine::Renderer> renderer, engine::Object* asset) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, OnMaterialLoaded, 0, renderer, asset);
    if (!renderer) {
        Log::LogWarning("-------render null-----------");
        return;
    }
    // The renderer's own copy: the loaded material stays the loader's.
    const auto* material = dynamic_cast<const engine::Material*>(asset);
    renderer->SetMaterial(material ? engine::Material::Create(*material) : nullptr);
}

// Puts an arrived model in place of the old one. All checks come before the node is touched, so a
// refused or failed load leaves the present model standing.
void CoffeeBuildScenePlaceItem::OnModelLoaded(std::weak_ptr<CoffeeBuildPlaceData> weakPlace, bool byPath, int32_t assetId,
                                              engine::Object* asset) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, OnModelLoaded, 0, weakPlace, byPath, assetId, asset);
    auto place = weakPlace.lock();
    if (!place) return;
    UICoffeeBuild* dialog = coffeeBuildSceneView ? coffeeBuildSceneView->GetUICoffeeBuild() : nullptr;
    if (!dialog || !GetParent()) {
        Log::LogWarning("-------root null-----------  " + place->GetPosNode());
        return;
    }
    // The ornament may have changed while the load ran, so the expected id is worked out again
    // from the present data. If 501 was asked for and the place now shows 502, then 501 != 502 and
    // the late model is dropped, leaving the node to the load that the change started.
    const int32_t present = byPath ? ResourceManager::GetInstance()->GetIdByAssetNameFuzzySearch(place->GetAssetPath())
                                   : static_cast<int32_t>(place->GetShowModelId());
    if (assetId != present) {
        Log::LogError("---------------assetIdTemp == bundleId----------------");
        return;
    }
    auto* prefab = dynamic_cast<engine::GameObject*>(asset);
    if (!prefab) return;
    // Created without a parent on purpose: DestoryAllChild clears the node's children next, and
    // the new model must not be among them.
    engine::GameObject* go = dialog->InstantiateGameObject(prefab, nullptr);
    if (!go) return;
    objIns = go;
    go->SetActive(true);
    // Must run before the old model goes and before the new one is attached, since seated
    // customers are moved from one to the other in this call.
    DestoryAllChild(GetParent(), go);
    engine::Transform* t = go->transform();
    t->SetParent(GetParent()->transform(), false);
    // Scale, position and rotation are reset after attaching, so the model sits exactly on the
    // place node whatever the prefab's root had stored.
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    RegisterButtonClick(go, DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildScenePlaceItem::OnPlaceButtonClick), true);
}

// With a new model, the customers under the node are first moved to it and then the old children
// are destroyed. With a null newObj, as from Destory, nobody is moved and the customers go with
// the models they sit on.
void CoffeeBuildScenePlaceItem::DestoryAllChild(engine::GameObject* parentObj, engine::GameObject* newObj) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, DestoryAllChild, 0, parentObj, newObj);
    if (!parentObj) return;
    if (newObj) {
        for (CoffeeBuildNPCItem* npc : parentObj->GetComponentsInChildren<CoffeeBuildNPCItem>(false)) {
            // A customer's seat is known only by the name of its parent node, so old and new
            // models must use the same anchor names. Without a match the customer stays on the old
            // model and is destroyed with it.
            engine::Transform* seat = npc->transform()->parent();
            if (!seat) continue;
            const std::string anchorName = seat->gameObject()->name();
            engine::Transform* target = GameActor::FindChildTransform(newObj->transform(), anchorName);
            if (!target) {
                Log::LogWarning("------新模型没有npc挂点----npcParentName----- " + anchorName);
                continue;
            }
            engine::Transform* t = npc->transform();
            t->SetParent(target, false);
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalEulerAngles({0, 0, 0});
            t->SetLocalScale({1, 1, 1});
        }
    }
    engine::Transform* root = parentObj->transform();
    // The children are listed first because detaching one shifts the indices of the rest: with A,
    // B and C, taking out A at index 0 moves B there, and a loop going on at index 1 would miss
    // it.
    std::vector<engine::GameObject*> doomed;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (placeHud && child->name() == placeHud->name()) continue;
        if (placeHudLandscape && child->name() == placeHudLandscape->name()) continue;
        doomed.push_back(child);
    }
    for (engine::GameObject* child : doomed) {
        // Out of the node at once, so that the new model is the only one found there this frame.
        child->transform()->SetParent(nullptr, false);
        engine::Destroy(child);
    }
}

// The payload is a raw pointer and is used only for an identity test; the reload works from the
// item's own shared data. The pointer form of any_cast gives null for a payload of another type,
// so such an event is ignored and does not throw.
void CoffeeBuildScenePlaceItem::OnCoffeeBuildPlaceDataChange(int32_t type, std::any obj) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, OnCoffeeBuildPlaceDataChange, 0, type, obj);
    if (type != CoffeeBuildPlaceData::CoffeeBuildPlaceDataChangeType::OrnamentChange) return;
    const auto* raw = std::any_cast<CoffeeBuildPlaceData*>(&obj);
    if (raw && *raw && *raw == coffeeBuildPlaceData.get()) SetDecorateShow(coffeeBuildPlaceData);
}

// Common end of taps on the model and on the title. The early returns drop the tap during a friend
// visit, in preview, while the order view is open and while the camera moves, so nothing below
// runs in those states.
void CoffeeBuildScenePlaceItem::OnPlaceButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, OnPlaceButtonClick, 0, go);
    if (!coffeeBuildPlaceData) return;
    UICoffeeBuild* dialog = coffeeBuildSceneView ? coffeeBuildSceneView->GetUICoffeeBuild() : nullptr;
    TBlackBoard* board = dialog ? dialog->GetBlackBoard() : nullptr;
    // Without a dialog or blackboard both modes fall back to Normal, so the tap is handled as
    // outside arrangement.
    const PlaceBuildModePreview preview =
        board ? board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, PlaceBuildModePreview::Normal)
              : PlaceBuildModePreview::Normal;
    auto module = ModelManager::GetRequired<CoffeeBuildModule>();
    if (module && module->GetVisitState() == CoffeeBuildVisitState::Friend) return;
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    if (preview == PlaceBuildModePreview::Preview) return;
    if (dialog)
        if (auto* order = dialog->GetCoffeeBuildViewByType<CoffeeBuildOrderView>(); order && order->GetParent() &&
                                                                                    order->GetParent()->activeSelf())
            return;
    if (cameras->GetCameraIsMoving()) return;
    const PlaceBuildMode mode = board ? board->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, PlaceBuildMode::Normal)
                               : PlaceBuildMode::Normal;
    auto lens = cameras->GetCurrentShowCameraInitData();
    // With no current lens the type becomes -1 and the list of included places stays empty, so the
    // tap ends at the membership test below.
    const int32_t lensType = lens ? lens->GetCameraLensType() : -1;
    // The camera move does not end the handling. lens was fetched before it, so the tests that
    // follow still judge the lens under which the tap was made.
    if (lensType == 0 && coffeeBuildSceneView && placeRoot) coffeeBuildSceneView->SetCameraToPart(placeRoot->name());
    const std::vector<uint32_t> included = lens ? lens->GetCameraIncludePlace() : std::vector<uint32_t>{};
    if (std::find(included.begin(), included.end(), GetPlaceId()) == included.end()) return;
    // In Build mode a lens of type 1 is required; an unlocked place is then passed to the scene's
    // click listeners, and a locked one falls through to the unlock offer. In other modes only
    // locked places go on, under any lens type.
    if (mode == PlaceBuildMode::Build) {
        if (lensType != 1) return;
        if (!coffeeBuildPlaceData->IsLocked()) {
            if (coffeeBuildSceneView && coffeeBuildSceneView->OnSceneObjectClick)
                Global::SafelyInvoke(coffeeBuildSceneView->OnSceneObjectClick, std::any(coffeeBuildPlaceData));
            return;
        }
    } else if (!coffeeBuildPlaceData->IsLocked()) {
        return;
    }
    ShowUnlockOffer();
}

// Needs coffeeBuildPlaceData to be set, which OnPlaceButtonClick has checked. A place that can be
// unlocked gets a prompt with its cost, any other a bubble naming the cafe level it needs.
void CoffeeBuildScenePlaceItem::ShowUnlockOffer() {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, ShowUnlockOffer, 0);
    if (coffeeBuildPlaceData->GetIsCanUnLock()) {
        MsgBoxView::Show(coffeeBuildPlaceData->GetCostResourceToString(),
                         DelegateUtils::BoolDelegate::Method(this, &CoffeeBuildScenePlaceItem::OnUnlockConfirmed), true, "", "");
        return;
    }
    std::string text = TextManager::GetInstance()->GetLocalizationString(kPlaceLockedText, true);
    const std::string level = std::to_string(coffeeBuildPlaceData->GetUnlockCafeLevel());
    // The search goes on behind the inserted digits, so each placeholder is replaced once: with
    // level 12, "{0} / {0}" becomes "12 / 12".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + level.size())) text.replace(at, 3, level);
    BubbleTipsModel::Show(text, {});
}

// Only sends the request. The lock state is not changed here, so the place keeps behaving as
// locked until its data says otherwise.
void CoffeeBuildScenePlaceItem::OnUnlockConfirmed(bool confirmed) {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, OnUnlockConfirmed, 0, confirmed);
    if (!confirmed || !coffeeBuildPlaceData) return;
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeDecorUnlockPlaceREQ(coffeeBuildPlaceData->GetAreaId(),
                                                                                        coffeeBuildPlaceData->GetTId());
}

// The title goes first and the subscription next, so no ornament change can start a new load while
// the node's children are being removed.
void CoffeeBuildScenePlaceItem::Destory() {
    HOTFIX_VOID(CoffeeBuildScenePlaceItem, Destory, 0);
    if (coffeeBuildSceneHudItem) coffeeBuildSceneHudItem->Destory();
    coffeeBuildSceneHudItem.reset();
    if (coffeeBuildPlaceData)
        coffeeBuildPlaceData->OnDataChange -=
            DelegateUtils::IntObjDelegate::Method(this, &CoffeeBuildScenePlaceItem::OnCoffeeBuildPlaceDataChange);
    DestoryAllChild(placeRoot.get(), nullptr);
}

HOTFIX_EXPOSE(CoffeeBuildScenePlaceItem, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
