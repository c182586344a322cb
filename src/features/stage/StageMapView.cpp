/*
 * Runs the chapter map dialog: it turns the opening parameter into a chapter, draws that chapter's
 * map and stages, and handles page dots, arrows, reward chests and stage taps. Init builds the UI
 * root once, binds the events, then hands a chapter order to StageMapMove. The mover calls back
 * with a holder and an index, and the map for it is fetched or instantiated, fitted into the
 * holder and filled from the tollgate data tree. Most later handlers find their chapter again from
 * the mover's middle index and tollgateType, so those two must agree.
 */
#include "features/stage/StageMapChests.h"
#include "features/stage/StageMapView.h"

#include <charconv>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/SingleTollgateData.h"
#include "features/stage/StageMapBgMove.h"
#include "features/stage/StageMapModel.h"
#include "features/stage/StageMapMove.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/StageMap_UIRoot.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/Map_LevelNode.h"
#include "ui/widgets/VibrateScript.h"

namespace client {

namespace {

TollgateDataRoot* StageMapViewTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

// Chapter kinds run from 1 to 3, the same range StageMapViewPreloadPrefix has a prefix for. Init
// checks a row with this before casting its number to TollgateType, so a new kind has to be added
// in both helpers.
bool StageMapViewKnownType(uint32_t type) { return type >= 1 && type <= 3; }

// Accepts null or destroyed nodes, so callers can pass optional template nodes without checking
// each one.
void StageMapViewShow(engine::GameObject* node, bool show) {
    if (engine::IsAlive(node)) node->SetActive(show);
}

// The chapter a link or a stage id names; `known` is false for a link of another kind.
std::shared_ptr<SingleScenarioData> StageMapViewLinkChapter(const InnerLinkAtomItem& link, bool& known) {
    // Two results have to be told apart: known with a null chapter means the link is of a battle
    // kind but its target was not found, while unknown means the link is not for this view at all.
    // Callers stop only on the second.
    known = true;
    TollgateDataRoot* tree = StageMapViewTree();
    switch (static_cast<InnerLinkType>(link.LinkType)) {
        // Here the link's parameter is a chapter id; in the two cases below it is a stage id, and
        // the chapter is the one that holds that stage.
        case InnerLinkType::BATTLE_SCEID: return tree->GetSingleScenarioData(link.Param);
        case InnerLinkType::BATTLE_MAIN:
        case InnerLinkType::BATTLE_PERSONAL: return tree->GetSingleScenarioDataByStageId(link.Param);
        default: known = false; return nullptr;
    }
}

const char* StageMapViewPreloadPrefix(uint32_t type) {
    switch (type) {
        case 1: return "UI_ChapterMap_Common_";
        case 2: return "UI_ChapterMap_Activity_";
        case 3: return "UI_ChapterMap_Personal_";
        default: return nullptr;
    }
}

}  // namespace

// mAlive holds a pointer back to this view, and callbacks keep only a weak reference to it. They
// test both the lock and the inner pointer before calling in, so a late asset load or timer does
// nothing once the view is gone.
StageMapView::StageMapView() : mAlive(std::make_shared<StageMapView*>(this)) { HOTFIX_CTOR(StageMapView, 0); }

// The inner pointer is cleared first, so a callback that still manages to lock mAlive sees null.
// The pending page timer is then removed, provided the timer manager still exists.
StageMapView::~StageMapView() {
    *mAlive = nullptr;
    if (mPageTimer)
        if (TimerManager* timers = TimerManager::GetInstance()) timers->RemoveTimer(mPageTimer);
}

// Picks the chapter from the same three parameter forms as Init, so the prefab loaded ahead is the
// one Init will want. The two must be changed together.
std::vector<LoadAssetDesc> StageMapView::GetPreloadList(std::any param) {
    HOTFIX_FN(StageMapView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    TollgateDataRoot* tree = StageMapViewTree();
    std::shared_ptr<SingleScenarioData> chapter;
    // any_cast matches the exact type only. A stage id must arrive as uint32_t; the same number
    // stored as int32_t would fall through to the last branch and open the newest chapter instead.
    if (const auto* stage = std::any_cast<uint32_t>(&param)) {
        chapter = tree->GetSingleScenarioDataByStageId(*stage);
    } else if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link) {
        bool known = false;
        chapter = StageMapViewLinkChapter(**link, known);
        // A link of another kind preloads nothing, not even the shared icons, which matches Init
        // leaving early for it.
        if (!known) return list;
    } else {
        // With no parameter the last open Normal chapter is used. The count becomes a zero-based
        // index, so 5 open chapters give index 4; the check for zero keeps index -1 from being
        // asked for.
        const uint32_t n = tree->GetOpenCount(TollgateType::Normal);
        if (n > 0)
            chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByIndex(static_cast<int32_t>(n) - 1, TollgateType::Normal),
                                                         TollgateType::Normal);
    }
    if (chapter && chapter->GetTemplate()) {
        tvrtemplate::CHAPTER* row = chapter->GetTemplate();
        const char* prefix = StageMapViewPreloadPrefix(row->chapter_type);
        if (!prefix) return list;
        // The name is built from the chapter's kind and its order within that kind, not its id:
        // kind 1 with order 3 gives "UI_ChapterMap_Common_3.prefab" under the map folder.
        const std::string name =
            std::string(StageMap_UIRoot::kMapFolder) + "/" + prefix + std::to_string(row->scenario_order) + ".prefab";
        ResourceManager* resources = ResourceManager::GetInstance();
        const int32_t id = resources ? resources->GetIDByAssetName(name) : 0;
        // An id of 0 stands for no resource manager here, and only positive ids are queued, so a
        // missing prefab leaves the shared icons and the effect below to load on their own.
        if (id > 0) list.emplace_back(id, engine::AssetKind::Template);
    }
    list.emplace_back(static_cast<int32_t>(kNormalStageIconId), engine::AssetKind::Sprite);
    list.emplace_back(static_cast<int32_t>(kStoryStageIconId), engine::AssetKind::Sprite);
    list.emplace_back(static_cast<int32_t>(kStageEffectAssetId), engine::AssetKind::Template);
    return list;
}

