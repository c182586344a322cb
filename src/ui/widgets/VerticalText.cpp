#include "ui/widgets/VerticalText.h"

#include "engine/ComponentFactory.h"
#include "engine/RectTransform.h"
#include "engine/TextGenerator.h"

namespace client {

VerticalText::VerticalText() { HOTFIX_CTOR(VerticalText, 0); }

void VerticalText::RegisterComponent() {
    HOTFIX_STATIC_VOID(VerticalText, RegisterComponent, 0);
    engine::ComponentFactory::Register<VerticalText>("VerticalText").Base<engine::Text>();
}

std::vector<engine::UIVertex> VerticalText::TextGenerator(const std::string& text) {
    HOTFIX_FN(VerticalText, TextGenerator, 0, text);
    engine::TextGenerator generator;
    const engine::Vector2 size = rectTransform() ? rectTransform()->rect().size() : engine::Vector2{};
    generator.Populate(text, GetGenerationSettings(size));
    // The generator gives a quad per code point, line feeds included: those are left out.
    std::vector<engine::UIVertex> out;
    const std::vector<engine::UIVertex>& verts = generator.verts();
    size_t quad = 0;
    for (size_t i = 0; i < text.size(); ++quad) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const bool lineFeed = text[i] == '\n';
        i += len;
        if (lineFeed || 4 * quad + 4 > verts.size()) continue;
        out.insert(out.end(), verts.begin() + static_cast<long>(4 * quad), verts.begin() + static_cast<long>(4 * quad + 4));
    }
    if (verts.size() >= 4) out.insert(out.end(), verts.end() - 4, verts.end());
    return out;
}

}  // namespace client
