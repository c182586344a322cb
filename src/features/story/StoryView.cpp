/*
 * Plays a story row by row: each row the model hands out becomes a behaviour tree, ticked from
 * Update until it succeeds. Show packs the request into a shared bag, and Init unpacks it into the
 * model and starts the first row. From then on lastStatus, autoNext and paused decide whether the
 * row goes on running, waits for a tap or gives way to the next. When the rows run out, or the
 * model sends Quit, the view closes and calls the matching callback from the bag.
 */
#include "features/story/StoryView.h"

#include "config/UniformStoryData.h"
#include "config/assets/SceneMgr.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SoundUtil.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "features/audio/AudioManager.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/story/Command.h"
#include "features/story/DialogBoxItem.h"
#include "features/story/StoryActionGenerator.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryTree.h"
#include "features/story/bevtree/Context.h"
#include "features/tutorial/TutorialModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/BIClassStory.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/effects/UIBlur.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/Receiver.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/BkgAotoFit.h"

namespace client::Story {

namespace {

using BagPtr = std::shared_ptr<Bundle>;
using RS = BevTree::RunningStatus;

// Stops the music and voice groups over the given fade; finishing a story uses 0.2 and quitting
// 0.1. Without an audio manager it does nothing.
void StopStorySounds(float fade) {
    AudioManager* audio = AudioManager::GetInstance();
    if (!audio) return;
    audio->StopGroup(SoundGroupType::StoryBGM, fade);
    audio->StopGroup(SoundGroupType::StoryBGM2, fade);
    audio->StopGroup(SoundGroupType::Dialog, fade);
}

void BI(const StoryModel& model, BI_Click_Story_Type click, uint32_t param) {
    AnalysisUtility::BIStory(static_cast<uint32_t>(model.StorySource), model.StorySourceId, static_cast<uint32_t>(click), param);
}

void SetActive(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

StoryView::StoryView() = default;

StoryView::~StoryView() = default;

// ---- opening

void StoryView::Show(std::shared_ptr<Bundle> bundle) {
    if (!bundle) return;
    std::vector<std::string> ids;
    // A single id is turned into a list here, because Init reads "storyId" as a vector of strings.
    if (bundle->GetTypeOf("storyId") == &typeid(std::string))
        ids.push_back(bundle->GetValue<std::string>("storyId"));
    else
        ids = bundle->GetValue<std::vector<std::string>>("storyId");
    bundle->SetValue("storyId", StoryModel::ValidateStoryIds(ids));
    UIManager::GetInstance()->Show(UIPaths::UI_STORY, std::any(bundle));
}

void StoryView::Show(StorySourceType source, uint32_t sourceId, const std::string& storyId, BagCallback finishCallback,
                     bool canQuit, BagCallback quitCallback) {
    Show(source, sourceId, std::vector<std::string>{storyId}, std::move(finishCallback), canQuit, std::move(quitCallback));
}

void StoryView::Show(StorySourceType source, uint32_t sourceId, const std::vector<std::string>& storyId,
                     BagCallback finishCallback, bool canQuit, BagCallback quitCallback) {
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("storySource", source)
        .SetValue("storySourceId", sourceId)
        .SetValue("storyId", storyId)
        .SetValue("finishCallback", finishCallback)
        .SetValue("quitCallback", quitCallback)
        .SetValue("canQuit", canQuit);
    // With nothing to play the view is not opened, yet the finish callback may still run, so a
    // caller that waits for the end of the story can go on.
    if (storyId.empty()) {
        Log::LogError("StoryView.Show: storyId IsNullOrEmpty.");
        if (ui_detail::BoundToReceiver(finishCallback)) Global::SafelyInvoke(finishCallback, bag);
        return;
    }
    UIManager::GetInstance()->Show(UIPaths::UI_STORY, std::any(bag));
}

// ---- the row tree

void StoryView::BuildBehaviourTree(StoryView* view, const Row& prev, const Row& curr, std::shared_ptr<StoryBehaviourTree>& tree,
                                   std::shared_ptr<BevTree::Context>& context, bool& autoNext) {
    using StoryGen = StoryActionGenerator;
    // Each generator compares the row with the one before it and may return null when the row has
    // no use for its action; the null checks further down depend on this.
    auto begin = StoryGen::GenerateStoryAction_Begin(view, prev, curr);
    auto switchScene = StoryGen::GenerateStoryAction_SwitchScene(view, prev, curr, nullptr);
    auto faceTime = StoryGen::GenerateStoryAction_FaceTime(view, prev, curr);
    auto showRole = StoryGen::GenerateStoryAction_ShowRole(view, prev, curr);
    auto playDialog = StoryGen::GenerateStoryAction_PlayDialog(view, prev, curr);
    auto shakeView = StoryGen::GenerateStoryAction_ShakeStoryView(view, prev, curr);
    auto shakeBox = StoryGen::GenerateStoryAction_ShakeDialogBox(view, prev, curr);
    auto itemIcon = StoryGen::GenerateStoryAction_DisplayItemIcon(view, prev, curr);
    auto interaction = StoryGen::GenerateStoryAction_Interaction(view, prev, curr);
    auto selectOptions = StoryGen::GenerateStoryAction_SelectOptions(view, prev, curr);
    auto setName = StoryGen::GenerateStoryAction_SetName(view, prev, curr);
    auto insertStory = StoryGen::GenerateStoryAction_InsertStory(view, prev, curr);
    auto displayEffect = StoryGen::GenerateStoryAction_DisplayEffect(view, prev, curr);

    // The command actions by kind: the last of a kind wins, time passes are all kept.
    std::shared_ptr<StoryAction> inverse, cancelInverse, screenEffect, cameraEffect, cafeLoad, cafeUnload, tvImage, tvText;
    std::vector<std::shared_ptr<StoryAction>> timePasses;
    // Sorts the command actions by their run-time type. A kind that none of the casts matches is
    // dropped, so a new command action needs a branch here and an add below.
    if (auto commands = Command::ParseCommands(view, curr, prev)) {
        for (const Command& command : *commands) {
            auto action = Command::ToStoryAction(&command);
            if (!action) continue;
            StoryAction* a = action.get();
            if (dynamic_cast<StoryAction_InverseBgColor*>(a)) inverse = action;
            else if (dynamic_cast<StoryAction_CancelInverseBgColor*>(a)) cancelInverse = action;
            else if (dynamic_cast<StoryAction_SwitchSceneScreenEffect*>(a)) screenEffect = action;
            else if (dynamic_cast<StoryAction_SwitchSceneCameraEffect*>(a)) cameraEffect = action;
            else if (dynamic_cast<StoryAction_SwitchSceneTimePass*>(a)) timePasses.push_back(action);
            else if (dynamic_cast<StoryAction_CafeSceneLoad*>(a)) cafeLoad = action;
            else if (dynamic_cast<StoryAction_CafeSceneUnload*>(a)) cafeUnload = action;
            else if (dynamic_cast<StoryAction_ChangeCafeTVImage*>(a)) tvImage = action;
            else if (dynamic_cast<StoryAction_ChangeCafeTVText*>(a)) tvText = action;
        }
    }

    auto root = std::make_shared<StorySequence>();
    auto add = [&](const std::shared_ptr<StoryAction>& action) {
        if (action) root->AddChild(action);
    };
    add(begin);
    add(cafeUnload);
    // One way of changing the scene is chosen, in the order screen effect, camera effect, time
    // passes, plain switch. A row with a camera effect and two time passes plays the camera effect
    // alone. The cafe unload comes before this step and the cafe load after it, so the TV actions
    // find the loaded scene.
    if (screenEffect) {
        add(screenEffect);
    } else if (cameraEffect) {
        add(cameraEffect);
    } else if (!timePasses.empty()) {
        for (const auto& pass : timePasses) add(pass);
    } else {
        add(switchScene);
    }
    add(cafeLoad);
    add(tvText);
    add(tvImage);
    add(inverse);
    add(cancelInverse);
    add(faceTime);
    add(showRole);
    add(displayEffect);
    add(setName);
    // Speech, shakes, icon and interaction run side by side. The group is added even when empty,
    // and the options and inserted story come after it.
    auto parallel = std::make_shared<StoryParallel>();
    for (const auto& member : {playDialog, shakeView, shakeBox, itemIcon, interaction})
        if (member) parallel->AddChild(member);
    root->AddChild(parallel);
    add(selectOptions);
    add(insertStory);
    // Keeps the row running for 0.2 seconds after its last action. A tap in that time reaches the
    // wait, which asks the view to move on by itself. A row with an interaction goes without it.
    if (!interaction) root->AddChild(std::make_shared<StoryWait>(view, 0.2f));
    // A row with nothing in the parallel group gives the player nothing to tap through, so it is
    // left without a tap. A row that only switches the scene counts 0 children and sets this to
    // true; a single line of dialogue makes it false.
    autoNext = parallel->ChildCount() == 0;
    tree = std::make_shared<StoryBehaviourTree>(root);
    // The context gets a bare pointer to the tree, so the two belong together: replace or drop
    // them as a pair.
    context = std::make_shared<BevTree::Context>(nullptr, tree.get());
}

// ---- life of the view

void StoryView::Awake() {
    UIDialog::Awake();
    mModel = ModelManager::GetRequired<StoryModel>();
    m_NextButton = engine::Ref<engine::GameObject>(GetItem(NEXT_BUTTON_PATH));
    if (m_NextButton)
        EventTriggerClick::Register(m_NextButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &StoryView::OnClickButtonNext),
                                    kNextTapInterval, true);
    m_Bkg = engine::Ref<engine::GameObject>(GetItem(BACKGROUND_PATH));
    m_DialogBox = engine::Ref<engine::GameObject>(GetItem(DIALOG_BOX_PATH));
    m_RoleRoot = engine::Ref<engine::GameObject>(GetItem(ROLE_ROOT_PATH));
    m_live2dGobj = engine::Ref<engine::GameObject>(GetItem(ROLE_LIVE2D_PATH));
    m_picGobj = engine::Ref<engine::GameObject>(GetItem(ROLE_IMAGE_PATH));
    if (m_Bkg) AutoFit_Background = engine::Ref<BkgAotoFit>(m_Bkg->GetComponent<BkgAotoFit>());
    if (m_live2dGobj) AutoFit_RoleLive2d = engine::Ref<BkgAotoFit>(m_live2dGobj->GetComponent<BkgAotoFit>());
    if (m_picGobj) AutoFit_RolePicture = engine::Ref<BkgAotoFit>(m_picGobj->GetComponent<BkgAotoFit>());
}

void StoryView::OnEnable() {
    UIDialog::OnEnable();
    // Registered under the view's GUID, the same key OnDisable uses to remove it, so a disabled
    // view gets no model events.
    if (mModel)
        mModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &StoryView::OnModelDataRefreshDelegate));
}

