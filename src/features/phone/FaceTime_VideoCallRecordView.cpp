/*
 * Plays a video call line by line, with typed speech bubbles, Live2D figures for both sides, voice
 * and answer options. Init builds a FaceTimeStoryRoot for the call and gives it three callbacks;
 * the root then sends cells back, one callback setting figure and backdrop, another the bubble or
 * the options. A tap on the background drives the story forward. TypeLine and that tap share
 * currentTextTyperEffect, which tells whether a line is still being typed. The bubbles' original
 * sizes are measured once and serve as the base for fitting each line.
 */
#include "features/phone/FaceTime_VideoCallRecordView.h"

#include <cmath>
#include <vector>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "config/tables/rows/PresentationTables.h"
#include "engine/scene/RectTransform.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTimeStoryRoot.h"
#include "features/phone/FaceTime_CommonCallRecordView.h"
#include "features/phone/FaceTime_OptionsView.h"
#include "features/phone/FaceTime_OptionsViewParam.h"
#include "features/phone/FaceTime_VideoCallRecord_UIRoot.h"
#include "features/phone/FacetimeCellClass.h"
#include "features/phone/PhoneCallRecordSupport.h"
#include "features/phone/PhoneCallSupport.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/StoryTemplateBase.h"
#include "features/player/UserPrefsModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/TalkBubbleFit.h"

namespace client {

namespace {

// A bubble's laid-out rectangle and anchored position (z 0), and its label's height.
void VideoBubbleLaidOut(engine::GameObject* bubble, engine::GameObject* label, engine::Rect& rect, engine::Vector3& pos, float& height) {
    // A missing bubble or label leaves its outputs as they were, so the caller's own values stay
    // in place.
    if (auto* r = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr) {
        rect = r->rect();
        const engine::Vector2 at = r->anchoredPosition();
        pos = {at.x, at.y, 0};
    }
    if (auto* r = label ? label->GetComponent<engine::RectTransform>() : nullptr) height = r->rect().height;
}

}  // namespace

HOTFIX_EXPOSE(FaceTime_VideoCallRecordView, BaseProxy_Init, BaseProxy_OnDestroy, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData, storyId);

FaceTime_VideoCallRecordView::FaceTime_VideoCallRecordView() { HOTFIX_CTOR(FaceTime_VideoCallRecordView, 0); }

FaceTime_VideoCallRecordView::~FaceTime_VideoCallRecordView() = default;

// Null until the first Init has built the root. RefreshResetButton and SetNextButtonStatus test
// for that; the other users run after the root exists.
FaceTime_VideoCallRecord_UI_GameObjects* FaceTime_VideoCallRecordView::Binding() {
    HOTFIX_FN(FaceTime_VideoCallRecordView, Binding, 0);
    return mFaceTime_VideoCallRecord_UIRoot ? mFaceTime_VideoCallRecord_UIRoot->GetFaceTime_VideoCallRecord_UI_GameObjects() : nullptr;
}

engine::GameObject* FaceTime_VideoCallRecordView::BubblePart(engine::GameObject* group, const std::string& name) {
    HOTFIX_FN(FaceTime_VideoCallRecordView, BubblePart, 0, group, name);
    // The lookup that logs no error is used because a bubble group may lack the part asked for;
    // the caller then gets null.
    return engine::IsAlive(group) ? Global::GetGameObjectNoErrorLog(group, name) : nullptr;
}

void FaceTime_VideoCallRecordView::OnEnable() {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which OnDisable removes this delegate, so the two calls must stay
    // paired.
    ModelManager::GetRequired<FaceTimeModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &FaceTime_VideoCallRecordView::FaceTime_VideoCallRecordModelRefresh));
}

void FaceTime_VideoCallRecordView::OnDisable() {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<FaceTimeModel>()->RemoveDelegate(GetGUID());
    // Stops the dialog voice, which would otherwise play on after the view is gone.
    if (AudioManager* audio = AudioManager::GetInstance()) audio->StopGroup(SoundGroupType::Dialog, 0);
}

void FaceTime_VideoCallRecordView::OnDestroy() {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnDestroy, 0);
    UIDialog::OnDestroy();
    // The renderers belong to a pool and are returned, not destroyed. The Refs are emptied
    // afterwards so that a late callback here finds no renderer instead of one that the pool may
    // have handed on.
    if (m_RenderMan) m_RenderMan->ReturnToPool();
    if (m_RenderWomen) m_RenderWomen->ReturnToPool();
    m_RenderMan = engine::Ref<Live2DRender>();
    m_RenderWomen = engine::Ref<Live2DRender>();
}

