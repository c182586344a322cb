/*
 * Plays one message thread by stepping a FaceTimeStoryRoot. Init makes the player, hooks up its
 * callbacks and starts it; RefreshShowCallback then turns a reported line into a bubble, text in
 * the input bar or a set of answers. The next line follows at once, after a timer, or when the
 * send button is pressed. A chosen answer goes through ChooseAnswer and the stored option param to
 * PlayNextByOption. A new Init replaces the player, so delayed steps check that theirs is still
 * the current one.
 */
#include "features/phone/Message_ConversationView.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "features/audio/AudioManager.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTimeStoryRoot.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/IMessageCellClass.h"
#include "features/phone/MessageListClass.h"
#include "features/phone/Message_Conversation_UIRoot.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kMessage = TemplateConst::MESSAGE;

std::shared_ptr<FaceTimeModel> ConversationModel() { return ModelManager::GetRequired<FaceTimeModel>(); }

// A dead or missing object gives null, which both callers take to mean there is nothing to measure
// or lay out.
engine::RectTransform* BubbleRectOf(engine::GameObject* go) {
    return engine::IsAlive(go) ? go->GetComponent<engine::RectTransform>() : nullptr;
}

// The event and text of answer i (1 to 4) of a SELECT row; 0 past the fourth.
uint32_t AnswerEvent(const tvrtemplate::SELECT& row, uint32_t i) {
    switch (i) {
        case 1: return row.option_event_1;
        case 2: return row.option_event_2;
        case 3: return row.option_event_3;
        case 4: return row.option_event_4;
        default: return 0;
    }
}

// Must keep the numbering of AnswerEvent, as SetOption gets one value from each for the same
// button: answer 2 pairs txt_option_2 with option_event_2.
uint32_t AnswerText(const tvrtemplate::SELECT& row, uint32_t i) {
    switch (i) {
        case 1: return row.txt_option_1;
        case 2: return row.txt_option_2;
        case 3: return row.txt_option_3;
        case 4: return row.txt_option_4;
        default: return 0;
    }
}

}  // namespace

Message_ConversationView::Message_ConversationView() { HOTFIX_CTOR(Message_ConversationView, 0); }

Message_ConversationView::~Message_ConversationView() = default;

