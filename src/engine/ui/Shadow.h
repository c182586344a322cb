#pragma once
// Draws the graphic's mesh once more under it, moved by effectDistance and tinted effectColor
// (times the vertices' own alpha with useGraphicAlpha): the copy's vertices come first.
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
public:
    Shadow() = default;

    Color effectColor() const { return mEffectColor; }
    void SetEffectColor(const Color& color);
    Vector2 effectDistance() const { return mEffectDistance; }
    // Each component is kept within ±600.
    void SetEffectDistance(Vector2 distance);
    bool useGraphicAlpha() const { return mUseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Adds a copy of the vertices [start, end) of `verts` moved by (x, y) in `color`, its
    // triangles following those of the source.
    void ApplyShadow(std::vector<UIVertex>& verts, std::vector<int>& indices, const Color& color, int start,
                     int end, float x, float y) const;

private:
    friend struct BuiltinComponents;
    Color mEffectColor{0, 0, 0, 0.5f};
    Vector2 mEffectDistance{1, -1};
    bool mUseGraphicAlpha = true;
};

}  // namespace engine
