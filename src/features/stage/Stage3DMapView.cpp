/*
 * Shows one chapter as a 3D map whose ground turns as a scroll content is dragged. Init resolves
 * its param to a chapter, a stage and perhaps a previous stage; RefreshMapCallback then builds the
 * models, sets visibility and labels, and places the scroll, in that order. A point's number is
 * the stage's index in the chapter list, and the number just past the last stage leads to the next
 * chapter. With a previous stage, the view scrolls from it to the new one through a chain of tween
 * callbacks. Callbacks that may run late hold mAlive instead of the view.
 */
#include "features/stage/Stage3DMapView.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/EventData.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/reddot/RedDotComp.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/SingleTollgateData.h"
#include "features/stage/Stage3DMap_UIRoot.h"
#include "features/stage/StageMapChests.h"
#include "features/stage/StageMapModel.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/Map_LevelNode.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/widgets/ThreeStatusNormalButton.h"

namespace client {

namespace {

TollgateDataRoot* Stage3DViewTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

// Accepts a null or destroyed node, so callers can pass optional prefab parts without testing
// them.
void Stage3DViewShow(engine::GameObject* node, bool show) {
    if (engine::IsAlive(node)) node->SetActive(show);
}

using Stage3DLink = std::shared_ptr<InnerLinkAtomItem>;

// The pointer form of any_cast gives null on a type mismatch instead of throwing. A link param
// that holds a null pointer counts as no link. The result points into the any that was passed, so
// that any must outlive it.
const Stage3DLink* Stage3DViewLink(const std::any& param) {
    const auto* link = std::any_cast<Stage3DLink>(&param);
    return link && *link ? link : nullptr;
}

// Returns its own share of the Bundle, so unlike the link helper it can be given a temporary any.
std::shared_ptr<Bundle> Stage3DViewBag(const std::any& param) {
    const auto* bag = std::any_cast<std::shared_ptr<Bundle>>(&param);
    return bag ? *bag : nullptr;
}

std::string Stage3DViewText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

// The text with every "{0}" replaced by the argument.
std::string Stage3DViewFormat(std::string format, const std::string& arg) {
    // The search resumes after the inserted text, so an argument that itself contains "{0}" is not
    // expanded again and cannot loop forever.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size())) format.replace(at, 3, arg);
    return format;
}

// Gives SceneSpecialInit an empty list to bind its reference to when there is no chapter, which
// avoids a copy or a null test at each use.
const std::vector<std::shared_ptr<SingleTollgateData>> kStage3DNoStages;

}  // namespace

// mAlive is a shared cell holding this view's address. Callbacks keep a weak reference to it, and
// before touching the view they test both that the cell still exists and that the address in it is
// not null.
Stage3DMapView::Stage3DMapView() : mAlive(std::make_shared<Stage3DMapView*>(this)) { HOTFIX_CTOR(Stage3DMapView, 0); }

// The address is cleared before the tween is killed, so a callback that runs during the kill finds
// null and leaves the half-destroyed view alone.
Stage3DMapView::~Stage3DMapView() {
    *mAlive = nullptr;
    if (tweener) tweener->Kill(false);
}

// Picks the chapter to open and lists what it needs: its scene, the shared templates, and the
// stage models of the open Normal chapters. A link type that is not handled yields an empty list.
// Keep the choice of chapter in step with Init, which resolves the param again.
std::vector<LoadAssetDesc> Stage3DMapView::GetPreloadList(std::any param) {
    HOTFIX_FN(Stage3DMapView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    TollgateDataRoot* tree = Stage3DViewTree();
    std::shared_ptr<SingleScenarioData> chapter;
    // any_cast matches the exact type, so a stage id must be stored as uint32_t; a signed integer
    // would fall through to the default chapter.
    if (const auto* stage = std::any_cast<uint32_t>(&param)) {
        chapter = tree->GetSingleScenarioDataByStageId(*stage);
    } else if (const Stage3DLink* link = Stage3DViewLink(param)) {
        InnerLinkAtomItem& item = **link;
        switch (static_cast<InnerLinkType>(item.LinkType)) {
            case InnerLinkType::BATTLE_SCEID:
                // A Param of 0 means the latest open chapter. The answer is written back into the
                // shared link object, and Init depends on that: it reads Param as it stands and
                // does not resolve 0 itself.
                if (item.Param == 0) item.Param = tree->GetLastOpenSceId(TollgateType::Normal);
                chapter = tree->GetSingleScenarioData(item.Param);
                break;
            case InnerLinkType::BATTLE_MAIN:
            case InnerLinkType::BATTLE_PERSONAL: {
                const bool main = static_cast<InnerLinkType>(item.LinkType) == InnerLinkType::BATTLE_MAIN;
                // The same write-back as for a chapter link, but with a stage id; the link type
                // decides whether Normal or Player stages are searched.
                if (item.Param == 0) item.Param = tree->GetLastOpenStageId(main ? TollgateType::Normal : TollgateType::Player);
                chapter = tree->GetSingleScenarioDataByStageId(item.Param);
                break;
            }
            default: return list;
        }
    } else {
        // Without a stage or link, the last open Normal chapter is taken. Indexes start at 0, so
        // with 4 open chapters index 3 is turned into an order and then into the chapter.
        const uint32_t n = tree->GetOpenCount(TollgateType::Normal);
        if (n >= 1)
            chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByIndex(static_cast<int32_t>(n) - 1, TollgateType::Normal),
                                                         TollgateType::Normal);
    }
    if (tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr; row && row->scene_id > 0)
        list.emplace_back(static_cast<int32_t>(row->scene_id), engine::AssetKind::Scene);
    for (int32_t id : {UILevel_NodeModel, UILevel_Entry, UILevel_StoryName}) list.emplace_back(id, engine::AssetKind::Template);
    const uint32_t open = tree->GetOpenScenarioCount(TollgateType::Normal);
    // The models of the other open chapters are listed too, because the player can switch chapter
    // inside the view, and SceneSpecialInit then fetches models with GetLoadedAsset and skips a
    // point whose model it does not get. Orders start at 1, and a model id of 0 means there is
    // nothing to load.
    for (uint32_t order = 1; order <= open; ++order) {
        auto normal = tree->GetSingleScenarioDataByOrder(order, TollgateType::Normal);
        tvrtemplate::CHAPTER* row = normal ? normal->GetTemplate() : nullptr;
        if (!row) continue;
        if (row->story_model > 0) list.emplace_back(static_cast<int32_t>(row->story_model), engine::AssetKind::Template);
        if (row->battle_model > 0) list.emplace_back(static_cast<int32_t>(row->battle_model), engine::AssetKind::Template);
    }
    return list;
}

// Turns the param into a chapter, a stage s and a previous stage p, then hands them to
// RefreshMapCallback. An early return leaves the map undrawn: no chapter found, a link type not
// handled, no open chapter, or a chapter type out of range.
void Stage3DMapView::Init(std::any param) {
    HOTFIX_VOID(Stage3DMapView, Init, 0, param);
    UIDialog::Init(param);
    // The UI root is built only on the first Init, while the event registration below runs on each
    // one.
    if (!isInitData) {
        isInitData = true;
        mStageMap_UIRoot = std::make_unique<Stage3DMap_UIRoot>(gameObject());
    }
    RegisterEvent();
    TollgateDataRoot* tree = Stage3DViewTree();
    std::shared_ptr<SingleScenarioData> chapter;
    uint32_t s = 0;
    uint32_t p = 0;
    if (const auto* stage = std::any_cast<uint32_t>(&param)) {
        s = *stage;
        chapter = tree->GetSingleScenarioDataByStageId(s);
    } else if (std::shared_ptr<Bundle> bag = Stage3DViewBag(param)) {
        // battleId is the stage to show and preBattleId the one just left. A preBattleId of 0
        // means no scroll animation.
        s = bag->GetValue<uint32_t>("battleId");
        p = bag->GetValue<uint32_t>("preBattleId");
        chapter = tree->GetSingleScenarioDataByStageId(s);
    } else if (const Stage3DLink* link = Stage3DViewLink(param)) {
        const InnerLinkAtomItem& item = **link;
        switch (static_cast<InnerLinkType>(item.LinkType)) {
            case InnerLinkType::BATTLE_MAIN:
            case InnerLinkType::BATTLE_PERSONAL:
                chapter = tree->GetSingleScenarioDataByStageId(item.Param);
                // A stage id whose chapter or row is missing falls back to 0, so a bad link does
                // not select a stage that is not on the map.
                s = chapter && chapter->GetTemplate() ? item.Param : 0;
                break;
            // A chapter link shows the chapter's first stage not yet completed and opens nothing.
            case InnerLinkType::BATTLE_SCEID: chapter = tree->GetSingleScenarioData(item.Param); break;
            default: return;
        }
    } else {
        const uint32_t n = tree->GetOpenCount(tollgateType);
        if (n < 1) return;
        chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByIndex(static_cast<int32_t>(n) - 1, tollgateType), tollgateType);
    }
    if (!chapter) return;
    tvrtemplate::CHAPTER* row = chapter->GetTemplate();
    if (row) {
        // The range is tested before the cast, so tollgateType keeps its old value when the row
        // holds a type outside 1 to 3.
        if (row->chapter_type < 1 || row->chapter_type > 3) return;
        tollgateType = static_cast<TollgateType>(row->chapter_type);
    }
    if (s == 0) s = FirstIncompleteStage(chapter.get());
    // The scroll animation runs between two points of one map, so a previous stage from another
    // chapter is dropped. The view then opens directly at the new stage.
    if (p != 0) {
        auto previous = tree->GetSingleScenarioDataByStageId(p);
        const bool same = previous && previous->GetTemplate() && row && previous->GetTemplate()->id == row->id;
        if (!same) p = 0;
    }
    RefreshMapCallback(row ? row->id : 0, s, p);
}

