#include "features/stage/ScrollRectMove.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ScrollRectMove::ScrollRectMove() { HOTFIX_CTOR(ScrollRectMove, 0); }

void ScrollRectMove::RegisterComponent() {
    HOTFIX_STATIC_VOID(ScrollRectMove, RegisterComponent, 0);
    engine::ComponentFactory::Register<ScrollRectMove>("ScrollRectMove").Base<engine::Behaviour>();
}

void ScrollRectMove::MoveLeft() {
    HOTFIX_VOID(ScrollRectMove, MoveLeft, 0);
    SetIndex(currentIndex + 1);
}

void ScrollRectMove::MoveRight() {
    HOTFIX_VOID(ScrollRectMove, MoveRight, 0);
    SetIndex(currentIndex - 1);
}

int32_t ScrollRectMove::GetCurrentIndex() {
    HOTFIX_FN(ScrollRectMove, GetCurrentIndex, 0);
    return currentIndex;
}

void ScrollRectMove::SetIndex(int32_t index) {
    HOTFIX_VOID(ScrollRectMove, SetIndex, 0, index);
    if (index == currentIndex) return;
    currentIndex = index;
    for (const auto& c : currentIndexChange.callables())
        if (c.IsCallable()) c.fn(index);
}

}  // namespace client
