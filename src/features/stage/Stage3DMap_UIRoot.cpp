/*
 * Binds a chapter map's interface nodes and 3D scene objects, works out the angles of numbered
 * stage points around the ground, and paints the star total and reward boxes. The layout root
 * builds its binders in its constructor, while Extrainit is a separate call that looks up scene
 * objects by name. Painting starts in RefeshShowUI, which needs a chapter set beforehand and reads
 * the boxes' state afresh from the tollgate data tree. Nodes that are not found stay empty
 * references, and the show helper passes over them.
 */
#include "features/stage/Stage3DMap_UIRoot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "config/TextManager.h"
#include "config/assets/SceneMgr.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "features/reddot/RedDotComp.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"
#include "ui/framework/Bundle.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// Text ids that RefreshRewardBoxButton puts on the reward button: the first once the box has been
// received, the second while it can be received.
constexpr uint32_t kStage3DTextClaimed = 273;
constexpr uint32_t kStage3DTextClaimable = 179;

// Gives an empty reference when the parent is gone, so binders can be built on an incomplete
// layout and callers test the result.
engine::Ref<engine::GameObject> Stage3DNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

void Stage3DShow(engine::GameObject* node, bool show) {
    if (engine::IsAlive(node)) node->SetActive(show);
}

TollgateDataRoot* Stage3DTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

// The unsigned angle between two directions, in degrees; 0 when either has no length.
float Stage3DAngle(engine::Vector3 u, engine::Vector3 v) {
    const float lengths = u.magnitude() * v.magnitude();
    if (lengths <= 0) return 0;
    // Rounding can push the quotient slightly past 1 or below -1, where acos returns NaN; one such
    // value would spread to every later angle that Extrainit sums from it.
    const float c = std::clamp(engine::Vector3::Dot(u, v) / lengths, -1.0f, 1.0f);
    return std::acos(c) * 180.0f / 3.14159265358979f;
}

}  // namespace

Stage3DMap_InputParam::Stage3DMap_InputParam() { HOTFIX_CTOR(Stage3DMap_InputParam, 0); }

void Stage3DMap_InputParam::RegisterComponent() {
    HOTFIX_STATIC_VOID(Stage3DMap_InputParam, RegisterComponent, 0);
    engine::ComponentFactory::Register<Stage3DMap_InputParam>("Stage3DMap_InputParam")
        .Base<engine::Behaviour>()
        .Field("dragParam", &Stage3DMap_InputParam::dragParam)
        .Field("moveToNewBattleTime", &Stage3DMap_InputParam::moveToNewBattleTime)
        .Field("maxDragOutDegree", &Stage3DMap_InputParam::maxDragOutDegree)
        .Field("lastStageExcursionAngle", &Stage3DMap_InputParam::lastStageExcursionAngle);
}

float Stage3DMap_InputParam::GetDragParam() {
    HOTFIX_FN(Stage3DMap_InputParam, GetDragParam, 0);
    return dragParam;
}

float Stage3DMap_InputParam::GetMoveToNewBattleTime() {
    HOTFIX_FN(Stage3DMap_InputParam, GetMoveToNewBattleTime, 0);
    return moveToNewBattleTime;
}

float Stage3DMap_InputParam::GetMaxDragOutDegree() {
    HOTFIX_FN(Stage3DMap_InputParam, GetMaxDragOutDegree, 0);
    return maxDragOutDegree;
}

float Stage3DMap_InputParam::GetLastStageExcursionAngle() {
    HOTFIX_FN(Stage3DMap_InputParam, GetLastStageExcursionAngle, 0);
    return lastStageExcursionAngle;
}

Stage3DMap_UI_GameObjects::Stage3DMap_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Stage3DMap_UI_GameObjects, 0, root);
}

// A dead root is logged and leaves the references empty. The scene objects are not touched here,
// since Extrainit binds those.
void Stage3DMap_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Stage3DMap_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    FullScreenLockEvent = Stage3DNode(root, "FullScreenLockEvent");
    UI_InfoNode = Stage3DNode(root, "UI_InfoNode");
    MapDrag_ScrollView = Stage3DNode(root, "MapDrag_ScrollView");
    if (MapDrag_ScrollView) scrollRect = engine::Ref<engine::ScrollRect>(MapDrag_ScrollView->GetComponent<engine::ScrollRect>());
    Button = Stage3DNode(root, "Button");
    ScrollView_NormalCircleList = Stage3DNode(root, "ScrollView_NormalCircleList");
    ButtonBack = Stage3DNode(root, "ButtonBack");
}