void FaceTime_VideoCallRecordView::Init(std::any param) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, Init, 0, param);
    UIDialog::Init(param);
    // Init runs again when a model notice restarts the call. Binding, renderers, bubble
    // measurements and button handlers are set up only the first time; the story below is built
    // anew each time.
    if (!isInitData) {
        isInitData = true;
        mFaceTime_VideoCallRecord_UIRoot = std::make_unique<FaceTime_VideoCallRecord_UIRoot>(gameObject());
        FaceTime_VideoCallRecord_UI_GameObjects* ui = Binding();
        // Each renderer shows its picture in its slot; a renderer without a picture stays asleep
        // and its model never loads.
        auto attach = [](engine::GameObject* slot) {
            Live2DRender* render = Live2DRenderSpecify::CreateAttachParent(slot);
            if (render) render->SetRenderGameObject(slot);
            return engine::Ref<Live2DRender>(render);
        };
        // A missing slot leaves the Ref empty, and the later code tests the Ref before using the
        // figure.
        if (!m_RenderMan && ui->live2DHead_Male) m_RenderMan = attach(ui->live2DHead_Male.get());
        if (!m_RenderWomen && ui->live2DHead_Self) m_RenderWomen = attach(ui->live2DHead_Self.get());
        // Measured before any line is fitted, and only once: a bubble already stretched by a long
        // line would otherwise become the base for the next call.
        VideoBubbleLaidOut(BubblePart(ui->SelfChatNode.get(), "bkg_words"), ui->ReplyText.get(), SelfChatNode_originalRectVoiceover,
                           SelfChatNode_originalPosVoiceover, SelfChatNode_originalTextHeightVoiceover);
        VideoBubbleLaidOut(BubblePart(ui->ChatNode.get(), "bkg_words"), ui->CallingText.get(), ChatNode_originalRectVoiceover,
                           ChatNode_originalPosVoiceover, ChatNode_originalTextHeightVoiceover);
        RegisterEvent();
    }
    // Forgets typing left from an earlier run, so that the first tap after a restart is not spent
    // on completing an old line.
    currentTextTyperEffect = engine::Ref<engine::Behaviour>();
    // Without a call id in the parameter the view stays bound but starts no story.
    if (!phonecall::CallId(param, storyId)) return;
    mFaceTimeStoryRoot = std::make_shared<FaceTimeStoryRoot>(TemplateConst::TELEPHONE, storyId);
    // The callbacks hold a Ref and test it before use. The story root is shared, being passed on
    // to the options as well, so it can outlive this view.
    engine::Ref<FaceTime_VideoCallRecordView> self(this);
    mFaceTimeStoryRoot->SetRefreshShowCallback([self](const std::shared_ptr<StoryCellClass>& cell) {
        if (self) self->RefreshShowCallback(cell);
    });
    mFaceTimeStoryRoot->SetNewContentRefreshShowCallback([self](const std::shared_ptr<StoryCellClass>& cell) {
        if (self) self->NewContentRefreshShowCallback(cell);
    });
    mFaceTimeStoryRoot->SetFaceTimeStoryFinishCallback([self] {
        if (self) self->FaceTimeStoryFinishCallback();
    });
    // Runs after the three callbacks are set, so cells sent from here on find their handlers.
    mFaceTimeStoryRoot->InitStoryRoot();
    RefreshShowUI();
}

void FaceTime_VideoCallRecordView::RegisterEvent() {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, RegisterEvent, 0);
    FaceTime_VideoCallRecord_UI_GameObjects* ui = Binding();
    using D = DelegateUtils::GameObjectDelegate;
    RegisterButtonClick(ui->ButtonCancel.get(), D::Method(this, &FaceTime_VideoCallRecordView::OnButtonCancelCallBack));
    RegisterButtonClick(ui->Bg.get(), D::Method(this, &FaceTime_VideoCallRecordView::OnBgCallBack));
    // The reset button is optional in the layout; RefreshResetButton tests for it too.
    if (ui->ResetButton) RegisterButtonClick(ui->ResetButton.get(), D::Method(this, &FaceTime_VideoCallRecordView::OnResetButtonCallBack));
}

