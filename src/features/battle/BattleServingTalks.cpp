/*
 * Plays the serving screen's talk one line at a time, in a right or left bubble or in a score
 * meter, and reports the end through the callbacks in the bag it is given. The layer's SetData
 * picks the bubble by the bag's type; a story bag is first unrolled into parallel lists, and
 * StartTalk wraps one entry in a bag of its own and sends it back through SetData. A tap, or
 * auto-play posing as one, completes the typing or finishes the bubble, whose callback then starts
 * the next entry. Callbacks may replace the current bag and bubble while they run, so state is set
 * before they are called.
 */
#include "features/battle/BattleServingTalks.h"

#include "config/TemplateManager.h"
#include "core/Log.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/ModelManager.h"
#include "core/global/TextColorUtil.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/UIBattleServing.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/player/UserDataModel.h"
#include "features/story/TextTyperEffect.h"
#include "ui/tween/AttachColor.h"

namespace client {

namespace {

using TalksCallback = DelegateUtils::VoidDelegate;

std::string TalksText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

void TalksShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

// Runs over a copy, so a callback that replaces or clears the delegate it came from does not
// disturb the loop.
void TalksCall(const TalksCallback& callback) {
    const TalksCallback copy = callback;
    for (const auto& c : copy.callables())
        if (c.IsCallable()) c.fn();
}

// Bytes of the first n UTF-8 characters of s (all of s when it is shorter).
size_t TalksUtf8Prefix(const std::string& s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) {
        // Steps over the lead byte, then over its continuation bytes (10xxxxxx), so a character is
        // never cut. For the bytes C3 A9 21 and n = 1 the result is 2.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that are not continuation bytes: C3 A9 21 has three bytes but gives 2.
size_t TalksUtf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ---- name bubbles

BattleServingTalkName::BattleServingTalkName(engine::GameObject* root, BattleServingTalks* talks, bool left)
    : BattleServingTalkBase(root), battleServingTalks(talks), isLeft(left), mSelf(std::make_shared<BattleServingTalkName*>(this)) {
    bkgWords = FindChildObject(root, "bkg_words");
    bkgWordsVoiceover = FindChildObject(root, "bkg_words_voiceover");
    // The inner-voice text node has a different name on each side; the other nodes share theirs.
    mTextWordsVoiceover = FindChildObject(root, left ? "m_text_bkg_words_voiceover_Left" : "m_text_bkg_words_voiceover_Right");
    mTextWords = FindChildObject(root, "m_text_words");
    mTextName = FindChildObject(root, "m_text_name");
    if (bkgWords) RegisterButtonClick(bkgWords.get(), DelegateUtils::GameObjectDelegate::Method(this, &BattleServingTalkName::OnButtonClick), false);
    // The set-up sizes must be captured before the first line resizes a background, because
    // StartPlayContent measures each line against them.
    Init(mTextWords.get(), bkgWords.get(), mTextWordsVoiceover.get(), bkgWordsVoiceover.get());
    HOTFIX_CTOR(BattleServingTalkName, 0, root, talks, left);
}

// Empties the shared cell, so a typewriter callback that has already locked it finds no bubble to
// touch.
BattleServingTalkName::~BattleServingTalkName() { *mSelf = nullptr; }

// Queues the comment only when the bag's type belongs to this bubble's side. A null bag just
// clears the queue.
void BattleServingTalkName::SetData(std::shared_ptr<Bundle> bag) {
    HOTFIX_VOID(BattleServingTalkName, SetData, 0, bag);
    bd = bag;
    currentContentList.clear();
    if (!bd) return;
    const uint32_t type = bd->GetValue<uint32_t>("type");
    if (type == (isLeft ? BattleServingTalks::kTypeLeft : BattleServingTalks::kTypeRight))
        currentContentList.push_back(bd->GetValue<std::string>("comment"));
    // With nothing to say, the end is reported at once, and neither the tap area nor the name is
    // touched.
    if (currentContentList.empty()) {
        TalksCall(bd->GetValue<TalksCallback>("FinishCallBack"));
        return;
    }
    // The tap area has to be up while the line plays, since taps on it are what move the bubble
    // on; FinishPlayContent takes it down again.
    if (battleServingTalks) TalksShow(battleServingTalks->GetTalkBg(), true);
    if (mTextName) SetItemText(mTextName.get(), bd->GetValue<std::string>("name"));
    OnNameShown();
    StartPlayContent();
}

// Takes one line off the queue per call. SetData calls it for the first line and OnButtonClick for
// what follows, so the tap after the last line finds the queue empty and ends the bubble.
void BattleServingTalkName::StartPlayContent() {
    HOTFIX_VOID(BattleServingTalkName, StartPlayContent, 0);
    if (currentContentList.empty()) {
        FinishPlayContent();
        return;
    }
    std::string line = currentContentList.front();
    currentContentList.erase(currentContentList.begin());
    // Too short to say anything: the bubble waits for the next tap.
    if (TalksUtf8Length(line) < 2) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    // Without the global row the marker stays empty, and the line counts as ordinary speech.
    const tvrtemplate::GLOBAL* markerRow = tables->GetGlobal(BattleServingTalks::kVoiceoverMarkerGlobal);
    const std::string marker = markerRow ? TalksText(markerRow->value) : std::string();
    const size_t head = TalksUtf8Prefix(line, 2);
    // Compares the line's first two characters with the whole marker, so only a marker of exactly
    // two characters can match. With the marker "##", "##Hello" is inner voice and "#Hello" is
    // not.
    const bool voiceover = !marker.empty() && line.compare(0, head, marker) == 0;
    if (voiceover) {
        TalksShow(bkgWordsVoiceover.get(), true);
        TalksShow(bkgWords.get(), false);
        // The marker is cut off and the name blanked only if some text is left: "##Hello" is shown
        // as "Hello" with no name, while a bare "##" keeps both its text and the name.
        if (TalksUtf8Length(line) > 2) {
            if (mTextName) SetItemText(mTextName.get(), std::string());
            line.erase(0, head);
        }
    } else {
        TalksShow(bkgWords.get(), true);
        TalksShow(bkgWordsVoiceover.get(), false);
    }
    engine::GameObject* shownBg = voiceover ? bkgWordsVoiceover.get() : bkgWords.get();
    engine::GameObject* shownText = voiceover ? mTextWordsVoiceover.get() : mTextWords.get();
    // Lets the side's own class dress the nodes just chosen, before the text is measured and
    // typed.
    OnLineShown(shownBg, shownText);
    // Each pair is fitted from its own set-up size and not from its present one, so a long line
    // leaves no growth behind for the next.
    if (voiceover)
        SetTextBgRectSize(shownBg, shownText, line, originalTextHeightVoiceover, originalRectVoiceover, originalPosVoiceover);
    else
        SetTextBgRectSize(shownBg, shownText, line, originalTextHeight, originalRect, originalPos);
    // The typewriter may end after the bubble is destroyed, so its callback holds a weak reference
    // to the cell and not the bubble itself.
    std::weak_ptr<BattleServingTalkName*> self = mSelf;
    auto typed = TalksCallback([self] {
        auto alive = self.lock();
        if (!alive || !*alive) return;
        BattleServingTalkName* bubble = *alive;
        // Dropped before the callback runs: under auto-play that callback taps this same bubble,
        // and IsTyping must then be false for the tap to move on instead of completing a finished
        // line.
        bubble->currentTextTyperEffect.reset();
        if (bubble->bd) TalksCall(bubble->bd->GetValue<TalksCallback>("PlayFinishCallback"));
    });
    auto* label = shownText ? shownText->GetComponent<engine::Text>() : nullptr;
    // With no text component there is nothing to type, so the typewriter's end is run directly and
    // auto-play does not wait for it.
    if (!label) {
        Log::LogError("------talk bubble without text------------ ");
        TalksCall(typed);
        return;
    }
    currentTextTyperEffect = TextTyperEffect::Do(label, line, typed, true, {}, true);
}

// Hides the tap area and the bubble before the callback, because the callback may start the next
// line in this same bubble; hiding afterwards would take that line off the screen.
void BattleServingTalkName::FinishPlayContent() {
    HOTFIX_VOID(BattleServingTalkName, FinishPlayContent, 0);
    if (battleServingTalks) TalksShow(battleServingTalks->GetTalkBg(), false);
    if (!bd) return;
    // Keeps the old bag alive through the callback, which can put a new one into bd by way of
    // SetData.
    std::shared_ptr<Bundle> bag = bd;
    if (bag->GetValue<bool>("isAutoHide")) SetActive(false);
    TalksCall(bag->GetValue<TalksCallback>("FinishCallBack"));
}

// Reacts only to the layer's tap area, which is why AutomaticTalks passes that object. A tap
// during typing completes the line; the next one moves on.
void BattleServingTalkName::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingTalkName, OnButtonClick, 0, go);
    if (!go || !battleServingTalks || go != battleServingTalks->GetTalkBg()) return;
    if (IsTyping())
        currentTextTyperEffect->ForceComplete();
    else
        StartPlayContent();
}

// False before the first line and again once the typewriter's end has dropped the effect.
bool BattleServingTalkName::IsTyping() {
    HOTFIX_FN(BattleServingTalkName, IsTyping, 0);
    TextTyperEffect* typer = currentTextTyperEffect.get();
    return typer && typer->IsPlaying();
}

// Adds nothing by default; the right bubble overrides it to tint the text.
void BattleServingTalkName::OnLineShown(engine::GameObject* shownBg, engine::GameObject* shownText) {
    HOTFIX_VOID(BattleServingTalkName, OnLineShown, 0, shownBg, shownText);
}

// Adds nothing by default; the left bubble overrides it to load the portrait.
void BattleServingTalkName::OnNameShown() { HOTFIX_VOID(BattleServingTalkName, OnNameShown, 0); }

BattleServingTalkNameRight::BattleServingTalkNameRight(engine::GameObject* root, BattleServingTalks* talks)
    : BattleServingTalkName(root, talks, false) {
    HOTFIX_CTOR(BattleServingTalkNameRight, 0, root, talks);
}

// Does not pass the call on to GameActor::Destory, which stays reachable through
// BaseProxy_Destory.
void BattleServingTalkNameRight::Destory() { HOTFIX_VOID(BattleServingTalkNameRight, Destory, 0); }

void BattleServingTalkNameRight::OnLineShown(engine::GameObject* shownBg, engine::GameObject* shownText) {
    HOTFIX_VOID(BattleServingTalkNameRight, OnLineShown, 0, shownBg, shownText);
    // The colours come from the background on show, so the spoken and the inner-voice backgrounds
    // can each carry their own. With no such component the texts keep the tint they had.
    AttachColor* colors = shownBg ? shownBg->GetComponent<AttachColor>() : nullptr;
    if (!colors) return;
    if (mTextName) SetTextColor(mTextName.get(), colors->nameColor);
    if (shownText) SetTextColor(shownText, colors->color);
}

BattleServingTalkNameLeft::BattleServingTalkNameLeft(engine::GameObject* root, BattleServingTalks* talks)
    : BattleServingTalkName(root, talks, true) {
    portraitImage = FindChildObject(root, "PortraitImage");
    HOTFIX_CTOR(BattleServingTalkNameLeft, 0, root, talks);
}

void BattleServingTalkNameLeft::Destory() {
    HOTFIX_VOID(BattleServingTalkNameLeft, Destory, 0);
    // The render goes back to its pool before the reference is dropped; the reset then makes a
    // second call harmless to the pool.
    if (m_NvzhuRender) m_NvzhuRender->ReturnToPool();
    m_NvzhuRender.reset();
}

// A borrowed pointer: null before the first left line and after Destory, and replaced whenever a
// new line loads the portrait.
Live2DRender* BattleServingTalkNameLeft::GetNvzhuRender() {
    HOTFIX_FN(BattleServingTalkNameLeft, GetNvzhuRender, 0);
    return m_NvzhuRender.get();
}

// Called from SetData for a left line that has content, so the portrait is loaded anew even when
// the same speaker goes on.
void BattleServingTalkNameLeft::OnNameShown() {
    HOTFIX_VOID(BattleServingTalkNameLeft, OnNameShown, 0);
    if (!portraitImage) return;
    // One render at a time: the previous line's goes back to the pool.
    if (m_NvzhuRender) m_NvzhuRender->ReturnToPool();
    m_NvzhuRender = engine::Ref<Live2DRender>(Live2DRender::LoadGirlLive2D(portraitImage.get(), true, {}, true, {}, E_LIVE2D::HALF));
}

// ---- the meter

BattleServingTalkSlider::BattleServingTalkSlider(engine::GameObject* root, BattleServingTalks* talks)
    : BattleServingTalkBase(root), battleServingTalks(talks) {
    // The number of FinishPlay reports that ends the meter. SetData itself brings two, from the
    // marks and the slider; a StartPlayContent call on an empty queue brings another.
    finishCount = 3;
    bkgWords = FindChildObject(root, "bkg_words");
    mTextWords = FindChildObject(root, "m_text_words");
    slider = FindChildObject(root, "Slider");
    line_1 = FindChildObject(root, "Line_1");
    line_2 = FindChildObject(root, "Line_2");
    fX_UI_xinman_01 = FindChildObject(slider.get(), "FX_UI_xinman_01");
    if (bkgWords)
        RegisterButtonClick(bkgWords.get(), DelegateUtils::GameObjectDelegate::Method(this, &BattleServingTalkSlider::OnSliderClick), false);
    // Starts the slider at zero without raising a value change.
    if (auto* s = slider ? slider->GetComponent<engine::Slider>() : nullptr) s->SetValueWithoutNotify(0);
    Listen();
    // The meter has no inner-voice pair, so only the ordinary sizes are captured.
    Init(mTextWords.get(), bkgWords.get(), nullptr, nullptr);
    HOTFIX_CTOR(BattleServingTalkSlider, 0, root, talks);
}

void BattleServingTalkSlider::Listen() {
    HOTFIX_VOID(BattleServingTalkSlider, Listen, 0);
    auto* s = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (!s) return;
    // Clearing first keeps repeated calls from stacking handlers, but it also removes listeners
    // added elsewhere. The new one holds a bare this, so Destory has to take it off before the
    // meter goes.
    s->onValueChanged.RemoveAllListeners();
    s->onValueChanged.AddListener([this](float v) { OnSliderValueChange(v); });
}

void BattleServingTalkSlider::SetData(std::shared_ptr<Bundle> bag) {
    HOTFIX_VOID(BattleServingTalkSlider, SetData, 0, bag);
    bd = bag;
    if (!bd) return;
    // A screen that was disabled dropped the listener.
    Listen();
    const uint32_t scoreTextId = bd->GetValue<uint32_t>("scoreTextId");
    // A text id of 0 stands for no remark yet and shows three dots; it also sends the meter back
    // to zero below.
    currentContentList.assign(1, scoreTextId == 0 ? std::string("...") : TalksText(scoreTextId));
    if (scoreTextId == 0)
        if (auto* s = slider ? slider->GetComponent<engine::Slider>() : nullptr) {
            // A tween still running from the last score would write its own value over the zero,
            // so it is stopped first.
            engine::Tweens::Kill(s);
            s->SetValue(0);
            if (engine::RectTransform* fill = s->fillRect())
                if (auto* image = fill->gameObject()->GetComponent<engine::Image>()) image->SetFillAmount(0);
        }
    // Must come before SetLinesPos, which already counts as the first report.
    currentFinishCount = 0;
    const std::vector<uint32_t> thresholds = bd->GetValue<std::vector<uint32_t>>("thresholdValus");
    SetLinesPos(thresholds);
    StartPlayContent();
    const uint32_t scoreNum = bd->GetValue<uint32_t>("scoreNum");
    float p = 0;
    // The third threshold is the full mark. With thresholds 30, 60 and 120, a score of 90 gives
    // 0.75, and 150 gives 1.25, which is cut to 1 below.
    if (thresholds.size() == 3 && thresholds[2] > 0)
        p = static_cast<float>(scoreNum) / static_cast<float>(thresholds[2]);
    else
        p = scoreNum > 0 ? 1.0f : 0.0f;  // no full mark to divide by: any score fills
    SetSliderPercent(p > 1.0f ? 1.0f : p);
}

void BattleServingTalkSlider::SetLinesPos(const std::vector<uint32_t>& thresholds) {
    HOTFIX_VOID(BattleServingTalkSlider, SetLinesPos, 0, thresholds);
    // The marks are spread over the width of the bubble's background. Without a rect transform the
    // width is 0 and both marks land at the start.
    auto* bgRect = bkgWords ? dynamic_cast<engine::RectTransform*>(bkgWords->transform()) : nullptr;
    const float width = bgRect ? bgRect->rect().width : 0.0f;
    // Without three thresholds and a full mark above 0 the marks stay at the start.
    const bool usable = thresholds.size() == 3 && thresholds[2] > 0;
    auto place = [&](engine::GameObject* line, size_t i) {
        if (!line) return;
        engine::Vector3 pos = line->transform()->localPosition();
        // Only x changes. With a width of 400 and thresholds 30, 60 and 120, the marks go to 100
        // and 200.
        pos.x = usable ? width * static_cast<float>(thresholds[i]) / static_cast<float>(thresholds[2]) : 0.0f;
        line->transform()->SetLocalPosition(pos);
    };
    place(line_1.get(), 0);
    place(line_2.get(), 1);
    FinishPlay();
}

// The remark appears at once, with no typewriter. An empty queue only adds a finish report.
void BattleServingTalkSlider::StartPlayContent() {
    HOTFIX_VOID(BattleServingTalkSlider, StartPlayContent, 0);
    if (currentContentList.empty()) {
        FinishPlay();
        return;
    }
    const std::string line = currentContentList.front();
    currentContentList.erase(currentContentList.begin());
    if (mTextWords) SetItemText(mTextWords.get(), line);
    SetTextBgRectSize(bkgWords.get(), mTextWords.get(), line, originalTextHeight, originalRect, originalPos);
}

void BattleServingTalkSlider::SetSliderPercent(float p) {
    HOTFIX_VOID(BattleServingTalkSlider, SetSliderPercent, 0, p);
    engine::Ref<engine::Slider> s = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (s) {
        // Stops the previous run, so two tweens do not pull the slider at once. The kill finds it
        // by its target, so SetTarget below is needed for this to work.
        engine::Tweens::Kill(s.get());
        auto tween = engine::Tweens::Float([s] { return s ? s->value() : 0.0f; },
                                           [s](float v) {
                                               if (s) s->SetValue(v);
                                           },
                                           p, kSliderTime);
        tween->SetTarget(s.get());
        // From 0 to 0 the tween has no distance to cover, so the fill image is emptied directly.
        if (p == 0 && s->value() == 0)
            if (engine::RectTransform* fill = s->fillRect())
                if (auto* image = fill->gameObject()->GetComponent<engine::Image>()) image->SetFillAmount(0);
    }
    // Reported as soon as the tween is started, not when the slider arrives.
    FinishPlay();
}

// The equality test ends the meter once per count: a fourth report does nothing until SetData sets
// the count back to 0.
void BattleServingTalkSlider::FinishPlay() {
    HOTFIX_VOID(BattleServingTalkSlider, FinishPlay, 0);
    ++currentFinishCount;
    if (currentFinishCount == finishCount) FinishPlayContent();
}

void BattleServingTalkSlider::FinishPlayContent() {
    HOTFIX_VOID(BattleServingTalkSlider, FinishPlayContent, 0);
    if (!bd) return;
    // As in the name bubble, the old bag is held and the meter hidden before the callback, which
    // may load new data into it.
    std::shared_ptr<Bundle> bag = bd;
    if (bag->GetValue<bool>("isAutoHide")) SetActive(false);
    TalksCall(bag->GetValue<TalksCallback>("FinishCallBack"));
}

void BattleServingTalkSlider::OnSliderValueChange(float v) {
    HOTFIX_VOID(BattleServingTalkSlider, OnSliderValueChange, 0, v);
    // The effect shows only at exactly 1, which a score at or above the full mark reaches because
    // SetData caps the share there; at 0.99 it stays hidden.
    TalksShow(fX_UI_xinman_01.get(), v == 1.0f);
}

void BattleServingTalkSlider::OnSliderClick(engine::GameObject* go) { HOTFIX_VOID(BattleServingTalkSlider, OnSliderClick, 0, go); }

void BattleServingTalkSlider::Destory() {
    HOTFIX_VOID(BattleServingTalkSlider, Destory, 0);
    if (auto* s = slider ? slider->GetComponent<engine::Slider>() : nullptr) {
        // The tween holds its own reference to the slider and would go on driving it, and the
        // listener would go on calling this object.
        engine::Tweens::Kill(s);
        s->onValueChanged.RemoveAllListeners();
    }
}

// ---- the layer

BattleServingTalks::BattleServingTalks(engine::GameObject* root, UIBattleServing* serving) : GameActor(root), uIBattleServing(serving) {
    talkBg = FindChildObject(root, "TalkBg");
    if (talkBg) {
        RegisterButtonClick(talkBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &BattleServingTalks::OnButtonClick), false);
        talkBg->SetActive(false);
    }
    // The numbers in the member names do not follow those of the nodes: the right bubble is node 3
    // and the meter is node 1.
    dialogBox_1_NameRight = FindChildObject(root, "DialogBox_3_NameRight");
    dialogBox_2_NameLeft = FindChildObject(root, "DialogBox_2_NameLeft");
    dialogBox_3_NoName = FindChildObject(root, "DialogBox_1_Slider");
    if (dialogBox_1_NameRight) {
        // The bubbles keep a bare pointer to this layer, which owns them and so outlives them.
        battleServingTalkNameRight = std::make_unique<BattleServingTalkNameRight>(dialogBox_1_NameRight.get(), this);
        battleServingTalkNameRight->SetActive(false);
    }
    if (dialogBox_2_NameLeft) {
        battleServingTalkNameLeft = std::make_unique<BattleServingTalkNameLeft>(dialogBox_2_NameLeft.get(), this);
        battleServingTalkNameLeft->SetActive(false);
    }
    if (dialogBox_3_NoName) {
        battleServingTalkSlider = std::make_unique<BattleServingTalkSlider>(dialogBox_3_NoName.get(), this);
        battleServingTalkSlider->SetActive(false);
    }
    AutoPlayLeft = FindChildObject(dialogBox_2_NameLeft.get(), "AutoPlay");
    AutoPlayRight = FindChildObject(dialogBox_1_NameRight.get(), "AutoPlay");
    for (engine::GameObject* go : {AutoPlayLeft.get(), AutoPlayRight.get()})
        if (go && uIBattleServing)
            uIBattleServing->RegisterToggleValueChanged(go, DelegateUtils::BoolDelegate::Method(this, &BattleServingTalks::OnButtonAutoPlayClick));
    skipLeft = FindChildObject(dialogBox_2_NameLeft.get(), "skip");
    skipRight = FindChildObject(dialogBox_1_NameRight.get(), "skip");
    for (engine::GameObject* go : {skipLeft.get(), skipRight.get()})
        if (go) RegisterButtonClick(go, DelegateUtils::GameObjectDelegate::Method(this, &BattleServingTalks::OnButtonSkipClick), false);
    // Shows the stored flag on both toggles. A change event raised by this finds the flag already
    // equal and is ignored in OnButtonAutoPlayClick.
    RefreshAutoPlayButtonStatus(ModelManager::GetRequired<CoffeeShopBattleModule>()->GetAutoPlayStatus());
    HOTFIX_CTOR(BattleServingTalks, 0, root, serving);
}

