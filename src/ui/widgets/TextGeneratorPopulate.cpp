/*
 * The text is laid out with the control's own settings and then cut where the generator says lines
 * begin. If the caller gives no line count, a first layout finds how many lines the control shows.
 * A second layout with vertical overflow then yields all the lines, including those the control
 * would cut off.
 */
#include "ui/widgets/TextGeneratorPopulate.h"

#include <algorithm>
#include <cmath>

#include "core/Hotfix.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextGenerator.h"

namespace client {

std::vector<std::string> TextGeneratorPopulate::Calc(engine::Text* uiText, const std::string& content, int lineCount) {
    HOTFIX_STATIC_FN(TextGeneratorPopulate, Calc, 0, uiText, content, lineCount);
    if (!engine::IsAlive(uiText) || content.empty()) return {};
    engine::Vector2 extents = uiText->rectTransform() ? uiText->rectTransform()->rect().size() : engine::Vector2{};
    engine::TextGenerationSettings settings = uiText->GetGenerationSettings(extents);
    engine::TextGenerator generator;
    int per = lineCount;
    if (lineCount < 1) {
        generator.Populate(content, settings);
        per = generator.lineCount();
        int last = generator.characterCountVisible() - 1;
        // The first two tests guard the lookup of the last character. If its y is more than 1 unit
        // away from the top of the last line, that line is not counted.
        if (per >= 2 && last >= 0 &&
            std::fabs(generator.characters()[static_cast<size_t>(last)].cursorPos.y - generator.lines().back().topY) > 1.0f)
            --per;
    }
    // per is both a divisor and the loop step, so 0 would divide by zero and never advance.
    per = std::max(per, 1);
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    generator.Populate(content, settings);
    const auto& lines = generator.lines();
    const int total = static_cast<int>(lines.size());
    const int length = engine::TextGenerator::CharacterLength(content);
    std::vector<std::string> pages;
    // Rounds up: 7 lines at 3 a page give (7 + 2) / 3 = 3 pages.
    pages.reserve(static_cast<size_t>((total + per - 1) / per));
    for (int r = 0; r < total; r += per) {
        int start = lines[static_cast<size_t>(r)].startCharIdx;
        int end = r + per < total ? lines[static_cast<size_t>(r + per)].startCharIdx : length;
        pages.push_back(engine::TextGenerator::Substring(content, start, end - start));
    }
    return pages;
}

}  // namespace client