// Returns the id of the first stage in list order without a record. 0 means a null chapter, an
// empty list or a chapter that is fully completed, so callers must not take it for a stage id.
uint32_t Stage3DMapView::FirstIncompleteStage(SingleScenarioData* chapter) {
    HOTFIX_FN(Stage3DMapView, FirstIncompleteStage, 0, chapter);
    if (!chapter) return 0;
    for (const auto& stage : chapter->GetSingleTollgateDataList())
        if (stage && !stage->IsAlreadySuccessComplete()) return stage->GetStageId();
    return 0;
}

// Wires the fixed parts of the screen: buttons, both lists, the chest icons and the drag area. The
// stage points are wired in EveryTimeRegisterEvent, since they change with the scene.
// mStageMap_UIRoot must exist before this runs.
void Stage3DMapView::RegisterEvent() {
    HOTFIX_VOID(Stage3DMapView, RegisterEvent, 0);
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot->GetStageMap_UI_GameObjects();
    if (nodes->ButtonBack) RegisterButtonClick(nodes->ButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &Stage3DMapView::OnButtonBackCallBack));
    if (nodes->Button) RegisterButtonClick(nodes->Button.get(), DelegateUtils::GameObjectDelegate::Method(this, &Stage3DMapView::OnSelectPageButtonCallBack));
    // The list callbacks capture the weak token rather than this, so a cell refreshed after the
    // view is gone does nothing.
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    if (NormalCircleList* list = mStageMap_UIRoot->GetNormalCircleList_Page()) {
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRefreshRewardNodeListCellCallback(cell, index);
        }));
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitRewardNodeListCellCallback(cell);
        }));
    }
    if (NormalCircleList* rewards = mStageMap_UIRoot->GetNormalCircleList_ChestRewards()) {
        rewards->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRefreshChestRewardsCallback(cell, index);
        }));
        rewards->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitChestRewardsCallback(cell);
        }));
    }
    StageMap_UI_ChestNode chests(mStageMap_UIRoot->GetStageMap_InfoNode()->ChestNode.get());
    const std::vector<engine::GameObject*> icons = {chests.ChestIcon_1.get(), chests.ChestIcon_2.get(), chests.ChestIcon_3.get()};
    for (engine::GameObject* chest : icons) {
        if (!chest) continue;
        // The press delay is 0, so the reward preview opens at once. The second delegate is empty,
        // so hiding the preview rests on the onExit handler set just below.
        Global::RegisterLongPress(chest, 0.0f, DelegateUtils::GameObjectDelegate::Method(this, &Stage3DMapView::onLongPressRewardEnterCallback),
                                  DelegateUtils::GameObjectDelegate());
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(chest))
            listener->onExit = DelegateUtils::GameObjectDelegate::Method(this, &Stage3DMapView::onLongPressRewardCanelCallback);
    }
    for (engine::GameObject* chest : icons)
        if (chest) Global::RegisterButtonClick(chest, DelegateUtils::GameObjectDelegate::Method(this, &Stage3DMapView::OnButtonChestIconCallBack), true);
    if (engine::GameObject* area = nodes->MapDrag_ScrollView.get()) {
        RegisterButtonClick(area, DelegateUtils::GameObjectDelegate::Method(this, &Stage3DMapView::OnMapDrag_ScrollViewCallBack));
        if (engine::ScrollRect* scroll = nodes->scrollRect.get()) {
            // Init can run more than once on the same view, so the listener is removed before it
            // is added. Otherwise each reopening would add one more call per scroll change.
            scroll->onValueChanged.RemoveListener(this, &Stage3DMapView::OnScrollRectValueChangedCallBack);
            scroll->onValueChanged.AddListener(this, &Stage3DMapView::OnScrollRectValueChangedCallBack);
        }
    }
}

