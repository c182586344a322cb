/*
 * Plays a timed announcement of a love value gain. Init reads the bundle, ReInitAsset picks the
 * panel whose nodes will be written, and RefreshShowUI hides them and schedules FuncPlay1 to
 * FuncPlay4; the order matters because each stage uses what the one before it set. The steps share
 * the node pointers, the two multipliers and finishNum, through which they report to
 * OnAllPlayFinish until the last report closes the view. Timers and tweens refer back to the view
 * by its raw pointer, so CancelSequence has to run before the view goes away.
 */
#include "features/phone/Facetime_OptionLoveAddView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "features/phone/Facetime_OptionLoveAddModel.h"
#include "features/phone/Facetime_OptionLoveAdd_UI_GameObjects.h"
#include "features/player/ItemUtility.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// GLOBAL rows: the bar's animation time, then the times of the four steps and of the effect.
constexpr uint32_t kLoveAddSliderTime = 58;
constexpr uint32_t kLoveAddStep1 = 59;
constexpr uint32_t kLoveAddStep2 = 60;
constexpr uint32_t kLoveAddStep3 = 61;
constexpr uint32_t kLoveAddStep4 = 62;
constexpr uint32_t kLoveAddEffect = 63;

float LoveAddGlobal(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetGlobalValueFloat(id) : 0;
}

std::string LoveAddText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

// One decimal place, halves to even, in the shortest form: 1.5 as "1.5", 2.0 as "2".
std::string LoveAddMultiple(float value) {
    // Rounding to whole tenths first lets the next test drop a zero decimal: 1.25 gives 12.5,
    // rounds to 12 and prints "1.2", while 1.96 rounds to 20 and prints "2".
    const double tenths = std::nearbyint(static_cast<double>(value) * 10.0);
    char buffer[32];
    if (std::fmod(tenths, 10.0) == 0) std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
    else std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}

// A share of a level's span; a span of 0 reads as a full bar.
float LoveAddShare(float part, uint32_t span) { return span == 0 ? 1.0f : part / static_cast<float>(span); }

engine::GameObject* LoveAddChild(engine::GameObject* root, const char* name) {
    return root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr;
}

}  // namespace

HOTFIX_EXPOSE(Facetime_OptionLoveAddView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_OnDestroy);

Facetime_OptionLoveAddView::Facetime_OptionLoveAddView() { HOTFIX_CTOR(Facetime_OptionLoveAddView, 0); }

Facetime_OptionLoveAddView::~Facetime_OptionLoveAddView() = default;

// Null until Init has built the root, which is why the callers test the result before touching a
// node.
Facetime_OptionLoveAdd_UI_GameObjects* Facetime_OptionLoveAddView::Binding() {
    HOTFIX_FN(Facetime_OptionLoveAddView, Binding, 0);
    return mFacetime_OptionLoveAdd_UIRoot ? mFacetime_OptionLoveAdd_UIRoot->GetFacetime_OptionLoveAdd_UI_GameObjects() : nullptr;
}

void Facetime_OptionLoveAddView::OnEnable() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<Facetime_OptionLoveAddModel>()->AddDelegate(GetGUID(), [](const std::any&, const std::any&) {});
}

void Facetime_OptionLoveAddView::OnDisable() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<Facetime_OptionLoveAddModel>()->RemoveDelegate(GetGUID());
}

void Facetime_OptionLoveAddView::OnDestroy() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, OnDestroy, 0);
    // Goes before the base teardown, since a timer or tween left over would call into a destroyed
    // view.
    CancelSequence();
    UIDialog::OnDestroy();
}

void Facetime_OptionLoveAddView::CancelSequence() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, CancelSequence, 0);
    TimerManager* timers = TimerManager::GetInstance();
    // Each delegate is rebuilt from the same object and method that AddSequenceTimer used, so that
    // RemoveTimer can match it. The list has to name each step that is put on a timer, or that
    // timer could outlive the view; PlayMakeUpStage is absent because FuncPlay1 calls it directly.
    for (auto step : {&Facetime_OptionLoveAddView::FuncPlay1, &Facetime_OptionLoveAddView::FuncPlay2, &Facetime_OptionLoveAddView::FuncPlay3,
                      &Facetime_OptionLoveAddView::FuncPlay4, &Facetime_OptionLoveAddView::HideEffect,
                      &Facetime_OptionLoveAddView::PlayCharmStage, &Facetime_OptionLoveAddView::PlayValueUp})
        timers->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, step));
    for (const auto& tween : mTweens)
        if (tween && tween->IsActive()) tween->Kill(false);
    mTweens.clear();
}

