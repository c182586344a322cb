#pragma once
// Spreads the glyphs of a text apart: glyph quad k (counted over the whole text, lines included)
// moves right by k × _textSpacing local units.
#include "core/Hotfix.h"
#include "engine/ui/BaseMeshEffect.h"

namespace client {

class TextSpacing : public engine::BaseMeshEffect {
public:
    TextSpacing();

    void ModifyMesh(engine::VertexHelper& vh) override;
    // Makes the type known to templates ("TextSpacing", field _textSpacing).
    static void RegisterComponent();

    float _textSpacing = 1;
};

}  // namespace client