// Makes each direct child of a stage point clickable. It must run after the models are
// instantiated, because they are among those children; SceneSpecialInit calls it last for this
// reason.
void Stage3DMapView::EveryTimeRegisterEvent() {
    HOTFIX_VOID(Stage3DMapView, EveryTimeRegisterEvent, 0);
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    for (const auto& [n, point] : mStageMap_UIRoot->GetStageMap_UI_GameObjects()->stageGameObjectDict) {
        if (!point) continue;
        engine::Transform* t = point->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            Global::AddComponentIfNotExist<engine::BoxCollider>(child);
            // The lambda keeps its own copy of the point number, as the loop's binding is gone by
            // the time of the click.
            const uint32_t number = n;
            RegisterButtonClick(child, DelegateUtils::GameObjectDelegate([alive, number](engine::GameObject*) {
                                    if (auto p = alive.lock(); p && *p) (*p)->StageNodeCallback(number);
                                }));
        }
    }
}

// Redraws the whole map for one chapter. The order matters: SceneSpecialInit creates the info
// nodes that RefreshStageInfo fills, and SetDragContentHeight may hide or animate them, so it has
// to come after. An unknown chapter id changes nothing, and the old map stays.
void Stage3DMapView::RefreshMapCallback(uint32_t sceId, uint32_t stageId, uint32_t preStageId) {
    HOTFIX_VOID(Stage3DMapView, RefreshMapCallback, 0, sceId, stageId, preStageId);
    auto chapter = Stage3DViewTree()->GetSingleScenarioData(sceId);
    if (!chapter) return;
    mSingleScenarioData = chapter;
    // Lets a chapter switch pass 0 and still land on the first open task. It stays 0 when the
    // chapter is complete.
    if (stageId == 0) stageId = FirstIncompleteStage(chapter.get());
    SceneSpecialInit();
    RefreshStageStatus();
    RefreshStageInfo(stageId, preStageId);
    SetDragContentHeight(stageId, preStageId);
    mStageMap_UIRoot->SetTollgateType(tollgateType);
    mStageMap_UIRoot->SetScenarioData(chapter);
    mStageMap_UIRoot->RefeshShowUI();
}

void Stage3DMapView::RefreshMapCallback(std::shared_ptr<Bundle> bag) {
    // The number in the HOTFIX macro tells overloads apart: 0 is the version taking ids, 1 the one
    // taking a Bundle.
    HOTFIX_VOID(Stage3DMapView, RefreshMapCallback, 1, bag);
    if (!bag) return;
    RefreshMapCallback(bag->GetValue<uint32_t>("sceId"), bag->GetValue<uint32_t>("battleId"), bag->GetValue<uint32_t>("preBattleId"));
}

// Puts a story or battle model on each point that has a stage, and an info node on its icon.
// Extrainit comes first because the loops below read the points of the scene it is given.
void Stage3DMapView::SceneSpecialInit() {
    HOTFIX_VOID(Stage3DMapView, SceneSpecialInit, 0);
    tvrtemplate::CHAPTER* row = mSingleScenarioData ? mSingleScenarioData->GetTemplate() : nullptr;
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot->GetStageMap_UI_GameObjects();
    nodes->Extrainit(row ? static_cast<int32_t>(row->scene_id) : 0);
    nodes->stageInfoNodeGameObjectDict.clear();
    const auto& stages = mSingleScenarioData ? mSingleScenarioData->GetSingleTollgateDataList() : kStage3DNoStages;
    const uint32_t c = static_cast<uint32_t>(stages.size());
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    for (const auto& [n, pointRef] : nodes->stageGameObjectDict) {
        engine::GameObject* point = pointRef.get();
        // The point number is used directly as the stage index. Points at or past the stage count
        // get no model, including the one that leads to the next chapter.
        if (!point || n >= c || !stages[n] || !row) continue;
        const uint32_t modelId = stages[n]->IsStory() ? row->story_model : row->battle_model;
        auto* asset = dynamic_cast<engine::GameObject*>(GetLoadedAsset(static_cast<int32_t>(modelId)));
        if (!asset) continue;
        engine::GameObject* model = engine::Instantiate(asset, point->transform(), false);
        if (!model) continue;
        model->transform()->SetLocalScale({1, 1, 1});
        model->transform()->SetLocalRotation(engine::Quaternion::identity());
        model->transform()->SetLocalPosition({0, 0, 0});
        model->SetName(point->name() + "_Model");
        engine::GameObject* icon = Global::GetGameObject(model, "icon");
        if (!icon) continue;
        Global::AddComponentIfNotExist<engine::BoxCollider>(icon)->SetSize({4, 4, 4});
        engine::GameObject* info = nullptr;
        // An info node already under the point is reused, keeping its scale and click handler.
        // Only a newly made one is scaled, named and wired, and the name is what lets the next
        // pass find it.
        if (Global::HasGameObject(point, "InfoNode")) {
            info = Global::GetGameObject(point, "InfoNode");
        } else if (auto* proto = dynamic_cast<engine::GameObject*>(GetLoadedAsset(UILevel_NodeModel))) {
            info = engine::Instantiate(proto, icon->transform(), false);
            if (info) {
                info->transform()->SetLocalScale({0.03f, 0.03f, 0.03f});
                info->transform()->SetLocalPosition({0, 0, 0});
                info->SetName("InfoNode");
                const uint32_t number = n;
                RegisterButtonClick(icon, DelegateUtils::GameObjectDelegate([alive, number](engine::GameObject*) {
                                        if (auto p = alive.lock(); p && *p) (*p)->StageNodeCallback(number);
                                    }));
            }
        }
        // Stored even when the node could not be made. InfoNodeAt then returns null, as it does
        // for a missing key, so callers need just one test.
        nodes->stageInfoNodeGameObjectDict[n] = engine::Ref<engine::GameObject>(info);
    }
    EveryTimeRegisterEvent();
}

// Shows or hides the points. With 10 stages, positions 0 to 9 follow each stage's lock, position
// 10 appears once the chapter is complete and a next one exists, and later positions stay hidden.
void Stage3DMapView::RefreshStageStatus() {
    HOTFIX_VOID(Stage3DMapView, RefreshStageStatus, 0);
    if (!mSingleScenarioData) return;
    const auto& stages = mSingleScenarioData->GetSingleTollgateDataList();
    const uint32_t c = static_cast<uint32_t>(stages.size());
    uint32_t i = 0;
    // This counts positions in the dictionary, while other methods look points up by key. The two
    // agree only while the keys run 0, 1, 2 and so on in iteration order.
    for (const auto& entry : mStageMap_UIRoot->GetStageMap_UI_GameObjects()->stageGameObjectDict) {
        bool show = false;
        if (i < c)
            show = stages[i] && stages[i]->CheckLock(false);
        else if (i == c)
            show = mSingleScenarioData->IsAllComplete() && mSingleScenarioData->isExistNext();
        Stage3DViewShow(entry.second.get(), show);
        ++i;
    }
}

