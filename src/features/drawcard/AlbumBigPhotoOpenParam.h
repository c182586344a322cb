#pragma once
// What the big photo view opens with: the pictures (one page each), the page to open on and the
// world position the view grows from and shrinks back to.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace tvrtemplate {
struct PICTURE;
}

namespace client {

struct AlbumBigPhotoOpenParam {
    std::vector<tvrtemplate::PICTURE*> pictures;
    int32_t currentIndex = 0;
    engine::Vector3 fromPosition;
};

}  // namespace client