// Can run again on a view that is already built. The root, the events and the effect load are set
// up on the first run only, while the chapter is worked out anew each time from the parameter.
void StageMapView::Init(std::any param) {
    HOTFIX_VOID(StageMapView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        // The root has to exist before RegisterEvent, which takes the arrows, lists, chests and
        // mover from it, and before the chapter code below, which uses it without a null check.
        mStageMap_UIRoot = std::make_unique<StageMap_UIRoot>(gameObject());
        RegisterEvent();
        if (ResourceManager* resources = ResourceManager::GetInstance()) {
            std::weak_ptr<StageMapView*> alive = mAlive;
            // The callback goes through the weak mAlive because the load can finish after the
            // dialog has been destroyed.
            resources->LoadAssetAsync(
                static_cast<int32_t>(kStageEffectAssetId),
                LoadAssetByIDCallBack([alive](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any p) {
                    if (auto self = alive.lock(); self && *self) (*self)->Onloaded(id, std::move(op), std::move(p));
                }),
                std::any(), engine::AssetKind::Template);
        }
    }
    TollgateDataRoot* tree = StageMapViewTree();
    StageMapMove* move = mStageMap_UIRoot->GetStageMapMove();
    std::shared_ptr<SingleScenarioData> chapter;
    uint32_t order = 0;
    if (const auto* stage = std::any_cast<uint32_t>(&param)) {
        // Kept until SetMapPos uses it to centre the map on this stage, which then sets it back to
        // 0. The other parameter forms leave it alone.
        inputStageId = *stage;
        order = tree->GetScenarioindexByStageId(*stage);
        chapter = tree->GetSingleScenarioDataByStageId(*stage);
    } else if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link) {
        bool known = false;
        chapter = StageMapViewLinkChapter(**link, known);
        // A link of another kind ends here, before the UI and the mover are touched, so both stay
        // as they were.
        if (!known) return;
        // A battle link whose chapter or row is missing falls back to order 1, the first chapter.
        order = chapter && chapter->GetTemplate() ? chapter->GetTemplate()->scenario_order : 1;
    } else {
        const uint32_t n = tree->GetOpenCount(tollgateType);
        // With no open chapter of this kind there is no last index to take, so the map is
        // refreshed and the mover is sent to order 1.
        if (n < 1) {
            RefreshShowUI();
            if (move) move->SetMiddleOrder(1);
            return;
        }
        order = tree->GetSceOrderByIndex(static_cast<int32_t>(n) - 1, tollgateType);
        chapter = tree->GetSingleScenarioDataByOrder(order, tollgateType);
    }
    // Without a chapter there is no row to read the kind from, so tollgateType keeps its earlier
    // value and the order found above is still passed on.
    if (!chapter) {
        RefreshShowUI();
        if (move) move->SetMiddleOrder(order);
        return;
    }
    if (tvrtemplate::CHAPTER* row = chapter->GetTemplate()) {
        // A row with a kind outside 1 to 3 stops here, before the cast, so tollgateType keeps its
        // last value and nothing is redrawn.
        if (!StageMapViewKnownType(row->chapter_type)) return;
        tollgateType = static_cast<TollgateType>(row->chapter_type);
    }
    // RefreshShowUI hands tollgateType to the root, so it comes after the kind is set and before
    // the mover gets its order. The order alone does not name a chapter, since each kind counts
    // its own.
    RefreshShowUI();
    if (move) move->SetMiddleOrder(order);
}

// Creates the single stage effect from the loaded template. It starts inactive under the dialog;
// SetMapPos later moves it onto a stage node and shows it. Until it exists, placing it does
// nothing.
void StageMapView::Onloaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param) {
    HOTFIX_VOID(StageMapView, Onloaded, 0, assetId, operation, param);
    auto* proto = operation ? dynamic_cast<engine::GameObject*>(operation->GetAsset()) : nullptr;
    // A failed load or an asset that is not a game object is ignored, and a second completed load
    // does not create another effect.
    if (!proto || effectObj) return;
    engine::GameObject* effect = engine::Instantiate(proto);
    if (!effect) return;
    effect->SetName("StageEffect");
    effect->SetActive(false);
    effect->transform()->SetParent(gameObject()->transform(), false);
    effectObj = engine::Ref<engine::GameObject>(effect);
}

