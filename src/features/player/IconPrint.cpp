#include "features/player/IconPrint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/Text.h"

namespace client::Icon {

namespace {

// Scales nearer than this are the same fit: a layout's rounding is no new slot.
constexpr float kSameScale = 0.002f;

}  // namespace

void IconPrint::Add(engine::Text* text, engine::RectTransform* box, engine::Vector2 stays, float room, Overflow overflow) {
    if (!text || !box) return;
    Line line;
    line.text = engine::Ref<engine::Text>(text);
    line.box = engine::Ref<engine::RectTransform>(box);
    line.stays = stays;
    line.room = room;
    line.overflow = overflow;
    line.size = text->fontSize();
    line.least = text->resizeTextMinSize();
    line.most = text->resizeTextMaxSize();
    line.boxSize = box->sizeDelta();
    line.boxPosition = box->anchoredPosition();
    // The fit gives each text its width; one that wrapped would break a count over two lines.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    mLines.push_back(line);
}

bool IconPrint::Measure(const engine::Transform* icon, float& scale, float& least) {
    const engine::Canvas* canvas = nullptr;
    for (const engine::Transform* t = icon; t && !canvas; t = t->parent())
        if (const auto* c = t->gameObject()->GetComponent<engine::Canvas>(); c && c->enabled()) canvas = c;
    if (!canvas) return false;
    const engine::Canvas* root = canvas->rootCanvas();
    const auto* rect = root ? dynamic_cast<const engine::RectTransform*>(root->transform()) : nullptr;
    if (!rect) return false;
    const engine::Vector3 own = icon->lossyScale(), base = rect->lossyScale();
    if (base.x == 0 || base.y == 0) return false;
    scale = std::min(std::abs(own.x / base.x), std::abs(own.y / base.y));
    if (scale <= 0) return false;
    // The check's least is in dp of the screen's shorter side; the root canvas spans the screen.
    const engine::Rect area = rect->rect();
    const auto& tolerances = engine::DrawAudit::kTolerances;
    least = tolerances.leastTextDp * std::min(area.width, area.height) / tolerances.screenDp;
    return least > 0;
}

void IconPrint::Fit(engine::RectTransform* icon, float scale, float least) {
    if (!icon || mLines.empty()) return;
    std::string words;
    for (const Line& line : mLines)
        if (line.text) words += line.text->text() + '\n';
    const float width = icon->rect().width;
    if (std::abs(scale - mScale) < kSameScale * scale && least == mLeast && width == mWidth && words == mWords) return;
    mScale = scale;
    mLeast = least;
    mWidth = width;
    mWords = std::move(words);
    for (Line& line : mLines) FitLine(line, width, scale, least);
}

void IconPrint::FitLine(Line& line, float width, float scale, float least) const {
    engine::Text* text = line.text.get();
    engine::RectTransform* box = line.box.get();
    if (!text || !box) return;
    const bool fits = text->resizeTextForBestFit();
    // The template's size, and the one whose letters stand the least high at this scale.
    const int written = fits ? line.most : line.size;
    const int needed = static_cast<int>(std::ceil(least / scale - 0.01f));
    int size = std::max(written, needed);
    text->SetFontSize(size);
    const float room = line.room * width, wide = text->preferredWidth();
    const bool hide = wide > room && line.overflow == Overflow::Hide;
    if (hide) size = written;
    else if (wide > room) size = std::max(1, static_cast<int>(std::floor(static_cast<float>(size) * room / wide)));
    if (hide != line.hidden) {
        text->gameObject()->SetActive(!hide);
        line.hidden = hide;
    }
    text->SetFontSize(hide ? line.size : size);
    if (fits) {
        text->SetResizeTextMaxSize(hide ? line.most : size);
        text->SetResizeTextMinSize(hide ? line.least : std::min(size, std::max(line.least, needed)));
    }
    // The box grows with the print, along the axes it does not stretch over its parent, from the
    // point that stays; never wider than the text's room.
    const float grow = static_cast<float>(size) / static_cast<float>(std::max(1, written));
    engine::Vector2 boxSize = line.boxSize, position = line.boxPosition;
    const engine::Vector2 pivot = box->pivot(), from = box->anchorMin(), to = box->anchorMax();
    if (from.x == to.x) {
        boxSize.x = std::min(std::max(line.boxSize.x, line.boxSize.x * grow), std::max(line.boxSize.x, room));
        position.x += (boxSize.x - line.boxSize.x) * (pivot.x - line.stays.x);
    }
    if (from.y == to.y) {
        boxSize.y = std::max(line.boxSize.y, line.boxSize.y * grow);
        position.y += (boxSize.y - line.boxSize.y) * (pivot.y - line.stays.y);
    }
    box->SetSizeDelta(boxSize);
    box->SetAnchoredPosition(position);
}

}  // namespace client::Icon
