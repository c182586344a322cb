/*
 * Shows a chapter's story list for one stage and asks the server to start that stage, after a
 * delay or on a tap. Init stores the stage id, finds its chapter, starts the timer and fills the
 * texts and the list. The list then calls back for each cell it shows, and those callbacks read
 * the same battleId and chapter that Init stored. A tap goes through CellCallback to StartStory,
 * which cancels the timer before it sends. Node lookups may come back empty, so the drawing code
 * checks them and leaves out what the layout lacks.
 */
#include "features/stage/UILevel_StoryNameView.h"

#include <algorithm>
#include <charconv>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/SingleTollgateData.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/stage/UILevel_StoryNameModel.h"
#include "net/MsgProxyManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A dead parent or a missing child both give an empty reference, and a missing child is not logged
// as an error. Callers must therefore test the result.
engine::Ref<engine::GameObject> StoryNameNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

void StoryNameSendStart(uint32_t stageId) { MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateRequest(stageId); }

}  // namespace

UILevel_StoryName_UI_GameObjects::UILevel_StoryName_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    ScrollView = StoryNameNode(root, "ScrollView");
    TitleText = StoryNameNode(root, "TitleText");
    NumText = StoryNameNode(root, "NumText");
    HOTFIX_CTOR(UILevel_StoryName_UI_GameObjects, 0, root);
}

void UILevel_StoryName_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(UILevel_StoryName_UI_GameObjects, Set, 0, obj); }

void UILevel_StoryName_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UILevel_StoryName_UI_GameObjects, Set, 1, objs);
}

// With a dead root the wait is 0 and the hook is not called.
UILevel_StoryName_UIRoot::UILevel_StoryName_UIRoot(engine::GameObject* root)
    : waitTime(engine::IsAlive(root) ? sWaitTimeHook(root) : 0),
      mUILevel_StoryName_UI_GameObjects(std::make_unique<UILevel_StoryName_UI_GameObjects>(root)) {
    // A layout without ScrollView, or without the list component on it, leaves the list reference
    // empty. RegisterEvent and RefreshShowUI both test for that.
    engine::GameObject* list = mUILevel_StoryName_UI_GameObjects->ScrollView.get();
    MNormalCircleList = engine::Ref<NormalCircleList>(list ? list->GetComponent<NormalCircleList>() : nullptr);
    HOTFIX_CTOR(UILevel_StoryName_UIRoot, 0, root);
}

UILevel_StoryName_UI_GameObjects* UILevel_StoryName_UIRoot::GetUILevel_StoryName_UI_GameObjects() {
    HOTFIX_FN(UILevel_StoryName_UIRoot, GetUILevel_StoryName_UI_GameObjects, 0);
    return mUILevel_StoryName_UI_GameObjects.get();
}

NormalCircleList* UILevel_StoryName_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(UILevel_StoryName_UIRoot, GetNormalCircleList, 0);
    return MNormalCircleList.get();
}

float UILevel_StoryName_UIRoot::GetWaitTime() {
    HOTFIX_FN(UILevel_StoryName_UIRoot, GetWaitTime, 0);
    return waitTime;
}

// Holds a pointer back to this view inside a shared block. List callbacks keep only a weak
// reference to the block, so they can find out that the view is gone.
UILevel_StoryNameView::UILevel_StoryNameView() : mAlive(std::make_shared<UILevel_StoryNameView*>(this)) {
    HOTFIX_CTOR(UILevel_StoryNameView, 0);
}

// Cleared as well as released, so a callback that has the block locked at this moment reads null
// instead of a dangling view.
UILevel_StoryNameView::~UILevel_StoryNameView() { *mAlive = nullptr; }

