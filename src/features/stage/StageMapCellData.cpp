/*
 * Keeps three slots one page width apart and two holders that trade places on them, listObj[0] in
 * the middle and listObj[1] at a side. A turn goes from LeftMove or RightMove through Slide for
 * both holders to MoveFinished, which frees isMoveStatus, swaps the two entries and tells the
 * owner; a reset slide ends without the swap. A drag places both holders through DragMove without
 * setting isMoveStatus, and the move called on release carries on from there. The start and finish
 * callbacks get the left-hand holder first, whatever the direction.
 */
#include "features/stage/StageMapCellData.h"

#include <utility>

#include "core/Hotfix.h"
#include "engine/base/Debug.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace client {

StageMapCellData::StageMapCellData(engine::GameObject* first, engine::GameObject* second,
                                   InitCellCallback initCallback, DirectionTypeDelegate startCallback,
                                   DirectionTypeDelegate finishCallback)
    : obj1(first),
      obj2(second),
      moveFinishCallback(std::move(finishCallback)),
      moveStartCallback(std::move(startCallback)),
      initCellCallback(std::move(initCallback)),
      mAlive(std::make_shared<StageMapCellData*>(this)) {
    engine::Vector3 p{};
    float w = 0.0f;
    if (obj1) {
        p = obj1->transform()->localPosition();
        if (auto* rect = obj1->GetComponent<engine::RectTransform>()) w = rect->rect().width;
    }
    // With obj1 at x 0 and 640 wide, the slots lie at -640, 0 and 640. Without a RectTransform the
    // width stays 0 and the three slots coincide.
    listPos = {{p.x - w, p.y, p.z}, p, {p.x + w, p.y, p.z}};
    listObj = {obj1, obj2};
    // Runs the init callback while the owner is still constructing this object, so the owner's
    // pointer to it may not be set yet.
    Refresh();
    HOTFIX_CTOR(StageMapCellData, 0, first, second, initCallback, startCallback, finishCallback);
}

void StageMapCellData::Refresh() {
    HOTFIX_VOID(StageMapCellData, Refresh, 0);
    ResetPos();
    if (obj1 && obj2 && initCellCallback) initCellCallback(listObj[0].get(), listObj[1].get());
}

void StageMapCellData::ResetPos() {
    HOTFIX_VOID(StageMapCellData, ResetPos, 0);
    if (!obj1 || !obj2) return;
    // Turns swap these entries, so a reset has to restore obj1 as the middle holder along with its
    // position.
    listObj = {obj1, obj2};
    obj1->transform()->SetLocalPosition(listPos[1]);
    obj2->transform()->SetLocalPosition(listPos[2]);
}

void StageMapCellData::SetMoveTime(float seconds) {
    HOTFIX_VOID(StageMapCellData, SetMoveTime, 0, seconds);
    moveTime = seconds;
}

void StageMapCellData::SetTollgateType(TollgateType type) {
    HOTFIX_VOID(StageMapCellData, SetTollgateType, 0, type);
    tollgateType = type;
}

bool StageMapCellData::CheckIsCanMove() {
    HOTFIX_FN(StageMapCellData, CheckIsCanMove, 0);
    return !isMoveStatus && tollgateType == TollgateType::Normal;
}

engine::GameObject* StageMapCellData::GetListObj(size_t index) {
    HOTFIX_FN(StageMapCellData, GetListObj, 0, index);
    return index < listObj.size() ? listObj[index].get() : nullptr;
}

engine::Vector3 StageMapCellData::GetSlot(size_t index) {
    HOTFIX_FN(StageMapCellData, GetSlot, 0, index);
    return index < listPos.size() ? listPos[index] : engine::Vector3{};
}

void StageMapCellData::Slide(engine::GameObject* obj, engine::Vector3 to, DirectionType finish, bool isReset) {
    HOTFIX_VOID(StageMapCellData, Slide, 0, obj, to, finish, isReset);
    if (!obj) {
        // A holder gone mid-way still ends the slide, so paging is not locked for good.
        if (finish != DirectionType::None) MoveFinished(finish, isReset);
        return;
    }
    auto tween = engine::Tweens::LocalMove(obj->transform(), to, moveTime);
    if (finish == DirectionType::None) return;
    // The tween can outlast this object; the weak pointer expires with mAlive, and the completion
    // then does nothing.
    std::weak_ptr<StageMapCellData*> alive = mAlive;
    tween->OnComplete([alive, finish, isReset] {
        if (auto self = alive.lock()) (*self)->MoveFinished(finish, isReset);
    });
}

