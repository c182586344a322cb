#pragma once
// Base of 2D textures and render textures: a size and sampling settings. Texture2D keeps pixels
// for the code that reads and writes them; a render texture's are drawn (ScreenDrawing.h).
#include "engine/base/Asset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Asset {
public:
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    FilterMode filterMode() const { return mFilterMode; }
    void SetFilterMode(FilterMode mode) { mFilterMode = mode; }
    TextureWrapMode wrapMode() const { return mWrapMode; }
    void SetWrapMode(TextureWrapMode mode) { mWrapMode = mode; }

protected:
    Texture(int width, int height) : mWidth(width < 0 ? 0 : width), mHeight(height < 0 ? 0 : height) {}
    int mWidth;
    int mHeight;
    FilterMode mFilterMode = FilterMode::Bilinear;
    TextureWrapMode mWrapMode = TextureWrapMode::Repeat;
};

}  // namespace engine