BattleServingTalks::~BattleServingTalks() = default;

// Hides all three bubbles first, so at most one is open afterwards. A null bag, or a type not
// handled below such as 2, leaves them all closed.
void BattleServingTalks::SetData(std::shared_ptr<Bundle> bd) {
    HOTFIX_VOID(BattleServingTalks, SetData, 0, bd);
    if (battleServingTalkNameRight) battleServingTalkNameRight->SetActive(false);
    if (battleServingTalkNameLeft) battleServingTalkNameLeft->SetActive(false);
    if (battleServingTalkSlider) battleServingTalkSlider->SetActive(false);
    if (!bd) return;
    const uint32_t type = bd->GetValue<uint32_t>("type");
    // A story bag opens no bubble itself; its lines come back here one by one as right or left
    // bags.
    if (type == kTypeStory) {
        InitTalkData(bd);
    } else if (type == kTypeMeter) {
        if (!battleServingTalkSlider) return;
        battleServingTalkSlider->SetActive(true);
        // Current before the bag plays: a bubble that finishes at once may start the next one.
        battleServingTalkBase = battleServingTalkSlider.get();
        battleServingTalkSlider->SetData(bd);
    } else if (type == kTypeRight || type == kTypeLeft) {
        isAutomaticTalkDoing = true;
        // Written into the caller's own bag, replacing any callback stored under this key. The
        // bubble calls it when its typing ends, and that clears the flag set above.
        bd->SetValue("PlayFinishCallback", DelegateUtils::VoidDelegate::Method(this, &BattleServingTalks::PlayFinishCallback));
        BattleServingTalkName* bubble = type == kTypeRight ? static_cast<BattleServingTalkName*>(battleServingTalkNameRight.get())
                                                           : static_cast<BattleServingTalkName*>(battleServingTalkNameLeft.get());
        if (!bubble) return;
        bubble->SetActive(true);
        battleServingTalkBase = bubble;
        bubble->SetData(bd);
    }
}