// Adds the portrait of the thread's person to the base list. A param without an id, a person with
// no row or an icon of 0 adds nothing.
std::vector<LoadAssetDesc> Message_ConversationView::GetPreloadList(std::any param) {
    HOTFIX_FN(Message_ConversationView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return list;
    // Worked out from the param and not read from peopleId, which is set by Init.
    const uint32_t person = ConversationModel()->GetPeopleIdById(kMessage, *id);
    if (const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(person); people && people->icon != 0)
        list.emplace_back(static_cast<int32_t>(people->icon), engine::AssetKind::Sprite);
    return list;
}

// Also runs for a replay: Message_ConversationModelRefresh calls it with the id of a thread that
// was reset. It therefore makes a new player each time an id is given, while the binding and the
// button handlers are set up once.
void Message_ConversationView::Init(std::any param) {
    HOTFIX_VOID(Message_ConversationView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mMessage_Conversation_UIRoot = std::make_unique<Message_Conversation_UIRoot>(gameObject());
        RegisterEvent();
    }
    // Matches uint32_t exactly; with another type, or an empty param, the view keeps the thread it
    // has.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    storyId = *id;
    peopleId = ConversationModel()->GetPeopleIdById(kMessage, storyId);
    // Replacing the player also retires the old thread's pending steps, since After compares the
    // player it was called under with this member.
    mFaceTimeStoryRoot = std::make_shared<FaceTimeStoryRoot>(kMessage, storyId);
    // Both callbacks must be in place before RefreshShowUI calls Start, or lines reported during
    // Start would reach no one.
    mFaceTimeStoryRoot->SetRefreshShowCallback([this](const std::shared_ptr<StoryCellClass>& cell) { RefreshShowCallback(cell); });
    mFaceTimeStoryRoot->SetFaceTimeStoryFinishCallback([this] { FaceTimeStoryFinishCallback(); });
    // The old bubbles go before Start, which may already add new ones; clearing later would take
    // those away too.
    if (MessageListClass* list = mMessage_Conversation_UIRoot->GetMessageListClass()) list->Reset();
    RefreshShowUI();
}

void Message_ConversationView::RegisterEvent() {
    HOTFIX_VOID(Message_ConversationView, RegisterEvent, 0);
    Message_Conversation_UI_GameObjects* ui = mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects();
    using D = DelegateUtils::GameObjectDelegate;
    RegisterButtonClick(ui->ButtonSend.get(), D::Method(this, &Message_ConversationView::OnButtonSendCallBack));
    RegisterButtonClick(ui->ButtonEmoji.get(), D::Method(this, &Message_ConversationView::OnButtonEmojiCallBack));
    RegisterButtonClick(ui->ButtonBack.get(), D::Method(this, &Message_ConversationView::OnButtonBackCallBack));
    // The answer buttons share one handler that wants the answer's number and not the clicked
    // object, so each is bound with its own number.
    RegisterButtonClick(ui->ButtonOption3.get(), D::Bind(this, [this](engine::GameObject*) { OnButtonOptionCallBack(3); }));
    RegisterButtonClick(ui->ButtonOption2.get(), D::Bind(this, [this](engine::GameObject*) { OnButtonOptionCallBack(2); }));
    RegisterButtonClick(ui->ButtonOption1.get(), D::Bind(this, [this](engine::GameObject*) { OnButtonOptionCallBack(1); }));
    RegisterButtonClick(ui->ButtonRed.get(), D::Method(this, &Message_ConversationView::OnButtonRedCallBack));
    RegisterButtonClick(ui->ResetButton.get(), D::Method(this, &Message_ConversationView::OnResetButtonCallBack));
}

void Message_ConversationView::RefreshShowUI() {
    HOTFIX_VOID(Message_ConversationView, RefreshShowUI, 0);
    Message_Conversation_UI_GameObjects* ui = mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects();
    // Hidden before Start, because the finish callback may show it again while the player is
    // starting.
    Global::ShowItem(ui->ButtonRed.get(), false);
    FaceTime_UI_Root::SetMenInfoByStoryId(storyId, kMessage, ui->HeadIcon.get(), ui->NameText.get(), nullptr);
    // The player may be replaced from inside its own first steps; keep it alive through Start.
    std::shared_ptr<FaceTimeStoryRoot> player = mFaceTimeStoryRoot;
    if (player) player->Start();
    // A thread completed at least once can be played again, so a count of 0 hides the button.
    Global::ShowItem(ui->ResetButton.get(), ConversationModel()->GetCompleteTimes(kMessage, storyId) != 0);
}

// Shows the line the player has reached and decides how the next one comes. Speak, Sound, Cancel
// and Delete lines add a bubble and can go on by themselves. Option and SpeakPre lines stop here
// and wait for the user. Other statuses just put the bar back and clear the input.
void Message_ConversationView::RefreshShowCallback(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_VOID(Message_ConversationView, RefreshShowCallback, 0, cell);
    auto* line = dynamic_cast<IMessageCellClass*>(cell.get());
    MessageListClass* list = mMessage_Conversation_UIRoot ? mMessage_Conversation_UIRoot->GetMessageListClass() : nullptr;
    // The cast of a null cell also gives null, so this check covers the uses of cell below.
    if (!line || !list) return;
    // A SpeakPre line leaves the bar where it is. If one follows a choice, the bar stays raised
    // until OnButtonSendCallBack lowers it.
    if (cell->storyStatus != StoryStatus::SpeakPre) {
        MoveInput(0);
        list->ResetViewPos();
    }
    // Wipes what an earlier line left in the input bar; SpeakPre fills it again below.
    SetInputInfo(0);
    const float pointTime = line->GetPointTime();
    const float showTime = line->GetShowTime();
    switch (cell->storyStatus) {
        case StoryStatus::Option: {
            auto param = std::make_shared<FaceTime_OptionsViewParam>();
            param->storyType = cell->storyTemplateBase ? cell->storyTemplateBase->storyType : kMessage;
            param->choice = cell->storyTemplateBase ? cell->storyTemplateBase->optionId : 0;
            param->storyId = storyId;
            param->contentId = cell->storyTemplateBase ? cell->storyTemplateBase->contentId : 0;
            // Held weakly, so that a stored option param does not keep a replaced player alive;
            // once that player is gone the callback does nothing.
            std::weak_ptr<FaceTimeStoryRoot> player = mFaceTimeStoryRoot;
            param->callback = DelegateUtils::Int2Delegate([player](int eventId, int index) {
                if (auto p = player.lock()) p->PlayNextByOption(eventId, index);
            });
            // Stored before the timer is set, because SetOptionData reads this member when the
            // timer fires.
            mFacetime_OptionsViewParam = param;
            // Waits about two frames: at 60 frames a second, 2 × 0.0167 is roughly 0.033 seconds.
            After(2 * engine::Time::deltaTime(), [this] { SetOptionData(); });
            break;
        }
        case StoryStatus::SpeakPre:
            // The line stands in the input bar and nothing advances here: the send button calls
            // PlayNext.
            SetInputInfo(cell->GetContentLanguageId());
            break;
        case StoryStatus::Speak:
        case StoryStatus::Sound: {
            // Added before Advance, so that bubbles keep the order of the story even if the next
            // line is reported before Advance returns.
            engine::Ref<engine::GameObject> bubble(list->CreateNewNode(cell));
            const FaceTimeStorySpeakerType speaker = cell->GetSpeakType();
            // A WomenSpeak line goes on at once. A MenSpeak line holds the thread for its point
            // time, unless it is already finished: with a point time of 1.5, a new line waits 1.5
            // seconds and a finished one not at all. Another speaker gets a bubble but no step
            // onward.
            if (speaker == FaceTimeStorySpeakerType::WomenSpeak) {
                Advance();
            } else if (speaker == FaceTimeStorySpeakerType::MenSpeak) {
                if (line->IsAlreadyFinish())
                    Advance();
                else
                    After(pointTime, [this, bubble] {
                        // The reference is empty if the bubble was destroyed during the wait, and
                        // the thread is then not moved on.
                        if (bubble) Advance();
                    });
            }
            break;
        }
        case StoryStatus::Cancel: {
            engine::Ref<engine::GameObject> bubble(list->CreateNewNode(cell));
            if (line->IsAlreadyFinish()) {
                Advance();
            } else {
                // The two waits add up: a point time of 1.5 and a show time of 2 hold the thread
                // for 3.5 seconds. Since they are nested, the check for a replaced player is made
                // after each of them.
                After(pointTime, [this, bubble, showTime] {
                    After(showTime, [this, bubble] {
                        if (bubble) Advance();
                    });
                });
            }
            break;
        }
        case StoryStatus::Delete: {
            engine::Ref<engine::GameObject> bubble(list->CreateNewNode(cell));
            After(pointTime, [this, bubble, showTime] {
                if (!bubble) return;
                // Hidden and not destroyed, because the list still holds the bubble and destroys
                // it in its own Reset. The thread goes on one show time later.
                bubble->SetActive(false);
                After(showTime, [this] { Advance(); });
            });
            break;
        }
        default:
            break;
    }
}

void Message_ConversationView::FaceTimeStoryFinishCallback() {
    HOTFIX_VOID(Message_ConversationView, FaceTimeStoryFinishCallback, 0);
    // If the model does not yet count the thread as complete, the button is left to the
    // PBFMCompletedACK branch of Message_ConversationModelRefresh.
    if (!ConversationModel()->IsComplete(kMessage, storyId)) return;
    Global::ShowItem(mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects()->ButtonRed.get(),
                     ConversationModel()->GetNewStoryCount(kMessage, peopleId) > 0);
}

// Fills the answer buttons from the SELECT row of the stored option, then raises the input bar to
// make room for them. Without a stored option or a row, nothing is shown and the thread stays
// where it is.
void Message_ConversationView::SetOptionData() {
    HOTFIX_VOID(Message_ConversationView, SetOptionData, 0);
    if (!mFacetime_OptionsViewParam) return;
    const tvrtemplate::SELECT* row = TemplateManager::GetInstance()->GetSELECTById(mFacetime_OptionsViewParam->choice);
    if (!row) return;
    Message_Conversation_UI_GameObjects* ui = mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects();
    SetOption(1, ui->ButtonOption1.get(), ui->ButtonOption1_Text.get(), ui->ButtonOption1_Image_love.get(), AnswerText(*row, 1),
              AnswerEvent(*row, 1));
    SetOption(2, ui->ButtonOption2.get(), ui->ButtonOption2_Text.get(), ui->ButtonOption2_Image_love.get(), AnswerText(*row, 2),
              AnswerEvent(*row, 2));
    SetOption(3, ui->ButtonOption3.get(), ui->ButtonOption3_Text.get(), ui->ButtonOption3_Image_love.get(), AnswerText(*row, 3),
              AnswerEvent(*row, 3));
    MessageListClass* list = mMessage_Conversation_UIRoot->GetMessageListClass();
    if (engine::RectTransform* options = BubbleRectOf(ui->OptionsNode.get())) {
        const float h = options->rect().height;
        // The bar rises by the height of the options node: 240 high puts it at local y 240. A
        // height of 0 would count as the resting place in MoveInput, which hides the answers just
        // shown.
        MoveInput(h);
        // The bubbles move up by the same height, but just when the list reports that they need
        // to.
        if (list && list->IsMoveView(h)) list->SetViewPos(h);
    }
    if (!list) return;
    // Set once the answers are up; the send button takes a choice as made only with this flag and
    // isAlreadyShowSelectOption both set.
    isShowOptionStatus = true;
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    if (tutorial->IsNewPlayer()) tutorial->SendMsgToTutorial(TutorialMessageType::IMessagePlayerOperation, {}, {});
}

void Message_ConversationView::SetOption(uint32_t index, engine::GameObject* button, engine::GameObject* label, engine::GameObject* mark,
                                         uint32_t textId, uint32_t eventId) {
    HOTFIX_VOID(Message_ConversationView, SetOption, 0, index, button, label, mark, textId, eventId);
    // An event of 0 means the row has no such answer. A row with events for 1 and 2 alone shows
    // two buttons and hides the third.
    if (eventId == 0) {
        Global::ShowItem(button, false);
        return;
    }
    auto* text = engine::IsAlive(label) ? label->GetComponent<engine::Text>() : nullptr;
    // Without a text component the button keeps the visibility it had, as it is shown after its
    // text is set.
    if (!text) return;
    text->SetText(TextManager::GetInstance()->GetLocalizationString(textId, true));
    Global::ShowItem(button, true);
    const uint32_t line = mFaceTimeStoryRoot ? mFaceTimeStoryRoot->GetNowContentId() : 0;
    // The mark appears on an answer that the model says can give no love value, the same test that
    // makes OnButtonOptionCallBack ask before taking it.
    Global::ShowItem(mark, !ConversationModel()->IsCanGetLoveValue(kMessage, storyId, line, index));
}

void Message_ConversationView::OnButtonOptionCallBack(uint32_t index) {
    HOTFIX_VOID(Message_ConversationView, OnButtonOptionCallBack, 0, index);
    if (!mFacetime_OptionsViewParam) return;
    const tvrtemplate::SELECT* row = TemplateManager::GetInstance()->GetSELECTById(mFacetime_OptionsViewParam->choice);
    if (!row) return;
    const int32_t eventId = static_cast<int32_t>(AnswerEvent(*row, index));
    const uint32_t line = mFaceTimeStoryRoot ? mFaceTimeStoryRoot->GetNowContentId() : 0;
    auto model = ConversationModel();
    // Asks first when this answer can give no love value while others are still unpicked. If
    // answer 1 is spent and 2 is new, tapping 1 asks and tapping 2 goes straight on. Once the
    // model reports them all picked, there is no question.
    if (!model->IsAlreadySelectAllOption(kMessage, storyId, line) && !model->IsCanGetLoveValue(kMessage, storyId, line, index)) {
        std::weak_ptr<FaceTimeStoryRoot> player = mFaceTimeStoryRoot;
        MsgBoxView::Show(kChosenBeforeText, DelegateUtils::BoolDelegate::Bind(this, [this, player, eventId, index](bool yes) {
                             // An answer for the thread that asked, not for one opened since.
                             if (yes && player.lock() == mFaceTimeStoryRoot) ChooseAnswer(eventId, index);
                         }),
                         true, std::string(), std::string());
        return;
    }
    ChooseAnswer(eventId, index);
}

// Both the direct tap and the confirmed one end here. The choice goes to the player through the
// param's callback, which leads to PlayNextByOption.
void Message_ConversationView::ChooseAnswer(int32_t eventId, uint32_t index) {
    HOTFIX_VOID(Message_ConversationView, ChooseAnswer, 0, eventId, index);
    if (!mFacetime_OptionsViewParam) return;
    isAlreadyShowSelectOption = true;
    // A copy keeps the param alive during its own callback: the player may report another Option
    // line from inside it, and that replaces the member.
    auto param = mFacetime_OptionsViewParam;
    if (param->callback) Global::SafelyInvoke(param->callback, static_cast<int>(eventId), static_cast<int>(index));
}

// Sends the line waiting in the input bar. It acts in two cases, when the current line is a
// WomenSpeak one or when an answer has been chosen; otherwise the press does nothing.
void Message_ConversationView::OnButtonSendCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Message_ConversationView, OnButtonSendCallBack, 0, go);
    const bool answered = isShowOptionStatus && isAlreadyShowSelectOption;
    if (answered) {
        // After a choice the bar is still raised, so it goes back down here, which also hides the
        // answers, and the bubbles return to their place.
        MoveInput(0);
        MessageListClass* list = mMessage_Conversation_UIRoot->GetMessageListClass();
        if (!list) return;
        list->ResetViewPos();
    }
    // The local copy keeps the player alive through PlayNext, even if a callback on the way
    // replaces the member.
    std::shared_ptr<FaceTimeStoryRoot> player = mFaceTimeStoryRoot;
    if (!player || player->IsFinish()) return;
    if (player->CheckNowSpeakType() != FaceTimeStorySpeakerType::WomenSpeak && !answered) return;
    if (ConversationModel()->IsComplete(player->GetStoryType(), player->GetStoryId())) return;
    player->PlayNext();
    // Cleared after the step, so the next press needs a new choice. An Option line reached inside
    // PlayNext is not undone by this, as SetOptionData sets its flag later, from a timer.
    isShowOptionStatus = false;
    isAlreadyShowSelectOption = false;
}

