/*
 * Builds sprites that share ownership of their texture and keep the rectangle, pivot and border
 * exactly as given.
 */
#include "engine/rendering/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : mTexture(std::move(texture)), mRect(rect), mPivot(pivot), mPixelsPerUnit(pixelsPerUnit), mBorder(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    // Plain new, because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, border));
}

}  // namespace engine