void Stage3DMap_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Stage3DMap_UI_GameObjects, Set, 0, obj); }
void Stage3DMap_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(Stage3DMap_UI_GameObjects, Set, 1, objs);
}

// Looks for the ground, then the points' parent, then the camera, and returns at the first one
// missing, leaving the later members as they were. The point and angle tables are rebuilt only
// when all three are found.
void Stage3DMap_UI_GameObjects::Extrainit(int32_t sceneAssetId) {
    HOTFIX_VOID(Stage3DMap_UI_GameObjects, Extrainit, 0, sceneAssetId);
    if (SceneMgr* scenes = SceneMgr::GetInstance()) {
        const std::string name = scenes->GetNameByAssetId(sceneAssetId);
        if (!name.empty()) engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(name));
    }
    engine::GameObject* ground = engine::GameObject::Find("scene_level");
    if (!ground) return;
    Scene_level_Ground = engine::Ref<engine::GameObject>(ground);
    engine::GameObject* points = engine::GameObject::Find("Scene_level_point");
    if (!points) return;
    // The space at the end belongs to the name that is searched for; trimming it would look for a
    // different object.
    engine::GameObject* cameraObj = engine::GameObject::Find("zuoweiqu_Camera ");
    engine::Camera* camera = cameraObj ? cameraObj->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    mapCamera = engine::Ref<engine::Camera>(camera);
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < points->transform()->childCount(); ++i) children.push_back(points->transform()->GetChild(i)->gameObject());
    for (engine::GameObject* child : children)
        if (child->transform()->childCount() > 0) child->transform()->GetChild(0)->gameObject()->SetActive(false);
    stageGameObjectDict.clear();
    for (engine::GameObject* child : children) {
        const std::string& name = child->name();
        // The last three characters are the point's number and must all be digits: a name ending
        // in 012 gives 12, while one ending in _12 is skipped, as is a name shorter than three
        // characters. When two points carry the same number, the first one found is kept.
        if (name.size() < 3) continue;
        const char* first = name.data() + name.size() - 3;
        uint32_t n = 0;
        auto [end, error] = std::from_chars(first, name.data() + name.size(), n);
        if (error != std::errc() || end != name.data() + name.size()) continue;
        const bool known = std::any_of(stageGameObjectDict.begin(), stageGameObjectDict.end(), [n](const auto& e) { return e.first == n; });
        if (!known) stageGameObjectDict.emplace_back(n, engine::Ref<engine::GameObject>(child));
    }
    stageGameObjectAngleDict.clear();
    const engine::Vector3 centre = ground->transform()->position();
    // Offsets are taken from the ground's centre and flattened to the plane across the x axis, so
    // a point's position along that axis does not change its angle.
    auto flat = [&centre](engine::GameObject* go) {
        engine::Vector3 v = go->transform()->position() - centre;
        v.x = 0;
        return v;
    };
    // Each angle is the previous point's angle plus the turn between them, so the chain starts at
    // point 0 and a point gets an angle only if its predecessor was handled earlier in this loop.
    // With points found in the order 0, 1, 3, 2, point 3 gets no entry because 2 has no angle yet.
    // Lookups must therefore allow for missing numbers.
    for (const auto& entry : stageGameObjectDict) {
        const uint32_t n = entry.first;
        const engine::Ref<engine::GameObject>& point = entry.second;
        if (n == 0) {
            stageGameObjectAngleDict[0] = 0;
            continue;
        }
        auto before = std::find_if(stageGameObjectDict.begin(), stageGameObjectDict.end(), [n](const auto& e) { return e.first == n - 1; });
        auto beforeAngle = stageGameObjectAngleDict.find(n - 1);
        if (before == stageGameObjectDict.end() || beforeAngle == stageGameObjectAngleDict.end() || !before->second || !point) continue;
        const engine::Vector3 u = flat(before->second.get());
        const engine::Vector3 v = flat(point.get());
        const float a = Stage3DAngle(u, v);
        // The unsigned angle loses the direction, so the sign comes from the cross product
        // measured along negative x. For unit vectors, a step from the z axis to the y axis has a
        // cross product of -1 in x, so turn is 1 and p is 90; the opposite step gives -90, which
        // becomes 360 - 90 = 270.
        const float turn = engine::Vector3::Dot({-1, 0, 0}, engine::Vector3::Cross(u, v));
        float p = turn < 0 ? -a : a;
        if (p < 0) p = Stage3DMap_UIRoot::TotalDegree - std::fabs(p);
        // Steps are not negative, so the angles do not fall from one number to the next, and the
        // sum is not wrapped at 360: five steps of 90 put point 5 at 450.
        stageGameObjectAngleDict[n] = beforeAngle->second + p;
    }
}

