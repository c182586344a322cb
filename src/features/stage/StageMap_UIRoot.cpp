/*
 * Builds the node tree of the stage map screen, loads chapter maps on demand and fills the page
 * and chest displays for the chapter in the middle. The constructor binds from the outside in and
 * hands the two page holders to the page mover. GetStageMapObjs answers from the cache
 * stageMapObjs or starts a load; OnLoadStageCallback then copies the prefab, caches the copy and
 * runs the waiting callback. The refresh methods find their chapter through CurrentChapter, which
 * combines the mover's middle index with tollgateType, so SetTollgateType has to come before them.
 */
#include "features/stage/StageMap_UIRoot.h"

#include <utility>
#include <vector>

#include "config/TextManager.h"
#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/StageMapBgMove.h"
#include "features/stage/StageMapMove.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"
#include "ui/framework/Bundle.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

constexpr uint32_t kStageMapTextClaimed = 273;
constexpr uint32_t kStageMapTextClaimable = 179;
// Stands in for both input times when the root carries no StageMap_InputParam.
constexpr float kStageMapInputFallback = 0.01f;

engine::Ref<engine::GameObject> StageMapRootNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

// Null covers both a missing node and a node without the list component, so users need a single
// test.
NormalCircleList* StageMapRootList(engine::GameObject* node) {
    return engine::IsAlive(node) ? node->GetComponent<NormalCircleList>() : nullptr;
}

// Asked for anew on each use, so no pointer to the tree is kept between calls.
TollgateDataRoot* StageMapRootTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

void StageMapRootShow(engine::GameObject* node, bool show) {
    if (engine::IsAlive(node)) node->SetActive(show);
}

void StageMapRootText(engine::GameObject* node, const std::string& text) {
    if (engine::IsAlive(node)) Global::SetItemText(node, text);
}

}  // namespace

StageMap_UI_GameObjects::StageMap_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        UI_InfoNode = StageMapRootNode(root, "UI_InfoNode");
        UILevel_Stage1 = StageMapRootNode(root, "UILevel_Stage1");
        // The second page holder is a copy of the first, filling the same parent, drawn first.
        if (UILevel_Stage1) {
            // The copy is made while the screen is being bound, before GetStageMapObjs can load a
            // map, so both holders start alike. If the first holder is missing, both fields stay
            // empty.
            engine::Transform* parent = UILevel_Stage1->transform()->parent();
            engine::GameObject* clone = engine::Instantiate(UILevel_Stage1.get(), parent, false);
            if (clone) {
                clone->SetName("UILevel_Stage2");
                clone->transform()->SetLocalScale({1, 1, 1});
                // Offsets exist only on a RectTransform; with any other transform the copy is kept
                // as it was made.
                if (auto* rect = dynamic_cast<engine::RectTransform*>(clone->transform())) {
                    rect->SetOffsetMin({0, 0});
                    rect->SetOffsetMax({0, 0});
                }
                clone->transform()->SetAsFirstSibling();
                UILevel_Stage2 = engine::Ref<engine::GameObject>(clone);
            }
        }
        ButtonBack = StageMapRootNode(root, "ButtonBack");
    }
    HOTFIX_CTOR(StageMap_UI_GameObjects, 0, root);
}

void StageMap_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_GameObjects, Set, 0, obj); }

// The order matters: each binding takes its root from the one before it, from UI_InfoNode to
// PagesNode to the Page list. The binding objects are created even when their node is missing, so
// the methods below use these pointers without a null test and test the nodes instead.
StageMap_UIRoot::StageMap_UIRoot(engine::GameObject* root) : mAlive(std::make_shared<StageMap_UIRoot*>(this)) {
    mStageMap_UI_GameObjects = std::make_unique<StageMap_UI_GameObjects>(root);
    stageMap_InfoNode = std::make_unique<StageMap_InfoNode>(mStageMap_UI_GameObjects->UI_InfoNode.get());
    stageMap_UI_PagesNode = std::make_unique<StageMap_UI_PagesNode>(stageMap_InfoNode->PagesNode.get());
    normalCircleList_Page = engine::Ref<NormalCircleList>(StageMapRootList(stageMap_UI_PagesNode->Page.get()));
    stageMap_UI_ChestNode = std::make_unique<StageMap_UI_ChestNode>(stageMap_InfoNode->ChestNode.get());
    normalCircleList_ChestRewards = engine::Ref<NormalCircleList>(StageMapRootList(stageMap_InfoNode->ChestRewards.get()));
    if (engine::IsAlive(root)) {
        // Both components are read from the root object itself, not from its children, and either
        // may be absent.
        stageMap_InputParam = engine::Ref<StageMap_InputParam>(root->GetComponent<StageMap_InputParam>());
        stageMapMove = engine::Ref<StageMapMove>(root->GetComponent<StageMapMove>());
    }
    if (stageMapMove) {
        // Needs the second holder, so it must follow the creation of StageMap_UI_GameObjects,
        // which makes that copy.
        stageMapMove->Init(mStageMap_UI_GameObjects->UILevel_Stage1.get(), mStageMap_UI_GameObjects->UILevel_Stage2.get());
        stageMapMove->SetRewardBoxObj(stageMap_UI_ChestNode->gameObject.get());
    }
    HOTFIX_CTOR(StageMap_UIRoot, 0, root);
}

