/*
 * Keeps a texture's pixels in memory, made on the first access that needs them, and charges their
 * size to TextureMemory for as long as the object lives. Create settles the size and the charge,
 * and the destructor gives the same charge back. Pixel writes go through Put, which keeps the byte
 * pixels and the float formats' second list in step; only the moving SetPixels32 replaces the byte
 * list whole. EnsurePixels has to run before either list is indexed.
 */
#include "engine/rendering/Texture2D.h"

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/ScreenPixels.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/LoadedObjects.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/TextureMemory.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "a pixel's bytes are read as libpng's and cairo's RGBA bytes");

namespace {

// Whether the colours given are one a pixel; logged when not.
bool OneColourAPixel(size_t colours, int width, int height, const std::string& name) {
    if (colours == static_cast<size_t>(width) * static_cast<size_t>(height)) return true;
    Debug::LogError("Texture2D.SetPixels: " + std::to_string(colours) + " colours for a " + std::to_string(width) + " x " +
                    std::to_string(height) + " texture \"" + name + "\".");
    return false;
}

}  // namespace

// An RGBA32 texture of 256 x 256 takes 65536 x 4 = 262144 bytes. In RGBAHalf it takes 65536 x (4 +
// 16) = 1310720, since both float formats keep a full Color beside the bytes.
int64_t Texture2D::BytesFor(int64_t width, int64_t height, TextureFormat format) {
    if (width <= 0 || height <= 0) return 0;
    const bool wide = format == TextureFormat::RGBAHalf || format == TextureFormat::RGBAFloat;
    return width * height * static_cast<int64_t>(sizeof(Color32) + (wide ? sizeof(Color) : 0));
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    // A side of 0 or less passes, costs 0 bytes and leaves a texture without pixels. 4096 x 4097 =
    // 16781312 pixels is over the 16777216 allowed and becomes 1 x 1.
    if (!Fits(width, height)) {
        Debug::LogError("Texture2D: a texture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels is refused, a texture holds at most " + std::to_string(kMaxPixels) +
                        " pixels (4096 x 4096): 1 x 1 instead");
        width = height = 1;
    }
    int64_t bytes = BytesFor(width, height, format);
    if (!TextureMemory::Take(bytes)) {
        Debug::LogError("Texture2D: " + TextureMemory::Refusal("a texture", width, height, bytes) + ": 1 x 1 instead");
        width = height = 1;
        bytes = BytesFor(1, 1, format);
        // A failed Take has charged nothing, so the 1 x 1 texture is charged here even with the
        // budget full; the destructor can then give back mCharged in either case.
        TextureMemory::Force(bytes);
    }
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, format, mipChain));
    texture->mCharged = bytes;
    // The callback holds a plain pointer: a shared one would keep the texture alive through its
    // own tracking.
    LoadedObjects::Track(LoadedKind::Texture, *texture, [t = texture.get()](LoadedObjectInfo& out) {
        out.name = t->name();
        out.size = LoadedObjects::SizeOf(*t);
        return true;
    });
    return texture;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), mFormat(format), mMipChain(mipChain) {}

Texture2D::~Texture2D() { TextureMemory::Give(mCharged); }

// Const because reads make the pixels too, hence the mutable lists. The blank pixel passes through
// Stored, so it starts as (0, 0, 0, 255) in RGB24 and (255, 255, 255, 0) in Alpha8.
void Texture2D::EnsurePixels() const {
    if (!mPixels.empty() || mWidth <= 0 || mHeight <= 0) return;
    const size_t n = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    mPixels.assign(n, Stored(Color32{0, 0, 0, 0}));
    if (Wide()) mWide.assign(n, Color::clear());
}

// Reduces a colour to what the format holds: (10, 20, 30, 40) is kept as (255, 255, 255, 40) in
// Alpha8 and as (10, 20, 30, 255) in RGB24.
Color32 Texture2D::Stored(Color32 c) const {
    switch (mFormat) {
        case TextureFormat::Alpha8: return {255, 255, 255, c.a};
        case TextureFormat::RGB24: c.a = 255; return c;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
        case TextureFormat::RGBAHalf:
        case TextureFormat::RGBAFloat: break;
    }
    return c;
}

// The float list takes the colour before it is cut to bytes, so GetPixel on a float format returns
// it as it was set. The caller has run EnsurePixels and checked the index.
void Texture2D::Put(size_t index, const Color& color) {
    mPixels[index] = Stored(Color32::FromColor(color));
    if (Wide()) mWide[index] = color;
}