void UILevel_StoryNameView::Init(std::any param) {
    HOTFIX_VOID(UILevel_StoryNameView, Init, 0, param);
    UIDialog::Init(param);
    // Node lookup and callback registration happen once per view. Later calls to Init reuse them
    // and change only the stage, the chapter and the timer.
    if (!isInitData) {
        isInitData = true;
        mUILevel_StoryName_UIRoot = std::make_unique<UILevel_StoryName_UIRoot>(gameObject());
        RegisterEvent();
    }
    // Only an exact uint32_t counts as a stage id. With anything else the view keeps its earlier
    // battleId and no timer is started.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    battleId = *id;
    mSingleScenarioData = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleScenarioDataByStageId(battleId);
    if (!mSingleScenarioData) return;
    // The local copy ties the timer to this stage, whatever battleId becomes later.
    const uint32_t stage = battleId;
    mStartStory = DelegateUtils::VoidDelegate([stage] { StoryNameSendStart(stage); });
    // Started before the list is drawn, so the story still begins on time when the layout has no
    // list to fill. The delegate is kept in mStartStory because StartStory needs the same one to
    // cancel the timer.
    TimerManager::GetInstance()->AddTimer(mUILevel_StoryName_UIRoot->GetWaitTime(), mStartStory, {});
    RefreshShowUI();
}

void UILevel_StoryNameView::RegisterEvent() {
    HOTFIX_VOID(UILevel_StoryNameView, RegisterEvent, 0);
    NormalCircleList* list = mUILevel_StoryName_UIRoot->GetNormalCircleList();
    if (!list) return;
    std::weak_ptr<UILevel_StoryNameView*> alive = mAlive;
    list->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
        if (auto p = alive.lock(); p && *p) (*p)->RegisterCellRefresh(cell, index);
    }));
    list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
        if (auto p = alive.lock(); p && *p) (*p)->RegisterInitListCellCallback(cell);
    }));
}

uint32_t UILevel_StoryNameView::GetStoryCount() {
    HOTFIX_FN(UILevel_StoryNameView, GetStoryCount, 0);
    return mSingleScenarioData ? mSingleScenarioData->GetStoryCount() : 0;
}

void UILevel_StoryNameView::RefreshShowUI() {
    HOTFIX_VOID(UILevel_StoryNameView, RefreshShowUI, 0);
    if (!mSingleScenarioData) return;
    UILevel_StoryName_UI_GameObjects* ui = mUILevel_StoryName_UIRoot->GetUILevel_StoryName_UI_GameObjects();
    SetText(ui->NumText.get(), mSingleScenarioData->GetName());
    SetText(ui->TitleText.get(), mSingleScenarioData->GetTitleName());
    // The last story gets an invisible spacer cell after it.
    const int32_t count = static_cast<int32_t>(GetStoryCount()) + (mSingleScenarioData->IsLastStoryId(battleId) ? 1 : 0);
    NormalCircleList* list = mUILevel_StoryName_UIRoot->GetNormalCircleList();
    if (!list) return;
    list->RefreshListByCellCount(count, false, true);
    // Scrolls to two places before the current story, but no further than count - 5. With a count
    // of 12, a story index of 6 gives 4, an index of 1 gives -1 and is raised to 0, and an index
    // of 11 gives 9 and is cut to 7. Casting before the subtraction keeps the -1 from wrapping
    // around.
    const int32_t first = std::min(std::max(static_cast<int32_t>(mSingleScenarioData->GetStoryIndex(battleId)) - 2, 0), count - 5);
    list->SetContentPos(first, false);
}

void UILevel_StoryNameView::RegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(UILevel_StoryNameView, RegisterCellRefresh, 0, cell, index);
    if (!cell || !mSingleScenarioData) return;
    // No story at this index means the spacer cell. It is scaled to zero instead of being removed,
    // so it still takes part in the list's count.
    auto story = mSingleScenarioData->SetSingleTollgateDataByStoryIndex(index);
    if (!story) {
        cell->transform()->SetLocalScale({0, 0, 0});
        return;
    }
    engine::GameObject* normal = StoryNameNode(cell, "TextNormal").get();
    engine::GameObject* highlight = StoryNameNode(cell, "TextHighLight").get();
    engine::GameObject* locked = StoryNameNode(cell, "TextLock").get();
    if (!normal || !highlight || !locked) return;
    // Being current outranks being complete: a finished story that is played again shows the
    // highlight, not the normal label. The three SetActive conditions exclude each other, so
    // exactly one label is visible.
    const bool current = story->GetStageId() == battleId;
    const bool complete = story->IsAlreadySuccessComplete();
    engine::GameObject* label = current ? highlight : complete ? normal : locked;
    SetText(StoryNameNode(label, "Text").get(), story->GetStoryName());
    normal->SetActive(complete && !current);
    highlight->SetActive(current);
    locked->SetActive(!complete && !current);
    // Needed because a cell used earlier as the spacer would otherwise keep its zero scale and
    // stay invisible.
    cell->transform()->SetLocalScale({1, 1, 1});
}

