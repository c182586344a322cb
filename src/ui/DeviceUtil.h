#pragma once
// Screen values of the device: the notch and the safe bounds of the canvases. Stand-in
// (docs/stand-ins.md): the notch height is recorded and kept; no canvas exists yet.
#include <cstdint>

namespace client {

class DeviceUtil {
public:
    // Stores the screen notch height (pixels) and recomputes the safe bounds of the canvases.
    static void SetNotchHeight(int32_t height);
    // The notch height stored last, 0 when none was.
    static int32_t GetNotchHeight();
    static int32_t StandInNotchHeight();

private:
    static inline int32_t sNotchHeight = 0;
};

}  // namespace client
