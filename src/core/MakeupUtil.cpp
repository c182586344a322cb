/*
 * Recolours textures pixel by pixel on the CPU. The TexColorBlendHSB forms check their input, take
 * a copy of the pixels, let HSBConvert shift hue, saturation and brightness for the whole image, a
 * rectangle or a mask, and store the result with MakeupStore; TexColorBlend tints a gray version
 * instead. A failed check is logged and leaves the destination as it was. Alpha is not shifted or
 * tinted.
 */
#include "core/MakeupUtil.h"

#include <algorithm>
#include <charconv>

#include "core/Log.h"
#include "engine/rendering/Texture2D.h"

namespace Corvid {

namespace {

// Whole numbers joined by ";" (a sign and surrounding blanks allowed); false when fewer than
// `count` leading parts are whole numbers. Parts past `count` are not read.
bool MakeupNumbers(const std::string& text, size_t count, std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    while (out.size() < count) {
        const size_t end = text.find(';', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t b = part.find_first_not_of(" \t");
        if (b == std::string::npos) return false;
        part = part.substr(b, part.find_last_not_of(" \t") - b + 1);
        // from_chars rejects a leading plus. A lone plus leaves an empty part, which fails below,
        // as do "12a" and a number too large for int.
        if (part[0] == '+') part.erase(0, 1);
        int v = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return false;
        out.push_back(v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out.size() == count;
}

bool MakeupSameSize(const engine::Texture2D& a, const engine::Texture2D& b, const char* form) {
    if (a.width() == b.width() && a.height() == b.height()) return true;
    client::Log::LogError(std::string("MakeupUtil.TexColorBlendHSB") + form + ": the textures differ in size");
    return false;
}

void MakeupStore(engine::Texture2D& dest, const std::vector<engine::Color32>& pixels) {
    dest.SetPixels32(pixels);
    dest.Apply();
}

}  // namespace

int MakeupUtil::CheckRGB(int value) { return std::clamp(value, 0, 255); }

// Moves each channel towards white or black by b/255 of the distance left: 100 becomes 131 with b
// = 51 and 80 with b = -51.
void MakeupUtil::SetBright(int& R, int& G, int& B, int b) {
    for (int* c : {&R, &G, &B}) {
        if (b > 0) *c += (255 - *c) * b / 255;
        else if (b < 0) *c += *c * b / 255;
    }
}

// Expects channels in 0..255, h in degrees and s on a scale of 255. Turning the hue keeps the
// largest and smallest channel and computes only the middle one, so lightness stays. For (200,
// 100, 50), L is 125, S 153 and the hue 20; h = 120 makes it 140, v comes to 100 and the result is
// (50, 200, 100).
void MakeupUtil::SetHueAndSaturation(int& R, int& G, int& B, int h, int s) {
    const int max = std::max({R, G, B}), min = std::min({R, G, B});
    // A gray has no hue to turn, and black or white would make the divisor of S zero.
    if (max == min) return;
    const int delta = max - min, sum = max + min, L = sum / 2;
    const int S = 255 * delta / (L <= 127 ? sum : 510 - sum);
    if (h != 0) {
        int hue = 0;
        if (max == R) hue = 60 * (G - B) / delta;
        else if (max == G) hue = 60 * (B - R) / delta + 120;
        else hue = 60 * (R - G) / delta + 240;
        hue += h;
        if (hue < 0) hue += 360;
        else if (hue > 360) hue -= 360;
        // A hue of exactly 360 is not wrapped and gives sector 6, which therefore shares the case
        // of sector 0. In odd sectors the middle channel falls as the hue grows, so f is mirrored.
        const int sector = hue / 60;
        int f = hue % 60;
        if (sector % 2 != 0) f = 60 - f;
        int v = (f * 255 + 30) / 60;
        // v starts as the middle channel of a fully saturated colour; this pulls it towards 128 as
        // S falls, and the next step towards white or black by lightness.
        v -= (v - 128) * (255 - S) / 255;
        if (L > 128) v += ((255 - v) * (L - 128) + 64) / 128;
        else if (L < 128) v += v * (L - 128) / 128;
        switch (sector) {
            case 0:
            case 6: R = max, G = v, B = min; break;
            case 1: R = v, G = max, B = min; break;
            case 2: R = min, G = max, B = v; break;
            case 3: R = min, G = v, B = max; break;
            case 4: R = v, G = min, B = max; break;
            case 5: R = max, G = min, B = v; break;
            default: break;  // a shift beyond one turn either way: the hue is left alone
        }
    }
    if (s != 0) {
        int s2 = s;
        if (s > 0) {
            // Caps the gain at full saturation. S is at least 1 for any colour that isn't gray,
            // and 255 - s is used only while s is below 255, so x is never zero. S = 153 with s =
            // 51 gives x = 204 and s2 = 63.
            const int x = S + s >= 255 ? S : 255 - s;
            s2 = 65025 / x - 255;
        }
        for (int* c : {&R, &G, &B}) *c += (*c - L) * s2 / 255;
    }
    R = CheckRGB(R), G = CheckRGB(G), B = CheckRGB(B);
}

void MakeupUtil::HSBConvert(std::vector<engine::Color32>& pixels, int H, int S, int B,
                            const std::function<bool(size_t)>& selected) {
    const int s = S * 255 / 100, b = B * 255 / 100;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (selected && !selected(i)) continue;
        engine::Color32& p = pixels[i];
        int r = p.r, g = p.g, bl = p.b;
        // The two steps don't commute: brightness goes first when saturation is raised and last
        // otherwise. S and B are percentages, so 20 becomes 51.
        if (s > 0 && b != 0) SetBright(r, g, bl, b);
        SetHueAndSaturation(r, g, bl, H, s);
        if (s <= 0 && b != 0) SetBright(r, g, bl, b);
        p.r = static_cast<uint8_t>(CheckRGB(r));
        p.g = static_cast<uint8_t>(CheckRGB(g));
        p.b = static_cast<uint8_t>(CheckRGB(bl));
    }
}

void MakeupUtil::TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& hsb) {
    std::vector<int> n;
    if (!MakeupNumbers(hsb, 3, n)) {
        client::Log::LogError("MakeupUtil.TexColorBlendHSB: not an HSB text: " + hsb);
        return;
    }
    if (!MakeupSameSize(src, dest, "")) return;
    std::vector<engine::Color32> pixels = src.GetPixels32();
    HSBConvert(pixels, n[0], n[1], n[2]);
    MakeupStore(dest, pixels);
}

void MakeupUtil::TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& coord1,
                                  const std::string& coord2, const std::string& hsb, bool isDefault) {
    std::vector<int> c1, c2, n;
    if (!MakeupNumbers(coord1, 2, c1) || !MakeupNumbers(coord2, 2, c2)) {
        client::Log::LogError("MakeupUtil.TexColorBlendHSB: not a corner: " + coord1 + ", " + coord2);
        return;
    }
    if (!isDefault && !MakeupNumbers(hsb, 3, n)) {
        client::Log::LogError("MakeupUtil.TexColorBlendHSB: not an HSB text: " + hsb);
        return;
    }
    if (!MakeupSameSize(src, dest, " (rectangle)")) return;
    const std::vector<engine::Color32> from = src.GetPixels32();
    std::vector<engine::Color32> to = dest.GetPixels32();
    const size_t count = to.size();
    auto inside = [&](size_t i) { return isInRect(i, count, c1[0], c1[1], c2[0], c2[1]); };
    // The rectangle is refilled from src before the shift, so repeated calls don't add up; the
    // rest of dest stays. With isDefault this copy is the whole effect and hsb isn't parsed.
    for (size_t i = 0; i < count; ++i)
        if (inside(i)) to[i] = from[i];
    if (!isDefault) HSBConvert(to, n[0], n[1], n[2], inside);
    MakeupStore(dest, to);
}

void MakeupUtil::TexColorBlendHSB(const engine::Texture2D& src, const engine::Texture2D& mask, engine::Texture2D& dest,
                                  int H, int S, int B) {
    if (!MakeupSameSize(src, dest, " (mask)")) return;
    std::vector<engine::Color32> pixels = src.GetPixels32();
    const std::vector<engine::Color32> marks = mask.GetPixels32();
    // A mask with fewer pixels marks nothing past its end.
    HSBConvert(pixels, H, S, B, [&marks](size_t i) { return i < marks.size() && marks[i].r != 0; });
    MakeupStore(dest, pixels);
}

void MakeupUtil::TexColorBlend(const engine::Texture2D& src, engine::Texture2D& dest, engine::Color32 c) {
    if (!MakeupSameSize(src, dest, " (tint)")) return;
    std::vector<engine::Color32> pixels = src.GetPixels32();
    for (engine::Color32& p : pixels) {
        const int g = Color2Gray(p).r;
        p = {static_cast<uint8_t>((g * c.r) >> 8), static_cast<uint8_t>((g * c.g) >> 8),
             static_cast<uint8_t>((g * c.b) >> 8), p.a};
    }
    MakeupStore(dest, pixels);
}

engine::Color32 MakeupUtil::Color2Gray(engine::Color32 c) {
    // The weights add up to 128, so the shift by 7 maps white to exactly 255.
    const auto g = static_cast<uint8_t>((38 * c.r + 75 * c.g + 15 * c.b) >> 7);
    return {g, g, g, c.a};
}

// Recovers the row width of a square texture from its pixel count, 65536 giving 256; any other
// count is read as rows of 512.
int MakeupUtil::RowWidth(size_t pixelCount) {
    switch (pixelCount) {
        case 16384: return 128;
        case 65536: return 256;
        case 262144: return 512;
        case 1048576: return 1024;
        default: return 512;
    }
}

// Both corners are inclusive and the first must hold the smaller values, or nothing matches. Index
// 1000 of 65536 pixels is x = 232, y = 3.
bool MakeupUtil::isInRect(size_t index, size_t pixelCount, int x1, int y1, int x2, int y2) {
    const auto width = static_cast<size_t>(RowWidth(pixelCount));
    const auto x = static_cast<int64_t>(index % width), y = static_cast<int64_t>(index / width);
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

void MakeupUtil::SetMouthShow(engine::Component* model, const std::vector<std::string>& partIds, int index) {
    if (model) sMouthShowHook(model, partIds, index);
}

bool MakeupUtil::IsDeviceSupportFaceTracking() { return false; }

// next runs before this returns, so whatever it uses must be ready at the call.
void MakeupUtil::CheckFaceTrackingAllowedAndNext(const std::function<void(int)>& next) {
    if (next) next(1);
}

void MakeupUtil::CheckFaceTrackingAllowedAndNextUpdate() {}

}  // namespace Corvid
