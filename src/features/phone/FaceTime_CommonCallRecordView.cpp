/*
 * Runs the dialog in which a call is played. Init builds the bindings once, creates a
 * FaceTimeStoryRoot for the call and lets RefreshShowUI start it; from then on the player hands
 * back the cells to show through RefreshShowCallback. A spoken cell is typed out with its voice,
 * and an option cell opens the answer pop-up. A background tap completes the typing, moves the
 * player on or closes the dialog. Between OnEnable and OnDisable, notices from FaceTimeModel can
 * run Init again on the same dialog.
 */
#include "features/phone/FaceTime_CommonCallRecordView.h"

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "engine/scene/RectTransform.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTimeStoryRoot.h"
#include "features/phone/FaceTime_CommonCallRecord_UIRoot.h"
#include "features/phone/FaceTime_OptionsView.h"
#include "features/phone/FaceTime_OptionsViewParam.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/FacetimeCellClass.h"
#include "features/phone/PhoneCallRecordSupport.h"
#include "features/phone/PhoneCallSupport.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/StoryTemplateBase.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/TalkBubbleFit.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_CommonCallRecordView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, isInitData,
              storyId, originalTextHeightVoiceover);

FaceTime_CommonCallRecordView::FaceTime_CommonCallRecordView() { HOTFIX_CTOR(FaceTime_CommonCallRecordView, 0); }

FaceTime_CommonCallRecordView::~FaceTime_CommonCallRecordView() = default;

// Null until the first Init has made the UI root. RefreshResetButton and SetNextButtonStatus allow
// for that; RegisterEvent, RefreshShowUI and RefreshShowCallback use the result directly and so
// must come after it.
FaceTime_CommonCallRecord_UI_GameObjects* FaceTime_CommonCallRecordView::Binding() {
    HOTFIX_FN(FaceTime_CommonCallRecordView, Binding, 0);
    return mFaceTime_CommonCallRecord_UIRoot ? mFaceTime_CommonCallRecord_UIRoot->GetFaceTime_CommonCallRecord_UI_GameObjects() : nullptr;
}

std::vector<LoadAssetDesc> FaceTime_CommonCallRecordView::GetPreloadList(std::any param) {
    HOTFIX_FN(FaceTime_CommonCallRecordView, GetPreloadList, 0, param);
    return phonecall::CallerPreload(param);
}

void FaceTime_CommonCallRecordView::OnEnable() {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, OnEnable, 0);
    UIDialog::OnEnable();
    // Subscribed under the dialog's GUID, and OnDisable must use the same key to take the
    // subscription away.
    ModelManager::GetRequired<FaceTimeModel>()->AddDelegate(GetGUID(),
                                                              ModelUtils::TypeDelegate::Method(this, &FaceTime_CommonCallRecordView::FaceTimeModelRefresh));
}

void FaceTime_CommonCallRecordView::OnDisable() {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<FaceTimeModel>()->RemoveDelegate(GetGUID());
    // Stops a line that is still being spoken, which would otherwise play on after the dialog is
    // gone.
    if (AudioManager* audio = AudioManager::GetInstance()) audio->StopGroup(SoundGroupType::Dialog, 0);
}

void FaceTime_CommonCallRecordView::Init(std::any param) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, Init, 0, param);
    UIDialog::Init(param);
    // Init runs again when a call is restarted, so the binding, the measuring and the button
    // registration are guarded to happen once.
    if (!isInitData) {
        isInitData = true;
        mFaceTime_CommonCallRecord_UIRoot = std::make_unique<FaceTime_CommonCallRecord_UIRoot>(gameObject());
        FaceTime_CommonCallRecord_UI_GameObjects* ui = Binding();
        if (auto* bubble = ui->bkg_words ? ui->bkg_words->GetComponent<engine::RectTransform>() : nullptr) {
            // Measured before a line has been fitted. Later lines change the bubble, and measuring
            // again then would take a fitted size for the original.
            originalRectVoiceover = bubble->rect();
            const engine::Vector2 at = bubble->anchoredPosition();
            originalPosVoiceover = {at.x, at.y, 0};
        }
        if (auto* text = ui->m_text_words ? ui->m_text_words->GetComponent<engine::RectTransform>() : nullptr)
            originalTextHeightVoiceover = text->rect().height;
        RegisterEvent();
    }
    // Dropped so that a tap after a restart does not act on the typewriter of the previous run.
    currentTextTyperEffect = engine::Ref<engine::Behaviour>();
    // Without a call id nothing is started, and on a repeated Init the earlier player stays in
    // place.
    if (!phonecall::CallId(param, storyId)) return;
    mFaceTimeStoryRoot = std::make_shared<FaceTimeStoryRoot>(TemplateConst::TELEPHONE, storyId);
    // The option pop-up is given the player as a shared pointer too, so a callback could come
    // after this dialog is destroyed. The callbacks therefore hold a Ref and test it instead of
    // capturing this.
    engine::Ref<FaceTime_CommonCallRecordView> self(this);
    mFaceTimeStoryRoot->SetRefreshShowCallback([self](const std::shared_ptr<StoryCellClass>& cell) {
        if (self) self->RefreshShowCallback(cell);
    });
    mFaceTimeStoryRoot->SetFaceTimeStoryFinishCallback([self] {
        if (self) self->FaceTimeStoryFinishCallback();
    });
    // Comes after both callbacks are set, because it calls Start, which may show the first cell
    // immediately.
    RefreshShowUI();
}