// Returns null for an unknown index and for an entry whose node was never made or has been
// destroyed.
engine::GameObject* Stage3DMapView::InfoNodeAt(uint32_t index) {
    HOTFIX_FN(Stage3DMapView, InfoNodeAt, 0, index);
    auto& infos = mStageMap_UIRoot->GetStageMap_UI_GameObjects()->stageInfoNodeGameObjectDict;
    auto it = infos.find(index);
    return it == infos.end() ? nullptr : it->second.get();
}

void Stage3DMapView::RefreshStageInfo(uint32_t stageId, uint32_t preStageId) {
    HOTFIX_VOID(Stage3DMapView, RefreshStageInfo, 0, stageId, preStageId);
    if (!mSingleScenarioData) return;
    const auto& stages = mSingleScenarioData->GetSingleTollgateDataList();
    // Fills the label of each stage that has an info node. Stages whose point is missing from the
    // scene are passed over, so a scene with fewer points than stages still draws.
    for (uint32_t i = 0; i < stages.size(); ++i) {
        engine::GameObject* info = InfoNodeAt(i);
        const auto& stage = stages[i];
        if (!info || !stage) continue;
        Stage3DViewShow(info, stage->CheckLock(false));
        Map_LevelNode level(info);
        // This marker is switched off on each stage node before the node is filled.
        Stage3DViewShow(level.NextSce.get(), false);
        tvrtemplate::BATTLE* row = stage->GetTemplate();
        if (!row) continue;
        Stage3DViewShow(level.StoryNode.get(), row->battle_type == 1);
        Stage3DViewShow(level.BattleNode.get(), row->battle_type == 0);
        if (row->battle_type == 0) {
            SetText(level.LevelText.get(), stage->GetName());
            SetSprite(level.LevelIcon.get(), Normal_Stage_IconId, false);
            // The stars light from the left: 2 stars show Left and Middle and hide Right. Setting
            // all three each time clears stars left over from an earlier state.
            const uint32_t stars = stage->GetStarCount();
            Stage3DViewShow(level.Left.get(), stars >= 1);
            Stage3DViewShow(level.Middle.get(), stars >= 2);
            Stage3DViewShow(level.Right.get(), stars >= 3);
        } else if (row->battle_type == 1) {
            SetText(level.LevelTextStory.get(), stage->GetName());
            SetSprite(level.LevelIconStory.get(), Story_Stage_IconId, false);
        }
    }
}

float Stage3DMapView::GetDegreeByStageId(uint32_t stageId) {
    HOTFIX_FN(Stage3DMapView, GetDegreeByStageId, 0, stageId);
    if (!mSingleScenarioData) return 0;
    return GetDegreeByIndex(mSingleScenarioData->GetStageIndex(stageId));
}

// Returns the ground angle stored for a point. The point must exist in the scene and have an
// angle; otherwise the result is 0, which callers cannot tell apart from a real angle of 0.
float Stage3DMapView::GetDegreeByIndex(uint32_t index) {
    HOTFIX_FN(Stage3DMapView, GetDegreeByIndex, 0, index);
    if (!mSingleScenarioData || index >= mSingleScenarioData->GetSingleTollgateDataList().size()) return 0;
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot->GetStageMap_UI_GameObjects();
    const bool hasPoint = std::any_of(nodes->stageGameObjectDict.begin(), nodes->stageGameObjectDict.end(),
                                      [index](const auto& e) { return e.first == index && e.second; });
    auto angle = nodes->stageGameObjectAngleDict.find(index);
    return hasPoint && angle != nodes->stageGameObjectAngleDict.end() ? angle->second : 0.0f;
}

// The furthest angle the player may scroll to: that of the first stage not yet completed, or of
// the last stage once all are done. With stages at 0, 12 and 24 degrees and only the first
// complete, it is 12.
float Stage3DMapView::GetMaxDegree() {
    HOTFIX_FN(Stage3DMapView, GetMaxDegree, 0);
    if (!mSingleScenarioData) return 0;
    const auto& stages = mSingleScenarioData->GetSingleTollgateDataList();
    if (stages.empty()) return 0;
    for (const auto& stage : stages)
        if (stage && !stage->IsAlreadySuccessComplete()) return GetDegreeByStageId(stage->GetStageId());
    return stages.back() ? GetDegreeByStageId(stages.back()->GetStageId()) : 0.0f;
}

// The full-screen node is switched on while the map moves by itself and off again at the end of
// the chain.
void Stage3DMapView::ShowLock(bool show) {
    HOTFIX_VOID(Stage3DMapView, ShowLock, 0, show);
    Stage3DViewShow(mStageMap_UIRoot->GetStageMap_UI_GameObjects()->FullScreenLockEvent.get(), show);
}