// Called once, from the guarded part of Init. Button handlers are bound to this view directly,
// while the callbacks stored in the lists and the mover go through mAlive and do nothing after
// destruction.
void StageMapView::RegisterEvent() {
    HOTFIX_VOID(StageMapView, RegisterEvent, 0);
    StageMap_UIRoot* root = mStageMap_UIRoot.get();
    std::weak_ptr<StageMapView*> alive = mAlive;
    // The arrows: the templates carry no persistent button bindings, so they are bound here.
    StageMap_UI_ArrowNode arrows(root->GetStageMap_UI_PagesNode()->ArrowNode.get());
    if (arrows.LeftArrow)
        RegisterButtonClick(arrows.LeftArrow.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageMapView::OnButtonLeftArrowCallBack));
    if (arrows.RightArrow)
        RegisterButtonClick(arrows.RightArrow.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageMapView::OnButtonRightArrowCallBack));
    if (engine::GameObject* back = root->GetStageMap_UI_GameObjects()->ButtonBack.get())
        Global::RegisterButtonClick(back, DelegateUtils::GameObjectDelegate::Method(this, &StageMapView::OnButtonBackCallBack), true);
    if (NormalCircleList* list = root->GetNormalCircleList_Page()) {
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRefreshRewardNodeListCellCallback(cell, index);
        }));
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitRewardNodeListCellCallback(cell);
        }));
    }
    // These two callbacks are the mover's whole link back to the view: one reports a new middle
    // chapter, the other asks for a holder to be filled with the chapter at an index.
    if (StageMapMove* move = root->GetStageMapMove()) {
        move->SetMiddleIndexUpdateCallback(StageMapMove::MiddleIndexUpdateCallback([alive] {
            if (auto p = alive.lock(); p && *p) (*p)->SatgeMapPageMiddleIndexUpdateCallback();
        }));
        move->SetRefreshMapShowByIndexCallback(
            StageMapMove::RefreshMapShowByIndexCallback([alive](engine::GameObject* holder, int32_t index, bool isMiddle) {
                if (auto p = alive.lock(); p && *p) (*p)->RefreshMapShowByIndexCallback(holder, index, isMiddle);
            }));
    }
    if (NormalCircleList* rewards = root->GetNormalCircleList_ChestRewards()) {
        rewards->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRefreshChestRewardsCallback(cell, index);
        }));
        rewards->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitChestRewardsCallback(cell);
        }));
    }
    StageMap_UI_ChestNode* chests = root->GetStageMap_UI_ChestNode();
    // Each chest has two uses: pressing it shows its rewards until the pointer leaves, and
    // clicking it claims them when they can be claimed.
    for (engine::GameObject* chest : {chests->ChestIcon_1.get(), chests->ChestIcon_2.get(), chests->ChestIcon_3.get()}) {
        if (!chest) continue;
        // The hold time is 0, so the preview needs no wait. The release delegate is left empty
        // because hiding the preview is done by the exit handler set just below.
        Global::RegisterLongPress(chest, 0.0f,
                                  DelegateUtils::GameObjectDelegate::Method(this, &StageMapView::onLongPressRewardEnterCallback),
                                  DelegateUtils::GameObjectDelegate());
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(chest))
            listener->onExit = DelegateUtils::GameObjectDelegate::Method(this, &StageMapView::onLongPressRewardCanelCallback);
        Global::RegisterButtonClick(chest, DelegateUtils::GameObjectDelegate::Method(this, &StageMapView::OnButtonChestIconCallBack), true);
    }
}

void StageMapView::RefreshShowUI() {
    HOTFIX_VOID(StageMapView, RefreshShowUI, 0);
    mStageMap_UIRoot->SetTollgateType(tollgateType);
    mStageMap_UIRoot->RefeshShowUI();
}

// Fills one page holder for the mover. The incoming index is zero-based while chapter orders start
// at 1, so index 0 asks for order 1. A middle page gets the real map, the other page only a
// picture.
void StageMapView::RefreshMapShowByIndexCallback(engine::GameObject* holder, int32_t index, bool isMiddle) {
    HOTFIX_VOID(StageMapView, RefreshMapShowByIndexCallback, 0, holder, index, isMiddle);
    auto chapter = StageMapViewTree()->GetSingleScenarioDataByOrder(static_cast<uint32_t>(index + 1), tollgateType);
    if (!isMiddle) {
        if (!chapter) return;
        StageMap_SingleMapNode page(holder);
        if (tvrtemplate::CHAPTER* row = chapter->GetTemplate()) {
            // A page that is not in the middle shows just the chapter's loading picture, which
            // spares instantiating a whole map for it.
            SetSprite(page.TransitionPage.get(), row->loading_pic_id, false);
            mStageMap_UIRoot->SetStageMapStatus(row->id, false);
        }
        return;
    }
    if (!chapter || !chapter->GetTemplate()) return;
    const uint32_t sceId = chapter->GetTemplate()->id;
    std::weak_ptr<StageMapView*> alive = mAlive;
    // A map returned here was made earlier and is reused. On null this method stops, and the
    // finish callback passed in carries on through InstantiateStageMapFinishCallbackCallback.
    engine::GameObject* map = mStageMap_UIRoot->GetStageMapObjs(
        sceId, holder, StageMap_UIRoot::InstantiateStageMapFinishCallback([alive](engine::GameObject* h, uint32_t id) {
            if (auto p = alive.lock(); p && *p) (*p)->InstantiateStageMapFinishCallbackCallback(h, id);
        }));
    if (!map) return;
    StageMap_SingleMapNode page(holder, map);
    if (page.Mask)
        if (auto* drag = page.Mask->GetComponent<StageMapDrag>()) drag->parentObj = engine::Ref<engine::GameObject>(holder);
    ResetMap(holder, map);
    RefreshMapShowByOrder(holder, map, sceId, true);
}