Stage3DMap_UI_PageItem::Stage3DMap_UI_PageItem(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        Text = Stage3DNode(root, "Text");
        Chapter = Stage3DNode(root, "Chapter");
    }
    HOTFIX_CTOR(Stage3DMap_UI_PageItem, 0, root);
}

void Stage3DMap_UI_PageItem::Set(engine::GameObject* obj) { HOTFIX_VOID(Stage3DMap_UI_PageItem, Set, 0, obj); }
void Stage3DMap_UI_PageItem::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(Stage3DMap_UI_PageItem, Set, 1, objs);
}

// The order matters: the info bar is built from a node the first binder found, and the chest
// binder and reward list from nodes the info bar holds. The page list starts hidden, and the
// tuning component is read from the root object itself.
Stage3DMap_UIRoot::Stage3DMap_UIRoot(engine::GameObject* root) {
    mStageMap_UI_GameObjects = std::make_unique<Stage3DMap_UI_GameObjects>(root);
    stageMap_InfoNode = std::make_unique<StageMap_InfoNode>(mStageMap_UI_GameObjects->UI_InfoNode.get());
    engine::GameObject* list = mStageMap_UI_GameObjects->ScrollView_NormalCircleList.get();
    normalCircleList_Page = engine::Ref<NormalCircleList>(list ? list->GetComponent<NormalCircleList>() : nullptr);
    stageMap_UI_ChestNode = std::make_unique<StageMap_UI_ChestNode>(stageMap_InfoNode->ChestNode.get());
    engine::GameObject* rewards = stageMap_InfoNode->ChestRewards.get();
    normalCircleList_ChestRewards = engine::Ref<NormalCircleList>(rewards ? rewards->GetComponent<NormalCircleList>() : nullptr);
    Stage3DShow(list, false);
    if (engine::IsAlive(root)) stageMap_InputParam = engine::Ref<Stage3DMap_InputParam>(root->GetComponent<Stage3DMap_InputParam>());
    HOTFIX_CTOR(Stage3DMap_UIRoot, 0, root);
}

// Defined here, where the node types are complete: the header only declares them, and unique_ptr
// needs the full type to delete one.
Stage3DMap_UIRoot::~Stage3DMap_UIRoot() = default;

// This and the next three getters return 0 when the root has no tuning component, not the defaults
// written in the header, so a caller that divides by the result has to allow for 0.
float Stage3DMap_UIRoot::GetDragParam() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetDragParam, 0);
    return stageMap_InputParam ? stageMap_InputParam->GetDragParam() : 0.0f;
}

float Stage3DMap_UIRoot::GetMoveToNewBattleTime() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetMoveToNewBattleTime, 0);
    return stageMap_InputParam ? stageMap_InputParam->GetMoveToNewBattleTime() : 0.0f;
}

float Stage3DMap_UIRoot::GetMaxDragOutDegree() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetMaxDragOutDegree, 0);
    return stageMap_InputParam ? stageMap_InputParam->GetMaxDragOutDegree() : 0.0f;
}

float Stage3DMap_UIRoot::GetLastStageExcursionAngle() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetLastStageExcursionAngle, 0);
    return stageMap_InputParam ? stageMap_InputParam->GetLastStageExcursionAngle() : 0.0f;
}

