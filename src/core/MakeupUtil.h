#pragma once
#include <string>
#include <utility>

namespace engine {
class Texture2D;
}

namespace Corvid {

class MakeupUtil {
public:
    template <class T>
    static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }

    // Texture recolouring by an HSB text "hue;saturation;brightness" (whole numbers: degrees,
    // percent, percent). A stand-in of the dress-up subsystem (src/core/MakeupUtil.cpp,
    // docs/stand-ins.md) with a fixed transform. Every pixel of `src` adjusted into `dest` (same
    // size), alpha kept; `dest` is uploaded.
    static void TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& hsb);
    // Only the rectangle from `coord1` to `coord2` ("column;row" each, both corners included),
    // adjusted or, with `isDefault`, copied unchanged; the rest of `dest` keeps its pixels.
    static void TexColorBlendHSB(const engine::Texture2D& src, engine::Texture2D& dest, const std::string& coord1,
                                 const std::string& coord2, const std::string& hsb, bool isDefault);
    // The pixels of `src` into `dest` (same size): those whose `mask` pixel is non-zero in its
    // first channel recoloured by hue H and by saturation S and brightness B, the others copied;
    // `dest` is uploaded.
    static void TexColorBlendHSB(const engine::Texture2D& src, const engine::Texture2D& mask, engine::Texture2D& dest,
                                 int H, int S, int B);
    // Whether the device can track a face for the make-up camera: never on this client.
    static bool IsDeviceSupportFaceTracking();
};

}  // namespace Corvid