void FaceTime_VideoCallRecordView::RefreshShowUI() {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, RefreshShowUI, 0);
    // The heroine's figure is completed in StoryRole_WomenMotion once its renderer is ready. The
    // story starts below without checking for that, so lines do not depend on the figure.
    if (Live2DRender* women = m_RenderWomen.get())
        women->SetAssetID(kHeroineAsset, OnLive2DRenderReady::Method(this, &FaceTime_VideoCallRecordView::StoryRole_WomenMotion), {});
    if (mFaceTimeStoryRoot) mFaceTimeStoryRoot->Start();
    RefreshResetButton();
}

void FaceTime_VideoCallRecordView::RefreshResetButton() {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, RefreshResetButton, 0);
    FaceTime_VideoCallRecord_UI_GameObjects* ui = Binding();
    // Shown only for a call completed at least once. A model notice can run this again without
    // restarting the story.
    if (ui && ui->ResetButton)
        ShowItem(ui->ResetButton.get(), ModelManager::GetRequired<FaceTimeModel>()->GetCompleteTimes(TemplateConst::TELEPHONE, storyId) != 0);
}

void FaceTime_VideoCallRecordView::StoryRole_WomenMotion(Live2DRender* render) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, StoryRole_WomenMotion, 0, render);
    Live2DComponent* model = m_RenderWomen ? m_RenderWomen->Live2DComp() : nullptr;
    // The figure may be gone when the ready callback arrives, because OnDestroy empties the Ref;
    // then nothing is loaded.
    if (!model) return;
    // The player's face tracking setting is read at each load, so a changed setting takes effect
    // the next time the figure is loaded.
    model->InitLive2dFaceTrk(ModelManager::GetRequired<UserPrefsModel>()->EnableFaceTracking());
    model->LoadHeroineLive2D(LoadMakeUpType::Default);
}

void FaceTime_VideoCallRecordView::NewContentRefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, NewContentRefreshShowCallback, 0, cell);
    auto line = std::dynamic_pointer_cast<FacetimeCellClass>(cell);
    // Cells of another kind, or without a content row, change neither the figure nor the backdrop.
    if (!line || !line->contentTemplate) return;
    const tvrtemplate::CONTENT* row = line->contentTemplate;
    FaceTime_VideoCallRecord_UI_GameObjects* ui = Binding();
    if (Live2DRender* man = m_RenderMan.get()) {
        if (row->live2d_id != 0) {
            if (const tvrtemplate::LIVE2D* model = TemplateManager::GetInstance()->GetLive2DById(row->live2d_id)) {
                // The row travels as the renderer's parameter and is read back in
                // StoryRole_PlayMotion, so the pointer type stored here must match the cast there
                // exactly. For the framing set next, a live2d_scale of 1.5 truncates to 1 and
                // gives the enum value 11.
                man->SetAssetID(model->assetid, OnLive2DRenderReady::Method(this, &FaceTime_VideoCallRecordView::StoryRole_PlayMotion), std::any(row));
                // The whole-number part picks the framing: 0 whole, 1 half, 2 head, 3 the selection's.
                man->SetLive2dParam(static_cast<E_LIVE2D>(static_cast<int32_t>(std::trunc(row->live2d_scale)) + 10));
            }
        }
        // A line without a model id hides the other person's picture, and the next line that has
        // one shows it again.
        ShowItem(ui->live2DHead_Male.get(), row->live2d_id != 0);
    }
    // A background of 0 keeps the backdrop of the earlier line.
    if (row->background != 0) SetSprite(ui->Bg.get(), row->background);
}

void FaceTime_VideoCallRecordView::StoryRole_PlayMotion(Live2DRender* render) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, StoryRole_PlayMotion, 0, render);
    Live2DRender* man = m_RenderMan.get();
    if (!render || !man) return;
    Live2DComponent* model = man->Live2DComp();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
    // renderer without a row parameter just ends the callback.
    const auto* rowParam = std::any_cast<const tvrtemplate::CONTENT*>(&render->Param());
    if (!model || !model->aniCtrl() || !rowParam || !*rowParam) return;
    const tvrtemplate::CONTENT& row = **rowParam;
    // An empty move id leaves the motion alone, while "0" adds no motion but still sends the
    // sequence. The second move joins only when live2d_idle is 2: moves "a" and "b" then give {a,
    // b}, and with another idle value just {a}.
    if (!row.live2d_move_id.empty()) {
        std::vector<std::string> motions;
        if (row.live2d_move_id != "0") motions.push_back(row.live2d_move_id);
        if (row.live2d_idle == 2 && !row.live2d_move2_id.empty() && row.live2d_move2_id != "0") motions.push_back(row.live2d_move2_id);
        model->aniCtrl()->PlayMotionSequence(motions, false);
    }
    // An empty or "0" emotion leaves the figure's present expression untouched.
    if (!row.live2d_emotion_id.empty() && row.live2d_emotion_id != "0") model->aniCtrl()->PlayExpression(row.live2d_emotion_id);
}

