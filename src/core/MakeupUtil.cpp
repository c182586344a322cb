// Stand-in of the dress-up subsystem's texture recolouring (docs/stand-ins.md): the calls are
// recorded with their texts, and the pixels are rewritten by a fixed transform so that callers
// can see which pixels changed. The transform: RGB to hue, saturation and value; the hue turned
// by the first number in degrees, the saturation and the value each moved by their number in
// hundredths and held within [0, 1]; back to RGB, each channel rounded to the nearest of 0..255;
// alpha unchanged.
#include "core/MakeupUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/Log.h"
#include "core/standin/StandIn.h"
#include "engine/rendering/Texture2D.h"

namespace Corvid {

namespace {

// Whole numbers joined by ";" (a sign and surrounding blanks allowed); false when fewer than
// `count` parts are whole numbers.
bool Numbers(const std::string& text, size_t count, std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    while (out.size() < count) {
        size_t end = text.find(';', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t b = part.find_first_not_of(" \t");
        size_t e = part.find_last_not_of(" \t");
        if (b == std::string::npos) return false;
        part = part.substr(b, e - b + 1);
        if (part[0] == '+') part.erase(0, 1);
        int v = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (ec != std::errc() || ptr != part.data() + part.size() || part.empty()) return false;
        out.push_back(v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out.size() == count;
}

engine::Color32 Adjust(engine::Color32 c, int hue, int sat, int bri) {
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float delta = max - min;
    float h = 0;
    if (delta > 0) {
        if (max == r) h = 60 * std::fmod((g - b) / delta + 6, 6.0f);
        else if (max == g) h = 60 * ((b - r) / delta + 2);
        else h = 60 * ((r - g) / delta + 4);
    }
    float s = max > 0 ? delta / max : 0;
    float v = max;
    h = std::fmod(std::fmod(h + static_cast<float>(hue), 360.0f) + 360.0f, 360.0f);
    s = std::clamp(s + static_cast<float>(sat) / 100.0f, 0.0f, 1.0f);
    v = std::clamp(v + static_cast<float>(bri) / 100.0f, 0.0f, 1.0f);
    const float chroma = v * s;
    const float x = chroma * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    const float m = v - chroma;
    float rr = 0, gg = 0, bb = 0;
    switch (static_cast<int>(h / 60.0f) % 6) {
        case 0: rr = chroma, gg = x; break;
        case 1: rr = x, gg = chroma; break;
        case 2: gg = chroma, bb = x; break;
        case 3: gg = x, bb = chroma; break;
        case 4: rr = x, bb = chroma; break;
        default: rr = chroma, bb = x; break;
    }
    engine::Color32 out = engine::Color32::FromColor({rr + m, gg + m, bb + m, 1});
    out.a = c.a;
    return out;
}

bool SameSize(const engine::Texture2D& src, const engine::Texture2D& dest, const char* form) {
    if (src.width() == dest.width() && src.height() == dest.height()) return true;
    client::Log::LogError(std::string("MakeupUtil.TexColorBlendHSB") + form + ": the textures differ in size");
    return false;
}

// The width of a pixel row for a texture of this many pixels.
int RowWidth(size_t pixels) {
    switch (pixels) {
        case 65536: return 256;
        case 1048576: return 1024;
        case 16384: return 128;
        default: return 512;
    }
}

}  // namespace

void MakeupUtil::TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& hsb) {
    client::StandIn::Record("MakeupUtil.TexColorBlendHSB(" + hsb + ")");
    std::vector<int> n;
    if (!Numbers(hsb, 3, n)) {
        client::Log::LogError("MakeupUtil.TexColorBlendHSB: not an HSB text: " + hsb);
        return;
    }
    if (!SameSize(src, dest, "")) return;
    std::vector<engine::Color32> pixels = src.GetPixels32();
    for (engine::Color32& p : pixels) p = Adjust(p, n[0], n[1], n[2]);
    dest.SetPixels32(pixels);
    dest.Apply();
}

void MakeupUtil::TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& coord1,
                                  const std::string& coord2, const std::string& hsb, bool isDefault) {
    client::StandIn::Record("MakeupUtil.TexColorBlendHSB(" + coord1 + ", " + coord2 + ", " +
                            (isDefault ? std::string("default") : hsb) + ")");
    std::vector<int> c1, c2, n;
    if (!Numbers(coord1, 2, c1) || !Numbers(coord2, 2, c2)) {
        client::Log::LogError("MakeupUtil.TexColorBlendHSB: not a corner: " + coord1 + ", " + coord2);
        return;
    }
    if (!isDefault && !Numbers(hsb, 3, n)) {
        client::Log::LogError("MakeupUtil.TexColorBlendHSB: not an HSB text: " + hsb);
        return;
    }
    if (!SameSize(src, dest, " (rectangle)")) return;
    const std::vector<engine::Color32> from = src.GetPixels32();
    std::vector<engine::Color32> to = dest.GetPixels32();
    const int64_t row = RowWidth(from.size());
    const int64_t rows = (static_cast<int64_t>(from.size()) + row - 1) / row;
    // Corners past the texture reach no pixel.
    const int64_t x0 = std::max<int64_t>(0, std::min(c1[0], c2[0])), x1 = std::min<int64_t>(row - 1, std::max(c1[0], c2[0]));
    const int64_t y0 = std::max<int64_t>(0, std::min(c1[1], c2[1])), y1 = std::min<int64_t>(rows - 1, std::max(c1[1], c2[1]));
    for (int64_t y = y0; y <= y1; ++y) {
        for (int64_t x = x0; x <= x1; ++x) {
            const int64_t i = y * row + x;
            if (i >= static_cast<int64_t>(from.size())) continue;
            const auto k = static_cast<size_t>(i);
            to[k] = isDefault ? from[k] : Adjust(from[k], n[0], n[1], n[2]);
        }
    }
    dest.SetPixels32(to);
    dest.Apply();
}

void MakeupUtil::TexColorBlendHSB(const engine::Texture2D& src, const engine::Texture2D& mask, engine::Texture2D& dest,
                                  int H, int S, int B) {
    client::StandIn::Record("MakeupUtil.TexColorBlendHSB(" + std::to_string(H) + ", " + std::to_string(S) + ", " +
                            std::to_string(B) + ")");
    if (!SameSize(src, dest, " (mask)")) return;
    const std::vector<engine::Color32> from = src.GetPixels32();
    // A mask of another size marks by the same pixel position, read with the edge clamped.
    std::vector<engine::Color32> to(from.size());
    const int w = src.width();
    for (size_t i = 0; i < from.size(); ++i) {
        const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
        const bool hair = engine::Color32::FromColor(mask.GetPixel(x, y)).r != 0;
        to[i] = hair ? Adjust(from[i], H, S, B) : from[i];
    }
    dest.SetPixels32(to);
    dest.Apply();
}

bool MakeupUtil::IsDeviceSupportFaceTracking() { return false; }

}  // namespace Corvid