void Texture2D::Put(size_t index, Color32 color) {
    mPixels[index] = Stored(color);
    if (Wide()) mWide[index] = color.ToColor();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (mWidth <= 0 || mHeight <= 0) return Color::clear();
    EnsurePixels();
    x = std::clamp(x, 0, mWidth - 1);
    y = std::clamp(y, 0, mHeight - 1);
    // Rows follow one another from the bottom: (3, 2) in a texture 10 wide is 2 x 10 + 3 = 23.
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
    return Wide() ? mWide[i] : mPixels[i].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    EnsurePixels();
    Put(static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x), color);
}

std::vector<Color> Texture2D::GetPixels() const {
    EnsurePixels();
    if (Wide()) return mWide;
    std::vector<Color> out;
    out.reserve(mPixels.size());
    for (const Color32& p : mPixels) out.push_back(p.ToColor());
    return out;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > mWidth || y + blockHeight > mHeight) {
        Debug::LogError("Texture2D.GetPixels: the block lies outside the texture \"" + name() + "\".");
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) out.push_back(GetPixel(col, row));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (!OneColourAPixel(colors.size(), mWidth, mHeight, name())) return;
    EnsurePixels();
    for (size_t i = 0; i < colors.size(); ++i) Put(i, colors[i]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    EnsurePixels();
    return mPixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!OneColourAPixel(colors.size(), mWidth, mHeight, name())) return;
    EnsurePixels();
    for (size_t i = 0; i < colors.size(); ++i) Put(i, colors[i]);
}

void Texture2D::SetPixels32(std::vector<Color32>&& colors) {
    // Stored leaves the bytes of these two formats alone and they have no float list, so the
    // caller's vector can become the pixels without a pass over it. A wrong count goes to the
    // copying overload, which logs it and changes nothing.
    const bool asItIs = mFormat == TextureFormat::RGBA32 || mFormat == TextureFormat::ARGB32;
    if (!asItIs || colors.size() != static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) || colors.empty()) {
        SetPixels32(static_cast<const std::vector<Color32>&>(colors));
        return;
    }
    mPixels = std::move(colors);
}

const std::vector<Color32>& Texture2D::GetPixelData() const {
    EnsurePixels();
    return mPixels;
}

// Only the counter and the flag change: the pixels stay in memory, and nothing sets mReadable back
// to true.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++mApplyCount;
    if (makeNoLongerReadable) mReadable = false;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    GraphicsCommand c;
    c.kind = GraphicsCommand::Kind::ReadPixels;
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    c.source = active.get();
    c.sourceName = active ? active->name() : "";
    c.dest = this;
    c.destName = name();
    c.rect = source;
    c.destX = destX;
    c.destY = destY;
    // Recorded ahead of the early returns, so a read that copies nothing is logged too.
    Graphics::Record(std::move(c));
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    // Only what lands inside this texture is read: the rest would be dropped pixel by pixel.
    const int w = std::min(static_cast<int>(source.width), mWidth - destX);
    const int h = std::min(static_cast<int>(source.height), mHeight - destY);
    // With mWidth 256, destX 200 and a source 100 wide, w is 56. At destX -10 w stays 100, and the
    // loop skips the first 10 columns.
    if (w <= 0 || h <= 0) return;
    const std::vector<Color32>* pixels = nullptr;
    int tw = 0, th = 0;
    if (active) {
        // A render texture nothing has drawn into leaves the pixels as they are.
        pixels = ScreenDrawing::TexturePixels(active);
        if (!pixels) return;
        tw = active->width();
        th = active->height();
    } else {
        ScreenDrawing::EnsureScreen();
    }
    EnsurePixels();
    for (int y = 0; y < h; ++y) {
        const int dy = destY + y;
        if (dy < 0) continue;
        for (int x = 0; x < w; ++x) {
            const int dx = destX + x;
            if (dx < 0) continue;
            const int sx = x0 + x, sy = y0 + y;
            Color32 p;
            if (active) {
                // A point outside the render texture is not skipped: it overwrites the destination
                // with transparent black, as the format stores it.
                const bool inside = sx >= 0 && sy >= 0 && sx < tw && sy < th;
                p = inside ? (*pixels)[static_cast<size_t>(sy) * static_cast<size_t>(tw) + static_cast<size_t>(sx)]
                           : Color32{0, 0, 0, 0};
            } else {
                p = ScreenPixels::Get32(sx, sy);
            }
            Put(static_cast<size_t>(dy) * static_cast<size_t>(mWidth) + static_cast<size_t>(dx), p);
        }
    }
}

}  // namespace engine