// Sizes the scroll content and places it with the ground angle, so that dragging the full length
// turns the ground through the reachable range. Take E 10, D 20, M 40 and a stage at 25 degrees: R
// is 30, L is 600, gs is 15 and ys is 300, so the content is H + 600 high and sits 300 below the
// bottom edge. Without a previous stage it stops there and may open the entry; with one it starts
// at that stage and animates.
void Stage3DMapView::SetDragContentHeight(uint32_t stageId, uint32_t preStageId) {
    HOTFIX_VOID(Stage3DMapView, SetDragContentHeight, 0, stageId, preStageId);
    ShowLock(false);
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot->GetStageMap_UI_GameObjects();
    engine::GameObject* ground = nodes->Scene_level_Ground.get();
    if (!ground) return;
    const float E = mStageMap_UIRoot->GetLastStageExcursionAngle();
    const float D = mStageMap_UIRoot->GetDragParam();
    const float M = GetMaxDegree();
    // Nothing to scroll while the furthest stage lies within the offset E. R is then 0, and the
    // divisions below are guarded against it.
    const float R = M >= E ? M - E : 0;
    const float L = D * R;
    const float H = mStageMap_UIRoot->GetMapScrollRectHeight();
    const float gs = R != 0 ? GetDegreeByStageId(stageId) - E : 0;
    const float ys = R > 0 ? L * gs / R : 0;
    engine::ScrollRect* scroll = nodes->scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    if (preStageId == 0) {
        content->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, -ys, L + H);
        ground->transform()->SetLocalEulerAngles({gs, 0, 0});
        // The position and angle are stored as a matching pair. OnMouseTouchCallBack measures
        // later movement from them, so they must be updated together, after the content has been
        // placed.
        contentY = content->localPosition().y;
        contentAngle = gs;
        // Kept in a local because the link pointer found below points into it.
        const std::any param = GetInitParam();
        if (std::shared_ptr<Bundle> bag = Stage3DViewBag(param)) {
            // A Bundle opens the stage entry only when it asks for it; without the flag the map is
            // simply shown.
            if (!bag->GetValue<bool>("isShowEntry")) return;
            auto stage = mSingleScenarioData->GetSingleTollgateData(stageId);
            if (!stage) return;
            if (stage->IsStory())
                StageResultViewRoot::EntryStory(stageId);
            else
                UIManager::GetInstance()->Show(ENTRY_VIEW_NAME, std::any(stageId));
        } else if (const Stage3DLink* link = Stage3DViewLink(param); link && stageId != 0) {
            // A chapter link names no stage: the one shown is only where the chapter stands.
            const auto type = static_cast<InnerLinkType>((*link)->LinkType);
            // Only links that name a stage go on to open the battle entry.
            if (type != InnerLinkType::BATTLE_MAIN && type != InnerLinkType::BATTLE_PERSONAL) return;
            auto stage = mSingleScenarioData->GetSingleTollgateData(stageId);
            if (!stage || stage->IsStory()) return;
            ShowLock(false);
            UIManager::GetInstance()->Show(ENTRY_VIEW_NAME, std::any(stageId));
        }
        return;
    }
    // The start angle is limited to the reachable maximum and, on the next line, to no less than
    // the offset, so the animation never starts outside the scroll range.
    const float a = std::min(GetDegreeByStageId(preStageId), M);
    const float gp = a >= E ? a - E : 0;
    const float yp = R > 0 ? L * gp / R : 0;
    // With no range there is nothing to animate, so the end of the move is run at once. That keeps
    // the entry step working for chapters where only the first points are reachable.
    if (R == 0) {
        content->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, 0, L + H);
        ground->transform()->SetLocalEulerAngles({0, 0, 0});
        StageMoveFinish();
        return;
    }
    content->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, -yp, L + H);
    ground->transform()->SetLocalEulerAngles({gp, 0, 0});
    contentY = content->localPosition().y;
    contentAngle = gp;
    const uint32_t ip = mSingleScenarioData->GetStageIndex(preStageId);
    const uint32_t is = mSingleScenarioData->GetStageIndex(stageId);
    engine::GameObject* previousInfo = InfoNodeAt(ip);
    engine::GameObject* shownInfo = InfoNodeAt(is);
    if (!previousInfo || !shownInfo) return;
    // Hidden for now, so the node can appear with its own tween when StageMoveFinish turns it on
    // again.
    shownInfo->SetActive(false);
    auto previous = mSingleScenarioData->GetSingleTollgateData(preStageId);
    if (!previous) return;
    if (previous->IsStory()) {
        ShowLock(true);
        // A story has no stars to play, so the move starts at once. The lock stays on after the
        // move, because the callback set in StageMoveFinish lifts it.
        MoveContent(-ys, false);
        return;
    }
    Map_LevelNode level(previousInfo);
    auto* star = level.Left ? level.Left->GetComponent<DoTweenClass>() : nullptr;
    if (previous->GetStarCount() < 1 || !star) return;
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    // After a battle the star tween plays first, and its end starts the scroll. The lock goes on
    // only at that moment, and MoveContent takes it off when the move ends.
    star->DoTweenCallback = [alive, ys] {
        if (auto p = alive.lock(); p && *p) {
            (*p)->ShowLock(true);
            (*p)->MoveContent(-ys, true);
        }
    };
    star->Play(0, false);
}

// Slides the content to the target height over the configured time, turning the ground at each
// step. On completion it runs StageMoveFinish and then, if asked, lifts the lock.
void Stage3DMapView::MoveContent(float target, bool hideLockAfter) {
    HOTFIX_VOID(Stage3DMapView, MoveContent, 0, target, hideLockAfter);
    engine::ScrollRect* scroll = mStageMap_UIRoot->GetStageMap_UI_GameObjects()->scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // Two tweens must not write the same position, so a running one is stopped first.
    KillMove();
    engine::Ref<engine::RectTransform> ref(content);
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    // The tween may outlive both the content and the view, so the setter tests the content through
    // its Ref and the view through the token.
    tweener = engine::Tweens::Float(
        [ref] { return ref ? ref->localPosition().y : 0.0f; },
        [ref, alive](float y) {
            if (!ref) return;
            engine::Vector3 at = ref->localPosition();
            at.y = y;
            ref->SetLocalPosition(at);
            if (auto p = alive.lock(); p && *p) (*p)->OnMouseTouchCallBack(y);
        },
        target, mStageMap_UIRoot->GetMoveToNewBattleTime());
    tweener->SetTarget(content);
    tweener->OnComplete([alive, hideLockAfter] {
        if (auto p = alive.lock(); p && *p) {
            (*p)->StageMoveFinish();
            if (hideLockAfter) (*p)->ShowLock(false);
        }
    });
}

// The member is emptied before the kill, so code that runs during it already sees IsMoving as
// false and cannot kill the same tween twice.
void Stage3DMapView::KillMove() {
    HOTFIX_VOID(Stage3DMapView, KillMove, 0);
    if (!tweener) return;
    auto running = std::move(tweener);
    tweener.reset();
    running->Kill(false);
}

// Last step of the move: shows the target's info node and plays its tween, whose end opens the
// entry. It goes on only for a Bundle with isShowEntry set, and the target is that Bundle's
// battleId.
void Stage3DMapView::StageMoveFinish() {
    HOTFIX_VOID(Stage3DMapView, StageMoveFinish, 0);
    // Dropped first, so IsMoving is already false for whatever follows, even when the method
    // returns early.
    tweener.reset();
    std::shared_ptr<Bundle> bag = Stage3DViewBag(GetInitParam());
    if (!bag) return;
    const uint32_t s = bag->GetValue<uint32_t>("battleId");
    if (!bag->GetValue<bool>("isShowEntry") || !mSingleScenarioData) return;
    engine::GameObject* info = InfoNodeAt(mSingleScenarioData->GetStageIndex(s));
    if (!info) return;
    info->SetActive(true);
    auto* tween = info->GetComponent<DoTweenClass>();
    if (!tween) return;
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    tween->DoTweenCallback = [alive, s] {
        auto p = alive.lock();
        if (!p || !*p) return;
        Stage3DMapView* self = *p;
        // Looked up again when the tween ends, because the view may show another chapter by then;
        // the stage would not be found there and nothing opens.
        auto stage = self->mSingleScenarioData ? self->mSingleScenarioData->GetSingleTollgateData(s) : nullptr;
        if (!stage) return;
        if (stage->IsStory()) {
            if (ModelManager::GetRequired<TutorialModel>()->IsNewPlayer()) return;
            std::weak_ptr<Stage3DMapView*> still = self->mAlive;
            const std::string message = Stage3DViewFormat(Stage3DViewText(kStoryConfirmText), stage->GetName());
            // The box can be answered after the view is gone. Lifting the lock needs the view and
            // is guarded by the token, while closing the box and entering the story need only the
            // captured id and run either way.
            MsgBoxView::Show(message, DelegateUtils::BoolDelegate([still, s](bool yes) {
                                 if (auto q = still.lock(); q && *q) (*q)->ShowLock(false);
                                 UIManager::GetInstance()->Close(MsgBoxView::VIEW_NAME);
                                 if (yes) StageResultViewRoot::EntryStory(s);
                             }),
                             true, std::string(), std::string());
        } else {
            self->ShowLock(false);
            UIManager::GetInstance()->Show(ENTRY_VIEW_NAME, std::any(s));
        }
    };
    tween->Play(0, false);
}