void StoryView::OnDisable() {
    UIDialog::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

void StoryView::Init(std::any param) {
    UIDialog::Init(param);
    UIManager::GetInstance()->Close("UILevel_StoryName");
    // The pointer form of any_cast gives null instead of throwing. The parameter must hold exactly
    // a shared_ptr to Bundle, as Show passes it; with anything else the view stays without a
    // story.
    auto* bag = std::any_cast<BagPtr>(&param);
    if (!bag || !*bag) return;
    Bundle& b = **bag;
    const auto source = b.GetValue<StorySourceType>("storySource");
    const auto sourceId = b.GetValue<uint32_t>("storySourceId");
    const auto ids = b.GetValue<std::vector<std::string>>("storyId");
    std::optional<std::vector<std::shared_ptr<tvrprotocol::PBChoice>>> selectList;
    if (b.Contains("selectList")) selectList = b.GetValue<std::vector<std::shared_ptr<tvrprotocol::PBChoice>>>("selectList");
    std::optional<StoryModel::ReviewSelections> review;
    if (b.Contains("review_selectList")) review = b.GetValue<StoryModel::ReviewSelections>("review_selectList");
    const bool canQuit = b.Contains("canQuit") && b.GetValue<bool>("canQuit");
    std::optional<std::string> insertId;
    if (b.Contains("insertStoryId")) insertId = b.GetValue<std::string>("insertStoryId");
    const uint32_t bgId = b.Contains("bgId") ? b.GetValue<uint32_t>("bgId") : 0;
    StoryModel::OptionSelected onSelected;
    if (b.Contains("OptionSelectedCallback")) onSelected = b.GetValue<StoryModel::OptionSelected>("OptionSelectedCallback");

    // Must come before StoryMenu_Init, which reads the model's CanQuit and autoplay state to set
    // up the buttons.
    mModel->Init(source, sourceId, ids, selectList ? &*selectList : nullptr, canQuit);
    mModel->SetOptionSelectedCallback(onSelected);
    mModel->SetDateParams(review, insertId, bgId);
    // A weak pointer, so the close callback neither keeps the model alive nor touches it after it
    // is gone.
    std::weak_ptr<StoryModel> model = mModel;
    RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate([model] {
        if (auto m = model.lock()) m->Reset();
    }));
    StoryMenu_Init();
    ProcessNextStoryData();
    // Ticks the first row at once instead of waiting for the next Update.
    UpdateStep();
}