// Tells loads still under way that the root is gone; they then just release their asset.
StageMap_UIRoot::~StageMap_UIRoot() { *mAlive = nullptr; }

// Null when the root object has no StageMapMove, so the result needs a test.
StageMapMove* StageMap_UIRoot::GetStageMapMove() {
    HOTFIX_FN(StageMap_UIRoot, GetStageMapMove, 0);
    return stageMapMove.get();
}

StageMap_UI_GameObjects* StageMap_UIRoot::GetStageMap_UI_GameObjects() {
    HOTFIX_FN(StageMap_UIRoot, GetStageMap_UI_GameObjects, 0);
    return mStageMap_UI_GameObjects.get();
}

NormalCircleList* StageMap_UIRoot::GetNormalCircleList_Page() {
    HOTFIX_FN(StageMap_UIRoot, GetNormalCircleList_Page, 0);
    return normalCircleList_Page.get();
}

StageMap_InfoNode* StageMap_UIRoot::GetStageMap_InfoNode() {
    HOTFIX_FN(StageMap_UIRoot, GetStageMap_InfoNode, 0);
    return stageMap_InfoNode.get();
}

StageMap_UI_PagesNode* StageMap_UIRoot::GetStageMap_UI_PagesNode() {
    HOTFIX_FN(StageMap_UIRoot, GetStageMap_UI_PagesNode, 0);
    return stageMap_UI_PagesNode.get();
}

StageMap_UI_ChestNode* StageMap_UIRoot::GetStageMap_UI_ChestNode() {
    HOTFIX_FN(StageMap_UIRoot, GetStageMap_UI_ChestNode, 0);
    return stageMap_UI_ChestNode.get();
}

NormalCircleList* StageMap_UIRoot::GetNormalCircleList_ChestRewards() {
    HOTFIX_FN(StageMap_UIRoot, GetNormalCircleList_ChestRewards, 0);
    return normalCircleList_ChestRewards.get();
}

float StageMap_UIRoot::PageCountDownTime() {
    HOTFIX_FN(StageMap_UIRoot, PageCountDownTime, 0);
    return stageMap_InputParam ? stageMap_InputParam->GetTriggerTimes() : kStageMapInputFallback;
}

float StageMap_UIRoot::PageButtonDownCountDownTime() {
    HOTFIX_FN(StageMap_UIRoot, PageButtonDownCountDownTime, 0);
    return stageMap_InputParam ? stageMap_InputParam->GetTriggerButtonDownTimes() : kStageMapInputFallback;
}

// The kind is kept here and in the mover alike. CurrentChapter reads the middle index from the
// mover and resolves it with the kind kept here, so changing one alone would pick a chapter of the
// wrong kind.
void StageMap_UIRoot::SetTollgateType(TollgateType type) {
    HOTFIX_VOID(StageMap_UIRoot, SetTollgateType, 0, type);
    tollgateType = type;
    if (stageMapMove) stageMapMove->SetTollgateType(type);
}

TollgateType StageMap_UIRoot::GetTollgateType() {
    HOTFIX_FN(StageMap_UIRoot, GetTollgateType, 0);
    return tollgateType;
}

