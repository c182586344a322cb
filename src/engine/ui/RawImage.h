#pragma once
// A graphic that shows a texture (a render texture included), or the part of it given by uvRect
// (fractions of the texture: x, y, width, height). Its mesh is one quad over the rectangle:
// bottom-left, top-left, top-right, bottom-right (triangles 0 1 2 and 2 3 0).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
public:
    RawImage() = default;

    const std::shared_ptr<Texture>& texture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return mUVRect; }
    void SetUVRect(Rect rect);
    // Makes the rectangle the size of the texture's part shown (anchors joined); nothing without
    // a texture.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend struct BuiltinComponents;
    std::shared_ptr<Texture> mTexture;
    Rect mUVRect{0, 0, 1, 1};
};

}  // namespace engine