void BattleServingTalks::InitTalkData(std::shared_ptr<Bundle> bd) {
    HOTFIX_VOID(BattleServingTalks, InitTalkData, 0, bd);
    mInitTalkDataBundle = bd;
    // A fresh flag for each start, so a story can report its end even if the one before it already
    // has.
    mInitFinishReported = std::make_shared<bool>(false);
    // The four lists share one index, so they are cleared together and filled together; a null row
    // is left out of all of them. Two groups of two rows and one row give the indices 0 to 2.
    contentList.clear();
    nameList.clear();
    motionNameList.clear();
    expressionNameList.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    for (uint32_t group : bd ? bd->GetValue<std::vector<uint32_t>>("storyGroupId") : std::vector<uint32_t>{})
        for (const auto& row : tables->GetBattleStoryByGroupId(group)) {
            if (!row) continue;
            contentList.push_back(TextColorUtil::FormatText(TalksText(row->txt_battle_story), row->attr_colors));
            nameList.push_back(TalksText(row->txt_speaker));
            motionNameList.push_back(row->l2d_motion);
            expressionNameList.push_back(row->l2d_expression);
        }
    currentTalkIndex = 0;
    // With no rows, index 0 is already past the end and the finish is reported straight away.
    StartTalk(0, bd);
}