// First-time path for a new map. It fits the map, binds the stage taps and fills it with existing
// set to false. Reused maps skip the binding, since their taps were bound here when they were
// made.
void StageMapView::InstantiateStageMapFinishCallbackCallback(engine::GameObject* holder, uint32_t sceId) {
    HOTFIX_VOID(StageMapView, InstantiateStageMapFinishCallbackCallback, 0, holder, sceId);
    // Looks the new map up again with an empty callback, so this lookup does not lead back into
    // this method.
    engine::GameObject* map = mStageMap_UIRoot->GetStageMapObjs(sceId, holder, StageMap_UIRoot::InstantiateStageMapFinishCallback());
    if (map) {
        ResetMap(holder, map);
        RegisterMapNodeButtonClick(holder, map);
    }
    RefreshMapShowByOrder(holder, map, sceId, false);
}

void StageMapView::ResetMap(engine::GameObject* holder, engine::GameObject* map) {
    HOTFIX_VOID(StageMapView, ResetMap, 0, holder, map);
    if (!engine::IsAlive(holder) || !engine::IsAlive(map)) return;
    engine::Transform* t = map->transform();
    // Passing false keeps the map's local values rather than its world placement; position and
    // scale are then reset, so nothing carries over from the previous holder or an earlier scroll.
    t->SetParent(holder->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    if (rect && dynamic_cast<engine::RectTransform*>(holder->transform())) {
        // Zero offsets put the edges of the map's rectangle on its anchors, so an anchored map
        // follows the holder's size. This is done only when both sides have a RectTransform.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void StageMapView::RegisterMapNodeButtonClick(engine::GameObject* holder, engine::GameObject* map) {
    HOTFIX_VOID(StageMapView, RegisterMapNodeButtonClick, 0, holder, map);
    StageMap_SingleMapNode page(holder, map);
    for (const auto& [k, node] : page.stageMapNodeDict) {
        Map_LevelNode level(node.get());
        // Node keys start at 1 and stage list positions at 0, so node 1 opens stage 0. The index
        // is captured by value, one for each node.
        const uint32_t stageIndex = static_cast<uint32_t>(k - 1);
        std::weak_ptr<StageMapView*> alive = mAlive;
        auto tap = DelegateUtils::GameObjectDelegate([alive, stageIndex](engine::GameObject* go) {
            if (auto p = alive.lock(); p && *p) (*p)->OnButtonEnterCallBack(go, stageIndex);
        });
        // Both icons get the same tap because a node can show its battle or its story part,
        // depending on the stage's row, and that is decided later in RefreshMapShowByOrder.
        if (level.LevelIcon) Global::RegisterButtonClick(level.LevelIcon.get(), tap, true);
        if (level.LevelIconStory) Global::RegisterButtonClick(level.LevelIconStory.get(), tap, true);
    }
    if (StageMapMove* move = mStageMap_UIRoot->GetStageMapMove()) move->RegisterEvent();
}

// Draws the chapter's state on its map: scroll position first, then background, then each stage's
// node. The existing flag is passed on to SetMapPos, where it can keep a finished chapter's scroll
// position.
void StageMapView::RefreshMapShowByOrder(engine::GameObject* holder, engine::GameObject* map, uint32_t sceId, bool existing) {
    HOTFIX_VOID(StageMapView, RefreshMapShowByOrder, 0, holder, map, sceId, existing);
    TollgateDataRoot* tree = StageMapViewTree();
    auto chapter = tree->GetSingleScenarioData(sceId);
    if (!chapter || !chapter->GetTemplate()) return;
    // The map is taken from the root's cache by chapter id rather than from the map argument,
    // which may be null when the call comes from the instantiate callback.
    engine::GameObject* cached = mStageMap_UIRoot->GetStageMapObjs(sceId, holder, StageMap_UIRoot::InstantiateStageMapFinishCallback());
    if (!cached) return;
    mStageMap_UIRoot->SetStageMapTrue(holder, cached);
    StageMap_SingleMapNode page(holder, cached);
    if (page.Map && dynamic_cast<engine::RectTransform*>(page.Map->transform())) {
        if (tree->IsCompleteAllStageBySceId(sceId) && engine::IsAlive(holder))
            if (auto* bg = holder->GetComponentInChildren<StageMapBgMove>(true)) bg->SetPosByOtherStageMapBgMove(gameObject());
        SetMapPos(holder, cached, sceId, existing);
    }
    SetSprite(page.BgIcon.get(), chapter->GetTemplate()->map_id, false);
    // Comes before the loop, which switches on node by node what the current data allows. Nodes
    // without a matching stage are not touched again, so they keep the state set here.
    page.SetAllActiveFalse();
    mStageMap_UIRoot->SetStageMapStatus(sceId, true);
    const auto& stages = chapter->GetSingleTollgateDataList();
    for (size_t p = 0; p < stages.size(); ++p) {
        // Stage p belongs to node p + 1. A chapter with more stages than the map has nodes skips
        // the extra ones, and so does a gap in the node keys.
        auto it = page.stageMapNodeDict.find(static_cast<int32_t>(p + 1));
        if (it == page.stageMapNodeDict.end() || !it->second || !stages[p]) continue;
        const auto& stage = stages[p];
        engine::GameObject* node = it->second.get();
        // A true result from CheckLock(false) makes the node visible, and a false one hides it.
        node->SetActive(stage->CheckLock(false));
        tvrtemplate::BATTLE* row = stage->GetTemplate();
        if (!row) continue;
        Map_LevelNode level(node);
        // Type 1 is a story stage and type 0 a battle stage. Any other type shows neither part of
        // the node.
        StageMapViewShow(level.StoryNode.get(), row->battle_type == 1);
        StageMapViewShow(level.BattleNode.get(), row->battle_type == 0);
        if (row->battle_type == 0) {
            SetText(level.LevelText.get(), stage->GetName());
            SetSprite(level.LevelIcon.get(), kNormalStageIconId, false);
            // The stars fill from the left: 2 stars show Left and Middle and hide Right, and 0
            // hides all three.
            const uint32_t stars = stage->GetStarCount();
            StageMapViewShow(level.Left.get(), stars >= 1);
            StageMapViewShow(level.Middle.get(), stars >= 2);
            StageMapViewShow(level.Right.get(), stars >= 3);
        } else if (row->battle_type == 1) {
            SetText(level.LevelTextStory.get(), stage->GetName());
            SetSprite(level.LevelIconStory.get(), kStoryStageIconId, false);
        }
    }
}

// Scrolls the map so that the stage of interest is in the window and puts the effect on it. The
// stage is the one the dialog was opened with, if there was one, otherwise the furthest one that
// can be played now.
void StageMapView::SetMapPos(engine::GameObject* holder, engine::GameObject* map, uint32_t sceId, bool existing) {
    HOTFIX_VOID(StageMapView, SetMapPos, 0, holder, map, sceId, existing);
    auto chapter = StageMapViewTree()->GetSingleScenarioData(sceId);
    if (!chapter || !chapter->GetTemplate()) return;
    // There is one effect shared by all maps, so it is hidden first; each early return below then
    // leaves it hidden instead of on a stage of another chapter.
    StageMapViewShow(effectObj.get(), false);
    // A finished chapter whose map is being reused keeps its scroll position, unless a certain
    // stage was asked for. A newly made map is still placed once.
    if (chapter->IsAllComplete() && inputStageId == 0 && existing) return;
    StageMap_SingleMapNode page(holder, map);
    uint32_t target = chapter->GetNowCanPlayMaxStageIndex();
    auto placeEffect = [this](engine::GameObject* node) {
        if (!effectObj || !node) return;
        effectObj->transform()->SetParent(node->transform(), false);
        // Last sibling draws the effect above the node's other children, and the zero local
        // position centres it on the node's origin.
        effectObj->transform()->SetAsLastSibling();
        effectObj->transform()->SetLocalPosition({0, 0, 0});
        effectObj->SetActive(true);
    };
    if (inputStageId != 0) {
        target = chapter->GetStageIndex(inputStageId);
        auto it = page.stageMapNodeDict.find(static_cast<int32_t>(target + 1));
        if (it != page.stageMapNodeDict.end()) placeEffect(it->second.get());
        // The requested stage counts once. Left set, it would pull each later refresh and each
        // chapter paged to back to that stage's index.
        inputStageId = 0;
    }
    auto it = page.stageMapNodeDict.find(static_cast<int32_t>(target + 1));
    if (it == page.stageMapNodeDict.end() || !it->second) return;
    placeEffect(it->second.get());
    auto* mapRect = page.Map ? dynamic_cast<engine::RectTransform*>(page.Map->transform()) : nullptr;
    auto* windowRect = page.AlphaMask ? dynamic_cast<engine::RectTransform*>(page.AlphaMask->transform()) : nullptr;
    if (!mapRect || !windowRect) return;
    const float y = it->second->transform()->localPosition().y;
    const float hm = mapRect->rect().height;
    const float hv = windowRect->rect().height;
    // Takes the node's y as measured from the map's centre. With a map 2000 high and a window 1000
    // high, a node at 100 gives -100, which centres it. A node at 700 is only 300 below the top
    // edge, so the map stops at -500 with its top on the window's top.
    const float c = hm / 2 - y <= hv / 2 ? hv / 2 - hm / 2 : -y;
    // The minimum is the limit at the other end: in the same example a node at -800 would ask for
    // 800 and is held at 500, the bottom edge. A map shorter than the window ends up on this limit
    // too, so it rests against the bottom.
    mapRect->SetLocalPosition({0, std::min(c, hm / 2 - hv / 2), 0});
}

// Run by the mover when the middle chapter changes. The page dots and the reward chests both
// depend on the middle index, so both are redrawn.
void StageMapView::SatgeMapPageMiddleIndexUpdateCallback() {
    HOTFIX_VOID(StageMapView, SatgeMapPageMiddleIndexUpdateCallback, 0);
    if (!mStageMap_UIRoot) return;
    if (NormalCircleList* list = mStageMap_UIRoot->GetNormalCircleList_Page()) list->RefreshNowShowList();
    mStageMap_UIRoot->RefeshShowRewardBoxUI();
}

void StageMapView::OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(StageMapView, OnRefreshRewardNodeListCellCallback, 0, cell, index);
    StageMap_UI_PageItem item(cell);
    StageMapMove* move = mStageMap_UIRoot->GetStageMapMove();
    // Exactly one dot, the one at the mover's middle index, shows its opened look. Without a mover
    // every dot is drawn closed.
    const bool middle = move && index == move->GetNowMiddleIndex();
    StageMapViewShow(item.ClosedPage.get(), !middle);
    StageMapViewShow(item.OpenedPage.get(), middle);
    TollgateDataRoot* tree = StageMapViewTree();
    auto chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByIndex(index, tollgateType), tollgateType);
    // Only the closed look tells open chapters from locked ones, so the hook receives that node
    // together with the chapter's open state.
    if (chapter && chapter->GetTemplate() && item.ClosedPage) sPageStatusHook(item.ClosedPage.get(), chapter->IsOpen());
}

