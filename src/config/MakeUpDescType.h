#pragma once
// The ten dress-up categories, in the order the heroine's model uses them. Make-up rows give a
// category as `desc_type`, the value plus 1; -1 stands for no category.
#include <cstdint>

namespace client {

enum class MakeUpDescType : int32_t {
    YanXian = 0,    // eye line
    MeiTong = 1,    // eyeball
    YanYing = 2,    // eye shadow
    MeiXing = 3,    // brows
    SaiHong = 4,    // cheeks
    ChunSe = 5,     // mouth
    FaSe = 6,       // hair colour
    TiaoRan = 7,    // hair highlight colour
    XiangLian = 8,  // necklace
    ErShi = 9,      // earrings
};

}  // namespace client
