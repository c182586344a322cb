#pragma once
// When an effect starts, puts the textures of given sprites into named texture slots of given
// materials, and empties those slots when it goes. The materials are the template's own assets,
// not copies, so every user of such a material sees the change.
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"

namespace client {

class EffectTextureApply : public engine::Behaviour {
public:
    struct KeySprite {
        std::string shaderKey;
        std::shared_ptr<engine::Sprite> sprite;
    };
    struct MatSprites {
        std::shared_ptr<engine::Material> mat;
        std::vector<KeySprite> sprites;
    };

    EffectTextureApply();

    void KeySpriteSpecify(const MatSprites* ms);
    void KeySpriteRemoce(const MatSprites* ms);
    static void RegisterComponent();

    std::vector<MatSprites> cachedValues;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace client