// Sets up a page dot when its cell is made: title and pointer start hidden, and three pointer
// handlers are attached. They take the cell itself, not an index, because the chapter is read from
// the cell's name at the time of the event.
void StageMapView::OnInitRewardNodeListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(StageMapView, OnInitRewardNodeListCellCallback, 0, cell);
    StageMap_UI_PageItem item(cell);
    StageMapViewShow(item.PointerNode.get(), false);
    StageMapViewShow(item.PageText.get(), false);
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(cell);
    if (!listener) return;
    std::weak_ptr<StageMapView*> alive = mAlive;
    // Pressing and sliding onto a dot start the same countdown but with different times from the
    // root, and leaving the dot cancels it. This lets a finger slide along the dots and jump to
    // the one it rests on.
    listener->onDown = DelegateUtils::GameObjectDelegate([alive](engine::GameObject* go) {
        if (auto p = alive.lock(); p && *p)
            (*p)->OnButtonRewardNodeListLongPressCallBack(go, true, (*p)->mStageMap_UIRoot->PageButtonDownCountDownTime());
    });
    listener->onEnter = DelegateUtils::GameObjectDelegate([alive](engine::GameObject* go) {
        if (auto p = alive.lock(); p && *p) {
            (*p)->Vibrate();
            (*p)->OnButtonRewardNodeListLongPressCallBack(go, true, (*p)->mStageMap_UIRoot->PageCountDownTime());
        }
    });
    listener->onExit = DelegateUtils::GameObjectDelegate([alive](engine::GameObject* go) {
        if (auto p = alive.lock(); p && *p)
            (*p)->OnButtonRewardNodeListLongPressCallBack(go, false, (*p)->mStageMap_UIRoot->PageCountDownTime());
    });
}