void FaceTime_CommonCallRecordView::RegisterEvent() {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, RegisterEvent, 0);
    FaceTime_CommonCallRecord_UI_GameObjects* ui = Binding();
    using D = DelegateUtils::GameObjectDelegate;
    RegisterButtonClick(ui->Bg.get(), D::Method(this, &FaceTime_CommonCallRecordView::OnBgCallBack));
    RegisterButtonClick(ui->ButtonCancel.get(), D::Method(this, &FaceTime_CommonCallRecordView::OnButtonCancelCallBack));
    // The reset button may be absent from the layout; the background and cancel buttons are taken
    // as present.
    if (ui->ResetButton) RegisterButtonClick(ui->ResetButton.get(), D::Method(this, &FaceTime_CommonCallRecordView::OnResetButtonCallBack));
}

void FaceTime_CommonCallRecordView::RefreshShowUI() {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, RefreshShowUI, 0);
    FaceTime_CommonCallRecord_UI_GameObjects* ui = Binding();
    FaceTime_UI_Root::SetMenInfoByStoryId(storyId, TemplateConst::TELEPHONE, ui->HeadIcon.get(), ui->NameText.get(), nullptr);
    if (mFaceTimeStoryRoot) mFaceTimeStoryRoot->Start();
    RefreshResetButton();
}

void FaceTime_CommonCallRecordView::RefreshResetButton() {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, RefreshResetButton, 0);
    FaceTime_CommonCallRecord_UI_GameObjects* ui = Binding();
    // A completion count of 0 hides the button, and 1 or more shows it. Model notices also lead
    // here, so it can appear while the dialog is open.
    if (ui && ui->ResetButton)
        ShowItem(ui->ResetButton.get(), ModelManager::GetRequired<FaceTimeModel>()->GetCompleteTimes(TemplateConst::TELEPHONE, storyId) != 0);
}

void FaceTime_CommonCallRecordView::RefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, RefreshShowCallback, 0, cell);
    auto line = std::dynamic_pointer_cast<FacetimeCellClass>(cell);
    // Cells that are not FacetimeCellClass are skipped, as the text and sound below come from that
    // class.
    if (!line || !mFaceTimeStoryRoot) return;
    FaceTime_CommonCallRecord_UI_GameObjects* ui = Binding();
    // Speak and Option are the two statuses that draw something; a cell in another one, such as
    // SpeakPre, leaves the screen as it is.
    if (line->storyStatus == StoryStatus::Speak) {
        AudioManager* audio = AudioManager::GetInstance();
        // Cuts the previous line's voice even when the new line has no sound of its own.
        if (audio) audio->StopGroup(SoundGroupType::Dialog, 0);
        SetText(ui->m_text_name_me.get(), mFaceTimeStoryRoot->GetFemaleMasterName());
        SetText(ui->m_text_name.get(), mFaceTimeStoryRoot->GetOtherName());
        const FaceTimeStorySpeakerType speaker = line->GetSpeakType();
        // The two tags exclude each other, and a speaker that is neither of the two, such as None,
        // hides both.
        ShowItem(ui->bkg_name.get(), speaker == FaceTimeStorySpeakerType::MenSpeak);
        ShowItem(ui->bkg_name_me.get(), speaker == FaceTimeStorySpeakerType::WomenSpeak);
        // The arrow stays hidden while the text is being typed and comes back in the callback
        // below.
        SetNextButtonStatus(false);
        const std::string text = TextManager::GetInstance()->GetLocalizationString(line->GetContentLanguageId(), true);
        // The measures from the first Init go in for each line, so that one line's fitted bubble
        // does not become the base for the next.
        TalkBubbleFit::SetTextBgRectSizeStatic(ui->bkg_words.get(), ui->m_text_words.get(), text, originalTextHeightVoiceover,
                                               originalRectVoiceover, originalPosVoiceover);
        engine::Ref<FaceTime_CommonCallRecordView> self(this);
        // Typing can end after the dialog is gone, hence the test of self before it is used.
        engine::Behaviour* typer = phonecall::TypeLine(ui->m_text_words.get(), text, [self] {
            if (!self) return;
            self->SetNextButtonStatus(true);
            // With the finished typewriter released, the next tap can go to the player.
            self->currentTextTyperEffect = engine::Ref<engine::Behaviour>();
        });
        if (typer) currentTextTyperEffect = engine::Ref<engine::Behaviour>(typer);
        if (line->IsHaveSound() && audio) audio->Play(SoundGroupType::Dialog, static_cast<int32_t>(line->GetSound()), 0, 0);
    } else if (line->storyStatus == StoryStatus::Option && line->storyTemplateBase) {
        phonecall::ShowOptions(*line->storyTemplateBase, mFaceTimeStoryRoot);
    }
}