void Facetime_OptionLoveAddView::AddSequenceTimer(float seconds, SequenceStep step) {
    HOTFIX_VOID(Facetime_OptionLoveAddView, AddSequenceTimer, 0, seconds, step);
    TimerManager::GetInstance()->AddTimer(seconds, DelegateUtils::VoidDelegate::Method(this, step), DelegateUtils::ObjectDelegate());
}

void Facetime_OptionLoveAddView::Init(std::any param) {
    HOTFIX_VOID(Facetime_OptionLoveAddView, Init, 0, param);
    UIDialog::Init(param);
    // Runs on the first Init only, so a reopened view keeps its root and does not get a second
    // click handler.
    if (!isInitData) {
        LoveAddUISliderPlayTime = LoveAddGlobal(kLoveAddSliderTime);
        mFacetime_OptionLoveAdd_UIRoot = std::make_unique<Facetime_OptionLoveAdd_UIRoot>(gameObject());
        RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &Facetime_OptionLoveAddView::CloseCallback));
        isInitData = true;
    }
    // The pointer form of any_cast yields null for a parameter of another type instead of
    // throwing. Without a bundle Init stops below and schedules nothing.
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    mBundle = bundle ? *bundle : nullptr;
    if (!mBundle) return;
    loveValue = mBundle->GetValue<uint32_t>("value");
    peopleId = mBundle->GetValue<uint32_t>("peopleId");
    makeup_multiple = mBundle->GetValue<float>("makeup_multiple");
    charm_multiple = mBundle->GetValue<float>("charm_multiple");
    // Has to follow the multipliers, which choose the panel, and come before RefreshShowUI, which
    // writes to the nodes picked here.
    ReInitAsset();
    RefreshShowUI();
}

void Facetime_OptionLoveAddView::ReInitAsset() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, ReInitAsset, 0);
    Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding();
    if (!ui) return;
    mGainText = ui->option_love_add_Text.get();
    mBackground = ui->LoveAddBg.get();
    mUpTitle = ui->UpTitle.get();
    mUpValue = ui->UpValue.get();
    mCharacterPanel = ui->CharacterNode ? sCharacterNodeHook(ui->CharacterNode.get()) : CharacterPanelNodes{};
    Global::ShowItem(ui->NormalFavorNode.get(), false);
    Global::ShowItem(ui->UICompany_CharmFavorNode.get(), false);
    Global::ShowItem(ui->UICompany_MakeUpFavorNode.get(), false);
    const bool makeUp = makeup_multiple != 0;
    const bool charm = charm_multiple != 0;
    // Equal flags mean either no multiplier or both. Both cases use the normal panel, and two
    // multipliers at once are also logged; only a single multiplier re-points the nodes below.
    if (makeUp == charm) {
        if (makeUp) Log::LogError("----------策划说不会出现的情况--------------");
        Global::ShowItem(ui->NormalFavorNode.get(), true);
        return;
    }
    engine::GameObject* panel = charm ? ui->UICompany_CharmFavorNode.get() : ui->UICompany_MakeUpFavorNode.get();
    Global::ShowItem(panel, true);
    mGainText = LoveAddChild(panel, "CommonText");
    mBackground = LoveAddChild(panel, "HeartBg");
    mUpTitle = LoveAddChild(panel, charm ? "CharmFavor" : "MakeUpFavor");
    // The trailing space is part of the name that is looked up.
    mUpValue = LoveAddChild(panel, "MultipleText ");
}