// Sends the request and changes nothing on screen; the replay begins when PBFMResetACK reaches
// Message_ConversationModelRefresh.
void Message_ConversationView::OnResetButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Message_ConversationView, OnResetButtonCallBack, 0, go);
    ConversationModel()->SendReset(kMessage, storyId);
}

void Message_ConversationView::OnButtonRedCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Message_ConversationView, OnButtonRedCallBack, 0, go);
    // Opened with the person and not the thread, in line with the button being shown by that
    // person's count of new stories.
    UIManager::GetInstance()->Show("uiimessage_new", std::any(peopleId));
}

void Message_ConversationView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Message_ConversationView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Message_ConversationView::OnButtonEmojiCallBack(engine::GameObject* go) { HOTFIX_VOID(Message_ConversationView, OnButtonEmojiCallBack, 0, go); }

// A text id of 0 empties the field without asking the text table.
void Message_ConversationView::SetInputInfo(uint32_t textId) {
    HOTFIX_VOID(Message_ConversationView, SetInputInfo, 0, textId);
    Message_Conversation_UI_GameObjects* ui = mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects();
    SetText(ui->InputFieldText.get(), textId == 0 ? std::string() : TextManager::GetInstance()->GetLocalizationString(textId, true));
    // Rebuilt at once, so that the field has the size of its new text in this same frame.
    if (engine::RectTransform* field = BubbleRectOf(ui->InputField.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(field);
}

// Handles two of the shared model's notifications. A reset of a text thread opens that thread from
// its start through Init; a completion updates the new story and replay buttons. Other types are
// ignored.
void Message_ConversationView::Message_ConversationModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(Message_ConversationView, Message_ConversationModelRefresh, 0, type, obj);
    if (type == static_cast<int32_t>(FaceTimeModelType::PBFMResetACK)) {
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBFMResetACK>>(&obj);
        // Only a text thread's reset replays here; a call's id names no MESSAGE row.
        if (ack && *ack && (*ack)->category == kMessage) Init(std::any((*ack)->id));
        return;
    }
    if (type == static_cast<int32_t>(FaceTimeModelType::PBFMCompletedACK)) {
        Message_Conversation_UI_GameObjects* ui = mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects();
        // This count is per person, so a new story in another thread of the same person shows the
        // button too.
        Global::ShowItem(ui->ButtonRed.get(), ConversationModel()->GetNewStoryCount(kMessage, peopleId) > 0);
        Global::ShowItem(ui->ResetButton.get(), ConversationModel()->GetCompleteTimes(kMessage, storyId) != 0);
    }
}

void Message_ConversationView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Message_ConversationView, SetText, 0, obj, text);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

