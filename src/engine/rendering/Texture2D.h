#pragma once
// A 2D texture with pixels that code can read and write. Pixels are kept (lazily, all transparent
// black at first) in the precision of the format: 8 bits per channel for the 8-bit formats, RGB24
// reads alpha 1, Alpha8 reads white with its alpha. Row 0 is the bottom row.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"
#include "engine/rendering/Texture.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGBAHalf = 17, RGBAFloat = 20 };

class Texture2D : public Texture {
public:
    // The most pixels a texture holds: 4096 x 4096, 256 MiB in the colours it keeps (16 bytes a
    // pixel). A texture asked for larger is refused with a logged error and made 1 x 1 instead.
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;
    // Whether a texture of that size can be made (a side of 0 or less makes an empty one).
    static bool Fits(int64_t width, int64_t height) { return width <= 0 || height <= 0 || width * height <= kMaxPixels; }

    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true);

    TextureFormat format() const { return mFormat; }
    bool mipChain() const { return mMipChain; }

    // Out-of-range coordinates are clamped to the edge (reads) or ignored (writes).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // All pixels, row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // A block of blockWidth x blockHeight pixels from (x, y); a block outside the texture gives
    // an empty list with a logged error.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Needs exactly width x height colours; another count is a logged error and changes nothing.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);

    // Uploads the pixels to the graphics card: headless, it only counts.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return mApplyCount; }
    bool isReadable() const { return mReadable; }

    // Reads a rectangle of the active render texture, or of the screen (ScreenPixels, drawn first
    // when needed) when none is active, into this texture at (destX, destY). From a render texture
    // that holds no pixels (nothing drew into it) the pixels stay as they are. Every read goes to
    // the graphics log.
    void ReadPixels(Rect source, int destX, int destY);

private:
    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    Color Stored(const Color& c) const;
    void EnsurePixels() const;

    TextureFormat mFormat;
    bool mMipChain;
    bool mReadable = true;
    int mApplyCount = 0;
    mutable std::vector<Color> mPixels;
};

}  // namespace engine
