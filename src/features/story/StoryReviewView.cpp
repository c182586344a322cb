/*
 * Builds a scrolling list from the rows the story model gives, by copying the "StoryNode" template
 * once for each row worth showing. Init takes the story view and the close callback out of the
 * parameter, fills the list and pauses the story. A line's voice id travels from InitDialogueData
 * to the click handler in the AttachInfo of its replay button, so one handler serves every line.
 * Closing runs the callback first and then asks the UIManager to close the view.
 */
#include "features/story/StoryReviewView.h"

#include "config/TextManager.h"
#include "config/UniformStoryData.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SoundUtil.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/audio/AudioManager.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryView.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/AttachInfo.h"

namespace client::Story {

namespace {

using BagPtr = std::shared_ptr<Bundle>;

// Does nothing when the node is null or carries no Text, so callers can pass the result of GetItem
// unchecked.
void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

StoryReviewView::StoryReviewView() = default;

void StoryReviewView::Start() {
    UIDialog::Start();
    if (engine::GameObject* close = GetItem("CloseButton"))
        EventTriggerClick::Register(close, DelegateUtils::GameObjectDelegate::Method(this, &StoryReviewView::OnClickCloseCallBack), true);
}

void StoryReviewView::Init(std::any param) {
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another type instead of throwing; without a bag,
    // storyView and closeCallback keep the values they had.
    if (auto* bag = std::any_cast<BagPtr>(&param); bag && *bag) {
        storyView = engine::Ref<StoryView>((*bag)->GetValue<StoryView*>("StoryView"));
        closeCallback = (*bag)->GetValue<DelegateUtils::VoidDelegate>("CloseCallback");
    }
    // The nodes are looked up while the references are still empty, so a second Init reuses them.
    if (!mContentPanel) mContentPanel = engine::Ref<engine::GameObject>(GetItem("Content"));
    if (!mScrollView) mScrollView = engine::Ref<engine::GameObject>(GetItem("ScrollView"));
    if (mScrollView && !mScrollRect) mScrollRect = engine::Ref<engine::ScrollRect>(mScrollView->GetComponent<engine::ScrollRect>());
    FillList();
    if (storyView) storyView->Pause();
}

// The template is active while it is copied and switched off at the end, so that it does not stand
// in the list as a line of its own.
void StoryReviewView::FillList() {
    if (mContentPanel) mContentPanel->SetActive(true);
    auto model = ModelManager::GetRequired<StoryModel>();
    const StoryModel::RowList rows = model->GetPrevDialogs();
    engine::GameObject* proto = GetItem("StoryNode");
    if (!proto) {
        Log::LogError("StoryReviewView: cannot find StoryNode.");
        return;
    }
    proto->SetActive(true);
    ClearInstantiateGameObject(proto);  // a second Init lists the lines anew
    for (const auto& row : rows) {
        // Null rows and rows whose text the model refuses get no line.
        if (!row || !StoryModel::IsStoryValidReview(row->txt_contents)) continue;
        engine::GameObject* line = InstantiateGameObject(proto, proto->transform()->parent());
        if (line) InitDialogueData(line, *row);
    }
    proto->SetActive(false);
    if (mScrollRect) mScrollRect->SetVerticalNormalizedPosition(0);
}

// A speaker_id of 0 means narration: the voice-over node is shown and the speaker node hidden;
// with any other id it is the reverse.
void StoryReviewView::InitDialogueData(engine::GameObject* obj, const UniformStoryData& data) {
    engine::GameObject* speaker = GetItem(obj, SPEAKER_NODE);
    engine::GameObject* voiceOver = GetItem(obj, VOICEOVER_NODE);
    const bool hasSpeaker = data.speaker_id != 0;
    if (speaker) speaker->SetActive(hasSpeaker);
    if (voiceOver) voiceOver->SetActive(!hasSpeaker);
    const std::string text = TextManager::GetInstance()->GetLocalizationString(data.txt_contents, true);
    auto model = ModelManager::GetRequired<StoryModel>();
    if (hasSpeaker && speaker) {
        SetText(GetItem(speaker, "NameText"), StoryModel::GetSpeakerName(data.speaker_id));
        // Lines of a branch use a label of their own. The unused label is switched off and the
        // used one on, because both sit under the same speaker node.
        const bool branch = model->IsBranchDialog(data.event_id);
        engine::GameObject* target = GetItem(speaker, branch ? "DialogueOptionText" : "ContentText");
        engine::GameObject* other = GetItem(speaker, branch ? "ContentText" : "DialogueOptionText");
        if (other) other->SetActive(false);
        if (target) {
            target->SetActive(true);
            SetText(target, text);
        }
    } else if (!hasSpeaker && voiceOver) {
        SetText(GetItem(voiceOver, "ContentText_Voiceover"), text);
    }
    if (engine::GameObject* replay = GetItem(obj, "ButtonReplay")) {
        replay->SetActive(data.voice_id != 0);
        // The cast matters: the click handler asks for exactly int32_t, and any_cast would give
        // null if the id were stored with another integer type.
        Global::AddComponentIfNotExist<AttachInfo>(replay)->mParam = static_cast<int32_t>(data.voice_id);
        EventTriggerClick::Register(replay, DelegateUtils::GameObjectDelegate::Method(this, &StoryReviewView::OnClickVoiceCallBack), true);
    }
}

void StoryReviewView::OnClickVoiceCallBack(engine::GameObject* obj) {
    if (!obj) {
        Log::LogError("StoryReviewView.OnClickVoiceCallBack: the button is null.");
        return;
    }
    auto* info = obj->GetComponent<AttachInfo>();
    const auto* voice = info ? std::any_cast<int32_t>(&info->mParam) : nullptr;
    // A missing AttachInfo, a value of another type and an id below 1 all end here without a
    // sound.
    if (!voice || *voice < 1) return;
    AudioManager* audio = AudioManager::GetInstance();
    if (!audio) return;
    // The Dialog group is stopped first, so that a second tap, or a tap on another line, does not
    // play two voices over each other.
    audio->StopGroup(SoundGroupType::Dialog, 0);
    audio->Play(SoundGroupType::Dialog, *voice, 0, 0, transform());
}

void StoryReviewView::OnClickCloseCallBack(engine::GameObject* obj) {
    (void)obj;
    Global::SafelyInvoke(closeCallback);
    UIManager::GetInstance()->Close(UIPaths::UI_STORY_REVIEW);
}

}  // namespace client::Story
