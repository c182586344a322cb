#pragma once
// Types a text control's text out one character after another, at 10 × (text speed + 0.5)
// characters a second whatever the length, and calls the finish action when all is shown. Rich
// text goes through the story parser (markup kept, commands run as their character appears); on a
// fading text control each new glyph fades in and the finish action waits for the last one.
//
// It sits with the story player because it reads the player's text-speed setting and the story
// parser, both of which live above the UI layer.
#include <string>
#include <vector>

#include "core/MonoBase.h"
#include "core/global/DelegateUtils.h"
#include "engine/ui/Text.h"
#include "features/story/StoryRichTextParser.h"
#include "ui/input/LerpValues.h"

namespace client {

class CustomText;

class TextTyperEffect : public MonoBase {
public:
    TextTyperEffect();

    // The entry features use: the effect of the control's object (added when missing), cleared and
    // started on the text.
    static TextTyperEffect* Do(engine::Text* tcomp, const std::string& txt, DelegateUtils::VoidDelegate callback,
                               bool supportRichText, StoryRichTextParser::CommandAction cmdCallback, bool isChangeAlpha);

    // Starts a run; an empty text (or no control) clears and finishes at once.
    void SetContent(const std::string& text, bool p_loop);
    void ClearStatusAndContent();
    // Shows the whole text and calls the finish action now. A run in progress ends on the next
    // frame without reporting its end again.
    void ForceComplete();
    float GetPrefsTextSpeed();
    void RefreshTextSpeed(float value);
    void RefreshTextSpeedBySetting();
    bool IsPlaying();
    bool IsFinish();
    StoryRichTextParser* richTextParser();

    bool supportRichText = false;
    bool isChangeAlpha = false;
    engine::Ref<engine::Text> m_StdUIText;
    std::string m_Content;
    LerpFloat mTestTextConfig;
    bool m_Valid = false;
    bool loop = false;
    DelegateUtils::VoidDelegate m_FinishCallback;
    StoryRichTextParser m_Paser;
    int m_CharIndex = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    // The fading control on the object when fading is on.
    CustomText* FadingText();
    // Tells the screen's pictures whether the control shows the line only in part.
    void ReportTyping();
    bool mEndReported = false;  // ForceComplete already reported the run's end
    bool mLineWhole = false;    // the control shows a whole line (the last run's, or this one's)
};

}  // namespace client
