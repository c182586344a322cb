#include "engine/rendering/Texture2D.h"

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/ScreenPixels.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/LoadedObjects.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenDrawing.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    if (!Fits(width, height)) {
        Debug::LogError("Texture2D: a texture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels is refused, a texture holds at most " + std::to_string(kMaxPixels) +
                        " pixels (4096 x 4096): 1 x 1 instead");
        width = height = 1;
    }
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, format, mipChain));
    LoadedObjects::Track(LoadedKind::Texture, *texture, [t = texture.get()](LoadedObjectInfo& out) {
        out.name = t->name();
        out.size = LoadedObjects::SizeOf(*t);
        return true;
    });
    return texture;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), mFormat(format), mMipChain(mipChain) {}

void Texture2D::EnsurePixels() const {
    if (mPixels.empty() && mWidth > 0 && mHeight > 0)
        mPixels.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), Stored(Color::clear()));
}

Color Texture2D::Stored(const Color& c) const {
    switch (mFormat) {
        case TextureFormat::RGBAHalf:
        case TextureFormat::RGBAFloat:
            return c;
        case TextureFormat::Alpha8:
            return {1, 1, 1, Color32::FromColor(c).ToColor().a};
        case TextureFormat::RGB24: {
            Color q = Color32::FromColor(c).ToColor();
            q.a = 1;
            return q;
        }
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            break;
    }
    return Color32::FromColor(c).ToColor();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (mWidth <= 0 || mHeight <= 0) return Color::clear();
    EnsurePixels();
    x = std::clamp(x, 0, mWidth - 1);
    y = std::clamp(y, 0, mHeight - 1);
    return mPixels[static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    EnsurePixels();
    mPixels[static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)] = Stored(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    EnsurePixels();
    return mPixels;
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
    if (colors.size() != static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight)) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                        std::to_string(mWidth) + " x " + std::to_string(mHeight) + " texture \"" + name() + "\".");
        return;
    }
    mPixels.resize(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) mPixels[i] = Stored(colors[i]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    EnsurePixels();
    std::vector<Color32> out;
    out.reserve(mPixels.size());
    for (const Color& c : mPixels) out.push_back(Color32::FromColor(c));
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    std::vector<Color> c;
    c.reserve(colors.size());
    for (const Color32& p : colors) c.push_back(p.ToColor());
    SetPixels(c);
}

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
    Graphics::Record(std::move(c));
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    // Only what lands inside this texture is read: the rest would be dropped pixel by pixel.
    const int w = std::min(static_cast<int>(source.width), mWidth - destX);
    const int h = std::min(static_cast<int>(source.height), mHeight - destY);
    if (active) {
        // A render texture nothing has drawn into leaves the pixels as they are.
        const std::vector<Color>* pixels = ScreenDrawing::TexturePixels(active);
        if (!pixels) return;
        const int tw = active->width(), th = active->height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = x0 + x, sy = y0 + y;
                const bool inside = sx >= 0 && sy >= 0 && sx < tw && sy < th;
                SetPixel(destX + x, destY + y,
                         inside ? (*pixels)[static_cast<size_t>(sy) * static_cast<size_t>(tw) + static_cast<size_t>(sx)]
                                : Color::clear());
            }
        return;
    }
    ScreenDrawing::EnsureScreen();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(destX + x, destY + y, ScreenPixels::Get(x0 + x, y0 + y));
}

}  // namespace engine