// Joins folder, prefix by kind and chapter order: kind Normal with order 3 gives
// UI_ChapterMap_Common_3.prefab inside kMapFolder. Any kind without a prefix gives an empty name,
// which GetStageMapObjs takes as having no map.
std::string StageMap_UIRoot::GetStageMapAssetName(uint32_t chapterType, uint32_t scenarioOrder) {
    HOTFIX_STATIC_FN(StageMap_UIRoot, GetStageMapAssetName, 0, chapterType, scenarioOrder);
    const char* prefix = nullptr;
    switch (static_cast<TollgateType>(chapterType)) {
        case TollgateType::Normal: prefix = "UI_ChapterMap_Common_"; break;
        case TollgateType::Activity: prefix = "UI_ChapterMap_Activity_"; break;
        case TollgateType::Player: prefix = "UI_ChapterMap_Character_"; break;
        default: return std::string();
    }
    return std::string(kMapFolder) + "/" + prefix + std::to_string(scenarioOrder) + ".prefab";
}

// Returns the map if it was built before; otherwise starts a load and returns null, and the map
// comes later through the callback. On a cache hit the callback is not run, so the caller must
// carry on with the returned map itself. Null also means that the chapter, its row or its asset
// was not found, and then the callback is not kept.
engine::GameObject* StageMap_UIRoot::GetStageMapObjs(uint32_t sceId, engine::GameObject* holder,
                                                     InstantiateStageMapFinishCallback callback) {
    HOTFIX_FN(StageMap_UIRoot, GetStageMapObjs, 0, sceId, holder, callback);
    if (auto it = stageMapObjs.find(sceId); it != stageMapObjs.end()) return it->second.get();
    auto chapter = StageMapRootTree()->GetSingleScenarioData(sceId);
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    if (!row) return nullptr;
    const std::string name = GetStageMapAssetName(row->chapter_type, row->scenario_order);
    ResourceManager* resources = ResourceManager::GetInstance();
    const int32_t assetId = name.empty() || !resources ? 0 : resources->GetIDByAssetName(name);
    // Id 0 covers an empty name, a missing ResourceManager and a lookup that yields 0.
    if (assetId == 0) return nullptr;
    auto bag = std::make_shared<Bundle>();
    // Keys and value types must match what OnLoadStageCallback reads back: a uint32_t under id and
    // a Ref under parentObj.
    bag->SetValue("id", sceId);
    bag->SetValue("parentObj", engine::Ref<engine::GameObject>(holder));
    // Without a callback the call is a mere look into the cache and never starts a load.
    if (!callback) return nullptr;
    // Stored before the load starts, so it is in place whenever the load ends. emplace keeps a
    // callback already waiting for this chapter.
    mInstantiateStageMapFinishCallbackDict.emplace(sceId, std::move(callback));
    // One load per chapter at a time: a second one would make a stray map that nothing caches.
    if (!mLoadingIds.insert(sceId).second) return nullptr;
    // The load can outlive this object, so the lambda holds a weak pointer to the shared slot and
    // not this. Once the destructor has run, the slot is either gone or holds null.
    std::weak_ptr<StageMap_UIRoot*> alive = mAlive;
    resources->LoadAssetAsync(
        assetId,
        LoadAssetByIDCallBack([alive](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param) {
            auto self = alive.lock();
            if (self && *self) {
                (*self)->OnLoadStageCallback(id, std::move(op), std::move(param));
            } else if (ResourceManager* r = ResourceManager::GetInstance()) {
                // Nobody is left to use the asset, but the load still has to be matched by an
                // unload.
                r->UnloadAssetByID(id);
            }
        }),
        std::any(bag), engine::AssetKind::Template);
    return nullptr;
}

// Ends a load, successful or not. A success yields a named copy of the prefab, cached under the
// chapter id; a failure leaves the cache as it was.
void StageMap_UIRoot::OnLoadStageCallback(int32_t bundleId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param) {
    HOTFIX_VOID(StageMap_UIRoot, OnLoadStageCallback, 0, bundleId, operation, param);
    const auto* bag = std::any_cast<std::shared_ptr<Bundle>>(&param);
    // Done before the asset is checked, so that a failed load does not block a later request for
    // the same chapter.
    if (bag && *bag) mLoadingIds.erase((*bag)->GetValue<uint32_t>("id"));
    auto* proto = operation ? dynamic_cast<engine::GameObject*>(operation->GetAsset()) : nullptr;
    if (proto && bag && *bag) {
        const uint32_t sceId = (*bag)->GetValue<uint32_t>("id");
        engine::GameObject* holder = (*bag)->GetValue<engine::Ref<engine::GameObject>>("parentObj").get();
        engine::GameObject* instance = engine::Instantiate(proto);
        if (instance) {
            instance->SetName("MapRoot_" + std::to_string(sceId));
            StageMap_SingleMapNode nodes(holder, instance);
            // The drag handler sits on the map's own Mask, so it is added once per loaded copy,
            // with the holder the load was asked for. If that holder is gone, the binding leaves
            // Mask empty and no handler is added.
            if (nodes.Mask) {
                auto* drag = nodes.Mask->AddComponent<StageMapDrag>();
                drag->parentObj = engine::Ref<engine::GameObject>(holder);
                drag->stageMapMove = stageMapMove;
            }
            // Cached before the callback runs, so a callback that calls GetStageMapObjs for this
            // chapter gets the map at once instead of starting another load.
            SetStageMapObjs(sceId, instance);
            auto pending = mInstantiateStageMapFinishCallbackDict.find(sceId);
            if (pending != mInstantiateStageMapFinishCallbackDict.end()) {
                InstantiateStageMapFinishCallback callback = std::move(pending->second);
                // Moved out and erased before the calls, so a callback may register new requests
                // without touching the entry being run.
                mInstantiateStageMapFinishCallbackDict.erase(pending);
                for (const auto& call : callback.callables())
                    if (call.IsCallable()) call.fn(holder, sceId);
            }
        }
    }
    // Reached on success and failure alike, after the copy was made, so one load is paired with
    // one unload.
    if (ResourceManager* resources = ResourceManager::GetInstance()) resources->UnloadAssetByID(bundleId);
}