float Stage3DMap_UIRoot::GetMapScrollRectHeight() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetMapScrollRectHeight, 0);
    engine::GameObject* area = mStageMap_UI_GameObjects->MapDrag_ScrollView.get();
    // The height can be read only from a RectTransform, so a plain transform gives 0, as does a
    // missing node.
    auto* rect = area ? dynamic_cast<engine::RectTransform*>(area->transform()) : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

Stage3DMap_UI_GameObjects* Stage3DMap_UIRoot::GetStageMap_UI_GameObjects() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetStageMap_UI_GameObjects, 0);
    return mStageMap_UI_GameObjects.get();
}

NormalCircleList* Stage3DMap_UIRoot::GetNormalCircleList_Page() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetNormalCircleList_Page, 0);
    return normalCircleList_Page.get();
}

StageMap_InfoNode* Stage3DMap_UIRoot::GetStageMap_InfoNode() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetStageMap_InfoNode, 0);
    return stageMap_InfoNode.get();
}

// The result is always null, as this root owns no pages node, so callers have to test it.
StageMap_UI_PagesNode* Stage3DMap_UIRoot::GetStageMap_UI_PagesNode() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetStageMap_UI_PagesNode, 0);
    return nullptr;
}

StageMap_UI_ChestNode* Stage3DMap_UIRoot::GetStageMap_UI_ChestNode() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetStageMap_UI_ChestNode, 0);
    return stageMap_UI_ChestNode.get();
}

NormalCircleList* Stage3DMap_UIRoot::GetNormalCircleList_ChestRewards() {
    HOTFIX_FN(Stage3DMap_UIRoot, GetNormalCircleList_ChestRewards, 0);
    return normalCircleList_ChestRewards.get();
}

void Stage3DMap_UIRoot::SetTollgateType(TollgateType type) {
    HOTFIX_VOID(Stage3DMap_UIRoot, SetTollgateType, 0, type);
    tollgateType = type;
}

// A null chapter is ignored and the last one stays, so this cannot be used to clear the chapter.
void Stage3DMap_UIRoot::SetScenarioData(std::shared_ptr<SingleScenarioData> chapter) {
    HOTFIX_VOID(Stage3DMap_UIRoot, SetScenarioData, 0, chapter);
    if (chapter) mSingleScenarioData = std::move(chapter);
}

// Paints only if the chosen chapter has a template and the tree knows its id; otherwise the screen
// stays as it is. The stored chapter supplies just the id, and the boxes are painted from the
// tree's entry.
void Stage3DMap_UIRoot::RefeshShowUI() {
    HOTFIX_VOID(Stage3DMap_UIRoot, RefeshShowUI, 0);
    if (!mSingleScenarioData || !mSingleScenarioData->GetTemplate()) return;
    const uint32_t sceId = mSingleScenarioData->GetTemplate()->id;
    if (!Stage3DTree()->GetSingleScenarioData(sceId)) return;
    RefeshShowRewardBoxUI(sceId);
    Stage3DShow(stageMap_InfoNode->ChestRewardsParent.get(), false);
    const bool normal = tollgateType == TollgateType::Normal;
    Stage3DShow(mStageMap_UI_GameObjects->Button.get(), normal);
    Stage3DShow(mStageMap_UI_GameObjects->UI_InfoNode.get(), normal);
}

// Icon 0 shows the star total; icons 1 to 3 are the boxes, and their numbers are the 1-based
// indexes SetBox expects. A chapter without a template is painted with order 0.
void Stage3DMap_UIRoot::RefeshShowRewardBoxUI(uint32_t sceId) {
    HOTFIX_VOID(Stage3DMap_UIRoot, RefeshShowRewardBoxUI, 0, sceId);
    auto chapter = Stage3DTree()->GetSingleScenarioData(sceId);
    if (!chapter) return;
    const uint32_t order = chapter->GetTemplate() ? chapter->GetTemplate()->scenario_order : 0;
    stageMap_UI_ChestNode->SetData(order, stageMap_InfoNode->TaskProgress.get(), tollgateType);
    SetBox_NowStar(chapter.get(), stageMap_UI_ChestNode->ChestIcon_0.get());
    SetBox(chapter.get(), stageMap_UI_ChestNode->ChestIcon_1.get(), 1);
    SetBox(chapter.get(), stageMap_UI_ChestNode->ChestIcon_2.get(), 2);
    SetBox(chapter.get(), stageMap_UI_ChestNode->ChestIcon_3.get(), 3);
}

