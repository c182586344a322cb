#pragma once
// Texture recolouring for the make-up: lip, eye, blusher and hair colours are the heroine's own
// textures shifted in hue, saturation and brightness. Integer arithmetic on 8-bit channels, every
// division truncating toward zero, so a colour comes out the same on every device.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hook.h"
#include "engine/base/Color32.h"

namespace engine {
class Component;
class Texture2D;
}  // namespace engine

namespace Corvid {

class MakeupUtil {
public:
    template <class T>
    static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }

    // Every pixel of `src` converted by the colour text "hue;saturation;brightness" (degrees,
    // percent, percent; further numbers ignored) into `dest` of the same size, which is uploaded.
    // A text without three whole numbers is logged and changes nothing.
    static void TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& hsb);
    // Only the rectangle from `coord1` to `coord2` ("x;y", both corners included), converted or,
    // with `isDefault`, restored from `src`; the rest of `dest` keeps its pixels. Rows are as wide
    // as the pixel count says (RowWidth).
    static void TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& coord1,
                                 const std::string& coord2, const std::string& hsb, bool isDefault);
    // The pixels of `src` into `dest` (same size): those whose `mask` pixel at the same index has a
    // non-zero red channel converted by H, S, B, the others copied; `dest` is uploaded.
    static void TexColorBlendHSB(const engine::Texture2D& src, const engine::Texture2D& mask, engine::Texture2D& dest,
                                 int H, int S, int B);

    // The pixel loop: each pixel for which `selected(index)` holds is converted in place.
    static void HSBConvert(std::vector<engine::Color32>& pixels, int H, int S, int B,
                           const std::function<bool(size_t)>& selected = {});
    static void SetBright(int& R, int& G, int& B, int b);
    static void SetHueAndSaturation(int& R, int& G, int& B, int h, int s);
    static int CheckRGB(int value);
    // Every pixel of `src` as its grey tinted by `c`, alpha kept, into `dest`; uploaded.
    static void TexColorBlend(const engine::Texture2D& src, engine::Texture2D& dest, engine::Color32 c);
    // The grey (38 R + 75 G + 15 B) >> 7 in R, G and B, alpha kept.
    static engine::Color32 Color2Gray(engine::Color32 c);
    // The row width the rectangle forms take for a texture of this many pixels.
    static int RowWidth(size_t pixelCount);
    static bool isInRect(size_t index, size_t pixelCount, int x1, int y1, int x2, int y2);

    // Every listed part of the 2D model to opacity 0, then the one at `index` to 1 (an index
    // outside the list leaves them all hidden). The model runtime sits above this layer: the
    // features install the work.
    static void SetMouthShow(engine::Component* model, const std::vector<std::string>& partIds, int index);
    using MouthShowHook = client::Hook<void(engine::Component* model, const std::vector<std::string>& partIds, int index)>;
    static inline MouthShowHook sMouthShowHook{"MakeupUtil:SetMouthShow"};

    // Whether the device can track a face for the make-up camera: never on this client.
    static bool IsDeviceSupportFaceTracking();
    // Nothing to ask for: the callback hears 1 at once.
    static void CheckFaceTrackingAllowedAndNext(const std::function<void(int)>& next);
    static void CheckFaceTrackingAllowedAndNextUpdate();
};

}  // namespace Corvid