void BattleServingTalks::ReportInitFinish(const std::shared_ptr<Bundle>& bd) {
    HOTFIX_VOID(BattleServingTalks, ReportInitFinish, 0, bd);
    if (!bd) return;
    // Only the story now loaded is guarded; a different bag is reported each time. The flag is set
    // before the call, so a callback that comes back here does not report twice.
    if (bd == mInitTalkDataBundle && mInitFinishReported) {
        if (*mInitFinishReported) return;
        *mInitFinishReported = true;
    }
    TalksCall(bd->GetValue<TalksCallback>("FinishCallBack"));
}

// Any index outside the lists ends the story: with three lines, indices 0 to 2 play and 3 reports
// the finish.
void BattleServingTalks::StartTalk(int32_t talkIndex, std::shared_ptr<Bundle> bd) {
    HOTFIX_VOID(BattleServingTalks, StartTalk, 0, talkIndex, bd);
    if (talkIndex < 0 || static_cast<size_t>(talkIndex) >= contentList.size()) {
        ReportInitFinish(bd);
        return;
    }
    const size_t i = static_cast<size_t>(talkIndex);
    // The speaker is told apart by name alone: a line whose speaker text equals the player's role
    // name goes to the left bubble.
    const bool isPlayer = nameList[i] == ModelManager::GetRequired<UserDataModel>()->GetRoleName();
    auto line = std::make_shared<Bundle>();
    line->SetValue("type", isPlayer ? kTypeLeft : kTypeRight);
    line->SetValue("comment", contentList[i]);
    line->SetValue("name", nameList[i]);
    line->SetValue("isAutoHide", true);
    // Moves to the next line when this one's bubble finishes. It carries the story's bag along,
    // because the line's own bag holds only this callback and the story's finish has to be found
    // at the end.
    line->SetValue("FinishCallBack", DelegateUtils::VoidDelegate([this, bd] {
                       ++currentTalkIndex;
                       StartTalk(currentTalkIndex, bd);
                   }));
    // Set before the line plays: a line that finishes at once starts the next one from inside
    // SetData, and its pose would then be overwritten by this older one.
    SetModel(talkIndex);
    SetData(line);
}