void Stage3DMapView::OnScrollRectValueChangedCallBack(engine::Vector2 position) {
    HOTFIX_VOID(Stage3DMapView, OnScrollRectValueChangedCallBack, 0, position);
    OnMouseTouchCallBack(position.y);
}

// Turns the ground to match the content. The argument is not used: the angle comes from the
// content's own position, so the scroll event and the tween can pass different kinds of values.
void Stage3DMapView::OnMouseTouchCallBack(float y) {
    HOTFIX_VOID(Stage3DMapView, OnMouseTouchCallBack, 0, y);
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot ? mStageMap_UIRoot->GetStageMap_UI_GameObjects() : nullptr;
    engine::GameObject* ground = nodes ? nodes->Scene_level_Ground.get() : nullptr;
    engine::ScrollRect* scroll = nodes ? nodes->scrollRect.get() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!ground || !content) return;
    const float D = mStageMap_UIRoot->GetDragParam();
    const float E = mStageMap_UIRoot->GetLastStageExcursionAngle();
    const float X = mStageMap_UIRoot->GetMaxDragOutDegree();
    // Moving the content down raises the angle. With D 20, a drop of 100 from contentY adds 5
    // degrees to contentAngle. A D of 0 would divide by zero, so the ground then keeps its stored
    // angle.
    const float a = D != 0 ? contentAngle + (contentY - content->localPosition().y) / D : contentAngle;
    // The drag may overshoot by X degrees at either end. With M 40, E 10 and X 3 the ground turns
    // between -3 and 33.
    const float upper = std::max(GetMaxDegree(), E) - E + X;
    const float lower = -X;
    // std::clamp requires the low bound not to exceed the high one. A negative X would swap them,
    // so the upper bound is raised to at least the lower.
    ground->transform()->SetLocalEulerAngles({std::clamp(a, lower, std::max(lower, upper)), 0, 0});
}

// The drag area takes the tap, so stage icons behind it would get none. This casts again at the
// same spot and passes a fresh click to the first hit that has a click trigger. Skipping the area
// itself keeps the click from coming straight back here.
void Stage3DMapView::OnMapDrag_ScrollViewCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Stage3DMapView, OnMapDrag_ScrollViewCallBack, 0, go);
    auto* click = engine::IsAlive(go) ? go->GetComponent<EventTriggerClick>() : nullptr;
    engine::PointerEventData* tap = click ? click->GetPointerEventData() : nullptr;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!tap || !events) return;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(*tap, hits);
    engine::GameObject* area = mStageMap_UIRoot->GetStageMap_UI_GameObjects()->MapDrag_ScrollView.get();
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* target = hit.gameObject.get();
        if (!target || target == area || !target->GetComponent<EventTriggerClick>()) continue;
        engine::PointerEventData click2;
        click2.position = tap->position;
        click2.pressPosition = tap->position;
        engine::ExecuteEvents::Execute(target, click2, &engine::IPointerClickHandler::OnPointerClick);
        return;
    }
}

// Handles a tap on point number n. With 10 stages, 0 to 9 jump into the stage, 10 goes to the next
// Normal chapter, and anything above is ignored.
void Stage3DMapView::StageNodeCallback(uint32_t point) {
    HOTFIX_VOID(Stage3DMapView, StageNodeCallback, 0, point);
    if (!mSingleScenarioData) return;
    const auto& stages = mSingleScenarioData->GetSingleTollgateDataList();
    const uint32_t c = static_cast<uint32_t>(stages.size());
    if (point > c) return;
    if (point < c) {
        if (stages[point]) StageResultViewRoot::JumpIn(stages[point]->GetStageId(), true);
        return;
    }
    tvrtemplate::CHAPTER* row = mSingleScenarioData->GetTemplate();
    if (tollgateType != TollgateType::Normal || !row) return;
    auto next = Stage3DViewTree()->GetSingleScenarioDataByOrder(row->scenario_order + 1, TollgateType::Normal);
    if (next && next->GetTemplate()) GotoScenarioByOrder(next->GetTemplate()->scenario_order);
}

// Switches to another open chapter of the current type and ignores the one already shown. The
// scene loads asynchronously, so mSingleScenarioData remains the old chapter until
// OnLoadSceneFinish redraws the map.
void Stage3DMapView::GotoScenarioByOrder(uint32_t order) {
    HOTFIX_VOID(Stage3DMapView, GotoScenarioByOrder, 0, order);
    auto chapter = Stage3DViewTree()->GetSingleScenarioDataByOrder(order, tollgateType);
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    if (!row || !chapter->IsOpen()) return;
    if (mSingleScenarioData && mSingleScenarioData->GetTemplate() && mSingleScenarioData->GetTemplate()->id == row->id) return;
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot->GetStageMap_UI_GameObjects();
    // Stops a drag still in motion, so it does not carry over into the new map.
    if (engine::ScrollRect* scroll = nodes->scrollRect.get()) scroll->StopMovement();
    Stage3DViewShow(nodes->ScrollView_NormalCircleList.get(), false);
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    ChangeScene(static_cast<int32_t>(row->scene_id), LoadedSceneCallback([alive, order](std::string, bool) {
                    if (auto p = alive.lock(); p && *p) (*p)->OnLoadSceneFinish(order);
                }));
}