// With down set, shows the dot's chapter title and starts a countdown to jump there; otherwise
// stops the countdown and hides the title. One timer serves all dots, so a new dot replaces the
// wait of the previous one.
void StageMapView::OnButtonRewardNodeListLongPressCallBack(engine::GameObject* cell, bool down, float time) {
    HOTFIX_VOID(StageMapView, OnButtonRewardNodeListLongPressCallBack, 0, cell, down, time);
    TimerManager* timers = TimerManager::GetInstance();
    StageMap_UI_PageItem item(cell);
    if (!down) {
        if (timers && mPageTimer) timers->RemoveTimer(mPageTimer);
    } else if (engine::IsAlive(cell)) {
        // The list index is taken from the cell's object name, so the name must be a plain number.
        const std::string& name = cell->name();
        int32_t p = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), p);
        // The whole name has to be used up by the number: "12" is accepted as 12, while "12a"
        // stops at the letter and an empty name gives an error, and neither starts a timer.
        if (error == std::errc() && end == name.data() + name.size()) {
            TollgateDataRoot* tree = StageMapViewTree();
            auto chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByIndex(p, TollgateType::Normal), TollgateType::Normal);
            if (chapter && chapter->GetTemplate()) SetText(item.PageText.get(), chapter->GetTemplate()->txt_scenario_title);
            if (timers) {
                // The old timer is removed by the delegate it was added with, so this must happen
                // before mPageTimer is overwritten. Afterwards the old delegate would be lost and
                // its jump could still fire.
                if (mPageTimer) timers->RemoveTimer(mPageTimer);
                std::weak_ptr<StageMapView*> alive = mAlive;
                mPageTimer = DelegateUtils::ObjectDelegate([alive](std::any param) {
                    if (auto self = alive.lock(); self && *self) (*self)->PagePointCountDownCallback(std::move(param));
                });
                // The index travels as an int32_t inside the any, and PagePointCountDownCallback
                // reads it back with exactly that type.
                timers->AddTimer(time, std::any(p), mPageTimer, DelegateUtils::ObjectDelegate());
            }
            Vibrate();
        }
    }
    StageMapViewShow(item.PageText.get(), down);
    StageMapViewShow(item.PointerNode.get(), down);
}

// Ends the wait on a page dot by jumping to its chapter. Indexes are turned into chapter orders
// first, since the mover's jump takes a position that starts at 1.
void StageMapView::PagePointCountDownCallback(std::any param) {
    HOTFIX_VOID(StageMapView, PagePointCountDownCallback, 0, param);
    const auto* p = std::any_cast<int32_t>(&param);
    StageMapMove* move = mStageMap_UIRoot ? mStageMap_UIRoot->GetStageMapMove() : nullptr;
    if (!p || !move) return;
    TollgateDataRoot* tree = StageMapViewTree();
    const uint32_t current = tree->GetSceOrderByOpenIndex(move->GetNowMiddleIndex(), tollgateType);
    const uint32_t target = tree->GetSceOrderByOpenIndex(*p, tollgateType);
    // Order 0 means the index has no chapter, and an order above the open count is a chapter not
    // open yet. Both leave the map where it is.
    if (target == 0 || target > tree->GetOpenScenarioCount(tollgateType)) return;
    // Later chapters come in by moving left and earlier ones by moving right. From order 3, a jump
    // to 5 calls LeftMove(5, true) and a jump to 2 calls RightMove(2, true); a jump to 3 does
    // nothing.
    if (current < target)
        move->LeftMove(static_cast<int32_t>(target), true);
    else if (target < current)
        move->RightMove(static_cast<int32_t>(target), true);
}