void StageMapCellData::MoveFinished(DirectionType direction, bool isReset) {
    HOTFIX_VOID(StageMapCellData, MoveFinished, 0, direction, isReset);
    // Cleared before the callback, since the owner may start the next slide from inside it, and
    // LeftMove and RightMove refuse while it is set.
    isMoveStatus = false;
    if (isReset) return;
    // After the swap listObj[0] is the holder that just came in. For Left that is the right-hand
    // one, so it goes second in the callback; for Right it goes first.
    std::swap(listObj[0], listObj[1]);
    if (!moveFinishCallback) return;
    if (direction == DirectionType::Left)
        moveFinishCallback(listObj[1].get(), listObj[0].get(), DirectionType::Left);
    else
        moveFinishCallback(listObj[0].get(), listObj[1].get(), DirectionType::Right);
}

void StageMapCellData::LeftMove(bool fromCurrentPosition, bool isReset) {
    HOTFIX_VOID(StageMapCellData, LeftMove, 0, fromCurrentPosition, isReset);
    if (isMoveStatus) return;
    isMoveStatus = true;
    engine::GameObject* middle = listObj[0].get();
    engine::GameObject* waiting = listObj[1].get();
    // A fresh turn first brings the waiting holder to the right slot, as a previous turn to the
    // left leaves it on the left one. After a drag both start from where the finger left them.
    if (!fromCurrentPosition) {
        if (middle) middle->transform()->SetLocalPosition(listPos[1]);
        if (waiting) waiting->transform()->SetLocalPosition(listPos[2]);
    }
    if (isReset) {
        if (waiting) waiting->transform()->SetSiblingIndex(0);
        if (middle) middle->transform()->SetSiblingIndex(1);
        Slide(middle, listPos[1], DirectionType::None, true);
        // Only the waiting holder's slide carries a direction, so the end is reported once.
        Slide(waiting, listPos[2], DirectionType::Left, true);
        return;
    }
    Slide(middle, listPos[0], DirectionType::None, false);
    Slide(waiting, listPos[1], DirectionType::Left, false);
    if (moveStartCallback) moveStartCallback(middle, waiting, DirectionType::Left);
}

void StageMapCellData::RightMove(bool fromCurrentPosition, bool isReset) {
    HOTFIX_VOID(StageMapCellData, RightMove, 0, fromCurrentPosition, isReset);
    if (isMoveStatus) return;
    isMoveStatus = true;
    engine::GameObject* middle = listObj[0].get();
    engine::GameObject* waiting = listObj[1].get();
    if (!fromCurrentPosition) {
        if (middle) middle->transform()->SetLocalPosition(listPos[1]);
        if (waiting) waiting->transform()->SetLocalPosition(listPos[0]);
    }
    if (isReset) {
        Slide(middle, listPos[1], DirectionType::None, true);
        Slide(waiting, listPos[0], DirectionType::Right, true);
        if (middle && waiting) middle->transform()->SetSiblingIndex(waiting->transform()->GetSiblingIndex() + 1);
        return;
    }
    Slide(middle, listPos[2], DirectionType::None, false);
    Slide(waiting, listPos[1], DirectionType::Right, false);
    if (moveStartCallback) moveStartCallback(waiting, middle, DirectionType::Right);
}

void StageMapCellData::DragMove(float x) {
    HOTFIX_VOID(StageMapCellData, DragMove, 0, x);
    engine::GameObject* middle = listObj[0].get();
    if (!middle) return;
    if (!middle->GetComponent<engine::RectTransform>()) {
        engine::Debug::LogError(middle->name() + " not has RectTransform Component!!!!");
        return;
    }
    middle->transform()->SetLocalPosition(listPos[1] + engine::Vector3{x, 0, 0});
    // A positive x uncovers the page on the left, so the waiting holder follows from slot 0. With
    // slots at -640, 0 and 640, x 100 puts it at -540 and x -100 at 540.
    if (engine::GameObject* waiting = listObj[1].get())
        waiting->transform()->SetLocalPosition(listPos[x > 0 ? 0 : 2] + engine::Vector3{x, 0, 0});
}

}  // namespace client
