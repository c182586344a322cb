#pragma once
// Base of the serving screen's speech bubbles: the sizes and places of a bubble's background and
// text captured at set-up, and the rule that grows the background with the lines of its text.
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "ui/widgets/GameActor.h"

namespace client {

class BattleServingTalkBase : public GameActor {
public:
    explicit BattleServingTalkBase(engine::GameObject* root);
    // The inner-voice pair is captured only when both nodes are given.
    void Init(engine::GameObject* text, engine::GameObject* bg, engine::GameObject* voiceoverText, engine::GameObject* voiceoverBg);
    virtual void OnButtonClick(engine::GameObject* go);
    // Grows the background by the missing text height and raises it by half of that; a text that
    // fits gives it back its set-up size and place. The width never changes.
    void SetTextBgRectSize(engine::GameObject* bg, engine::GameObject* text, const std::string& content, float textHeight,
                           engine::Rect rect, engine::Vector3 pos);
    // The shared rule (TalkBubbleFit): growth over the pivot, never a move; pos is not used.
    static void SetTextBgRectSizeStatic(engine::GameObject* bg, engine::GameObject* text, const std::string& content,
                                        float textHeight, engine::Rect rect, engine::Vector3 pos);

    engine::Rect originalRect;
    engine::Vector3 originalPos;
    float originalTextHeight = 0;
    engine::Rect originalRectVoiceover;
    engine::Vector3 originalPosVoiceover;
    float originalTextHeightVoiceover = 0;
};

}  // namespace client