void BattleServingTalks::SetModel(int32_t talkIndex) {
    HOTFIX_VOID(BattleServingTalks, SetModel, 0, talkIndex);
    if (!uIBattleServing) return;
    const tvrtemplate::BATTLEUNIT* unit = uIBattleServing->GetBattleUnit();
    if (!unit || unit->if_live2d != 1) return;
    // An index outside the lists gives empty names, which are still passed on to the screen.
    const bool inRange = talkIndex >= 0;
    const size_t i = static_cast<size_t>(talkIndex);
    const std::string motion = inRange && i < motionNameList.size() ? motionNameList[i] : std::string();
    const std::string expression = inRange && i < expressionNameList.size() ? expressionNameList[i] : std::string();
    uIBattleServing->SetExpressionBgModelByCurAssetId(motion, expression);
}

// Null until a bubble is first opened; afterwards it keeps pointing to the last one, even while
// that one is hidden.
BattleServingTalkBase* BattleServingTalks::GetCurrentBattleServingTalk() {
    HOTFIX_FN(BattleServingTalks, GetCurrentBattleServingTalk, 0);
    return battleServingTalkBase;
}

void BattleServingTalks::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingTalks, OnButtonClick, 0, go);
    if (go && go == talkBg.get() && battleServingTalkBase) battleServingTalkBase->OnButtonClick(go);
}

