#pragma once
// Frame and badge pictures of the icons and the large card by quality; a quality outside a table
// takes its nearest end.
#include <cstdint>
#include <vector>

namespace client {

class IconUtil {
public:
    static int32_t GetIconFrame(int32_t quality);
    static int32_t GetCardIconFrame(int32_t quality);
    static int32_t GetHugeCardFrame(int32_t quality);
    static int32_t GetHugeCardAttr(int32_t quality);

    static const std::vector<int32_t> s_IconFrames;
    static const std::vector<int32_t> s_CardFrames;
    static const std::vector<int32_t> s_HugeCardFrames;
    static const std::vector<int32_t> s_HugeCardAttrs;
};

}  // namespace client
