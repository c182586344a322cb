#include "ui/widgets/TalkBubbleFit.h"

#include "core/Hotfix.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CustomText.h"

namespace client {

float TalkBubbleFit::NeededHeight(engine::GameObject* textObj, const std::string& content) {
    HOTFIX_STATIC_FN(TalkBubbleFit, NeededHeight, 0, textObj, content);
    engine::Text* text = engine::IsAlive(textObj) ? textObj->GetComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    std::string prepared = content;
    if (auto* custom = dynamic_cast<CustomText*>(text)) prepared = custom->HandleText(content, 0);
    auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
    const engine::Vector2 size = rect ? engine::Vector2{rect->rect().width, rect->rect().height} : engine::Vector2{0, 0};
    engine::TextGenerator generator;
    engine::TextGenerationSettings settings = text->GetGenerationSettings(size);
    // Lines cut off below the rectangle count too: they are what the bubble must make room for.
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    generator.Populate(prepared, settings);
    return static_cast<float>(text->fontSize()) * text->lineSpacing() * static_cast<float>(generator.lineCount());
}

void TalkBubbleFit::SetTextBgRectSizeStatic(engine::GameObject* bgObj, engine::GameObject* textObj, const std::string& content,
                                            float originalTextHeight, engine::Rect originalRect, engine::Vector3 originalPos) {
    HOTFIX_STATIC_VOID(TalkBubbleFit, SetTextBgRectSizeStatic, 0, bgObj, textObj, content, originalTextHeight, originalRect, originalPos);
    auto* bg = engine::IsAlive(bgObj) ? bgObj->GetComponent<engine::RectTransform>() : nullptr;
    if (!bg || !engine::IsAlive(textObj)) return;
    const float needed = NeededHeight(textObj, content);
    float height = originalRect.height;
    const float pivotY = bg->pivot().y;
    // A pivot at the bottom edge (0) would divide by zero: the bubble then grows by the difference.
    if (needed > originalTextHeight) height += (needed - originalTextHeight) / (pivotY > 0 ? pivotY : 1.0f);
    bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace client