void BattleServingTalks::OnButtonAutoPlayClick(bool isOn) {
    HOTFIX_VOID(BattleServingTalks, OnButtonAutoPlayClick, 0, isOn);
    // Stops the echo: refreshing the toggles can raise this event again, and by then the flag
    // already has the new value.
    if (isOn == ModelManager::GetRequired<CoffeeShopBattleModule>()->GetAutoPlayStatus()) return;
    SetAutomaticTalks(isOn);
    RefreshAutoPlayButtonStatus(isOn);
}

void BattleServingTalks::SetAutomaticTalks(bool on) {
    HOTFIX_VOID(BattleServingTalks, SetAutomaticTalks, 0, on);
    ModelManager::GetRequired<CoffeeShopBattleModule>()->SetAutoPlay(on);
    // If the line has finished typing, no typewriter end is coming to move it on, so that step is
    // run here. While it still types, the coming end reads the new flag itself.
    if (!isAutomaticTalkDoing) PlayFinishCallback();
}

void BattleServingTalks::PlayFinishCallback() {
    HOTFIX_VOID(BattleServingTalks, PlayFinishCallback, 0);
    // Cleared before the advance, because the next line sets it to true again; clearing it
    // afterwards would mark a typing line as done.
    isAutomaticTalkDoing = false;
    if (ModelManager::GetRequired<CoffeeShopBattleModule>()->GetAutoPlayStatus()) AutomaticTalks();
}