// Gives the chest's number, with 0 for no chest. Both callers treat 0 as nothing to do.
uint32_t StageMapView::ChestIndexOf(engine::GameObject* chest) {
    HOTFIX_FN(StageMapView, ChestIndexOf, 0, chest);
    if (!chest) return 0;
    return stagemapchests::IconIndex(mStageMap_UIRoot->GetStageMap_UI_ChestNode()->gameObject.get(), chest);
}

void StageMapView::onLongPressRewardEnterCallback(engine::GameObject* chest) {
    HOTFIX_VOID(StageMapView, onLongPressRewardEnterCallback, 0, chest);
    if (const uint32_t k = ChestIndexOf(chest)) OnButtonChestRewardCallBack(k, true);
}

void StageMapView::onLongPressRewardCanelCallback(engine::GameObject* chest) {
    HOTFIX_VOID(StageMapView, onLongPressRewardCanelCallback, 0, chest);
    // Passes the current rewardIndex back in, so hiding the panel does not change which chest was
    // last shown.
    OnButtonChestRewardCallBack(rewardIndex, false);
}

void StageMapView::OnButtonChestRewardCallBack(uint32_t index, bool show) {
    HOTFIX_VOID(StageMapView, OnButtonChestRewardCallBack, 0, index, show);
    // Must be set before ListRewards, because filling the reward list calls
    // OnRefreshChestRewardsCallback, which reads rewardIndex to know which chest's rewards to
    // draw.
    rewardIndex = index;
    StageMap_InfoNode* info = mStageMap_UIRoot->GetStageMap_InfoNode();
    if (!show) {
        StageMapViewShow(info->ChestRewardsParent.get(), false);
        return;
    }
    StageMapMove* move = mStageMap_UIRoot->GetStageMapMove();
    TollgateDataRoot* tree = StageMapViewTree();
    auto chapter = move ? tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByOpenIndex(move->GetNowMiddleIndex(), tollgateType), tollgateType)
                        : nullptr;
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    // When there is no chapter row or the rewards cannot be listed, the method leaves before
    // showing the panel, so no panel is opened for it.
    if (!row || !stagemapchests::ListRewards(row, index, chapter->IsCanReveiceRewardBox(index), mStageMap_UIRoot->GetNormalCircleList_ChestRewards()))
        return;
    mStageMap_UIRoot->RefreshRewardBoxButton(index);
    StageMapViewShow(info->ChestRewardsParent.get(), true);
}

// Fills one reward cell. The list gives only a cell and an index, so the chapter comes from the
// middle page and the chest from rewardIndex; a missing chapter is passed on as a null row.
void StageMapView::OnRefreshChestRewardsCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(StageMapView, OnRefreshChestRewardsCallback, 0, cell, index);
    StageMapMove* move = mStageMap_UIRoot->GetStageMapMove();
    TollgateDataRoot* tree = StageMapViewTree();
    auto chapter = move ? tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByOpenIndex(move->GetNowMiddleIndex(), tollgateType), tollgateType)
                        : nullptr;
    stagemapchests::FillRewardCell(cell, index, chapter ? chapter->GetTemplate() : nullptr, rewardIndex);
}

// Cells need no setup when made, because OnRefreshChestRewardsCallback does the filling.
void StageMapView::OnInitChestRewardsCallback(engine::GameObject* cell) { HOTFIX_VOID(StageMapView, OnInitChestRewardsCallback, 0, cell); }

void StageMapView::OnButtonChestIconCallBack(engine::GameObject* chest) {
    HOTFIX_VOID(StageMapView, OnButtonChestIconCallBack, 0, chest);
    const uint32_t k = ChestIndexOf(chest);
    StageMapMove* move = mStageMap_UIRoot->GetStageMapMove();
    if (k == 0 || !move) return;
    TollgateDataRoot* tree = StageMapViewTree();
    const uint32_t order = tree->GetSceOrderByOpenIndex(move->GetNowMiddleIndex(), tollgateType);
    auto chapter = tree->GetSingleScenarioDataByOrder(order, tollgateType);
    // A click claims only a chest that can be claimed now; on the others it sends nothing, and the
    // press preview is all the player gets.
    if (!chapter || !chapter->GetTemplate() || !chapter->IsCanReveiceRewardBox(k)) return;
    // The request names the chapter by its order, not by its id, together with the chest number.
    // The chests are not redrawn here; that happens in TollgateModelRefresh when the model reports
    // the collection.
    MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBChapterRewardREQ(chapter->GetTemplate()->scenario_order, k);
}

void StageMapView::TollgateModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(StageMapView, TollgateModelRefresh, 0, kind, param);
    // The kind and parameter are judged by ShowCollected, and the chests are redrawn only when it
    // reports true. The root is tested because a model notice can come before Init has built it.
    if (stagemapchests::ShowCollected(kind, param) && mStageMap_UIRoot) mStageMap_UIRoot->RefeshShowRewardBoxUI();
}