void FaceTime_VideoCallRecordView::OnRoleVoiceStartCallback(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnRoleVoiceStartCallback, 0, handle, assetId, source, userData);
    Live2DComponent* model = m_RenderMan ? m_RenderMan->Live2DComp() : nullptr;
    // Gives the figure the audio source of the voice that has just started. The figure or its
    // audio control may be missing, and the voice plays regardless.
    if (model && model->audioCtrl()) model->audioCtrl()->SetAudioSource(source);
}

void FaceTime_VideoCallRecordView::TypeLine(engine::GameObject* label, const std::string& text) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, TypeLine, 0, label, text);
    engine::Ref<FaceTime_VideoCallRecordView> self(this);
    engine::Behaviour* typer = phonecall::TypeLine(label, text, [self] {
        if (!self) return;
        // The end of typing shows the arrow and forgets the effect together: from then on a tap
        // moves the story on instead of completing the line.
        self->SetNextButtonStatus(true);
        self->currentTextTyperEffect = engine::Ref<engine::Behaviour>();
    });
    // A null result leaves the Ref as it was, so only a real typing effect replaces the current
    // one.
    if (typer) currentTextTyperEffect = engine::Ref<engine::Behaviour>(typer);
}

void FaceTime_VideoCallRecordView::RefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, RefreshShowCallback, 0, cell);
    auto line = std::dynamic_pointer_cast<FacetimeCellClass>(cell);
    // After this test the cell either shows a spoken line or opens the options; other states
    // change nothing.
    if (!line || !mFaceTimeStoryRoot) return;
    FaceTime_VideoCallRecord_UI_GameObjects* ui = Binding();
    if (line->storyStatus == StoryStatus::Speak) {
        AudioManager* audio = AudioManager::GetInstance();
        // The previous line's voice is cut before the new line appears, even when the new line has
        // no sound.
        if (audio) audio->StopGroup(SoundGroupType::Dialog, 0);
        const FaceTimeStorySpeakerType speaker = line->GetSpeakType();
        const bool women = speaker == FaceTimeStorySpeakerType::WomenSpeak;
        const bool men = speaker == FaceTimeStorySpeakerType::MenSpeak;
        // At most one bubble shows. A speaker who is neither of the two hides both bubbles and
        // both name plates.
        ShowItem(ui->SelfChatNode.get(), women);
        ShowItem(ui->ChatNode.get(), men);
        const std::string text = TextManager::GetInstance()->GetLocalizationString(line->GetContentLanguageId(), true);
        if (women) {
            // Comes before TypeLine, whose end callback shows the arrow again; in the reverse
            // order, typing that ended at once would leave the arrow hidden.
            SetNextButtonStatus(false);
            TypeLine(ui->ReplyText.get(), text);
            // Fitted to the whole text, not to the part typed so far, so the bubble has its final
            // size from the start. Passing the original measurements keeps one line's stretch from
            // adding to the next.
            TalkBubbleFit::SetTextBgRectSizeStatic(BubblePart(ui->SelfChatNode.get(), "bkg_words"), ui->ReplyText.get(), text,
                                                   SelfChatNode_originalTextHeightVoiceover, SelfChatNode_originalRectVoiceover,
                                                   SelfChatNode_originalPosVoiceover);
        } else if (men) {
            SetNextButtonStatus(false);
            TypeLine(ui->CallingText.get(), text);
            TalkBubbleFit::SetTextBgRectSizeStatic(BubblePart(ui->ChatNode.get(), "bkg_words"), ui->CallingText.get(), text,
                                                   ChatNode_originalTextHeightVoiceover, ChatNode_originalRectVoiceover, ChatNode_originalPosVoiceover);
            // Only the other person's lines are voiced. The start callback then links the playing
            // source to that person's figure.
            if (line->IsHaveSound() && audio)
                audio->Play(SoundGroupType::Dialog, static_cast<int32_t>(line->GetSound()), 0, 0, nullptr,
                            OnSoundStartCallback::Method(this, &FaceTime_VideoCallRecordView::OnRoleVoiceStartCallback));
        }
        // Both names are written on each spoken line, but only the speaker's plate is shown.
        SetText(ui->m_text_name_me.get(), mFaceTimeStoryRoot->GetFemaleMasterName());
        SetText(ui->m_text_name.get(), mFaceTimeStoryRoot->GetOtherName());
        ShowItem(ui->bkg_name.get(), men);
        ShowItem(ui->bkg_name_me.get(), women);
    } else if (line->storyStatus == StoryStatus::Option && line->storyTemplateBase) {
        // The options get the story root along with the cell's template. The bubbles are not
        // touched, so the last spoken line stays as it was behind the options.
        phonecall::ShowOptions(*line->storyTemplateBase, mFaceTimeStoryRoot);
    }
}