void StoryView::Update() {
    UIDialog::Update();
    UpdateStep();
}

void StoryView::OnDestoryGameObject() {
    UIDialog::OnDestoryGameObject();
    // Goes first, so that the actions release what they hold while the renderers below are still
    // in place.
    DestroyTree();
    UIManager::GetInstance()->Close(UIPaths::UI_STORY_REVIEW);
    if (m_Render) m_Render->ReturnToPool();
    m_Render = nullptr;
    if (m_NvzhuRender) m_NvzhuRender->ReturnToPool();
    m_NvzhuRender = nullptr;
    // A cafe scene the story took the player into goes with it.
    if (loadedSceneAssetId >= 1 && SceneMgr::HasInstance()) SceneMgr::GetInstance()->RemoveScene(loadedSceneAssetId);
    loadedSceneAssetId = 0;
}

void StoryView::DestroyTree() {
    if (m_bevTree) m_bevTree->OnDestroy();
    m_bevTree.reset();
    m_context.reset();
}

// Returns the bag the view was opened with, or null when the parameter was something else. Only
// the pointer is copied, so removing a value here changes the bag for everyone who shares it.
std::shared_ptr<Bundle> StoryView::Bag() {
    std::any param = GetInitParam();
    auto* bag = std::any_cast<BagPtr>(&param);
    return bag ? *bag : nullptr;
}