// emplace does not replace: the first map stored for a chapter id stays.
void StageMap_UIRoot::SetStageMapObjs(uint32_t sceId, engine::GameObject* mapRoot) {
    HOTFIX_VOID(StageMap_UIRoot, SetStageMapObjs, 0, sceId, mapRoot);
    stageMapObjs.emplace(sceId, engine::Ref<engine::GameObject>(mapRoot));
}

// A chapter whose map is not cached is passed over, and no load is started for it.
void StageMap_UIRoot::SetStageMapStatus(uint32_t sceId, bool active) {
    HOTFIX_VOID(StageMap_UIRoot, SetStageMapStatus, 0, sceId, active);
    if (auto it = stageMapObjs.find(sceId); it != stageMapObjs.end()) StageMapRootShow(it->second.get(), active);
}

// Leaves mapRoot as the one visible cached map in the holder. With a dead holder nothing is moved
// out, and mapRoot is still shown.
void StageMap_UIRoot::SetStageMapTrue(engine::GameObject* holder, engine::GameObject* mapRoot) {
    HOTFIX_VOID(StageMap_UIRoot, SetStageMapTrue, 0, holder, mapRoot);
    if (engine::IsAlive(holder)) {
        for (auto& [id, map] : stageMapObjs) {
            // Picks cached maps that are direct children of this holder, other than the wanted
            // one. They are hidden and moved up to the holder's parent, so they stay cached for a
            // later visit.
            if (!map || map.get() == mapRoot || map->transform()->parent() != holder->transform()) continue;
            map->SetActive(false);
            map->transform()->SetParent(holder->transform()->parent(), false);
        }
    }
    StageMapRootShow(mapRoot, true);
}

// Goes from page index to chapter order to chapter, since the mover knows pages and the data tree
// is asked by order. Null without a mover or when the tree has no such chapter.
std::shared_ptr<SingleScenarioData> StageMap_UIRoot::CurrentChapter() {
    HOTFIX_FN(StageMap_UIRoot, CurrentChapter, 0);
    if (!stageMapMove) return nullptr;
    TollgateDataRoot* tree = StageMapRootTree();
    const uint32_t order = tree->GetSceOrderByOpenIndex(stageMapMove->GetNowMiddleIndex(), tollgateType);
    return tree->GetSingleScenarioDataByOrder(order, tollgateType);
}

// Changes nothing when there is no current chapter, so the info bar stays as it was.
void StageMap_UIRoot::RefeshShowUI() {
    HOTFIX_VOID(StageMap_UIRoot, RefeshShowUI, 0);
    if (!CurrentChapter()) return;
    StageMapRootShow(mStageMap_UI_GameObjects->UI_InfoNode.get(), true);
    RefeshShowRewardBoxUI();
    StageMapRootShow(stageMap_InfoNode->ChestRewardsParent.get(), false);
    const bool normal = tollgateType == TollgateType::Normal;
    // Page dots and chests are shown for Normal chapters and hidden for the other kinds; the info
    // node itself is shown for all of them.
    StageMapRootShow(stageMap_InfoNode->PagesNode.get(), normal);
    StageMapRootShow(stageMap_InfoNode->ChestNode.get(), normal);
    if (normalCircleList_Page)
        normalCircleList_Page->RefreshListByCellCount(StageMapRootTree()->GetScenarioCount(tollgateType), false, true);
}