void Facetime_OptionLoveAddView::RefreshShowUI() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, RefreshShowUI, 0);
    // A reopening starts its own sequence; the last one's timers and tweens go first.
    CancelSequence();
    Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding();
    if (ui) {
        Global::ShowItem(ui->LoveAddTextBg.get(), false);
        Global::ShowItem(ui->LoveAddBg.get(), false);
        Global::ShowItem(ui->CharacterNode.get(), false);
    }
    Global::ShowItem(mBackground, false);
    Global::ShowItem(mUpTitle, false);
    Global::ShowItem(mUpValue, false);
    // Written afresh because PlayValueUp leaves the multiplied value in the same text node.
    SetText(mGainText, LoveAddText(kGainText) + std::to_string(loveValue));
    float delay = 0;
    // Seconds the multiplier stages take: one for each factor shown and one for the count. A
    // make-up factor of 1.5 alone gives 2, and both factors give 3. The literals match
    // multipleTime and have to change with it, or the later steps would cut into the count.
    if (makeup_multiple != 0 || charm_multiple != 0) delay = 1.0f + (makeup_multiple != 0 ? 1.0f : 0) + (charm_multiple != 0 ? 1.0f : 0);
    finishNum = 0;
    AddSequenceTimer(LoveAddGlobal(kLoveAddStep1), &Facetime_OptionLoveAddView::FuncPlay1);
    AddSequenceTimer(LoveAddGlobal(kLoveAddStep2) + delay, &Facetime_OptionLoveAddView::FuncPlay2);
    // Skipped without a character; OnAllPlayFinish then expects three reports instead of four.
    if (peopleId != 0) AddSequenceTimer(LoveAddGlobal(kLoveAddStep3) + delay, &Facetime_OptionLoveAddView::FuncPlay3);
    AddSequenceTimer(LoveAddGlobal(kLoveAddStep4) + delay, &Facetime_OptionLoveAddView::FuncPlay4);
    if (ui && ui->EffectParent) {
        Global::ShowItem(ui->EffectParent.get(), true);
        AddSequenceTimer(LoveAddGlobal(kLoveAddEffect), &Facetime_OptionLoveAddView::HideEffect);
    }
}

void Facetime_OptionLoveAddView::HideEffect() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, HideEffect, 0);
    Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding();
    if (ui && ui->EffectParent) Global::ShowItem(ui->EffectParent.get(), false);
}

void Facetime_OptionLoveAddView::FuncPlay1() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, FuncPlay1, 0);
    Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding();
    if (!mBackground || !mGainText) {
        // Even with nothing to show the step has to report, or the count would fall short and the
        // view would not close.
        OnAllPlayFinish();
        return;
    }
    Global::ShowItem(mBackground, true);
    if (ui) Global::ShowItem(ui->LoveAddTextBg.get(), true);
    PlayMakeUpStage();
}

// A factor of 0 means absent, and the chain moves on at once; otherwise the factor stays up for
// multipleTime before the next stage. With only the charm factor set, this stage passes straight
// to PlayCharmStage.
void Facetime_OptionLoveAddView::PlayMakeUpStage() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, PlayMakeUpStage, 0);
    if (makeup_multiple == 0) {
        PlayCharmStage();
        return;
    }
    SetText(mUpValue, LoveAddMultiple(makeup_multiple));
    Global::ShowItem(mUpTitle, true);
    Global::ShowItem(mUpValue, true);
    AddSequenceTimer(multipleTime, &Facetime_OptionLoveAddView::PlayCharmStage);
}

void Facetime_OptionLoveAddView::PlayCharmStage() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, PlayCharmStage, 0);
    if (charm_multiple == 0) {
        PlayValueUp();
        return;
    }
    SetText(mUpValue, LoveAddMultiple(charm_multiple));
    Global::ShowItem(mUpTitle, true);
    Global::ShowItem(mUpValue, true);
    AddSequenceTimer(multipleTime, &Facetime_OptionLoveAddView::PlayValueUp);
}

// Runs the gain text from the raw value to the multiplied one: 10 with a factor of 1.5 ends at 15,
// and 10 with factors of 1.5 and 2 ends at 30. The tween's completion is the first step's report,
// so without a factor the report is made at once.
void Facetime_OptionLoveAddView::PlayValueUp() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, PlayValueUp, 0);
    const bool makeUp = makeup_multiple != 0;
    const bool charm = charm_multiple != 0;
    if (!makeUp && !charm) {
        OnAllPlayFinish();
        return;
    }
    const auto love = static_cast<float>(loveValue);
    float end = 0;
    if (makeUp && charm) end = makeup_multiple * (charm_multiple * love);
    else end = love * (makeUp ? makeup_multiple : charm_multiple);
    // Shared by the tween's getter and setter, which outlive this call, so a plain local would not
    // do.
    auto current = std::make_shared<float>(love);
    const std::string prefix = LoveAddText(kGainText);
    engine::GameObject* gain = mGainText;
    auto tween = engine::Tweens::Float([current] { return *current; },
                                       [this, current, prefix, gain](float v) {
                                           *current = v;
                                           // Factors from the server may carry the value past any integer.
                                           const double shown = std::isfinite(v) ? std::clamp(static_cast<double>(v), -9.0e18, 9.0e18) : 0.0;
                                           // The cast drops the fraction, so 14.9 shows as 14; a
                                           // value that is not finite shows as 0.
                                           SetText(gain, prefix + std::to_string(static_cast<int64_t>(shown)));
                                       },
                                       end, multipleTime);
    tween->OnComplete([this] { OnAllPlayFinish(); });
    mTweens.push_back(tween);
}

