#pragma once
// A graphic that shows a sprite (or, without one, a plain rectangle of its colour). Its mesh:
// - Simple: one quad over the rectangle (shrunk to the sprite's aspect with preserveAspect);
// - Sliced: nine quads, the sprite's border kept at its size (scaled down when the rectangle is
//   smaller than the borders), the centre stretched (left out without fillCenter);
// - Tiled: the borders as for Sliced, the centre filled with whole and cut tiles of the
//   sprite's inner size;
// - Filled: the part fillAmount of the rectangle, from the fillOrigin edge (Horizontal,
//   Vertical) or swept around a corner, an edge's middle or the centre (Radial90, 180, 360),
//   clockwise or not.
// Quads are bottom-left, top-left, top-right, bottom-right (triangles 0 1 2 and 2 3 0). Sizes
// in units: the sprite's pixels / (its pixels per unit / the canvas's reference pixels per unit).
#include <memory>

#include "engine/rendering/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown instead of sprite while set (a button's sprite swap uses it).
    const std::shared_ptr<Sprite>& overrideSprite() const { return mOverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The sprite shown: the override, else the sprite (none when it has been destroyed).
    std::shared_ptr<Sprite> activeSprite() const;

    Type type() const { return mType; }
    void SetType(Type type);
    bool preserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return mFillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return mFillMethod; }
    // Resets fillOrigin to 0.
    void SetFillMethod(FillMethod method);
    // 0 to 1.
    float fillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool value);
    // The value of the origin enumeration of the fill method.
    int fillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return mPixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per unit of the canvas.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    // Makes the rectangle the sprite's size (anchors joined at anchorMin); nothing without one.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend struct BuiltinComponents;
    Vector4 OuterUV(const Sprite& s) const;
    Vector4 InnerUV(const Sprite& s) const;
    Rect DrawingRect(const Sprite* s) const;
    void PopulateSimple(VertexHelper& vh, const Sprite* s);
    void PopulateSliced(VertexHelper& vh, const Sprite& s);
    void PopulateTiled(VertexHelper& vh, const Sprite& s);
    void PopulateFilled(VertexHelper& vh, const Sprite* s);

    std::shared_ptr<Sprite> mSprite;
    std::shared_ptr<Sprite> mOverrideSprite;
    Type mType = Type::Simple;
    bool mPreserveAspect = false;
    bool mFillCenter = true;
    FillMethod mFillMethod = FillMethod::Radial360;
    float mFillAmount = 1;
    bool mFillClockwise = true;
    int mFillOrigin = 0;
    float mPixelsPerUnitMultiplier = 1;
};

}  // namespace engine