// ---- playing

void StoryView::ProcessNextStoryData() {
    // The old tree goes before the model moves on. If there is no next row the view is left
    // without a tree, which makes UpdateStep and DoNextAction return early, so the end is not
    // reached a second time through them.
    DestroyTree();
    lastStatus = RS::None;
    Row row = mModel ? mModel->MoveToNext() : nullptr;
    if (!row) {
        FinishStoryShow();
        return;
    }
    // The old row is kept because the generators work from the difference between two neighbouring
    // rows.
    mPrev = mCurr;
    mCurr = row;
    BuildBehaviourTree(this, mPrev, mCurr, m_bevTree, m_context, autoNext);
}

void StoryView::UpdateStep() {
    // A finished row is not ticked again: it stays on screen with Success until a tap, the
    // autoplay toggle or a model event moves it on.
    if (!m_bevTree || !m_context || lastStatus == RS::Success || paused) return;
    lastStatus = m_bevTree->Tick(*m_context);
    // Success with autoNext or autoplay starts the next row, whose first tick comes with the next
    // Update. While an autoNext row is still running, it is force-finished after each tick to
    // hurry its current action along.
    if (lastStatus == RS::Success && (autoNext || AutoPlay())) {
        ProcessNextStoryData();
    } else if (autoNext) {
        DoNextAction();
    }
}

// The meaning of "go on" depends on the state: a finished row gives way to the next, while a
// running one only has its current child force-finished. A line still being played can therefore
// take one tap to complete and another to leave.
void StoryView::DoNextAction() {
    if (!m_bevTree || !m_context) return;
    if (lastStatus == RS::Success) {
        lastStatus = RS::None;
        ProcessNextStoryData();
        return;
    }
    if (auto* root = dynamic_cast<IStoryForceFinish*>(m_bevTree->Root())) root->ForceFinish(*m_context);
}

void StoryView::OnClickButtonNext(engine::GameObject* go) {
    (void)go;
    // Remembers that the player tapped at least once; FinishStoryShow reports it and sets it back
    // to 0.
    isClickNext = 1;
    DoNextAction();
}

void StoryView::OnModelDataRefreshDelegate(int32_t type, const std::any& param) {
    switch (static_cast<StoryRefreshType>(type)) {
        case StoryRefreshType::RefreshContent: ProcessNextStoryData(); break;
        case StoryRefreshType::Quit: QuitStoryShow(); break;
        case StoryRefreshType::Skip:
            if (auto* rows = std::any_cast<StoryModel::RowList>(&param)) SkipDialogs(*rows);
            break;
        default: break;
    }
}