void StageMap_UIRoot::RefeshShowRewardBoxUI() {
    HOTFIX_VOID(StageMap_UIRoot, RefeshShowRewardBoxUI, 0);
    auto chapter = CurrentChapter();
    if (!chapter) return;
    // stageMapMove needs no test here, because CurrentChapter returns null without it. The order
    // is worked out again because SetData takes an order, not a chapter.
    const uint32_t order = StageMapRootTree()->GetSceOrderByOpenIndex(stageMapMove->GetNowMiddleIndex(), tollgateType);
    stageMap_UI_ChestNode->SetData(order, stageMap_InfoNode->TaskProgress.get(), tollgateType);
    SetBox_NowStar(chapter.get(), stageMap_UI_ChestNode->ChestIcon_0.get());
    SetBox(chapter.get(), stageMap_UI_ChestNode->ChestIcon_1.get(), 1);
    SetBox(chapter.get(), stageMap_UI_ChestNode->ChestIcon_2.get(), 2);
    SetBox(chapter.get(), stageMap_UI_ChestNode->ChestIcon_3.get(), 3);
}

// Labels the button for chest index, counted from 1. With 12 stars and thresholds 10, 20 and 30,
// chest 2 not yet claimable reads 12/20.
void StageMap_UIRoot::RefreshRewardBoxButton(uint32_t index) {
    HOTFIX_VOID(StageMap_UIRoot, RefreshRewardBoxButton, 0, index);
    // Index 0 means no chest and ends here, which also keeps index - 1 below from wrapping.
    auto chapter = index == 0 ? nullptr : CurrentChapter();
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    if (!row || row->open_starnum.size() < index) return;
    TextManager* texts = TextManager::GetInstance();
    engine::GameObject* label = stageMap_InfoNode->ChestRewardButtonText.get();
    // Claimed is asked first, so a claimed chest never shows the claimable text or the star count.
    // Without a TextManager the label is emptied.
    if (chapter->IsAlreadyReveiceRewardBox(index)) {
        StageMapRootText(label, texts ? texts->GetLocalizationString(kStageMapTextClaimed, true) : std::string());
    } else if (chapter->IsCanReveiceRewardBox(index)) {
        StageMapRootText(label, texts ? texts->GetLocalizationString(kStageMapTextClaimable, true) : std::string());
    } else {
        StageMapRootText(label, std::to_string(chapter->GetAllStar()) + "/" + std::to_string(row->open_starnum[index - 1]));
    }
}

void StageMap_UIRoot::SetBox_NowStar(SingleScenarioData* chapter, engine::GameObject* node) {
    HOTFIX_VOID(StageMap_UIRoot, SetBox_NowStar, 0, chapter, node);
    if (!chapter || !engine::IsAlive(node)) return;
    StageMapRootText(StageMapRootNode(node, "ValueText").get(), std::to_string(chapter->GetAllStar()));
}

// Shows exactly one of three states for a chest: claimable, claimed or locked. The star threshold
// is written only in the locked state.
void StageMap_UIRoot::SetBox(SingleScenarioData* chapter, engine::GameObject* node, uint32_t index) {
    HOTFIX_VOID(StageMap_UIRoot, SetBox, 0, chapter, node, index);
    if (!chapter || !engine::IsAlive(node)) return;
    const bool claimable = chapter->IsCanReveiceRewardBox(index);
    // Claimable wins, so the two flags are never both true and two pictures cannot show at once.
    const bool claimed = !claimable && chapter->IsAlreadyReveiceRewardBox(index);
    engine::GameObject* locked = StageMapRootNode(node, "CanNotReceive").get();
    StageMapRootShow(StageMapRootNode(node, "CanReceive").get(), claimable);
    StageMapRootShow(StageMapRootNode(node, "AlreadyReceive").get(), claimed);
    StageMapRootShow(locked, !claimable && !claimed);
    tvrtemplate::CHAPTER* row = chapter->GetTemplate();
    // Guards index - 1 against 0 and against a row with fewer thresholds than chests; the pictures
    // above are already set by then. With thresholds 10, 20 and 30, chest 3 shows 30.
    if (claimable || claimed || index < 1 || !row || row->open_starnum.size() < index || !locked) return;
    StageMapRootText(StageMapRootNode(locked, "ValueText").get(), std::to_string(row->open_starnum[index - 1]));
}

}  // namespace client