// The end of the call does not close the dialog; the last line stays up until a background tap
// finds the player finished.
void FaceTime_CommonCallRecordView::FaceTimeStoryFinishCallback() { HOTFIX_VOID(FaceTime_CommonCallRecordView, FaceTimeStoryFinishCallback, 0); }

// One tap does one thing. If a line is still typing, the first tap completes its text and the
// second calls PlayNext; once the conversation is finished, a tap closes the dialog.
void FaceTime_CommonCallRecordView::OnBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, OnBgCallBack, 0, go);
    if (phonecall::CompleteTyping(currentTextTyperEffect)) return;
    if (!mFaceTimeStoryRoot) return;
    if (!mFaceTimeStoryRoot->IsFinish()) mFaceTimeStoryRoot->PlayNext();
    else UIManager::GetInstance()->Close(mWindowName);
}

void FaceTime_CommonCallRecordView::OnButtonCancelCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, OnButtonCancelCallBack, 0, go);
    phonecall::HangUp(storyId);
    // The answer pop-up is a window of its own and would stay open if this dialog alone were
    // closed.
    UIManager::GetInstance()->Close(FaceTime_OptionsView::VIEW_NAME);
    UIManager::GetInstance()->Close(mWindowName);
}

void FaceTime_CommonCallRecordView::OnResetButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, OnResetButtonCallBack, 0, go);
    // Nothing restarts at this point: the request goes out, and the dialog begins again when
    // FaceTimeModelRefresh calls Init with a call id.
    ModelManager::GetRequired<FaceTimeModel>()->SendReset(TemplateConst::TELEPHONE, storyId);
}

void FaceTime_CommonCallRecordView::OnCallingTextCallBack(engine::GameObject* go) { HOTFIX_VOID(FaceTime_CommonCallRecordView, OnCallingTextCallBack, 0, go); }

void FaceTime_CommonCallRecordView::SetNextButtonStatus(bool show) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, SetNextButtonStatus, 0, show);
    if (FaceTime_CommonCallRecord_UI_GameObjects* ui = Binding()) ShowItem(ui->TalkBoxClickArrow.get(), show);
}

void FaceTime_CommonCallRecordView::FaceTimeModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, FaceTimeModelRefresh, 0, type, obj);
    // The first function restarts the whole dialog for the given call, with a new player; the
    // second updates the reset button and leaves the playing line alone.
    phonecall::OnCallModelNotice(type, obj, [this](uint32_t id) { Init(std::any(id)); }, [this] { RefreshResetButton(); });
}

void FaceTime_CommonCallRecordView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void FaceTime_CommonCallRecordView::SetText(engine::GameObject* obj, uint32_t languageId) {
    // The 1 sets this overload apart from the string one, which has 0 under the same name;
    // SetSprite below is numbered in the same way.
    HOTFIX_VOID(FaceTime_CommonCallRecordView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void FaceTime_CommonCallRecordView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, SetSprite, 0, obj, assetId);
    // Ids up to 2147483647 come through the cast unchanged.
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void FaceTime_CommonCallRecordView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(FaceTime_CommonCallRecordView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
