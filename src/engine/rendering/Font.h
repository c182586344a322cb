#pragma once
// A font: a name and the material whose main texture is its glyph atlas. Glyph metrics do not
// come from the font: the text generator's advances are fixed per character class
// (docs/engine.md, "Text generation").
#include <memory>
#include <string>

#include "engine/base/Asset.h"
#include "engine/rendering/Material.h"

namespace engine {

class Font : public Asset {
public:
    static std::shared_ptr<Font> Create(std::string name);

    const std::shared_ptr<Material>& material() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

private:
    explicit Font(std::string name) : Asset(std::move(name)) {}
    std::shared_ptr<Material> mMaterial;
};

}  // namespace engine