void Message_ConversationView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Message_ConversationView, SetText, 1, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

void Message_ConversationView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Message_ConversationView, SetSprite, 0, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assetId), false, nullptr);
}

void Message_ConversationView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Message_ConversationView, SetSprite, 1, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, nullptr);
}

void Message_ConversationView::OnEnable() {
    HOTFIX_VOID(Message_ConversationView, OnEnable, 0);
    UIDialog::OnEnable();
    // Subscribed under the view's GUID, which OnDisable uses to unsubscribe; the two must stay a
    // pair.
    ConversationModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &Message_ConversationView::Message_ConversationModelRefresh));
}

void Message_ConversationView::OnDisable() {
    HOTFIX_VOID(Message_ConversationView, OnDisable, 0);
    UIDialog::OnDisable();
    ConversationModel()->RemoveDelegate(GetGUID());
    // A voice from the Dialog group could otherwise play on after the view is gone. The manager
    // itself may be missing by then, hence the check.
    if (AudioManager* audio = AudioManager::GetInstance()) audio->StopGroup(SoundGroupType::Dialog, 0);
}

// The dialog's opening and closing animation watch does not run here.
void Message_ConversationView::LateUpdate() { HOTFIX_VOID(Message_ConversationView, LateUpdate, 0); }

// Runs a step after a delay, provided the player in place now is still in place then. If Init
// opens another thread one second into a two second wait, the step is dropped and cannot push the
// new thread forward. Called without a player, it runs nothing.
void Message_ConversationView::After(float seconds, std::function<void()> then) {
    HOTFIX_VOID(Message_ConversationView, After, 0, seconds, then);
    // Weak, so a pending timer does not keep a replaced player alive.
    std::weak_ptr<FaceTimeStoryRoot> owner = mFaceTimeStoryRoot;
    TimerManager::GetInstance()->AddTimer(seconds, DelegateUtils::VoidDelegate::Bind(this, [this, owner, then = std::move(then)] {
                                              auto player = owner.lock();
                                              if (player && player == mFaceTimeStoryRoot) then();
                                          }),
                                          nullptr);
}

