/*
 * Builds a font together with its own UI material and a 256 by 256 alpha-only atlas, both named
 * after it, so material() is set when Create returns.
 */
#include "engine/rendering/Font.h"

#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

std::shared_ptr<Font> Font::Create(std::string name) {
    std::shared_ptr<Font> font(new Font(name));
    auto material = Material::Create(Shader::Find("UI/Default"));
    material->SetName(name + " Material");
    auto atlas = Texture2D::Create(256, 256, TextureFormat::Alpha8, false);
    atlas->SetName(name + " Texture");
    material->SetMainTexture(atlas);
    font->mMaterial = std::move(material);
    return font;
}

}  // namespace engine