// Looks the chapter up again by order and redraws without a stage or previous stage, so the map
// opens at the first stage not completed. The page list is refreshed afterwards, as its selected
// cell depends on the chapter just set.
void Stage3DMapView::OnLoadSceneFinish(uint32_t order) {
    HOTFIX_VOID(Stage3DMapView, OnLoadSceneFinish, 0, order);
    auto chapter = Stage3DViewTree()->GetSingleScenarioDataByOrder(order, tollgateType);
    if (!chapter || !chapter->GetTemplate()) return;
    RefreshMapCallback(chapter->GetTemplate()->id, 0, 0);
    if (NormalCircleList* list = mStageMap_UIRoot->GetNormalCircleList_Page()) list->RefreshNowShowList();
}

void Stage3DMapView::OnSelectPageButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Stage3DMapView, OnSelectPageButtonCallBack, 0, go);
    engine::GameObject* list = mStageMap_UIRoot->GetStageMap_UI_GameObjects()->ScrollView_NormalCircleList.get();
    if (!list) return;
    // The button toggles the chapter list. It is filled only when it opens, so the states shown
    // are current each time.
    const bool show = !list->activeSelf();
    list->SetActive(show);
    if (show) mStageMap_UIRoot->RefreshPageList();
}

// Fills a cell of the chapter list, not a reward cell. The cell index is turned into an order and
// then into a chapter; a cell without a chapter row is left as it was.
void Stage3DMapView::OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Stage3DMapView, OnRefreshRewardNodeListCellCallback, 0, cell, index);
    Stage3DMap_UI_PageItem item(cell);
    TollgateDataRoot* tree = Stage3DViewTree();
    auto chapter = tree->GetSingleScenarioDataByOrder(tree->GetSceOrderByIndex(index, tollgateType), tollgateType);
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    if (!row) return;
    SetText(item.Text.get(), row->txt_scenario_title);
    if (auto* dot = engine::IsAlive(cell) ? cell->GetComponent<RedDotComp>() : nullptr)
        dot->SetRedDot(static_cast<ERedDotType>(kChapterToggleRedDot), std::any(row->id));
    if (!item.Chapter) return;
    using Status = ThreeStatusNormalButton::EnumThreeStatusType;
    tvrtemplate::CHAPTER* current = mSingleScenarioData ? mSingleScenarioData->GetTemplate() : nullptr;
    Status status = chapter->IsOpen() ? Status::UnLock : Status::Lock;
    // Overrides the open or locked state for the chapter on screen. Orders start at 1 and cell
    // indexes at 0, so the chapter with order 3 selects cell 2.
    if (current && index >= 0 && current->scenario_order == static_cast<uint32_t>(index) + 1) status = Status::Select;
    ThreeStatusNormalButton::SetButtonStatus(item.Chapter.get(), status);
}

// Registers the click when the cell is created. The handler captures the cell rather than an
// index, and PageNodeCallback reads the index from the cell's name when it is clicked.
void Stage3DMapView::OnInitRewardNodeListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Stage3DMapView, OnInitRewardNodeListCellCallback, 0, cell);
    Stage3DMap_UI_PageItem item(cell);
    if (!item.Chapter) return;
    engine::Ref<engine::GameObject> owner(cell);
    std::weak_ptr<Stage3DMapView*> alive = mAlive;
    RegisterButtonClick(item.Chapter.get(), DelegateUtils::GameObjectDelegate([alive, owner](engine::GameObject*) {
                            if (auto p = alive.lock(); p && *p && owner) (*p)->PageNodeCallback(owner.get());
                        }));
}

void Stage3DMapView::PageNodeCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Stage3DMapView, PageNodeCallback, 0, cell);
    if (!engine::IsAlive(cell)) return;
    const std::string& name = cell->name();
    int32_t i = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), i);
    // The whole name must be a number that fits: "7" works, while "7a", an empty name or an
    // overflowing one shows the error bubble.
    if (error != std::errc() || end != name.data() + name.size()) {
        BubbleTipsModel::Show(Stage3DViewText(kPageNameErrorText), {});
        return;
    }
    GotoScenarioByOrder(Stage3DViewTree()->GetSceOrderByIndex(i, tollgateType));
}

// Returns the box number of a chest icon. Callers treat 0 as no box, which fits boxes numbered
// from 1.
uint32_t Stage3DMapView::ChestIndexOf(engine::GameObject* chest) {
    HOTFIX_FN(Stage3DMapView, ChestIndexOf, 0, chest);
    if (!chest) return 0;
    return stagemapchests::IconIndex(mStageMap_UIRoot->GetStageMap_InfoNode()->ChestNode.get(), chest);
}

void Stage3DMapView::onLongPressRewardEnterCallback(engine::GameObject* chest) {
    HOTFIX_VOID(Stage3DMapView, onLongPressRewardEnterCallback, 0, chest);
    if (const uint32_t k = ChestIndexOf(chest)) OnButtonChestRewardCallBack(k, true);
}

// Closes the preview whichever chest raised the event, passing the stored index back so that
// rewardIndex does not change.
void Stage3DMapView::onLongPressRewardCanelCallback(engine::GameObject* chest) {
    HOTFIX_VOID(Stage3DMapView, onLongPressRewardCanelCallback, 0, chest);
    OnButtonChestRewardCallBack(rewardIndex, false);
}

void Stage3DMapView::OnButtonChestRewardCallBack(uint32_t index, bool show) {
    HOTFIX_VOID(Stage3DMapView, OnButtonChestRewardCallBack, 0, index, show);
    // Set before the list is filled, because OnRefreshChestRewardsCallback reads it to know which
    // box a cell belongs to.
    rewardIndex = index;
    StageMap_InfoNode* info = mStageMap_UIRoot->GetStageMap_InfoNode();
    if (!show) {
        Stage3DViewShow(info->ChestRewardsParent.get(), false);
        return;
    }
    tvrtemplate::CHAPTER* row = mSingleScenarioData ? mSingleScenarioData->GetTemplate() : nullptr;
    // If ListRewards returns false, the preview is not opened.
    if (!row || !stagemapchests::ListRewards(row, index, mSingleScenarioData->IsCanReveiceRewardBox(index),
                                             mStageMap_UIRoot->GetNormalCircleList_ChestRewards()))
        return;
    mStageMap_UIRoot->RefreshRewardBoxButton(row->id, index);
    Stage3DViewShow(info->ChestRewardsParent.get(), true);
}

void Stage3DMapView::OnRefreshChestRewardsCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Stage3DMapView, OnRefreshChestRewardsCallback, 0, cell, index);
    stagemapchests::FillRewardCell(cell, index, mSingleScenarioData ? mSingleScenarioData->GetTemplate() : nullptr, rewardIndex);
}

// Empty on purpose of the list's interface: the cells get their content in
// OnRefreshChestRewardsCallback.
void Stage3DMapView::OnInitChestRewardsCallback(engine::GameObject* cell) { HOTFIX_VOID(Stage3DMapView, OnInitChestRewardsCallback, 0, cell); }

