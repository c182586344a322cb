#pragma once
// The paged scroll of a map. Stand-in (docs/stand-ins.md): no paging of its own; MoveLeft and
// MoveRight change the middle page index and raise currentIndexChange with it.
#include <cstdint>

#include "core/global/DelegateUtils.h"
#include "engine/scene/Component.h"

namespace client {

class ScrollRectMove : public engine::Behaviour {
public:
    ScrollRectMove();
    static void RegisterComponent();
    // A move to the left raises the index by one, a move to the right lowers it by one.
    void MoveLeft();
    void MoveRight();
    int32_t GetCurrentIndex();

    DelegateUtils::IntDelegate currentIndexChange;

private:
    void SetIndex(int32_t index);
    int32_t currentIndex = 0;
};

}  // namespace client
