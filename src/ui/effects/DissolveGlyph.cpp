/*
 * Does the timing arithmetic, object creation and per-glyph drawing behind a dissolving text.
 * CreateImages makes a small set of image objects once, and DrawGlyph is then called repeatedly to
 * move one of them over a glyph quad and set its threshold. Because each image has its own
 * material copy, several glyphs can show different thresholds at once.
 */
#include "ui/effects/DissolveGlyph.h"

#include <cmath>

#include "core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/rendering/Font.h"
#include "engine/ui/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/base/Utf8.h"

namespace client::dissolve {

float WordTime(float playTime, int numPlayWord, int numTotalWords) {
    // Starts are perWordTime / numPlayWord apart, and the last character still needs its full
    // time. For 10 s, 2 at a time and 9 characters: 2 * 10 / (2 + 9 - 1) = 2 s each; PlayTime
    // gives back 8 * (2 / 2) + 2 = 10.
    const float words = static_cast<float>(numPlayWord + numTotalWords - 1);
    return static_cast<float>(numPlayWord) * playTime / words;
}

float PlayTime(float perWordTime, int numPlayWord, int numTotalWords) {
    return static_cast<float>(numTotalWords - 1) * (perWordTime / static_cast<float>(numPlayWord)) + perWordTime;
}

std::vector<TextImage> CreateImages(engine::Text& text, const std::shared_ptr<engine::Material>& material, int count,
                                    float perWordTime) {
    if (material) {
        // Colour and atlas go into the shared material before the loop, so that the copies made
        // there carry them.
        material->SetColor("_Color", text.color());
        const std::shared_ptr<engine::Font>& font = text.font();
        if (font && font->material()) material->SetMainTexture(font->material()->mainTexture());
    } else {
        // A template without the dissolve material still shows its glyph images, plainly drawn.
        Log::LogError("dissolve text " + text.gameObject()->name() + ": no dissolve material set");
    }
    engine::Canvas* canvas = text.canvas();
    std::vector<TextImage> images;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("new_text_image:" + std::to_string(i));
        auto* rect = go->AddComponent<engine::RectTransform>();
        auto* image = go->AddComponent<engine::Image>();
        if (canvas) rect->SetParent(canvas->transform(), true);
        image->SetMaterial(material ? engine::Material::Create(*material) : engine::Material::Create(nullptr));
        // Image i starts on quad i with a full timer and waits to be started.
        images.push_back({engine::Ref<engine::GameObject>(go), perWordTime, i, false});
    }
    return images;
}

void DrawGlyph(engine::GameObject* obj, const engine::Text& text, const std::vector<engine::UIVertex>& verts,
               int index, float threshold, bool ownScale) {
    // A quad takes four consecutive vertices: index 2 uses 8 to 11, so the list must hold at least
    // 12.
    if (!obj || index < 0 || static_cast<size_t>(4 * index + 3) >= verts.size()) return;
    const engine::UIVertex* corner = &verts[static_cast<size_t>(4 * index)];
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the quad's centre and their
    // difference its size.
    const engine::Vector3 centre = (corner[0].position + corner[2].position) * 0.5f;
    const float ppu = text.pixelsPerUnit() > 0 ? text.pixelsPerUnit() : 1;
    engine::Transform* place = obj->transform();
    const engine::Transform* source = text.transform();
    const engine::Canvas* canvas = text.canvas();
    const engine::RenderMode mode = canvas ? canvas->renderMode() : engine::RenderMode::ScreenSpaceOverlay;
    // In a render mode other than these two the position is left as it is; only scale and material
    // are updated.
    if (mode == engine::RenderMode::ScreenSpaceOverlay) {
        place->SetPosition(centre + source->position());
    } else if (mode == engine::RenderMode::ScreenSpaceCamera) {
        place->SetPosition(centre * (source->lossyScale().x / ppu) + source->position());
    }
    const engine::Vector3 size = corner[0].position - corner[2].position;
    // A glyph 40 units wide at one pixel per unit gets an x scale of 0.4. The absolute value keeps
    // the scale positive whichever way the corners run.
    engine::Vector3 scale{std::fabs(size.x) * 0.01f / ppu, std::fabs(size.y) * 0.01f / ppu, 0};
    if (ownScale) {
        scale.x *= source->localScale().x;
        scale.y *= source->localScale().y;
    }
    place->SetLocalScale(scale);
    auto* image = obj->GetComponent<engine::Image>();
    if (!image) return;
    const std::shared_ptr<engine::Material> material = image->material();
    for (int k = 0; k < 4; ++k)
        material->SetVector("uv_text_" + std::to_string(k), {corner[k].uv0.x, corner[k].uv0.y, 0, 0});
    material->SetFloat("dissolveThreshold", threshold);
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    engine::utf8::ForEachCharacter(text, [&](std::string_view bytes, char32_t) { out.emplace_back(bytes); });
    return out;
}

}  // namespace client::dissolve
