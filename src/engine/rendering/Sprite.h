#pragma once
// A rectangle of a 2D texture shown by images: its rectangle in texture pixels, its pivot, its
// nine-slice border and its pixels per unit.
#include <memory>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/Vector4.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

class Sprite : public Asset {
public:
    // `pivot` is normalized within the rectangle ((0.5, 0.5): its centre); `border` is left,
    // bottom, right, top in sprite pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100, Vector4 border = {});

    const std::shared_ptr<Texture2D>& texture() const { return mTexture; }
    Rect rect() const { return mRect; }
    Rect textureRect() const { return mRect; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {mPivot.x * mRect.width, mPivot.y * mRect.height}; }
    Vector2 normalizedPivot() const { return mPivot; }
    Vector4 border() const { return mBorder; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }

private:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);
    std::shared_ptr<Texture2D> mTexture;
    Rect mRect;
    Vector2 mPivot;
    float mPixelsPerUnit;
    Vector4 mBorder;
};

}  // namespace engine