// The end of the story closes nothing by itself; the next background tap finds it finished and
// decides in OnBgCallBack.
void FaceTime_VideoCallRecordView::FaceTimeStoryFinishCallback() { HOTFIX_VOID(FaceTime_VideoCallRecordView, FaceTimeStoryFinishCallback, 0); }

void FaceTime_VideoCallRecordView::OnBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnBgCallBack, 0, go);
    // Taps work in stages: one during typing only completes the line, one after it plays the next
    // cell, and one after the end closes the view. Returning here keeps a single tap from both
    // completing a line and skipping past it.
    if (phonecall::CompleteTyping(currentTextTyperEffect)) return;
    if (!mFaceTimeStoryRoot) return;
    if (!mFaceTimeStoryRoot->IsFinish()) {
        mFaceTimeStoryRoot->PlayNext();
        return;
    }
    // During the tutorial the finished call stays: the tutorial moves on from the player's report.
    if (!ModelManager::GetRequired<TutorialModel>()->IsNewPlayer()) UIManager::GetInstance()->Close(mWindowName);
}

void FaceTime_VideoCallRecordView::OnButtonCancelCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnButtonCancelCallBack, 0, go);
    // The hang-up is reported for this call before the windows close.
    phonecall::HangUp(storyId);
    // The options are a separate window, so closing this view alone would leave them open.
    UIManager::GetInstance()->Close(FaceTime_OptionsView::VIEW_NAME);
    UIManager::GetInstance()->Close(mWindowName);
}

void FaceTime_VideoCallRecordView::OnResetButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, OnResetButtonCallBack, 0, go);
    // Only sends the request and leaves the view as it is; notices from the model are handled in
    // FaceTime_VideoCallRecordModelRefresh.
    ModelManager::GetRequired<FaceTimeModel>()->SendReset(TemplateConst::TELEPHONE, storyId);
}

void FaceTime_VideoCallRecordView::SetNextButtonStatus(bool show) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, SetNextButtonStatus, 0, show);
    FaceTime_VideoCallRecord_UI_GameObjects* ui = Binding();
    if (!ui) return;
    // Both arrows are set without asking who speaks, since the bubble of the silent side is hidden
    // anyway.
    ShowItem(BubblePart(ui->SelfChatNode.get(), "TalkBoxClickArrow"), show);
    ShowItem(BubblePart(ui->ChatNode.get(), "TalkBoxClickArrow"), show);
}

void FaceTime_VideoCallRecordView::FaceTime_VideoCallRecordModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, FaceTime_VideoCallRecordModelRefresh, 0, type, obj);
    // Two reactions are offered: one restarts the view through Init with the call's id, the other
    // only updates the reset button. The id is wrapped as uint32_t, the same form in which
    // FaceTime_UI_Root::Show passes it.
    phonecall::OnCallModelNotice(type, obj, [this](uint32_t id) { Init(std::any(id)); }, [this] { RefreshResetButton(); });
}

void FaceTime_VideoCallRecordView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void FaceTime_VideoCallRecordView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void FaceTime_VideoCallRecordView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, SetSprite, 0, obj, assetId);
    // The unsigned id is converted because the phoneview helper is called with a signed one; the
    // overload below passes its id as it is.
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void FaceTime_VideoCallRecordView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(FaceTime_VideoCallRecordView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
