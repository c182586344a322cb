/*
 * Init records the designed size and position of a speech bubble and, if given, of a voice-over
 * bubble. The resize methods take such recorded values as arguments and stretch the background
 * when a text needs more height than its design allows. Working from the recorded values, not from
 * the current layout, keeps repeated texts from adding up their growth.
 */
#include "features/battle/BattleServingTalkBase.h"

#include "engine/scene/RectTransform.h"
#include "ui/widgets/TalkBubbleFit.h"

namespace client {

namespace {

// A dead object or one without a rect transform gives null, so callers need a single check.
engine::RectTransform* TalkRect(engine::GameObject* go) {
    return engine::IsAlive(go) ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

BattleServingTalkBase::BattleServingTalkBase(engine::GameObject* root) : GameActor(root) { HOTFIX_CTOR(BattleServingTalkBase, 0, root); }

// Has to run before the first resize, or the stretched layout would be recorded as the original
// one.
void BattleServingTalkBase::Init(engine::GameObject* text, engine::GameObject* bg, engine::GameObject* voiceoverText,
                                 engine::GameObject* voiceoverBg) {
    HOTFIX_VOID(BattleServingTalkBase, Init, 0, text, bg, voiceoverText, voiceoverBg);
    if (engine::RectTransform* r = TalkRect(bg)) {
        originalRect = r->rect();
        originalPos = {r->anchoredPosition().x, r->anchoredPosition().y, 0};
    }
    if (engine::RectTransform* r = TalkRect(text)) originalTextHeight = r->rect().height;
    // The voice-over pair is optional and is recorded only when both objects are given.
    if (!voiceoverText || !voiceoverBg) return;
    if (engine::RectTransform* r = TalkRect(voiceoverBg)) {
        originalRectVoiceover = r->rect();
        originalPosVoiceover = {r->anchoredPosition().x, r->anchoredPosition().y, 0};
    }
    if (engine::RectTransform* r = TalkRect(voiceoverText)) originalTextHeightVoiceover = r->rect().height;
}

void BattleServingTalkBase::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingTalkBase, OnButtonClick, 0, go);
    (void)go;
}

void BattleServingTalkBase::SetTextBgRectSize(engine::GameObject* bg, engine::GameObject* text, const std::string& content,
                                              float textHeight, engine::Rect rect, engine::Vector3 pos) {
    HOTFIX_VOID(BattleServingTalkBase, SetTextBgRectSize, 0, bg, text, content, textHeight, rect, pos);
    engine::RectTransform* r = TalkRect(bg);
    if (!r) return;
    const float needed = TalkBubbleFit::NeededHeight(text, content);
    // With 80 needed, a text height of 50, a background height of 100 and y at 20, the missing 30
    // give a height of 130 and y at 35. Moving up by half the growth keeps the lower edge in place
    // when the pivot is at mid-height.
    if (needed > textHeight) {
        const float missing = needed - textHeight;
        r->SetAnchoredPosition({pos.x, pos.y + missing * 0.5f});
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rect.height + missing);
    } else {
        // A short text restores the design values, undoing the stretch left by a longer one before
        // it.
        r->SetAnchoredPosition({pos.x, pos.y});
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rect.height);
    }
}

// For callers without an instance; the work is handed to TalkBubbleFit whole.
void BattleServingTalkBase::SetTextBgRectSizeStatic(engine::GameObject* bg, engine::GameObject* text, const std::string& content,
                                                    float textHeight, engine::Rect rect, engine::Vector3 pos) {
    HOTFIX_STATIC_VOID(BattleServingTalkBase, SetTextBgRectSizeStatic, 0, bg, text, content, textHeight, rect, pos);
    TalkBubbleFit::SetTextBgRectSizeStatic(bg, text, content, textHeight, rect, pos);
}

}  // namespace client