// Claims a box by asking the server, with the chapter's order rather than its id. Nothing is
// marked as claimed here; the display changes when the model's notification reaches
// TollgateModelRefresh.
void Stage3DMapView::OnButtonChestIconCallBack(engine::GameObject* chest) {
    HOTFIX_VOID(Stage3DMapView, OnButtonChestIconCallBack, 0, chest);
    const uint32_t k = ChestIndexOf(chest);
    tvrtemplate::CHAPTER* row = mSingleScenarioData ? mSingleScenarioData->GetTemplate() : nullptr;
    if (k == 0 || !row || !mSingleScenarioData->IsCanReveiceRewardBox(k)) return;
    MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBChapterRewardREQ(row->scenario_order, k);
}

void Stage3DMapView::TollgateModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(Stage3DMapView, TollgateModelRefresh, 0, kind, param);
    // ShowCollected decides whether the event concerns a collected box; for other events nothing
    // is redrawn.
    if (!stagemapchests::ShowCollected(kind, param) || !mStageMap_UIRoot) return;
    if (tvrtemplate::CHAPTER* row = mSingleScenarioData ? mSingleScenarioData->GetTemplate() : nullptr)
        mStageMap_UIRoot->RefeshShowRewardBoxUI(row->id);
    // The list cells carry red dots per chapter, so they are refreshed along with the boxes.
    if (NormalCircleList* list = mStageMap_UIRoot->GetNormalCircleList_Page()) list->RefreshNowShowList();
}

void Stage3DMapView::StageMapModelRefresh(int32_t kind, std::any param) { HOTFIX_VOID(Stage3DMapView, StageMapModelRefresh, 0, kind, param); }

// Runs each frame so the labels keep facing the camera while the ground under them turns. The
// camera's local rotation is used as a world rotation, which relies on its parent being unrotated.
void Stage3DMapView::Update_StageNodeLookAtScreen() {
    HOTFIX_VOID(Stage3DMapView, Update_StageNodeLookAtScreen, 0);
    Stage3DMap_UI_GameObjects* nodes = mStageMap_UIRoot ? mStageMap_UIRoot->GetStageMap_UI_GameObjects() : nullptr;
    engine::Camera* camera = nodes ? nodes->mapCamera.get() : nullptr;
    if (!camera) return;
    const engine::Quaternion facing = camera->transform()->localRotation();
    for (const auto& [n, info] : nodes->stageInfoNodeGameObjectDict)
        if (info) info->transform()->SetRotation(facing);
}

void Stage3DMapView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Stage3DMapView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// Opens a stage by its index in the list, not by its id. Stories are entered directly and battles
// go through the entry view.
void Stage3DMapView::OnButtonEnterCallBack(engine::GameObject* go, uint32_t stageIndex) {
    HOTFIX_VOID(Stage3DMapView, OnButtonEnterCallBack, 0, go, stageIndex);
    if (!mSingleScenarioData) return;
    const auto& stages = mSingleScenarioData->GetSingleTollgateDataList();
    if (stageIndex >= stages.size() || !stages[stageIndex]) return;
    if (stages[stageIndex]->IsStory())
        StageResultViewRoot::EntryStory(stages[stageIndex]->GetStageId());
    else
        UIManager::GetInstance()->Show(ENTRY_VIEW_NAME, std::any(stages[stageIndex]->GetStageId()));
}

void Stage3DMapView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(Stage3DMapView, SetText, 0, node, text);
    if (engine::IsAlive(node)) Global::SetItemText(node, text);
}

// Resolves the text id first and then uses the string overload, so both share the test for a dead
// node.
void Stage3DMapView::SetText(engine::GameObject* node, uint32_t textId) {
    HOTFIX_VOID(Stage3DMapView, SetText, 1, node, textId);
    SetText(node, Stage3DViewText(textId));
}

void Stage3DMapView::SetSprite(engine::GameObject* node, uint32_t assetId, bool nativeSize) {
    HOTFIX_VOID(Stage3DMapView, SetSprite, 0, node, assetId, nativeSize);
    if (engine::IsAlive(node)) UIAssetSpecify::LoadAndSetSprite(node, static_cast<int32_t>(assetId), nativeSize, LoadAssetByIDCallBack());
}

void Stage3DMapView::SetSprite(engine::GameObject* node, int32_t assetId) {
    HOTFIX_VOID(Stage3DMapView, SetSprite, 1, node, assetId);
    SetSprite(node, static_cast<uint32_t>(assetId), false);
}

Stage3DMap_UIRoot* Stage3DMapView::GetStageMap_UIRoot() {
    HOTFIX_FN(Stage3DMapView, GetStageMap_UIRoot, 0);
    return mStageMap_UIRoot.get();
}

TollgateType Stage3DMapView::GetTollgateType() {
    HOTFIX_FN(Stage3DMapView, GetTollgateType, 0);
    return tollgateType;
}

// A borrowed pointer: the view keeps only the chapter it shows, so fetch it again after a chapter
// switch.
SingleScenarioData* Stage3DMapView::GetScenarioData() {
    HOTFIX_FN(Stage3DMapView, GetScenarioData, 0);
    return mSingleScenarioData.get();
}

uint32_t Stage3DMapView::GetRewardIndex() {
    HOTFIX_FN(Stage3DMapView, GetRewardIndex, 0);
    return rewardIndex;
}

// True from MoveContent until StageMoveFinish or KillMove drops the tween.
bool Stage3DMapView::IsMoving() {
    HOTFIX_FN(Stage3DMapView, IsMoving, 0);
    return tweener != nullptr;
}

// The delegates are registered under the view's GUID, and OnDisable removes them by the same GUID,
// so each enable needs its matching disable.
void Stage3DMapView::OnEnable() {
    HOTFIX_VOID(Stage3DMapView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<StageMapModel>()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &Stage3DMapView::StageMapModelRefresh));
    ModelManager::GetRequired<TollgateModel>()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &Stage3DMapView::TollgateModelRefresh));
}

void Stage3DMapView::OnDisable() {
    HOTFIX_VOID(Stage3DMapView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<StageMapModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<TollgateModel>()->RemoveDelegate(GetGUID());
    // Stops a running scroll, so its completion does not open an entry while the view is disabled.
    KillMove();
}

void Stage3DMapView::Start() {
    HOTFIX_VOID(Stage3DMapView, Start, 0);
    sShowFaceTimeStoryHook();
}

void Stage3DMapView::Update() {
    HOTFIX_VOID(Stage3DMapView, Update, 0);
    UIDialog::Update();
    Update_StageNodeLookAtScreen();
}

HOTFIX_EXPOSE(Stage3DMapView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_Update, isInitData, rewardIndex, contentY, contentAngle);

}  // namespace client
