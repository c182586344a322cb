/*
 * The content is measured in a temporary text generator, so it need not be the text the label
 * shows at the moment. SetTextBgRectSizeStatic compares that height with the one recorded at
 * set-up and always computes from the recorded background height, so repeated calls do not add up.
 * Nothing is stored here: the caller must record the original sizes before the first resize.
 */
#include "ui/widgets/TalkBubbleFit.h"

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "ui/widgets/CustomText.h"

namespace client {

float TalkBubbleFit::NeededTextHeight(engine::GameObject* text, const std::string& content) {
    HOTFIX_STATIC_FN(TalkBubbleFit, NeededTextHeight, 0, text, content);
    auto* label = engine::IsAlive(text) ? text->GetComponent<engine::Text>() : nullptr;
    // A height of 0 makes the caller put the background back to its set-up height.
    if (!label) return 0;
    std::string prepared = content;
    // For a CustomText the string it returns is measured, not the raw content.
    if (auto* custom = dynamic_cast<CustomText*>(label)) prepared = custom->HandleText(content, 0);
    auto* rect = dynamic_cast<engine::RectTransform*>(label->transform());
    const engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2{0, 0};
    engine::TextGenerationSettings settings = label->GetGenerationSettings(size);
    // Lines cut off below the rectangle count too: they are what the bubble must make room for.
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    engine::TextGenerator generator;
    generator.Populate(prepared, settings);
    // Font size 20, line spacing 1.5 and 3 lines give 90.
    return static_cast<float>(label->fontSize()) * label->lineSpacing() * static_cast<float>(generator.lineCount());
}

void TalkBubbleFit::SetTextBgRectSizeStatic(engine::GameObject* bg, engine::GameObject* text, const std::string& content,
                                            float originalTextHeight, engine::Rect originalRect, engine::Vector3 originalPos) {
    HOTFIX_STATIC_VOID(TalkBubbleFit, SetTextBgRectSizeStatic, 0, bg, text, content, originalTextHeight, originalRect, originalPos);
    (void)originalPos;
    auto* rect = engine::IsAlive(bg) ? dynamic_cast<engine::RectTransform*>(bg->transform()) : nullptr;
    if (!rect) return;
    const float needed = NeededTextHeight(text, content);
    float height = originalRect.height;
    if (needed > originalTextHeight) {
        const float missing = needed - originalTextHeight;
        const float pivotY = rect->pivot().y;
        // With 90 needed, 60 at set-up and a background of 100, the missing 30 at pivot y 0.5 adds
        // 60, giving 160; at pivot y 1 it adds 30, giving 130. The test avoids a division by zero.
        height += pivotY != 0 ? missing / pivotY : missing;
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace client