// Keeps its own hold on the player, which may be replaced while PlayNext is still running.
void Message_ConversationView::Advance() {
    HOTFIX_VOID(Message_ConversationView, Advance, 0);
    std::shared_ptr<FaceTimeStoryRoot> player = mFaceTimeStoryRoot;
    if (player) player->PlayNext();
}

// Takes a position, not a distance, so repeated calls do not add up: 240 twice leaves the bar at
// 240. It also sets x and z to 0, which relies on the bar resting at its local origin.
void Message_ConversationView::MoveInput(float y) {
    HOTFIX_VOID(Message_ConversationView, MoveInput, 0, y);
    Message_Conversation_UI_GameObjects* ui = mMessage_Conversation_UIRoot->GetMessage_Conversation_UI_GameObjects();
    if (ui->Input) ui->Input->transform()->SetLocalPosition({0, y, 0});
    // The answers have their place where the raised bar left room: back at rest the bar takes it
    // again, and answers left standing there would lie over it.
    if (y == 0)
        for (const auto* answer : {&ui->ButtonOption1, &ui->ButtonOption2, &ui->ButtonOption3})
            if (*answer) Global::ShowItem(answer->get(), false);
}

HOTFIX_EXPOSE(Message_ConversationView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_LateUpdate,
              BaseProxy_GetPreloadList, storyId, peopleId, isShowOptionStatus, isAlreadyShowSelectOption);

}  // namespace client