void BattleServingTalks::AutomaticTalks() {
    HOTFIX_VOID(BattleServingTalks, AutomaticTalks, 0);
    // Poses as a tap on the tap area, the only object the name bubbles accept.
    if (battleServingTalkBase && talkBg) battleServingTalkBase->OnButtonClick(talkBg.get());
}

void BattleServingTalks::RefreshAutoPlayButtonStatus(bool isOn) {
    HOTFIX_VOID(BattleServingTalks, RefreshAutoPlayButtonStatus, 0, isOn);
    for (engine::GameObject* go : {AutoPlayLeft.get(), AutoPlayRight.get()})
        if (auto* t = go ? go->GetComponent<engine::Toggle>() : nullptr) t->SetIsOn(isOn);
}

void BattleServingTalks::OnButtonSkipClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingTalks, OnButtonSkipClick, 0, go);
    // Reports the story's finish ahead of its last line; if the lines then run to their end, the
    // shared flag keeps it from being reported again.
    if (mInitTalkDataBundle) ReportInitFinish(mInitTalkDataBundle);
}

// Has the left bubble return its render and the meter drop its tween and listeners. The bubble
// objects themselves live on until this layer is destroyed.
void BattleServingTalks::Destory() {
    HOTFIX_VOID(BattleServingTalks, Destory, 0);
    if (battleServingTalkNameRight) battleServingTalkNameRight->Destory();
    if (battleServingTalkNameLeft) battleServingTalkNameLeft->Destory();
    if (battleServingTalkSlider) battleServingTalkSlider->Destory();
}

