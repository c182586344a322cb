/*
 * Plays the actions of a story row on the StoryView: dialog text and voice, the role picture or
 * model, music and sounds, item icons, click prompts, and the option, name and inserted-story
 * steps. OnOpen starts the work and OnTick reports whether the action still holds the row. Work
 * that outlasts OnOpen, such as fades, loads, typing, voice and clicks, ends in callbacks that
 * change a small shared status. Most callbacks hold that status weakly, so it also tells them
 * whether the action still exists; timer handlers capture the action directly and are cancelled in
 * its destructor instead. Dialog boxes, frames and renderers are kept on the view and reused by
 * later actions, so an action must cope with what the one before it left there.
 */
#include "features/story/StoryActions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/UniformStoryData.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/StoryTables.h"
#include "core/TimerManager.h"
#include "core/Log.h"
#include "core/SoundUtil.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "features/audio/AudioManager.h"
#include "features/charactermodel/AccompanyEventType.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/story/DialogBoxBg.h"
#include "features/story/DialogBoxItem.h"
#include "features/story/StoryActionGenerator.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryView.h"
#include "features/story/TextTyperEffect.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/AttachColor.h"
#include "ui/tween/DoTweenUtil.h"
#include "ui/widgets/CustomText.h"

namespace client::Story {

namespace {

using RS = BevTree::RunningStatus;

// Success once neither the typing nor the voice holds the row.
void SettleStatus(StoryAction_PlayDialog::Flags& f) {
    // Typing and voice can end in either order, so this runs after one of them ends. With the text
    // finished and the voice still playing the result is Running; the voice's own completion then
    // settles it again.
    f.status = (f.isTypingText || f.isTalkingVoice) ? RS::Running : RS::Success;
}

}  // namespace

StoryAction_PlayDialog::StoryAction_PlayDialog(StoryView* view) : StoryAction(view) { InitUIObjects(); }

void StoryAction_PlayDialog::InitUIObjects() {
    // The dictionaries live on the view, so the first dialog action fills them and later ones stop
    // here, which also skips the frames and the portrait. If no box was found the dictionary stays
    // empty and the next action tries again.
    if (!storyView || !storyView->m_DlgBoxDict.empty()) return;
    for (const char* each : {StoryView::DLGBOX_NAME_R, StoryView::DLGBOX_NAME_L, StoryView::DLGBOX_NAME_L2,
                             StoryView::DLGBOX_NAME_N, StoryView::DLGBOX_NAME_FREE}) {
        engine::GameObject* go = GetItem(each);
        // A layout missing from the prefab is left out of the dictionary; asking for it later logs
        // an error and yields no box.
        if (!go) continue;
        DialogBoxItem* item = Global::AddComponentIfNotExist<DialogBoxItem>(go);
        if (!item) continue;
        item->Init();
        storyView->m_DlgBoxDict[each] = item;
    }
    engine::GameObject* frames = GetItem("BgTypesNode");
    if (!frames) {
        Log::LogError("can not find the BgTypesNode at uistory.");
    } else {
        // The parent has to be active, because frames are switched one by one beneath it and a
        // child of an inactive node is not drawn.
        frames->SetActive(true);
        engine::Transform* root = frames->transform();
        for (int i = 0; root && i < root->childCount(); ++i) {
            engine::GameObject* child = root->GetChild(i) ? root->GetChild(i)->gameObject() : nullptr;
            // Frames are keyed by node name, which must match the strings FrameName returns. With
            // two children of the same name the first one is kept.
            if (!child || storyView->m_DlgBkgDict.count(child->name())) continue;
            storyView->m_DlgBkgDict[child->name()] = Global::AddComponentIfNotExist<DialogBoxBg>(child);
            child->SetActive(false);
        }
    }
    // The heroine's portrait in the left layout, talking, in the make-up of the outing the story
    // belongs to (the bag's "eventType") or her default one.
    engine::GameObject* head = GetItem("PortraitImage");
    storyView->m_NvzhuHead = engine::Ref<engine::GameObject>(head);
    // Without the portrait node no renderer is made; DialogBox_FillContent checks for the renderer
    // before it plays an expression.
    if (!head) return;
    std::any eventType;
    if (std::shared_ptr<Bundle> bag = storyView->Bag(); bag && bag->Contains("eventType")) {
        // The bag may hold the value as the enum or as a plain integer, so the stored type decides
        // how it is read. With no such key, eventType stays an empty std::any.
        if (const std::type_info* type = bag->GetTypeOf("eventType"); type && *type == typeid(AccompanyEventType))
            eventType = bag->GetValue<AccompanyEventType>("eventType");
        else
            eventType = static_cast<AccompanyEventType>(bag->GetValue<int32_t>("eventType"));
    }
    storyView->m_NvzhuRender = engine::Ref<Live2DRender>(Live2DRender::LoadGirlLive2D(head, true, {}, true, eventType, E_LIVE2D::HALF));
}

// Maps the row's dialog type to a layout key. The type What has two sides: speaker 1 gets the left
// layout, and other speakers get the right one.
std::string StoryAction_PlayDialog::LayoutName() const {
    switch (static_cast<DlgType>(dlg_type)) {
        case DlgType::What: return speaker_id == 1 ? StoryView::DLGBOX_NAME_L : StoryView::DLGBOX_NAME_R;
        case DlgType::DLG_N: return StoryView::DLGBOX_NAME_N;
        case DlgType::DLG_L2: return StoryView::DLGBOX_NAME_L2;
        case DlgType::DLG_FREE: return StoryView::DLGBOX_NAME_FREE;
    }
    // Reached because dlg_type is a raw number that may match none of the enum's values. The empty
    // key tells GetTargetDialogBoxItem that there is no box.
    return "";
}

// More than a lookup: it also makes the chosen layout the visible one. For an unknown type it
// returns null before touching any box, so what is on screen stays as it was.
DialogBoxItem* StoryAction_PlayDialog::GetTargetDialogBoxItem() {
    const std::string key = LayoutName();
    return key.empty() ? nullptr : DialogBox_ShowOnlyDialogBoxItem(key);
}

DialogBoxItem* StoryAction_PlayDialog::DialogBox_ShowOnlyDialogBoxItem(const std::string& key) {
    if (!storyView) return nullptr;
    // The switching happens before the lookup, so a key that is not in the dictionary leaves the
    // live boxes hidden as well as logging the error.
    for (auto& [each, item] : storyView->m_DlgBoxDict)
        if (engine::IsAlive(item)) item->gameObject()->SetActive(each == key);
    auto found = storyView->m_DlgBoxDict.find(key);
    if (found == storyView->m_DlgBoxDict.end() || !engine::IsAlive(found->second)) {
        Log::LogError("can not find the component by key: " + key);
        return nullptr;
    }
    return found->second;
}

// Several ids share a frame, so a frame name cannot be turned back into an id: 3 and 4 both give
// bkg_2. An unlisted id such as 9 falls back to bkg_1, so the result is a usable name for any
// input; whether that frame exists is checked by the caller.
std::string StoryAction_PlayDialog::FrameName(uint32_t dlgWindowId) {
    switch (dlgWindowId) {
        case 0: return "bkg_0";
        case 1:
        case 2: return "bkg_1";
        case 3:
        case 4: return "bkg_2";
        case 5: return "bkg_3";
        case 6: return "bkg_4";
        case 7: return "bkg_5";
        default: return "bkg_1";
    }
}

DialogBoxBg* StoryAction_PlayDialog::DialogBox_GetDialogBoxBg(uint32_t dlgWindowId) {
    const std::string frame = FrameName(dlgWindowId);
    // With no view the iterator is only value-initialised and must not be compared. The test below
    // therefore asks for the view first and short-circuits.
    auto found = storyView ? storyView->m_DlgBkgDict.find(frame) : decltype(storyView->m_DlgBkgDict.end()){};
    if (!storyView || found == storyView->m_DlgBkgDict.end() || !engine::IsAlive(found->second)) {
        Log::LogError("Story DialogBox_GetDialogBoxBg: Cannot find " + frame);
        return nullptr;
    }
    return found->second;
}

void StoryAction_PlayDialog::DialogBox_SetDlgWindowBkg(uint32_t dlgWindowId) {
    if (!storyView) return;
    // If the frame is missing, wanted is null and the live frames are all made invisible instead
    // of leaving the previous row's frame up.
    DialogBoxBg* wanted = DialogBox_GetDialogBoxBg(dlgWindowId);
    for (auto& [each, bg] : storyView->m_DlgBkgDict)
        if (engine::IsAlive(bg)) bg->SetVisible(wanted && bg == wanted);
}

// Position 0 hangs the box from the middle of its parent's bottom edge, position 1 from the
// parent's centre. Another value is logged and leaves the box where it was.
void StoryAction_PlayDialog::SetDialogBoxPos(uint32_t posType) {
    engine::GameObject* box = GetItem(StoryView::DIALOG_BOX_PATH);
    auto* rect = box ? dynamic_cast<engine::RectTransform*>(box->transform()) : nullptr;
    if (!rect) return;
    engine::Vector2 anchors;
    float y = 0;
    if (posType == 0) {
        anchors = {0.5f, 0};
        y = 50;
    } else if (posType == 1) {
        anchors = {0.5f, 0.5f};
        y = -997;
    } else {
        Log::LogError("StoryView.SetDialogBoxPos: Unknown pos type " + std::to_string(posType));
        return;
    }
    // Both anchors get the same point, so the box keeps its own size instead of stretching with
    // the parent. Its x is read back and kept; only y is set.
    rect->SetAnchorMin(anchors);
    rect->SetAnchorMax(anchors);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

// Clears the hidden layouts too, so a layout shown by a later row does not appear with old words
// in it.
void StoryAction_PlayDialog::DialogBox_ClearText() {
    if (!storyView) return;
    for (auto& [each, item] : storyView->m_DlgBoxDict)
        if (engine::IsAlive(item)) item->ClearText();
}

// Takes the colours from the first frame whose node is active, so the frame must be chosen before
// the text is filled in. Null means no active frame, or one without the component, and the text
// then keeps the colours it has.
AttachColor* StoryAction_PlayDialog::GetAttchColor() {
    if (!storyView) return nullptr;
    for (auto& [each, bg] : storyView->m_DlgBkgDict)
        if (engine::IsAlive(bg) && bg->gameObject()->activeSelf()) return bg->GetComponent<AttachColor>();
    return nullptr;
}

// Prepares the box but does not write the words. That waits for needFillContent, which is raised
// at once or at the end of the entry fade and picked up by OnTick.
void StoryAction_PlayDialog::OnOpen(BevTree::Context& context) {
    (void)context;
    if (!storyView) {
        flags->status = RS::Success;
        return;
    }
    // The old words go first, otherwise they would show through while the box fades in.
    DialogBox_ClearText();
    DialogBox_SetDlgWindowBkg(dlg_window_id);
    storyView->DialogBox_Visiable(true);
    SetDialogBoxPos(dlg_window_pos);
    // Raised before there is any typing, so that a tap during the fade counts as one during
    // typing. ForceFinish then finds no text component yet and ignores it.
    flags->isTypingText = true;
    if (enter_animation) {
        // The fade may outlast the action. Its callback touches only the shared flags, and only
        // while they still exist.
        std::weak_ptr<Flags> weak = flags;
        DoTweenUtil::AlphaFromTo(GetItem(StoryView::DIALOG_BOX_PATH), 0, 1, kEnterFadeSeconds, [weak] {
            if (auto f = weak.lock()) f->needFillContent = true;
        });
        // No box to fade: nothing would ever fill the line in.
        if (!GetItem(StoryView::DIALOG_BOX_PATH)) flags->needFillContent = true;
    } else {
        flags->needFillContent = true;
    }
    // Window 0 is shown without the auto-play and review buttons; the other windows get both.
    const bool buttons = dlg_window_id != 0;
    if (storyView->m_AutoButton) storyView->m_AutoButton->SetActive(buttons);
    if (storyView->m_ReviewButton) storyView->m_ReviewButton->SetActive(buttons);

    // A long line grows the frame; a short one leaves it (frames get their size back when hidden).
    DialogBoxItem* item = GetTargetDialogBoxItem();
    // Leaving here skips just the resizing. The fill step still runs later and handles a missing
    // box or text on its own.
    if (!item || !item->m_words) return;
    engine::Text* text = item->m_words.get();
    std::string prepared = words;
    // Measures the string as CustomText processes it, since its line count may differ from that of
    // the raw words.
    if (auto* custom = dynamic_cast<CustomText*>(text)) prepared = custom->HandleText(words, 0);
    auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
    const engine::Vector2 size = rect ? engine::Vector2{rect->rect().width, rect->rect().height} : engine::Vector2{0, 0};
    engine::TextGenerator generator;
    engine::TextGenerationSettings settings = text->GetGenerationSettings(size);
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;  // count the lines cut off below the area too
    generator.Populate(prepared, settings);
    // Estimates the height as font size times line spacing times line count. Size 30, spacing 1.2
    // and 4 lines need 144; if the box's original height is 100, the frame is asked to grow by 44.
    const float needed = static_cast<float>(text->fontSize()) * text->lineSpacing() * static_cast<float>(generator.lineCount());
    if (item->OriginalHeight() < needed)
        if (DialogBoxBg* bg = DialogBox_GetDialogBoxBg(dlg_window_id)) bg->ModifyHeight(needed - item->OriginalHeight());
}

BevTree::RunningStatus StoryAction_PlayDialog::OnTick(BevTree::Context& context) {
    (void)context;
    // The flag is left up while the action is paused, so the text is filled in on the first tick
    // after the pause.
    if (flags->needFillContent && !paused()) {
        flags->needFillContent = false;
        DialogBox_FillContent();
    }
    // A negative finishTypingAt means that no minimum-typing wait is pending. The wait is checked
    // here against the level clock rather than by a timer, so there is nothing to cancel when the
    // action goes.
    if (flags->finishTypingAt >= 0 && engine::Time::timeSinceLevelLoad() >= flags->finishTypingAt) DelayFinishTyping();
    return flags->status;
}

// Writes name and words into the visible layout, then starts the typewriter and the voice. The
// exits taken before the typewriter starts clear isTypingText themselves, because no typing
// callback would come to do it and the row would stay Running.
void StoryAction_PlayDialog::DialogBox_FillContent() {
    DialogBoxItem* item = GetTargetDialogBoxItem();
    if (!item) {
        flags->isTypingText = false;
        flags->status = RS::Success;
        return;
    }
    // Only the left layout used by speaker 1 shows the portrait, so the expression is played for
    // that case alone. An empty string or "0" means that the row asks for none.
    if (dlg_type == static_cast<uint32_t>(DlgType::What) && speaker_id == 1 && storyView && storyView->m_NvzhuRender &&
        !iconMotion.empty() && iconMotion != "0") {
        Live2DComponent* heroine = storyView->m_NvzhuRender->Live2DComp();
        if (heroine && heroine->aniCtrl()) heroine->aniCtrl()->PlayExpression(iconMotion);
    }
    // The free layout has no fixed place. Its position comes from the view's current row, not from
    // the action's own fields, and is fitted to the screen nodes first.
    if (dlg_type == static_cast<uint32_t>(DlgType::DLG_FREE) && storyView && storyView->m_curr()) {
        const auto& row = *storyView->m_curr();
        engine::Vector2 at = StoryActionGenerator::GetAutoFitPosition(storyView, {row.special_type_x, row.special_type_y},
                                                                      static_cast<PosRelativeTo>(row.special_set_type));
        item->transform()->SetLocalPosition({at.x, at.y, 0});
    }
    // A box without a text node cannot type, so the row is settled at once. The voice is not
    // started on this path.
    if (!item->m_words) {
        flags->isTypingText = false;
        SettleStatus(*flags);
        return;
    }
    AttachColor* colors = GetAttchColor();
    if (item->m_name) {
        // A row without a name writes an empty string, so an earlier speaker's name cannot stay on
        // the box.
        item->m_name->SetText(name.value_or(""));
        if (colors) item->m_name->SetColor(colors->nameColor);
    }
    // From here on the row counts as filled in: ForceTyperComplete, ForceFinish and OnResume use a
    // set textComponent as that sign.
    textComponent = item->m_words;
    if (colors) textComponent->SetColor(colors->color);
    textComponent->SetText(words);
    textComponent->SetAlignment(static_cast<engine::TextAnchor>(anchor));
    // Taken before the typewriter starts, since OnTypingFinished measures the minimum typing time
    // from it.
    beginTypingTime = engine::Time::timeSinceLevelLoad();
    std::weak_ptr<Flags> weak = flags;
    // The typewriter may outlive the action: its callbacks do nothing once the action is gone.
    auto finished = [this, weak] {
        if (weak.lock()) OnTypingFinished();
    };
    TextTyperEffect* typer = TextTyperEffect::Do(
        textComponent.get(), words, DelegateUtils::VoidDelegate(finished), true,
        StoryRichTextParser::CommandAction([this, weak](std::vector<std::string> list) {
            if (weak.lock()) DialogBox_TextInnerCommand(list);
        }),
        true);
    mTyper = engine::Ref<TextTyperEffect>(typer);
    // With no typewriter its finished callback will not come, so the same path is run by hand;
    // otherwise isTypingText would stay set.
    if (!typer) OnTypingFinished();
    StoryRole_PlayCharacterVoice(voice);
}

// Shows the arrow as soon as the words are out, but may hold the row a little longer. If
// MinTypingTime were 0.5, typing from 10.0 to 10.2 would set the deadline to 10.5, and OnTick
// would finish it then.
void StoryAction_PlayDialog::OnTypingFinished() {
    if (DialogBoxBg* bg = DialogBox_GetDialogBoxBg(dlg_window_id)) bg->SetArrowVisible(true);
    const float elapsed = engine::Time::timeSinceLevelLoad() - beginTypingTime;
    if (elapsed < MinTypingTime) {
        // Only the latest minimum-typing wait counts.
        flags->finishTypingAt = beginTypingTime + MinTypingTime;
        return;
    }
    DelayFinishTyping();
}

void StoryAction_PlayDialog::DelayFinishTyping() {
    // Resets the deadline first, so that later ticks do not run this again.
    flags->finishTypingAt = -1;
    flags->isTypingText = false;
    SettleStatus(*flags);
}

void StoryAction_PlayDialog::StoryRole_PlayCharacterVoice(uint32_t assetId) {
    // Asset 0 means that the row has no voice. This exit, like the one for a missing audio
    // manager, comes before isTalkingVoice is raised, because nothing would lower it again.
    if (assetId == 0) return;
    AudioManager* audio = AudioManager::GetInstance();
    if (!audio) return;
    flags->isTalkingVoice = true;
    std::weak_ptr<Flags> weak = flags;
    audio->Play(SoundGroupType::Dialog, static_cast<int32_t>(assetId), 0, 0, nullptr,
                // A role shown as a model moves its mouth with the voice.
                OnSoundStartCallback([view = engine::Ref<StoryView>(storyView)](int32_t, int32_t, engine::AudioSource* source, std::any) {
                    // roleAssetType is recorded by StoryAction_ShowRole when the role changes. The
                    // handler holds the view and not the action, since the model belongs to the
                    // view and may outlive this row.
                    if (!view || view->roleAssetType != EAssetType::Model || !view->m_Render) return;
                    Live2DComponent* model = view->m_Render->Live2DComp();
                    if (model && model->audioCtrl()) model->audioCtrl()->SetAudioSource(source);
                }),
                OnSoundCompleteCallback([weak](int32_t, engine::AudioSource*, std::any) {
                    // Completion works on the shared flags alone, so it is harmless when the
                    // action was destroyed while the voice played. If typing is still going on,
                    // SettleStatus keeps the row Running.
                    auto f = weak.lock();
                    if (!f) return;
                    f->isTalkingVoice = false;
                    SettleStatus(*f);
                }));
}

// Does nothing until the words have been filled in. It leaves the status alone, so the caller has
// to settle it afterwards.
void StoryAction_PlayDialog::ForceTyperComplete() {
    if (!textComponent) return;
    if (mTyper) mTyper->ForceComplete();
    // Cleared after ForceComplete on purpose: if that call reports the typing as finished,
    // OnTypingFinished may set a new deadline, and a skip must not wait for it.
    flags->isTypingText = false;
    flags->finishTypingAt = -1;
}

// Lowers the flag before stopping the sound, so a completion callback caused by the stop finds
// nothing left to change. The stop covers the whole Dialog group, not one clip, and the status is
// left to the caller.
void StoryAction_PlayDialog::ForceVoiceComplete() {
    flags->isTalkingVoice = false;
    if (AudioManager* audio = AudioManager::GetInstance()) audio->StopGroup(SoundGroupType::Dialog, kVoiceStopFadeSeconds);
}

// Recomputes the status from the two flags, for use after the Force functions that change only the
// flags.
void StoryAction_PlayDialog::RefreshStatus() { SettleStatus(*flags); }

// Skips one stage per call. During typing it completes the text, and the row stays Running if a
// voice is still playing; the next call stops the voice, ends the row and turns on auto-next.
void StoryAction_PlayDialog::ForceFinish(BevTree::Context& context) {
    (void)context;
    if (flags->isTypingText) {
        if (!textComponent) return;  // not filled in yet: the tap changes nothing
        ForceTyperComplete();
        SettleStatus(*flags);
    } else if (flags->isTalkingVoice) {
        ForceVoiceComplete();
        flags->status = RS::Success;
        if (storyView) storyView->SetAutoNext(true);
    } else {
        flags->status = RS::Success;
    }
}

// A voice interrupted by a pause is ended, not continued. If the text is still being typed the row
// goes on until that finishes; otherwise the row is over and the view may move on. Rows not filled
// in yet, or without a playing voice, are left alone.
void StoryAction_PlayDialog::OnResume() {
    if (!textComponent || !flags->isTalkingVoice) return;
    ForceVoiceComplete();
    if (flags->isTypingText) {
        flags->status = RS::Running;
    } else {
        flags->status = RS::Success;
        if (storyView) storyView->SetAutoNext(true);
    }
}

void StoryAction_PlayDialog::DialogBox_TextInnerCommand(const std::vector<std::string>& list) {
    // The words the typewriter reports are known; none of them does anything here.
    for (const std::string& each : list)
        if (each == "playmusic" || each == "playsound" || each == "playeffect") continue;
}

// ---- the role

namespace {

// The model is drawn through a RawImage and the picture through an Image, so the caller says which
// to look at. A node with no texture or sprite counts as empty and is not worth a fade.
bool NodeShowsSomething(engine::GameObject* node, bool rawImage) {
    if (!node) return false;
    if (rawImage) {
        auto* raw = node->GetComponent<engine::RawImage>();
        return raw && raw->texture();
    }
    auto* image = node->GetComponent<engine::Image>();
    return image && image->sprite();
}

// Yields null at whichever step is missing: the view, its renderer or the loaded model. Callers
// need just the one check.
Live2DComponent* RoleModel(StoryView* view) {
    Live2DRender* render = view ? view->m_Render.get() : nullptr;
    return render ? render->Live2DComp() : nullptr;
}

// Clears the asset of the node being left; the view may have closed meanwhile.
void ClearRoleAsset(StoryView* view, EAssetType type) {
    if (!view) return;
    // The type passed in is the kind being shown now, so the other one is emptied: Picture clears
    // the model renderer and Model clears the picture's sprite. For None nothing is cleared here.
    if (type == EAssetType::Picture) {
        if (view->m_Render) view->m_Render->SetAssetID(0, nullptr, {});
    } else if (type == EAssetType::Model) {
        UIAssetSpecify::LoadAndSetSprite(view->m_picGobj.get(), 0, false, nullptr);
    }
}

}  // namespace

StoryAction_ShowRole::StoryAction_ShowRole(StoryView* view) : StoryAction(view) {}

// Rounds the size to the nearest whole number and maps 1 to half, 2 to head and the rest to whole.
// Because halves go to the even number, 0.5 becomes 0 and gives whole, while 1.5 and 2.5 both
// become 2 and give head.
E_LIVE2D StoryAction_ShowRole::StoryRole_GetFraming(float value) {
    switch (static_cast<int>(std::nearbyint(value))) {  // halves go to the even number
        case 1: return E_LIVE2D::HALF;
        case 2: return E_LIVE2D::HEAD;
        default: return E_LIVE2D::WHOLE;
    }
}

// Compares framings, not raw sizes, so going from 0.2 to 1.2 counts as whole to half. It holds
// only when the same model stays on screen, and it selects the longer fade.
bool StoryAction_ShowRole::IsFromWholeToHalf() const {
    return AssetType == EAssetType::Model && AssetID == PrevAssetID && StoryRole_GetFraming(AssetSize) == E_LIVE2D::HALF &&
           StoryRole_GetFraming(PrevAssetSize) == E_LIVE2D::WHOLE;
}

void StoryAction_ShowRole::OnOpen(BevTree::Context& context) {
    (void)context;
    ProcessCommandRole();
    // Written only when the role changes. The dialog action's voice handler reads it to decide
    // whether there is a model whose mouth should move.
    if (roleChanged && storyView) storyView->roleAssetType = AssetType;
}

BevTree::RunningStatus StoryAction_ShowRole::OnTick(BevTree::Context& context) {
    (void)context;
    // mChanging is both the wait flag and the sign of life: callbacks hold it weakly and do
    // nothing once the action has released it.
    return *mChanging ? RS::Running : RS::Success;
}

// A changed role loads its new asset, and the load callback starts the cross-fade. An unchanged
// role skips the loading and goes straight to a fade-in of the node it is already on, which also
// starts the row's motion and expression.
void StoryAction_ShowRole::ProcessCommandRole() {
    if (!storyView) return;
    storyView->StoryRole_Visiable(true);
    std::weak_ptr<bool> alive = mChanging;
    if (roleChanged) {
        switch (AssetType) {
            case EAssetType::Picture:
                *mChanging = true;
                // mChanging is raised before the load starts, so a callback that came back at once
                // would not have its result overwritten.
                UIAssetSpecify::LoadAndSetSprite(storyView->m_picGobj.get(), AssetID, false,
                                                 LoadAssetByIDCallBack::Bind(storyView->m_picGobj.get(), [this, alive](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                                     if (alive.lock()) StoryRole_LoadImageFinish();
                                                 }));
                // No node to bind to: nothing would call back.
                if (!storyView->m_picGobj) StoryRole_LoadImageFinish();
                CheckToBlurBG(EAssetType::Picture, std::nullopt);
                break;
            case EAssetType::Model: {
                // The renderer is created for the first model row and kept on the view, so later
                // rows only change its asset.
                if (!storyView->m_Render) {
                    Live2DRender* render = Live2DRender::Create();
                    render->SetRenderGameObject(storyView->m_live2dGobj.get());
                    storyView->m_Render = engine::Ref<Live2DRender>(render);
                }
                *mChanging = true;
                const E_LIVE2D framing = StoryRole_GetFraming(AssetSize);
                // The framing is set before the asset id, so it is already in place when the model
                // is requested.
                storyView->m_Render->SetLive2dParam(framing);
                // The renderer takes an unsigned id. Clamping turns a negative one into 0; without
                // it -1 would become 4294967295.
                storyView->m_Render->SetAssetID(static_cast<uint32_t>(std::max(AssetID, 0)),
                                                OnLive2DRenderReady([this, alive](Live2DRender* render) {
                                                    if (alive.lock()) StoryRole_LoadModelFinish(render);
                                                }),
                                                {});
                CheckToBlurBG(EAssetType::Model, framing);
                break;
            }
            // The row shows no role: both the model and the picture are emptied. Unlike the two
            // cases above, this one does not raise mChanging.
            default:
                if (storyView->m_Render && storyView->m_Render->AssetID() != 0)
                    storyView->m_Render->SetAssetID(0, OnLive2DRenderReady([this, alive](Live2DRender* render) {
                                                        if (alive.lock()) StoryRole_LoadModelFinish(render);
                                                    }),
                                                    {});
                UIAssetSpecify::ClearAsset(storyView->m_picGobj.get());
                CheckToBlurBG(EAssetType::None, std::nullopt);
                break;
        }
        return;
    }
    // The role is the same as before. An id below 1 means that there is nobody on screen to fade
    // or animate.
    if (AssetID < 1) return;
    engine::GameObject* node = nullptr;
    if (AssetType == EAssetType::Picture) {
        node = storyView->m_picGobj.get();
        CheckToBlurBG(EAssetType::Picture, std::nullopt);
    } else if (AssetType == EAssetType::Model) {
        const E_LIVE2D framing = StoryRole_GetFraming(AssetSize);
        if (storyView->m_Render) storyView->m_Render->SetLive2dParam(framing);
        node = storyView->m_live2dGobj.get();
        CheckToBlurBG(EAssetType::Model, framing);
    }
    // Returns before mChanging is raised, because with no node no fade would follow to lower it
    // again.
    if (!node) return;
    *mChanging = true;
    StoryRole_FadeInNode(node, IsFromWholeToHalf() ? LONG_FADE_DURATION : FADE_DURATION);
}

// Blurs the background behind a model framed at half or head and removes the blur for a whole
// figure, a picture or no role. A size of 2, for example, gives head and so a blur. With AutoBlur
// off the background is left alone.
void StoryAction_ShowRole::CheckToBlurBG(EAssetType kind, std::optional<E_LIVE2D> framing) {
    if (!AutoBlur || !storyView) return;
    const bool closeUp = kind == EAssetType::Model && framing && (*framing == E_LIVE2D::HALF || *framing == E_LIVE2D::HEAD);
    storyView->BlurBackground(closeUp, -1);
}

void StoryAction_ShowRole::StoryRole_LoadModelFinish(Live2DRender* render) {
    (void)render;
    if (!storyView) return;
    // The model fades in while the picture it replaces fades out over the same time.
    // StoryRole_LoadImageFinish does the reverse.
    StoryRole_FadeInNode(storyView->m_live2dGobj.get(), FADE_DURATION);
    StoryRole_FadeOut(storyView->m_picGobj.get(), FADE_DURATION);
}

void StoryAction_ShowRole::StoryRole_LoadImageFinish() {
    if (!storyView) return;
    StoryRole_FadeInNode(storyView->m_picGobj.get(), FADE_DURATION);
    StoryRole_FadeOut(storyView->m_live2dGobj.get(), FADE_DURATION);
}

// Each way out of this function must lower mChanging and play the motion, whether the fade runs,
// is not wanted or cannot start. A path that missed the first would leave the row Running.
void StoryAction_ShowRole::StoryRole_FadeInNode(engine::GameObject* node, float duration) {
    // Comes before the node is shown, so the model's parts are already switched when it becomes
    // visible.
    StoryRole_ChangeMutexPart();
    if (!node) {
        *mChanging = false;
        StoryRole_PlayMotion();
        return;
    }
    node->SetActive(true);
    if (!needFadeIn) {
        // An earlier fade may have left the node transparent, so showing it without a fade has to
        // put the alpha back to 1.
        Global::AddComponentIfNotExist<engine::CanvasGroup>(node)->SetAlpha(1);
        *mChanging = false;
        StoryRole_PlayMotion();
        return;
    }
    std::weak_ptr<bool> alive = mChanging;
    auto tween = DoTweenUtil::AlphaFromTo(node, 0, 1, duration, [this, alive] {
        if (!alive.lock()) return;
        *mChanging = false;
        StoryRole_PlayMotion();
    });
    // No tween means no completion callback, so the end of the fade is handled here.
    if (!tween) {
        *mChanging = false;
        StoryRole_PlayMotion();
    }
}

// Fades out the node being left if it shows something and the scene stayed the same. After a scene
// change, or with an empty node, it is hidden and cleared at once.
void StoryAction_ShowRole::StoryRole_FadeOut(engine::GameObject* node, float duration) {
    engine::Ref<StoryView> view(storyView);
    const EAssetType type = AssetType;
    const bool rawImage = type == EAssetType::Picture;  // leaving the model's node
    if ((type == EAssetType::Picture || type == EAssetType::Model) && NodeShowsSomething(node, rawImage) && !sceneChanged) {
        node->SetActive(true);
        // The callback keeps references to the node and view and a copy of the type, not the
        // action, so the clean-up still happens when the action ends before the fade does.
        engine::Ref<engine::GameObject> left(node);
        auto tween = DoTweenUtil::AlphaTo(node, 0, duration, [view, left, type] {
            if (left) left->SetActive(false);
            // The asset is dropped only after the fade; clearing it earlier would blank the node
            // while it is still visible.
            ClearRoleAsset(view.get(), type);
        });
        if (tween) return;
    }
    if (node) node->SetActive(false);
    StoryRole_ClearUselessAsset();
}

void StoryAction_ShowRole::StoryRole_ClearUselessAsset() { ClearRoleAsset(storyView, AssetType); }

void StoryAction_ShowRole::StoryRole_ChangeMutexPart() {
    if (AssetType != EAssetType::Model) return;
    Live2DComponent* model = RoleModel(storyView);
    if (model && model->partsCtrl()) model->partsCtrl()->ShowManMutexPartVisiable(mutexPartIndex);
}

// The second motion counts only when IdleCtrl is 2. Empty names are skipped, so the list may hold
// two motions, one, or none; an empty first name with IdleCtrl 2 gives just the second.
std::vector<std::string> StoryAction_ShowRole::MotionList() const {
    std::vector<std::string> list;
    if (!MotionName.empty()) list.push_back(MotionName);
    if (IdleCtrl == 2 && !MotionName2.empty()) list.push_back(MotionName2);
    return list;
}

// Runs at the end of the fade-in, so the motion does not begin while the model is still appearing.
// Pictures have nothing to play.
void StoryAction_ShowRole::StoryRole_PlayMotion() {
    if (AssetType != EAssetType::Model) return;
    Live2DComponent* model = RoleModel(storyView);
    if (!model || !model->aniCtrl()) return;
    model->aniCtrl()->PlayMotionSequence(MotionList(), false);
    model->aniCtrl()->PlayExpression(Expression);
}

// ---- the row's opening and the smaller actions

namespace {

void Show(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

AudioManager* Audio() { return AudioManager::GetInstance(); }

// The cancellation of one handler's pending timers, for actions that may go before they fire.
void Cancel(const DelegateUtils::VoidDelegate& timer) {
    // Destructors call this, possibly while the game shuts down, so it asks whether the manager
    // exists before using it.
    if (timer && TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(timer);
}

// Pass the delegate stored in the action, not a new one, because Cancel finds a pending timer by
// its handler.
void After(float seconds, const DelegateUtils::VoidDelegate& timer) {
    TimerManager::GetInstance()->AddTimer(seconds, timer, {});
}

}  // namespace

StoryAction_Begin::StoryAction_Begin(StoryView* view) : StoryAction(view) {
    // The handler captures the action with no liveness check. That is sound only because the
    // destructor and OnDestroy both cancel the timer.
    mSoundTimer = DelegateUtils::VoidDelegate([this] { PlayStoryEffectSoundCallback(); });
}

StoryAction_Begin::~StoryAction_Begin() { Cancel(mSoundTimer); }

// Clears away what earlier rows left on screen, then starts the row's sounds and blur. The flags
// choose what to hide, and nothing here makes the row wait.
void StoryAction_Begin::OnOpen(BevTree::Context& context) {
    (void)context;
    if (!storyView) return;
    if (hideItemIcon) {
        engine::GameObject* icon = GetItem(StoryView::ICON_PATH);
        // The sprite is released as well as the node hidden, so the next icon does not start from
        // the old image.
        if (icon) UIAssetSpecify::ClearAsset(icon);
        Show(icon, false);
    }
    if (hideDialogBox) storyView->DialogBox_Visiable(false);
    if (hideRole) storyView->StoryRole_Visiable(false);
    if (hideFaceTime) Show(GetItem(StoryView::FACE_TIME_ROOT), false);
    if (hideEffectRoot) Show(GetItem(StoryView::EFFECT_ROOT), false);
    // Id 0 leaves the current background music playing. The two fades are chosen separately, so
    // new music can fade in slowly while the old stops quickly.
    if (music.ID != 0)
        if (AudioManager* audio = Audio())
            audio->Play(SoundGroupType::StoryBGM, music.ID, music.FadeIn ? BGM_FADE_IN_TIME : kQuickFade,
                        music.FadeOut ? BGM_FADE_OUT_TIME : kQuickFade);
    // The second music track and the effect sound are read from the view's current row, whereas
    // the main music comes from the action's own record.
    const auto row = storyView->m_curr();
    if (row && row->music2 != 0)
        if (AudioManager* audio = Audio()) audio->Play(SoundGroupType::StoryBGM2, static_cast<int32_t>(row->music2), 0, 0);
    if (row && row->sound_id != 0) {
        const float delay = row->sound_delay;
        // A delay of 0 plays the sound now, 1.5 plays it through the timer, and a negative delay
        // plays nothing.
        if (std::fabs(delay) <= std::numeric_limits<float>::epsilon()) {
            PlayEffectSound();
        } else if (delay > 0) {
            After(delay, mSoundTimer);
        }
    }
    // No blur record leaves the background as it is. A record with value 0 removes the blur, and a
    // positive value turns it on at that strength.
    if (blur) storyView->BlurBackground(blur->blurValue > 0, blur->blurValue);
}

BevTree::RunningStatus StoryAction_Begin::OnTick(BevTree::Context& context) {
    (void)context;
    // A delayed sound does not hold the row. If the action is destroyed before the timer fires,
    // the sound is dropped.
    return RS::Success;
}

void StoryAction_Begin::OnDestroy() { Cancel(mSoundTimer); }

void StoryAction_Begin::PlayStoryEffectSoundCallback() {
    Cancel(mSoundTimer);
    PlayEffectSound();
}

// Looks up the row again when it runs instead of keeping an id, because it may be called from the
// timer. The counter goes up even when there is no audio manager to play the sound.
void StoryAction_Begin::PlayEffectSound() {
    const auto row = storyView ? storyView->m_curr() : nullptr;
    if (!row || row->sound_id == 0) return;
    ++effectSoundsPlayed;
    if (AudioManager* audio = Audio()) audio->Play(SoundGroupType::Effect, static_cast<int32_t>(row->sound_id), 0, 0);
}

// Shows the caller's panel and fills in the name and head icon from the people table. The panel is
// made visible before the id is checked, so an unknown id logs an error and leaves its contents as
// they were.
void StoryAction_FaceTime::OnOpen(BevTree::Context& context) {
    (void)context;
    engine::GameObject* root = GetItem(StoryView::FACE_TIME_ROOT);
    Show(root, true);
    tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(peopleId);
    if (!people) {
        Log::LogError("StoryAction_FaceTime: invalid people id " + std::to_string(peopleId));
        return;
    }
    if (!root) return;
    if (engine::GameObject* name = GetItem(root, StoryView::FACE_TIME_NAME_TEXT))
        if (auto* text = name->GetComponent<engine::Text>())
            text->SetText(TextManager::GetInstance()->GetLocalizationString(people->txt_name, true));
    if (engine::GameObject* head = GetItem(root, StoryView::FACE_TIME_HEAD_ICON))
        UIAssetSpecify::LoadAndSetSprite(head, static_cast<int32_t>(people->icon), false, nullptr);
}

BevTree::RunningStatus StoryAction_FaceTime::OnTick(BevTree::Context& context) {
    (void)context;
    return RS::Success;
}

void StoryAction_DisplayItemIcon::OnOpen(BevTree::Context& context) {
    (void)context;
    ItemIcon_Process();
}

BevTree::RunningStatus StoryAction_DisplayItemIcon::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

void StoryAction_DisplayItemIcon::ItemIcon_Process() {
    engine::GameObject* icon = GetItem(StoryView::ICON_PATH);
    if (!icon) {
        *mStatus = RS::Success;  // nothing to wait for
        return;
    }
    // Makes the icon transparent while the sprite loads, so neither the old image nor an empty box
    // is seen. Only the alpha changes; ItemIcon_LoadFinished sets it back to 1.
    if (auto* graphic = icon->GetComponent<engine::Graphic>()) {
        engine::Color c = graphic->color();
        c.a = 0;
        graphic->SetColor(c);
    }
    icon->transform()->SetLocalPosition(pos);
    std::weak_ptr<RS> alive = mStatus;
    UIAssetSpecify::LoadAndSetSprite(icon, static_cast<int32_t>(iconId), true,
                                     LoadAssetByIDCallBack::Bind(icon, [this, alive](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                         if (alive.lock()) ItemIcon_LoadFinished();
                                     }));
    // A scale of 0 or below counts as not set and becomes 1, since 0 would make the icon vanish
    // and a negative value would mirror it. A scale of 0.5 is used as it is.
    const float s = scale <= 0 ? 1.0f : scale;
    icon->transform()->SetLocalScale({s, s, s});
}

void StoryAction_DisplayItemIcon::ItemIcon_LoadFinished() {
    engine::GameObject* icon = GetItem(StoryView::ICON_PATH);
    if (!icon) return;
    *mStatus = RS::Success;
    // The node is activated only now that the sprite is there, together with the return to full
    // alpha.
    icon->SetActive(true);
    if (auto* graphic = icon->GetComponent<engine::Graphic>()) {
        engine::Color c = graphic->color();
        c.a = 1;
        graphic->SetColor(c);
    }
}

void StoryAction_DisplayItemIcon::ItemIcon_Visiable(bool flag) { Show(GetItem(StoryView::ICON_PATH), flag); }

void StoryAction_DisplayItemIcon::ItemIcon_Release() {
    if (engine::GameObject* icon = GetItem(StoryView::ICON_PATH)) UIAssetSpecify::ClearAsset(icon);
}

// Looks up the click area once and keeps a reference that may be empty, so later steps test it.
// Both timer handlers capture the action directly and depend on CancelTimers in the destructor.
StoryAction_Interaction::StoryAction_Interaction(StoryView* view, std::shared_ptr<InteractionData> interaction)
    : StoryAction(view), data(std::move(interaction)) {
    m_InteractionArea = engine::Ref<engine::GameObject>(GetItem("inact_click_area"));
    mDelayTimer = DelegateUtils::VoidDelegate([this] { Interaction_Delay_Finished(); });
    mNextTimer = DelegateUtils::VoidDelegate([this] { DoNextActionDelay(); });
}

StoryAction_Interaction::~StoryAction_Interaction() { CancelTimers(); }

void StoryAction_Interaction::CancelTimers() {
    Cancel(mDelayTimer);
    Cancel(mNextTimer);
}

void StoryAction_Interaction::OnDestroy() { CancelTimers(); }

void StoryAction_Interaction::OnOpen(BevTree::Context& context) {
    (void)context;
    ProcessCommand_Interaction();
}

BevTree::RunningStatus StoryAction_Interaction::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

void StoryAction_Interaction::ProcessCommand_Interaction() {
    // With no reminder effect to load, it goes straight on to waiting for the click, which also
    // deals with a missing record or view.
    if (!data || data->RemindEffectID == 0 || !storyView) {
        Interaction_WaitForOperate();
        return;
    }
    ClearEffect(REMIND_EFFECT);
    std::weak_ptr<RS> alive = mStatus;
    storyView->LoadAssetAsync(static_cast<int32_t>(data->RemindEffectID),
                              AssetLoader::LoadAssetCallback([this, alive](int32_t, engine::Object* asset, std::any param) {
                                  if (alive.lock()) OnLoadRemindEffectFinished(asset, param);
                              }),
                              engine::AssetKind::Template, std::any(std::string(REMIND_EFFECT)));
}

void StoryAction_Interaction::OnLoadRemindEffectFinished(engine::Object* asset, const std::any& param) {
    const auto* key = std::any_cast<std::string>(&param);
    // The wait for the click starts whether or not the asset arrived, so a failed load costs the
    // hint and not the row. A parameter that is not the expected key starts nothing.
    if (key && *key == REMIND_EFFECT) Interaction_WaitForOperate();
    auto* effect = dynamic_cast<engine::GameObject*>(asset);
    if (!effect || !m_InteractionArea || !key) return;
    ClearEffect(*key);
    // Made as a child of the click area, so it moves with the area and ClearAllEffects can find it
    // there.
    engine::GameObject* made = engine::Instantiate(effect, m_InteractionArea->transform(), false);
    if (!made || !made->transform()) return;
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({1, 1, 1});
    m_InteractiveEffects[*key] = engine::Ref<engine::GameObject>(made);
}

// Waits only for the Click type and only when there is an area to click; in other cases the action
// succeeds at once instead of waiting for input that cannot come.
void StoryAction_Interaction::Interaction_WaitForOperate() {
    if (!data || data->RequireType != EInteraction::Click || !m_InteractionArea || !storyView) {
        *mStatus = RS::Success;
        return;
    }
    // The area itself moves to the reminder's position, which is why effects inside it sit at
    // offset zero.
    m_InteractionArea->transform()->SetLocalPosition(data->RemindEffectPos);
    m_InteractionArea->SetActive(true);
    EventTriggerClick::Register(m_InteractionArea.get(),
                                DelegateUtils::GameObjectDelegate([this, alive = std::weak_ptr<RS>(mStatus)](engine::GameObject* go) {
                                    if (alive.lock()) Interaction_OnClickFinished(go);
                                }),
                                true);
    // The box and menu are hidden while the click is awaited. Interaction_Delay_Finished brings
    // the menu back, but not the box.
    storyView->DialogBox_Visiable(false);
    storyView->StoryMenu_Visiable(false);
}

void StoryAction_Interaction::Interaction_OnClickFinished(engine::GameObject* obj) {
    (void)obj;
    // The timer that ends the action starts before the effect is requested, so a slow or failed
    // load cannot hold up the row.
    After(kFinishDelay, mDelayTimer);
    if (!storyView || !data) return;
    std::weak_ptr<RS> alive = mStatus;
    storyView->LoadAssetAsync(static_cast<int32_t>(data->InteractionEffectID),
                              AssetLoader::LoadAssetCallback([this, alive](int32_t, engine::Object* asset, std::any) {
                                  if (alive.lock()) OnLoadInteractionEffectFinished(asset);
                              }),
                              engine::AssetKind::Template, std::any());
}

void StoryAction_Interaction::OnLoadInteractionEffectFinished(engine::Object* asset) {
    auto* effect = dynamic_cast<engine::GameObject*>(asset);
    if (!effect || !m_InteractionArea) return;
    // This copy is not entered in m_InteractiveEffects. ClearAllEffects still removes it, since it
    // destroys the area's children and not just the listed effects.
    engine::GameObject* made = engine::Instantiate(effect, m_InteractionArea->transform(), false);
    if (!made || !made->transform()) return;
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({1, 1, 1});
}

void StoryAction_Interaction::Interaction_Delay_Finished() {
    *mStatus = RS::Success;
    if (storyView) storyView->StoryMenu_Visiable(true);
    ClearAllEffects();
    Show(m_InteractionArea.get(), false);
    Cancel(mDelayTimer);
    // In auto-play no step is forced from here. Otherwise the click also stands for "next", so the
    // view is moved on after a short delay.
    if (storyView && !storyView->AutoPlay()) After(kNextDelay, mNextTimer);
}

void StoryAction_Interaction::DoNextActionDelay() {
    Cancel(mNextTimer);
    if (storyView) storyView->DoNextAction();
}

void StoryAction_Interaction::ClearEffect(const std::string& key) {
    auto found = m_InteractiveEffects.find(key);
    if (found == m_InteractiveEffects.end()) return;
    if (found->second) engine::Destroy(found->second.get());
    // The key stays in the map with an empty reference, so clearing the same effect again does
    // nothing.
    found->second = nullptr;
}

void StoryAction_Interaction::ClearAllEffects() {
    if (!m_InteractionArea) return;
    engine::Transform* area = m_InteractionArea->transform();
    // Counts down so that the remaining indexes stay valid whether or not a destroyed child leaves
    // the list at once.
    for (int i = area->childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = area->GetChild(i)) engine::Destroy(child->gameObject());
    m_InteractiveEffects.clear();
}

// Takes the click handler off the area and hides it, so a later tap cannot reach this action
// through it.
void StoryAction_Interaction::Interaction_Clear() {
    if (!m_InteractionArea) return;
    if (auto* click = m_InteractionArea->GetComponent<EventTriggerClick>()) engine::Destroy(click);
    m_InteractionArea->SetActive(false);
}

void StoryAction_Interaction::Interaction_Finished() { *mStatus = RS::Success; }

// Opens the option window and holds the row through mStatus until a choice is made. The window
// gets its data and callback in a bundle, and the callback keeps the view and a weak status, not
// the action, so it may be called late.
void StoryAction_SelectOptions::OnOpen(BevTree::Context& context) {
    (void)context;
    if (!storyView) return;
    auto bag = std::make_shared<Bundle>();
    engine::Ref<StoryView> view(storyView);
    std::weak_ptr<RS> status = mStatus;
    // The model already holding selected options marks this as a review, which is passed to the
    // window.
    const bool review = storyView->m_model() && storyView->m_model()->SelectedOptions2.has_value();
    bag->SetValue("OPTION", option)
        .SetValue("OnSelected", DelegateUtils::VoidDelegate([view, status] {
                      if (auto s = status.lock()) *s = RS::Success;
                      if (view) view->SetAutoNext(true);
                  }))
        .SetValue("isReview", review);
    UIManager::GetInstance()->Show(UIPaths::UI_STORY_OPTION, std::any(bag));
}

BevTree::RunningStatus StoryAction_SelectOptions::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

// Follows the same pattern as the options: the name window is opened, and its OnSuccess callback
// ends the wait and lets the view move on.
void StoryAction_SetName::OnOpen(BevTree::Context& context) {
    (void)context;
    if (!storyView) return;
    auto bag = std::make_shared<Bundle>();
    engine::Ref<StoryView> view(storyView);
    std::weak_ptr<RS> status = mStatus;
    bag->SetValue("OnSuccess", DelegateUtils::VoidDelegate([view, status] {
        if (auto s = status.lock()) *s = RS::Success;
        if (view) view->SetAutoNext(true);
    }));
    UIManager::GetInstance()->Show(UIPaths::UIRoleName, std::any(bag));
}

BevTree::RunningStatus StoryAction_SetName::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

void StoryAction_InsertStory::OnOpen(BevTree::Context& context) {
    (void)context;
    auto model = storyView ? storyView->m_model() : nullptr;
    if (!model) return;
    // The option's own event id comes first. If it is missing, empty or "0", the model's
    // InsertStoryId is used, and with neither an empty string is passed on. The action itself does
    // not wait for the inserted story.
    std::string story = StoryModel::GetOptionEventIDByIndex(option, OPTION_INDEX).value_or("");
    if (story.empty() || story == "0") story = model->InsertStoryId.value_or("");
    model->InsertStory(story);
}

BevTree::RunningStatus StoryAction_InsertStory::OnTick(BevTree::Context& context) {
    (void)context;
    return RS::Success;
}

}  // namespace client::Story
