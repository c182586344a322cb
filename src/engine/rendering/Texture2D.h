#pragma once
// A 2D texture with pixels that code can read and write. Pixels are kept (lazily, all transparent
// black at first) as 4 bytes a pixel, 8 bits a channel (Color32): RGB24 reads alpha 1, Alpha8
// reads white with its alpha; the float formats keep their own colours beside those bytes. The
// float colours of GetPixels and SetPixels are converted as they come and go; the drawing reads
// the bytes in place (GetPixelData). Row 0 is the bottom row. What its pixels take counts under
// the budget of all textures (TextureMemory.h) from its making to its end.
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
    // The most pixels a texture holds: 4096 x 4096, 64 MiB in the bytes it keeps. A texture asked
    // for larger is refused with a logged error and made 1 x 1 instead.
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;
    // Whether a texture of that size can be made (a side of 0 or less makes an empty one).
    static bool Fits(int64_t width, int64_t height) { return width <= 0 || height <= 0 || width * height <= kMaxPixels; }
    // The bytes a texture of that size and format keeps: 4 a pixel, and 16 more for the float
    // formats' colours.
    static int64_t BytesFor(int64_t width, int64_t height, TextureFormat format);

    // A texture that would take the textures past their budget (TextureMemory.h) is refused as
    // one over the ceiling is: a logged error, 1 x 1 instead. Makers that can do without the
    // picture ask TextureMemory::Fits first and name what they refuse.
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true);
    ~Texture2D() override;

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
    // The same, taking the list's storage when the format keeps it as it is (RGBA32, ARGB32).
    void SetPixels32(std::vector<Color32>&& colors);
    // The bytes as kept, width x height of them, row by row from the bottom (made on first use);
    // valid until the pixels are next set.
    const std::vector<Color32>& GetPixelData() const;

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
    bool Wide() const { return mFormat == TextureFormat::RGBAHalf || mFormat == TextureFormat::RGBAFloat; }
    Color32 Stored(Color32 c) const;
    void Put(size_t index, const Color& color);
    void Put(size_t index, Color32 color);
    void EnsurePixels() const;

    TextureFormat mFormat;
    bool mMipChain;
    bool mReadable = true;
    int mApplyCount = 0;
    int64_t mCharged = 0;  // bytes counted under the textures' budget
    mutable std::vector<Color32> mPixels;
    mutable std::vector<Color> mWide;  // the float formats' colours
};

}  // namespace engine