// Builds and destroys a tree for each skipped row without ticking it, so only what building and
// OnDestroy do takes effect. Each row is paired with the one before it: with A on screen and B and
// C skipped, the pairs are A-B and B-C. The view's own tree, rows and autoNext are left as they
// are, which is why the results go into locals.
void StoryView::SkipDialogs(const std::vector<Row>& rows) {
    Row previous = mCurr;
    for (const Row& row : rows) {
        std::shared_ptr<StoryBehaviourTree> tree;
        std::shared_ptr<BevTree::Context> context;
        bool skippedAutoNext = false;
        BuildBehaviourTree(this, previous, row, tree, context, skippedAutoNext);
        tree->OnDestroy();
        previous = row;
    }
}

void StoryView::FinishStoryShow() {
    BI(*mModel, BI_Click_Story_Type::ReadNormal, isClickNext);
    isClickNext = 0;
    UIManager::GetInstance()->Close(UIPaths::UI_STORY);
    StopStorySounds(0.2f);
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    tutorial->SendMsgToTutorial(TutorialMessageType::FinishDialogue, {}, {});
    std::any storyId;
    // Without an event id the trigger is sent with an empty value.
    if (auto id = mModel->GetEventID()) storyId = *id;
    tutorial->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::DialogueDone, storyId));
    if (auto bag = Bag()) {
        auto finish = bag->GetValue<BagCallback>("finishCallback");
        // Taken out before the call, so the callback cannot run twice from this bag, even if it
        // leads back here. The local copy keeps it alive for the call; QuitStoryShow does the
        // same.
        bag->RemoveValue("finishCallback");
        Global::SafelyInvoke(finish, bag);
    }
}

void StoryView::QuitStoryShow() {
    UIManager::GetInstance()->Close(UIPaths::UI_STORY);
    StopStorySounds(0.1f);
    if (auto bag = Bag()) {
        auto quit = bag->GetValue<BagCallback>("quitCallback");
        bag->RemoveValue("quitCallback");
        Global::SafelyInvoke(quit, bag);
    }
}

bool StoryView::AutoPlay() { return mModel && mModel->AutoPlay(); }

// ---- menu