engine::GameObject* BattleServingTalks::GetTalkBg() {
    HOTFIX_FN(BattleServingTalks, GetTalkBg, 0);
    return talkBg.get();
}

BattleServingTalkNameRight* BattleServingTalks::GetRight() {
    HOTFIX_FN(BattleServingTalks, GetRight, 0);
    return battleServingTalkNameRight.get();
}

BattleServingTalkNameLeft* BattleServingTalks::GetLeft() {
    HOTFIX_FN(BattleServingTalks, GetLeft, 0);
    return battleServingTalkNameLeft.get();
}

BattleServingTalkSlider* BattleServingTalks::GetSlider() {
    HOTFIX_FN(BattleServingTalks, GetSlider, 0);
    return battleServingTalkSlider.get();
}

// True from the moment a right or left bag arrives until its text has been typed out; the wait for
// a tap after that does not count.
bool BattleServingTalks::IsAutomaticTalkDoing() {
    HOTFIX_FN(BattleServingTalks, IsAutomaticTalkDoing, 0);
    return isAutomaticTalkDoing;
}

HOTFIX_EXPOSE(BattleServingTalkName, BaseProxy_OnButtonClick);
HOTFIX_EXPOSE(BattleServingTalkNameRight, BaseProxy_Destory, BaseProxy_OnLineShown);
HOTFIX_EXPOSE(BattleServingTalkNameLeft, BaseProxy_Destory, BaseProxy_OnNameShown);
HOTFIX_EXPOSE(BattleServingTalkSlider, BaseProxy_Destory);
HOTFIX_EXPOSE(BattleServingTalks, BaseProxy_Destory, isAutomaticTalkDoing, currentTalkIndex, uIBattleServing);

}  // namespace client