void Facetime_OptionLoveAddView::FuncPlay2() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, FuncPlay2, 0);
    if (mBackground && mGainText) {
        Global::ShowItem(mBackground, false);
        if (Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding()) Global::ShowItem(ui->LoveAddTextBg.get(), false);
        Global::ShowItem(mUpTitle, false);
        Global::ShowItem(mUpValue, false);
    }
    OnAllPlayFinish();
}

void Facetime_OptionLoveAddView::SetBar(float value) {
    HOTFIX_VOID(Facetime_OptionLoveAddView, SetBar, 0, value);
    if (auto* slider = mCharacterPanel.Slider ? mCharacterPanel.Slider->GetComponent<engine::Slider>() : nullptr) Global::SetItemSlider(slider, value);
}

std::shared_ptr<engine::Tweener> Facetime_OptionLoveAddView::TweenBar(float from, float to, float duration) {
    HOTFIX_FN(Facetime_OptionLoveAddView, TweenBar, 0, from, to, duration);
    // Set at once so the bar does not keep its old position until the tween first updates.
    SetBar(from);
    auto current = std::make_shared<float>(from);
    auto tween = engine::Tweens::Float([current] { return *current; },
                                       [this, current](float v) {
                                           *current = v;
                                           SetBar(v);
                                       },
                                       to, duration);
    mTweens.push_back(tween);
    return tween;
}