void StoryView::StoryMenu_Init() {
    using D = DelegateUtils::GameObjectDelegate;
    m_MenuRoot = engine::Ref<engine::GameObject>(GetItem("MenuRoot"));
    m_SubMenu = engine::Ref<engine::GameObject>(GetItem("SubMenu"));
    m_SubMenuBtnMenu = engine::Ref<engine::GameObject>(GetItem("m_btn_menu"));
    m_SubMenuBtnRetract = engine::Ref<engine::GameObject>(GetItem("m_btn_fold"));
    if (m_SubMenuBtnMenu) EventTriggerClick::Register(m_SubMenuBtnMenu.get(), D::Method(this, &StoryView::OnClickMenuButtonMenu), true);
    if (m_SubMenuBtnRetract)
        EventTriggerClick::Register(m_SubMenuBtnRetract.get(), D::Method(this, &StoryView::OnClickButtonRetract), true);
    m_AutoButton = engine::Ref<engine::GameObject>(GetItem("m_btn_auto"));
    if (m_AutoButton) {
        // Sets the toggle without notifying, so showing the saved autoplay state is not reported
        // as a click.
        if (auto* toggle = m_AutoButton->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(AutoPlay());
        RegisterToggleValueChanged(m_AutoButton.get(), DelegateUtils::BoolDelegate::Method(this, &StoryView::OnClickMenuButtonAuto));
    }
    m_ReviewButton = engine::Ref<engine::GameObject>(GetItem("m_btn_reivew"));
    if (m_ReviewButton) EventTriggerClick::Register(m_ReviewButton.get(), D::Method(this, &StoryView::OnClickMenuButtonReview), true);
    if (engine::GameObject* skip = GetItem("m_btn_skip"))
        EventTriggerClick::Register(skip, D::Method(this, &StoryView::OnClickMenuButtonSkip), true);
    if (engine::GameObject* back = GetItem("m_btn_back")) {
        EventTriggerClick::Register(back, D::Method(this, &StoryView::OnClickMenuButtonBack), true);
        back->SetActive(mModel->CanQuit);
    }
    SetActive(m_AutoButton.get(), false);
    SetActive(m_ReviewButton.get(), false);
    m_SubMenuVisiable = true;
    RefreshSubMenu();
}

// The menu button and the submenu are opposites: one is shown exactly when the other is hidden.
void StoryView::RefreshSubMenu() {
    SetActive(m_SubMenuBtnMenu.get(), !m_SubMenuVisiable);
    SetActive(m_SubMenu.get(), m_SubMenuVisiable);
}

void StoryView::OnClickMenuButtonMenu(engine::GameObject* go) {
    (void)go;
    // While m_SubMenuAni is set, clicks are ignored. The argument is not used, so callers may pass
    // null.
    if (!m_SubMenu || m_SubMenuAni) return;
    m_SubMenuVisiable = true;
    RefreshSubMenu();
}

void StoryView::OnClickButtonRetract(engine::GameObject* go) { OnClickMenuButtonMenu(go); }

void StoryView::OnClickMenuButtonAuto(bool isOn) {
    BI(*mModel, BI_Click_Story_Type::Auto, 0);
    mModel->SetAutoPlay(isOn);
    // UpdateStep no longer looks at a row that has succeeded, so autoplay switched on at that
    // point has to push the story on from here.
    if (isOn && lastStatus == RS::Success) DoNextAction();
    OnClickMenuButtonMenu(nullptr);
}

void StoryView::OnClickMenuButtonReview(engine::GameObject* go) {
    BI(*mModel, BI_Click_Story_Type::Review, 0);
    Pause();
    auto bag = std::make_shared<Bundle>();
    // The review can outlive this view, so its close callback holds a Ref and tests it before
    // resuming.
    engine::Ref<StoryView> self(this);
    bag->SetValue("StoryView", this).SetValue("CloseCallback", DelegateUtils::VoidDelegate([self] {
        if (self) self->Resume();
    }));
    UIManager::GetInstance()->Show(UIPaths::UI_STORY_REVIEW, std::any(bag));
    OnClickMenuButtonMenu(go);
}

void StoryView::OnClickMenuButtonSkip(engine::GameObject* go) {
    Pause();
    engine::Ref<StoryView> self(this);
    MsgBoxView::Show(kSkipQuestionText, DelegateUtils::BoolDelegate([self](bool yes) {
                         if (!self) return;
                         // The view may be gone by the time the player answers. Otherwise it
                         // resumes on either answer, because it was paused before the question,
                         // and only a yes is reported and skips.
                         self->Resume();
                         if (!yes) return;
                         BI(*self->mModel, BI_Click_Story_Type::Skip, 0);
                         self->mModel->SkipDialog();
                     }),
                     true, "", "");
    OnClickMenuButtonMenu(go);
}

void StoryView::OnClickMenuButtonBack(engine::GameObject* go) {
    mModel->Quit();
    OnClickMenuButtonMenu(go);
}

void StoryView::StoryMenu_Visiable(bool flag) { SetActive(m_MenuRoot.get(), flag); }

void StoryView::DialogBox_Visiable(bool flag) {
    SetActive(m_DialogBox.get(), flag);
    // Hiding also switches off each box and clears its text, so old words do not come back with
    // the next show. Entries whose object has been destroyed are passed over.
    if (flag) return;
    for (auto& [name, item] : m_DlgBoxDict) {
        if (!engine::IsAlive(item)) continue;
        item->gameObject()->SetActive(false);
        item->ClearText();
    }
}

void StoryView::StoryRole_Visiable(bool flag) {
    SetActive(m_RoleRoot.get(), flag);
    // Showing only turns the root on; hiding also switches off the model and the picture, cuts the
    // voice without a fade and removes the blur. The two children therefore stay off after a later
    // show until something activates them.
    if (flag) return;
    SetActive(m_live2dGobj.get(), false);
    SetActive(m_picGobj.get(), false);
    if (AudioManager* audio = AudioManager::GetInstance()) audio->StopGroup(SoundGroupType::Dialog, 0);
    BlurBackground(false, 0);
}

void StoryView::BlurBackground(bool blur, float blurSize) {
    // The state is recorded first, so it is kept even when there is no background or no blur
    // component to apply it to.
    m_BgBlurred = blur;
    m_BgBlurSize = blurSize;
    if (!m_Bkg) return;
    if (auto* effect = m_Bkg->GetComponent<UIBlur>()) effect->SetBlur(blur, blurSize);
}

void StoryView::Pause() {
    // The flag stops UpdateStep from ticking, while the call below tells the actions, which may
    // have motion of their own running outside the ticks. Resume undoes both.
    paused = true;
    if (m_bevTree) m_bevTree->Pause();
}

void StoryView::Resume() {
    paused = false;
    if (m_bevTree) m_bevTree->Resume();
}

}  // namespace client::Story
