#pragma once
// The snapping scroll rectangle over a grid of equal blocks. Stand-in (docs/stand-ins.md): the
// grid's fields only; it scrolls as the plain scroll rectangle does.
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

namespace client {

class ScrollRectCorrect : public engine::ScrollRect {
public:
    ScrollRectCorrect();

    int32_t mRowCount = 0;
    int32_t mColumnCount = 0;
};

}  // namespace client
