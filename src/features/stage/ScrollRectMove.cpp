/*
 * Drives a two-page switcher. Start builds the slide helper and hooks up the arrows; a press
 * reaches LeftMove or RightMove, which check the page range and ask the helper before starting a
 * slide. The index stays unchanged until the helper calls MoveFinishCallback, and
 * SetNowMiddleIndex then stores it and tells the listeners.
 */
#include "features/stage/ScrollRectMove.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "features/stage/StageMapCellData.h"

namespace client {

ScrollRectMove::ScrollRectMove() { HOTFIX_CTOR(ScrollRectMove, 0); }

// Defined here because the header only forward-declares StageMapCellData, and unique_ptr needs the
// complete type to delete it.
ScrollRectMove::~ScrollRectMove() = default;

void ScrollRectMove::RegisterComponent() {
    HOTFIX_STATIC_VOID(ScrollRectMove, RegisterComponent, 0);
    engine::ComponentFactory::Register<ScrollRectMove>("ScrollRectMove")
        .Base<engine::Behaviour>()
        .Field("moveObj1", &ScrollRectMove::moveObj1)
        .Field("moveObj2", &ScrollRectMove::moveObj2)
        .Field("leftObj", &ScrollRectMove::leftObj)
        .Field("rightObj", &ScrollRectMove::rightObj)
        .Field("moveParam", &ScrollRectMove::moveParam)
        .Field("moveTime", &ScrollRectMove::moveTime);
}

void ScrollRectMove::Start() {
    HOTFIX_VOID(ScrollRectMove, Start, 0);
    // The callback captures this; the helper is owned by this object and is destroyed with it.
    stageMapCellData = std::make_unique<StageMapCellData>(
        moveObj1.get(), moveObj2.get(), nullptr, nullptr,
        [this](engine::GameObject* a, engine::GameObject* b, DirectionType direction) {
            MoveFinishCallback(a, b, direction);
        });
    stageMapCellData->SetMoveTime(moveTime);
    if (leftObj)
        Global::RegisterButtonClick(leftObj.get(), DelegateUtils::GameObjectDelegate::Method(this, &ScrollRectMove::OnLeftButton), true);
    if (rightObj)
        Global::RegisterButtonClick(rightObj.get(), DelegateUtils::GameObjectDelegate::Method(this, &ScrollRectMove::OnRightButton), true);
    // Assigned directly, so listeners are not told of the starting page. An index set before Start
    // is lost here.
    nowMiddleIndex = 0;
}

void ScrollRectMove::OnLeftButton(engine::GameObject* button) {
    HOTFIX_VOID(ScrollRectMove, OnLeftButton, 0, button);
    LeftMove();
}

void ScrollRectMove::OnRightButton(engine::GameObject* button) {
    HOTFIX_VOID(ScrollRectMove, OnRightButton, 0, button);
    RightMove();
}

bool ScrollRectMove::CheckIsCanMove() {
    HOTFIX_FN(ScrollRectMove, CheckIsCanMove, 0);
    return stageMapCellData && stageMapCellData->CheckIsCanMove();
}

void ScrollRectMove::LeftMove() {
    HOTFIX_VOID(ScrollRectMove, LeftMove, 0);
    // With two pages only index 0 passes, as 1 < 1 is false. CheckIsCanMove is also false while
    // there is no helper, which guards the call.
    if (nowMiddleIndex < GetMapCount() - 1 && CheckIsCanMove()) stageMapCellData->LeftMove(false, false);
}

void ScrollRectMove::RightMove() {
    HOTFIX_VOID(ScrollRectMove, RightMove, 0);
    if (nowMiddleIndex > 0 && CheckIsCanMove()) stageMapCellData->RightMove(false, false);
}

// The direction is that of the pages, not of the index: a slide to the left brings in the next
// page, so index 0 becomes 1. Other values change nothing and notify nobody.
void ScrollRectMove::MoveFinishCallback(engine::GameObject* a, engine::GameObject* b, DirectionType direction) {
    HOTFIX_VOID(ScrollRectMove, MoveFinishCallback, 0, a, b, direction);
    if (direction == DirectionType::Right)
        SetNowMiddleIndex(nowMiddleIndex - 1);
    else if (direction == DirectionType::Left)
        SetNowMiddleIndex(nowMiddleIndex + 1);
}

// Unlike LeftMove this has no range check; the caller keeps the index within the pages.
void ScrollRectMove::MoveLeft() {
    HOTFIX_VOID(ScrollRectMove, MoveLeft, 0);
    SetNowMiddleIndex(nowMiddleIndex + 1);
}

void ScrollRectMove::MoveRight() {
    HOTFIX_VOID(ScrollRectMove, MoveRight, 0);
    SetNowMiddleIndex(nowMiddleIndex - 1);
}

int32_t ScrollRectMove::GetCurrentIndex() {
    HOTFIX_FN(ScrollRectMove, GetCurrentIndex, 0);
    return nowMiddleIndex;
}

int32_t ScrollRectMove::GetNowMiddleIndex() {
    HOTFIX_FN(ScrollRectMove, GetNowMiddleIndex, 0);
    return nowMiddleIndex;
}

int32_t ScrollRectMove::GetMapCount() {
    HOTFIX_FN(ScrollRectMove, GetMapCount, 0);
    return 2;
}

void ScrollRectMove::Refresh() {
    HOTFIX_VOID(ScrollRectMove, Refresh, 0);
    if (stageMapCellData) stageMapCellData->Refresh();
}

// Orders count from 1, so order 2 selects index 1. No slide is started.
void ScrollRectMove::SetMiddleOrder(int32_t order) {
    HOTFIX_VOID(ScrollRectMove, SetMiddleOrder, 0, order);
    SetNowMiddleIndex(order - 1);
}

// The index is stored before the listeners run, so one that calls GetCurrentIndex already sees the
// new page. They are called even if the index is the same as before.
void ScrollRectMove::SetNowMiddleIndex(int32_t index) {
    HOTFIX_VOID(ScrollRectMove, SetNowMiddleIndex, 0, index);
    nowMiddleIndex = index;
    for (const auto& c : currentIndexChange.callables())
        if (c.IsCallable()) c.fn(index);
}

}  // namespace client
