#include "features/debug/DrawCheckPlants.h"

#include <cmath>
#include <memory>

#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace client {

namespace {

// The palette's dark ink, cream and the main button's orange.
const engine::Color kInk{0.23f, 0.16f, 0.13f, 1};
const engine::Color kCream{0.97f, 0.92f, 0.85f, 1};
const engine::Color kOrange{0.93f, 0.55f, 0.25f, 1};

engine::Text* Words(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& words) {
    auto* text = PlantBox(parent, name, at, size)->AddComponent<engine::Text>();
    text->SetText(words);
    text->SetFontSize(36);
    text->SetColor(kInk);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// A picture of w x h texels, each the colour `at` gives it.
template <typename F>
std::shared_ptr<engine::Sprite> Picture(int w, int h, F at) {
    auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color> texels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = at(x, y);
    texture->SetPixels(texels);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
}

}  // namespace

engine::GameObject* PlantBox(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::RectTransform>();
    r->SetParent(parent->transform(), false);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return go;
}

engine::Image* PlantImage(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::Color colour) {
    auto* image = PlantBox(parent, name, at, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

const std::vector<std::string>& DrawCheckPlantKinds() {
    static const std::vector<std::string> kinds = {"boxes", "placeholder", "offbutton", "flattened", "busy", "unscrolled"};
    return kinds;
}

bool PlantDrawCheckFault(const std::string& kind, engine::GameObject* plant) {
    const std::string words = "Planted " + kind;
    if (kind == "boxes") {
        // "Voice" in Thai, which none of the client's fonts has.
        Words(plant, "PlantedText", {0, 0}, {400, 60}, "\u0E40\u0E2A\u0E35\u0E22\u0E07");
    } else if (kind == "placeholder") {
        // A count's format shown before it is formatted.
        Words(plant, "PlantedText", {0, 0}, {400, 60}, "{0} / {1}");
    } else if (kind == "offbutton") {
        // A "Buy" button whose label was moved 420 to its right, onto the page beside it.
        engine::Image* face = PlantImage(plant, "PlantedButton", {-200, 0}, {240, 90}, kOrange);
        face->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(face);
        Words(face->gameObject(), "Text", {420, 0}, {200, 60}, "Buy");
    } else if (kind == "flattened") {
        // A round icon laid out 4:1, its aspect not kept.
        constexpr int n = 64;
        engine::Image* icon = PlantImage(plant, "PlantedIcon", {0, 0}, {400, 100}, engine::Color{1, 1, 1, 1});
        icon->SetSprite(Picture(n, n, [&](int x, int y) {
            const float dx = static_cast<float>(x) + 0.5f - n / 2.0f, dy = static_cast<float>(y) + 0.5f - n / 2.0f;
            return std::hypot(dx, dy) < n / 2.0f - 1 ? kOrange : engine::Color{0, 0, 0, 0};
        }));
    } else if (kind == "busy") {
        // A dark label on a picture of 8-pixel dark and cream blocks.
        engine::Image* blocks = PlantImage(plant, "PlantedBlocks", {0, 0}, {480, 96}, engine::Color{1, 1, 1, 1});
        blocks->SetSprite(Picture(480, 96, [](int x, int y) { return ((x / 8) + (y / 8)) % 2 ? kCream : kInk; }));
        Words(blocks->gameObject(), "PlantedText", {0, 0}, {480, 96}, words);
    } else if (kind == "unscrolled") {
        // A list of three tasks cut to a row and a half, its scrolling off: the third lies beyond
        // its viewport, and nothing brings it in.
        engine::GameObject* view = PlantBox(plant, "PlantedList", {0, 0}, {700, 165});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::GameObject* viewport = PlantBox(view, "Viewport", {0, 0}, {700, 165});
        viewport->AddComponent<engine::RectMask2D>();
        engine::GameObject* content = PlantBox(viewport, "Content", {0, 82.5f}, {700, 330});
        content->rectTransform()->SetPivot({0.5f, 1});
        scroll->SetViewport(viewport->rectTransform());
        scroll->SetContent(content->rectTransform());
        for (int i = 0; i < 3; ++i) {
            engine::Image* cell = PlantImage(content, "Task" + std::to_string(i), {0, 165.0f - 60.0f - 110.0f * static_cast<float>(i)}, {660, 100},
                                       engine::Color{1, 0.98f, 0.94f, 1});
            Words(cell->gameObject(), "PlantedText", {0, 0}, {400, 60}, words + " " + std::to_string(i));
        }
        scroll->SetEnabled(false);
    } else {
        return false;
    }
    return true;
}

}  // namespace client