// Moves the bar from the favour before the gain to the favour now. The model's value is taken to
// include the gain already, so the old one is found by subtraction: favour 130 with a gain of 30
// starts from 100. The bar then has four cases: already at the top level, same level, top level
// just reached, and a lower level crossed.
void Facetime_OptionLoveAddView::FuncPlay3() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, FuncPlay3, 0);
    Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding();
    if (!ui || !ui->CharacterNode) {
        OnAllPlayFinish();
        return;
    }
    Global::ShowItem(ui->CharacterNode.get(), true);
    const uint32_t favor = ModelManager::GetRequired<Contacts_IndividualInfoModel>()->GetFavorByPeopleId(peopleId);
    const uint32_t level = ItemUtility::ToFavorLevel(favor);
    const uint32_t span = ItemUtility::GetSingleFavorTotalByLevel(level);
    const uint32_t progress = ItemUtility::GetExpValueByLevelAndFavor(level, favor);
    const bool full = ItemUtility::IsFullFavorLevel(level);
    SetText(mCharacterPanel.LevelText, std::to_string(level));
    TemplateManager* tables = TemplateManager::GetInstance();
    if (auto* people = tables ? tables->GetPeople(peopleId) : nullptr) SetSprite(ui->MalePortrait.get(), static_cast<int32_t>(people->icon));
    SetText(mCharacterPanel.GrowthValue, full ? LoveAddText(kFullText) : std::to_string(progress) + "/" + std::to_string(span));

    // The favour before the gain; one smaller than the gain counts as none.
    const uint32_t oldFavor = favor >= loveValue ? favor - loveValue : 0;
    const uint32_t oldLevel = ItemUtility::ToFavorLevel(oldFavor);
    const uint32_t oldSpan = ItemUtility::GetSingleFavorTotalByLevel(oldLevel);
    const uint32_t oldProgress = ItemUtility::GetExpValueByLevelAndFavor(oldLevel, oldFavor);
    const float start = std::max(0.0f, LoveAddShare(static_cast<float>(oldProgress), oldSpan));
    if (mCharacterPanel.Slider) {
        if (oldLevel == level && full) {
            SetBar(1);
        } else if (oldLevel == level) {
            // With 20 of 100 before and a gain of 30, the bar runs from 0.2 to 0.5.
            TweenBar(start, LoveAddShare(static_cast<float>(oldProgress + loveValue), oldSpan), LoveAddUISliderPlayTime);
        } else if (full) {
            TweenBar(start, 1, LoveAddUISliderPlayTime);
        } else {
            // Splits the bar time by how much of the gain fell before the new level and how much
            // after. With a gain of 30, a progress of 10 and 1.5 seconds, the first stretch takes
            // 1.5 * 20 / 30 = 1 second and the second 0.5. The subtraction is done in signed 64
            // bits so that it cannot wrap.
            const float first = loveValue == 0 ? 0
                                               : LoveAddUISliderPlayTime * static_cast<float>(static_cast<int64_t>(loveValue) - progress) /
                                                     static_cast<float>(loveValue);
            const float second = LoveAddUISliderPlayTime - first;
            const float end = LoveAddShare(static_cast<float>(progress), span);
            // The second stretch starts from the first one's completion, since both drive the same
            // slider. However many levels were gained, the bar fills once and restarts once; after
            // that the panel shows the old level and the new one.
            TweenBar(start, 1, first)->OnComplete([this, second, end, oldLevel, level] {
                if (!Binding() || !mCharacterPanel.Slider) {
                    OnAllPlayFinish();
                    return;
                }
                SetBar(0);
                TweenBar(0, end, second)->OnComplete([this, oldLevel, level] {
                    Facetime_OptionLoveAdd_UI_GameObjects* now = Binding();
                    if (!now) {
                        OnAllPlayFinish();
                        return;
                    }
                    if (!now->UIiMessage_Upgrade) return;
                    Global::ShowItem(now->UIiMessage_Upgrade.get(), true);
                    UIFaceTime_OptionLoveAdd_Upgrade panel(now->UIiMessage_Upgrade.get());
                    SetText(panel.LevelText.get(), std::to_string(oldLevel));
                    SetText(panel.CurrentLevelText.get(), std::to_string(level));
                });
            });
        }
    }
    Global::ShowItem(mCharacterPanel.GrowthValue, !full);
    // Reports without waiting for the bar, so its tweens do not hold up the close; one still
    // running then is stopped by CancelSequence.
    OnAllPlayFinish();
}

void Facetime_OptionLoveAddView::FuncPlay4() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, FuncPlay4, 0);
    Facetime_OptionLoveAdd_UI_GameObjects* ui = Binding();
    if (ui && ui->CharacterNode) {
        Global::ShowItem(ui->CharacterNode.get(), false);
        // Lets CloseCallback through from here on; until it is set, a click does nothing.
        isShowFinish = true;
    }
    OnAllPlayFinish();
}

void Facetime_OptionLoveAddView::OnAllPlayFinish() {
    HOTFIX_VOID(Facetime_OptionLoveAddView, OnAllPlayFinish, 0);
    ++finishNum;
    // The test is for the exact count, so each path through a scheduled step has to end in a
    // report: three in all, or four when FuncPlay3 was scheduled.
    if (finishNum != (peopleId != 0 ? 4 : 3) || !mBundle) return;
    std::shared_ptr<Bundle> bundle = mBundle;
    UIManager::GetInstance()->Close(VIEW_NAME);
    if (bundle->GetValue<bool>("isAutoFinish")) CloseCallback(nullptr);
}

// Serves both as the click handler on the view's root and as the automatic finish, which passes
// null; the object is not used. It runs the bundle's finishCallback and does not close the view
// itself.
void Facetime_OptionLoveAddView::CloseCallback(engine::GameObject* go) {
    HOTFIX_VOID(Facetime_OptionLoveAddView, CloseCallback, 0, go);
    if (!isShowFinish || !mBundle) return;
    auto callback = mBundle->GetValue<DelegateUtils::VoidDelegate>("finishCallback");
    Global::SafelyInvoke(callback);
}

void Facetime_OptionLoveAddView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Facetime_OptionLoveAddView, SetText, 0, obj, text);
    if (obj) Global::SetItemText(obj, text);
}

void Facetime_OptionLoveAddView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Facetime_OptionLoveAddView, SetSprite, 0, obj, assetId);
    if (obj) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, nullptr);
}

}  // namespace client