void UILevel_StoryNameView::RegisterInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(UILevel_StoryNameView, RegisterInitListCellCallback, 0, cell);
    if (cell) RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &UILevel_StoryNameView::CellCallback));
}

void UILevel_StoryNameView::CellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(UILevel_StoryNameView, CellCallback, 0, cell);
    if (!cell || !mSingleScenarioData) return;
    // The cell's object name serves as its story index, so it must be a plain decimal number. "12"
    // gives 12, while "Cell12", "12a" and an empty name are refused because the whole name has to
    // parse.
    const std::string& name = cell->name();
    int32_t k = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
    if (ec != std::errc() || end != name.data() + name.size()) return;
    auto story = mSingleScenarioData->SetSingleTollgateDataByStoryIndex(k);
    // Taps on other stories, finished or locked, do nothing.
    if (story && story->GetStageId() == battleId) StartStory();
}

void UILevel_StoryNameView::StartStory() {
    HOTFIX_VOID(UILevel_StoryNameView, StartStory, 0);
    // The pending timer goes first; otherwise it would send a second start request for the same
    // stage. The delegate is empty until Init has found a chapter.
    if (mStartStory) TimerManager::GetInstance()->RemoveTimer(mStartStory);
    StoryNameSendStart(battleId);
}

void UILevel_StoryNameView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(UILevel_StoryNameView, SetText, 0, node, text);
    if (engine::IsAlive(node)) SetItemText(node, text);
}

// Looks the text up by id, while the other overload takes a finished string. A dead node is
// skipped before the lookup.
void UILevel_StoryNameView::SetText(engine::GameObject* node, uint32_t textId) {
    HOTFIX_VOID(UILevel_StoryNameView, SetText, 1, node, textId);
    if (engine::IsAlive(node)) SetItemText(node, TextManager::GetInstance()->GetLocalizationString(textId, true));
}

void UILevel_StoryNameView::SetSprite(engine::GameObject* node, uint32_t pictureId) {
    HOTFIX_VOID(UILevel_StoryNameView, SetSprite, 0, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(static_cast<int32_t>(pictureId), {}, node, false);
}

void UILevel_StoryNameView::SetSprite(engine::GameObject* node, int32_t pictureId) {
    HOTFIX_VOID(UILevel_StoryNameView, SetSprite, 1, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(pictureId, {}, node, false);
}

// Empty, but OnEnable needs a method with this signature to register as the model's listener.
void UILevel_StoryNameView::UILevel_StoryNameModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(UILevel_StoryNameView, UILevel_StoryNameModelRefresh, 0, kind, param);
}

uint32_t UILevel_StoryNameView::GetBattleId() {
    HOTFIX_FN(UILevel_StoryNameView, GetBattleId, 0);
    return battleId;
}

// The listener is registered under this view's GUID, and OnDisable removes it by the same GUID, so
// the two must stay paired.
void UILevel_StoryNameView::OnEnable() {
    HOTFIX_VOID(UILevel_StoryNameView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<UILevel_StoryNameModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &UILevel_StoryNameView::UILevel_StoryNameModelRefresh));
}

void UILevel_StoryNameView::OnDisable() {
    HOTFIX_VOID(UILevel_StoryNameView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<UILevel_StoryNameModel>()->RemoveDelegate(GetGUID());
}

void UILevel_StoryNameView::Update() {
    HOTFIX_VOID(UILevel_StoryNameView, Update, 0);
    UIDialog::Update();
}

HOTFIX_EXPOSE(UILevel_StoryNameView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_Update, isInitData, battleId);

}  // namespace client
