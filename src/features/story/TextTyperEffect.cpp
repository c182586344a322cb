/*
 * Reveals a line on a text control over time: Do or SetContent prepares a run, Update moves a lerp
 * from 0 to the number of characters to show and writes the text reached so far, and a run that
 * does not loop ends in the finish callback. m_Valid marks a run in progress and mLineWhole a
 * control that shows a full line; ReportTyping combines the two for the screen capture. Callback,
 * parser and flags have to be in place before SetContent, which reads them and can finish at once.
 */
#include "features/story/TextTyperEffect.h"

#include <cmath>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/ui/TextGenerator.h"
#include "features/player/GlobalPrefsModel.h"
#include "ui/widgets/CustomText.h"

namespace client {

namespace {

constexpr float kCharactersPerSecond = 10.0f;

}  // namespace

TextTyperEffect::TextTyperEffect() { HOTFIX_CTOR(TextTyperEffect, 0); }

TextTyperEffect* TextTyperEffect::Do(engine::Text* tcomp, const std::string& txt, DelegateUtils::VoidDelegate callback,
                                     bool supportRichText, StoryRichTextParser::CommandAction cmdCallback,
                                     bool isChangeAlpha) {
    HOTFIX_STATIC_FN(TextTyperEffect, Do, 0, tcomp, txt, callback, supportRichText, cmdCallback, isChangeAlpha);
    if (!engine::IsAlive(tcomp)) return nullptr;
    auto* effect = Global::AddComponentIfNotExist<TextTyperEffect>(tcomp->gameObject());
    if (!effect) return nullptr;
    if (isChangeAlpha)
        if (auto* fading = tcomp->gameObject()->GetComponent<CustomText>()) fading->Reset(true);
    // A component that is reused may still be typing; clearing drops that run without calling its
    // old finish callback.
    effect->ClearStatusAndContent();
    effect->isChangeAlpha = isChangeAlpha;
    effect->supportRichText = supportRichText;
    effect->m_Paser.Init(std::move(cmdCallback));
    effect->m_FinishCallback = std::move(callback);
    effect->SetContent(txt, false);
    return effect;
}

void TextTyperEffect::Awake() {
    HOTFIX_VOID(TextTyperEffect, Awake, 0);
    if (!m_StdUIText) m_StdUIText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    ClearStatusAndContent();
    loop = false;
}

CustomText* TextTyperEffect::FadingText() {
    HOTFIX_FN(TextTyperEffect, FadingText, 0);
    return isChangeAlpha ? GetComponent<CustomText>() : nullptr;
}

void TextTyperEffect::SetContent(const std::string& text, bool p_loop) {
    HOTFIX_VOID(TextTyperEffect, SetContent, 0, text, p_loop);
    // Looked up here as well as in Awake, so a run can start whichever comes first.
    if (!m_StdUIText) m_StdUIText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    // ForceComplete then finds m_Valid false and m_Content empty: the callback runs inside this
    // call and Update has no end left to report.
    if (text.empty() || !m_StdUIText) {
        ClearStatusAndContent();
        ForceComplete();
        return;
    }
    m_Content = text;
    loop = p_loop;
    int length = engine::TextGenerator::CharacterLength(text);
    // Markup takes no typing time, so for rich text only the visible characters count.
    if (supportRichText) {
        m_Paser.InitTemplateContent(text);
        length = m_Paser.VisiableLength();
    }
    mTestTextConfig.mTargetValue = static_cast<float>(length);
    mTestTextConfig.mOriginalValue = 0;
    mTestTextConfig.mProportion = 0;
    mTestTextConfig.mCurrentValue = 0;
    mTestTextConfig.mIsPlaying = true;
    mTestTextConfig.mStepRate = GetPrefsTextSpeed();
    // The share of the line typed per second at a rate of 1: 20 characters give 10 / 20 = 0.5, two
    // seconds in all. Text that is nothing but markup has length 0 and takes 1 instead of dividing
    // by zero.
    mTestTextConfig.mStep = length == 0 ? 1.0f : kCharactersPerSecond / static_cast<float>(length);
    // The fade is given the time one character takes: at a rate of 1.5 that is 1 / 15, about
    // 0.067.
    if (CustomText* fading = FadingText()) fading->SetSpeed(1.0f / (mTestTextConfig.mStepRate * kCharactersPerSecond));
    mEndReported = false;
    m_Valid = true;
    ReportTyping();
}

// Drops the run silently: the finish callback is neither called nor forgotten.
void TextTyperEffect::ClearStatusAndContent() {
    HOTFIX_VOID(TextTyperEffect, ClearStatusAndContent, 0);
    if (m_StdUIText) m_StdUIText->SetText("");
    m_Content.clear();
    m_Valid = false;
    loop = false;
    m_Paser.Clear();
    mTestTextConfig.Reset();
    mLineWhole = false;
    ReportTyping();
}

void TextTyperEffect::ForceComplete() {
    HOTFIX_VOID(TextTyperEffect, ForceComplete, 0);
    mTestTextConfig.mProportion = 1.1f;
    if (m_StdUIText) m_StdUIText->SetText(m_Content);
    mLineWhole = true;
    ReportTyping();
    // Otherwise the next Update would start the line again instead of ending the run.
    loop = false;
    if (CustomText* fading = FadingText()) fading->SetFinish({});
    // Set before the callback because the callback may start a new run. SetContent clears the flag
    // for that run; setting it afterwards would swallow the new run's own end.
    mEndReported = m_Valid;
    Global::SafelyInvoke(m_FinishCallback);
}

void TextTyperEffect::Update() {
    HOTFIX_VOID(TextTyperEffect, Update, 0);
    if (!m_Valid) return;
    mTestTextConfig.Update();
    if (mTestTextConfig.IsFinish()) {
        if (supportRichText) {
            m_Paser.ForceComplate();
            m_Content = m_Paser.GetText();
        }
        if (m_StdUIText) m_StdUIText->SetText(m_Content);
        mLineWhole = true;
        // The old run is put away before the restart or callback below, since either can begin a
        // new run whose state this would wipe.
        mTestTextConfig.Reset();
        m_Valid = false;
        ReportTyping();
        bool reported = mEndReported;
        mEndReported = false;
        // A looping run starts over without calling the finish callback.
        if (loop) {
            SetContent(m_Content, true);
        } else if (reported) {
            // ForceComplete has told the caller already.
        } else if (CustomText* fading = FadingText()) {
            fading->SetFinish(m_FinishCallback);
        } else {
            Global::SafelyInvoke(m_FinishCallback);
        }
        return;
    }
    // A current value of 7.4 gives 7, and frames that stay at 7 leave the text alone.
    int n = static_cast<int>(std::floor(mTestTextConfig.mCurrentValue));
    if (n == m_CharIndex) return;
    if (m_StdUIText)
        m_StdUIText->SetText(supportRichText ? m_Paser.MoveToNextVisiableChar()
                                             : engine::TextGenerator::Substring(m_Content, 0, n));
    m_CharIndex = n;
    // After a loop restart the control still holds the previous whole line, so typing is reported
    // again only once a partial text has replaced it.
    if (mLineWhole) {
        mLineWhole = false;
        ReportTyping();
    }
}

void TextTyperEffect::ReportTyping() {
    HOTFIX_VOID(TextTyperEffect, ReportTyping, 0);
    engine::ScreenCapture::SetTyping(this, m_Valid && !mLineWhole);
}

float TextTyperEffect::GetPrefsTextSpeed() {
    HOTFIX_FN(TextTyperEffect, GetPrefsTextSpeed, 0);
    // The added 0.5 keeps a setting of 0 moving, at 5 characters a second.
    return ModelManager::GetRequired<GlobalPrefsModel>()->DialogueTextSpeed() + 0.5f;
}

void TextTyperEffect::RefreshTextSpeed(float value) {
    HOTFIX_VOID(TextTyperEffect, RefreshTextSpeed, 0, value);
    // Taken as the rate itself, without the 0.5 that GetPrefsTextSpeed adds.
    mTestTextConfig.mStepRate = value;
}

void TextTyperEffect::RefreshTextSpeedBySetting() {
    HOTFIX_VOID(TextTyperEffect, RefreshTextSpeedBySetting, 0);
    mTestTextConfig.mStepRate = GetPrefsTextSpeed();
}

bool TextTyperEffect::IsPlaying() {
    HOTFIX_FN(TextTyperEffect, IsPlaying, 0);
    return m_Valid && mTestTextConfig.mIsPlaying;
}

bool TextTyperEffect::IsFinish() {
    HOTFIX_FN(TextTyperEffect, IsFinish, 0);
    // Also true before the first run and after a clear, when m_Valid is false.
    return !m_Valid || mTestTextConfig.IsFinish();
}

StoryRichTextParser* TextTyperEffect::richTextParser() {
    HOTFIX_FN(TextTyperEffect, get_richTextParser, 0);
    return &m_Paser;
}

}  // namespace client