void StageMapView::StageMapModelRefresh(int32_t kind, std::any param) { HOTFIX_VOID(StageMapView, StageMapModelRefresh, 0, kind, param); }

void StageMapView::OnButtonLeftArrowCallBack(engine::GameObject* go) {
    HOTFIX_VOID(StageMapView, OnButtonLeftArrowCallBack, 0, go);
    // The left arrow goes to the previous chapter, and for that the pages slide right, hence
    // RightMove. An order of 0 without loading means a turn of one page.
    if (StageMapMove* move = mStageMap_UIRoot->GetStageMapMove()) move->RightMove(0, false);
}

void StageMapView::OnButtonRightArrowCallBack(engine::GameObject* go) {
    HOTFIX_VOID(StageMapView, OnButtonRightArrowCallBack, 0, go);
    if (StageMapMove* move = mStageMap_UIRoot->GetStageMapMove()) move->LeftMove(0, false);
}

void StageMapView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(StageMapView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// The stage position was fixed when the map's taps were bound, but the chapter is looked up at the
// time of the tap from the middle page. The position is therefore checked against that chapter's
// list before use.
void StageMapView::OnButtonEnterCallBack(engine::GameObject* go, uint32_t stageIndex) {
    HOTFIX_VOID(StageMapView, OnButtonEnterCallBack, 0, go, stageIndex);
    StageMapMove* move = mStageMap_UIRoot->GetStageMapMove();
    if (!move) return;
    TollgateDataRoot* tree = StageMapViewTree();
    auto chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByOpenIndex(move->GetNowMiddleIndex(), tollgateType), tollgateType);
    if (!chapter) return;
    const auto& stages = chapter->GetSingleTollgateDataList();
    if (stageIndex >= stages.size() || !stages[stageIndex] || !stages[stageIndex]->GetTemplate()) return;
    StageResultViewRoot::JumpIn(stages[stageIndex]->GetTemplate()->id, true);
}

void StageMapView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(StageMapView, SetText, 0, node, text);
    if (engine::IsAlive(node)) Global::SetItemText(node, text);
}

void StageMapView::SetText(engine::GameObject* node, uint32_t textId) {
    HOTFIX_VOID(StageMapView, SetText, 1, node, textId);
    TextManager* texts = TextManager::GetInstance();
    // Without a text manager the node is set to an empty string, so text from an earlier use does
    // not stay on it.
    SetText(node, texts ? texts->GetLocalizationString(textId, true) : std::string());
}

// Checks the node before asking for the sprite, so optional template nodes can be passed as they
// are. The empty callback means nobody is told when the sprite is set.
void StageMapView::SetSprite(engine::GameObject* node, uint32_t assetId, bool nativeSize) {
    HOTFIX_VOID(StageMapView, SetSprite, 0, node, assetId, nativeSize);
    if (engine::IsAlive(node)) UIAssetSpecify::LoadAndSetSprite(node, static_cast<int32_t>(assetId), nativeSize, LoadAssetByIDCallBack());
}

void StageMapView::SetSprite(engine::GameObject* node, int32_t assetId) {
    HOTFIX_VOID(StageMapView, SetSprite, 1, node, assetId);
    SetSprite(node, static_cast<uint32_t>(assetId), false);
}

void StageMapView::Vibrate() {
    HOTFIX_VOID(StageMapView, Vibrate, 0);
    VibrateScript::PlayByGameObject(gameObject());
}

StageMap_UIRoot* StageMapView::GetStageMap_UIRoot() {
    HOTFIX_FN(StageMapView, GetStageMap_UIRoot, 0);
    return mStageMap_UIRoot.get();
}

TollgateType StageMapView::GetTollgateType() {
    HOTFIX_FN(StageMapView, GetTollgateType, 0);
    return tollgateType;
}

uint32_t StageMapView::GetInputStageId() {
    HOTFIX_FN(StageMapView, GetInputStageId, 0);
    return inputStageId;
}

uint32_t StageMapView::GetRewardIndex() {
    HOTFIX_FN(StageMapView, GetRewardIndex, 0);
    return rewardIndex;
}

engine::GameObject* StageMapView::GetEffectObj() {
    HOTFIX_FN(StageMapView, GetEffectObj, 0);
    return effectObj.get();
}

void StageMapView::OnEnable() {
    HOTFIX_VOID(StageMapView, OnEnable, 0);
    UIDialog::OnEnable();
    // Both models store the delegate under this view's GUID, which is also the key OnDisable
    // removes it by. The pairing matters because the delegates are bound to this view directly,
    // without the mAlive check.
    ModelManager::GetRequired<StageMapModel>()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageMapView::StageMapModelRefresh));
    ModelManager::GetRequired<TollgateModel>()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageMapView::TollgateModelRefresh));
}

void StageMapView::OnDisable() {
    HOTFIX_VOID(StageMapView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<StageMapModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<TollgateModel>()->RemoveDelegate(GetGUID());
}

void StageMapView::Start() {
    HOTFIX_VOID(StageMapView, Start, 0);
    sShowFaceTimeStoryHook();
}

void StageMapView::Update() {
    HOTFIX_VOID(StageMapView, Update, 0);
    UIDialog::Update();
}

HOTFIX_EXPOSE(StageMapView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_Update, isInitData, inputStageId,
              rewardIndex);

}  // namespace client