void Stage3DMap_UIRoot::SetBox_NowStar(SingleScenarioData* chapter, engine::GameObject* node) {
    HOTFIX_VOID(Stage3DMap_UIRoot, SetBox_NowStar, 0, chapter, node);
    engine::GameObject* label = chapter ? Stage3DNode(node, "ValueText").get() : nullptr;
    if (label) Global::SetItemText(label, std::to_string(chapter->GetAllStar()));
}

// Shows one of three states at a time. Claimable is tested first, so a box reported both ways
// appears as claimable. The index counts from 1 while the lists count from 0: box 2 reads
// open_starnum[1] and hands index 1 to its red dot.
void Stage3DMap_UIRoot::SetBox(SingleScenarioData* chapter, engine::GameObject* node, uint32_t index) {
    HOTFIX_VOID(Stage3DMap_UIRoot, SetBox, 0, chapter, node, index);
    if (!chapter || !engine::IsAlive(node)) return;
    const bool claimable = chapter->IsCanReveiceRewardBox(index);
    const bool claimed = !claimable && chapter->IsAlreadyReveiceRewardBox(index);
    engine::GameObject* locked = Stage3DNode(node, "CanNotReceive").get();
    Stage3DShow(Stage3DNode(node, "CanReceive").get(), claimable);
    Stage3DShow(Stage3DNode(node, "AlreadyReceive").get(), claimed);
    Stage3DShow(locked, !claimable && !claimed);
    tvrtemplate::CHAPTER* row = chapter->GetTemplate();
    // The star threshold is written only on a locked box, and the size test keeps index - 1 inside
    // the list.
    if (!claimable && !claimed && index >= 1 && row && row->open_starnum.size() >= index && locked)
        if (engine::GameObject* label = Stage3DNode(locked, "ValueText").get())
            Global::SetItemText(label, std::to_string(row->open_starnum[index - 1]));
    if (auto* dot = node->GetComponent<RedDotComp>(); dot && row) {
        auto bag = std::make_shared<Bundle>();
        bag->SetValue("sceId", row->id);
        bag->SetValue("index", index - 1);
        dot->SetRedDot(static_cast<ERedDotType>(kStageBoxRedDot), std::any(bag));
    }
}

// The index counts from 1, and 0 returns without touching the label. Received is tested before
// claimable, the other way round from SetBox. A box that is neither shows progress: 7 stars
// against a threshold of 10 reads 7/10.
void Stage3DMap_UIRoot::RefreshRewardBoxButton(uint32_t sceId, uint32_t index) {
    HOTFIX_VOID(Stage3DMap_UIRoot, RefreshRewardBoxButton, 0, sceId, index);
    auto chapter = index == 0 ? nullptr : Stage3DTree()->GetSingleScenarioData(sceId);
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    engine::GameObject* label = stageMap_InfoNode->ChestRewardButtonText.get();
    if (!row || row->open_starnum.size() < index || !label) return;
    TextManager* texts = TextManager::GetInstance();
    if (chapter->IsAlreadyReveiceRewardBox(index))
        Global::SetItemText(label, texts ? texts->GetLocalizationString(kStage3DTextClaimed, true) : std::string());
    else if (chapter->IsCanReveiceRewardBox(index))
        Global::SetItemText(label, texts ? texts->GetLocalizationString(kStage3DTextClaimable, true) : std::string());
    else
        Global::SetItemText(label, std::to_string(chapter->GetAllStar()) + "/" + std::to_string(row->open_starnum[index - 1]));
}

// The cell count depends on the current type, so SetTollgateType has to come before this for the
// list to match.
void Stage3DMap_UIRoot::RefreshPageList() {
    HOTFIX_VOID(Stage3DMap_UIRoot, RefreshPageList, 0);
    if (normalCircleList_Page)
        normalCircleList_Page->RefreshListByCellCount(Stage3DTree()->GetScenarioCount(tollgateType), false, true);
}

void Stage3DMap_UIRoot::Refesh3DShow() { HOTFIX_VOID(Stage3DMap_UIRoot, Refesh3DShow, 0); }

}  // namespace client
