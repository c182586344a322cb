#pragma once
// Two page holders slid sideways by one page width: one rests on the middle slot, the other waits
// beside it; after a turn the two swap roles. Used by the chapter map and by ScrollRectMove.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "features/stage/TollgateType.h"

namespace client {

enum class DirectionType : int32_t { None = 0, Left = 1, Right = 2 };

class StageMapCellData {
public:
    using DirectionTypeDelegate = std::function<void(engine::GameObject*, engine::GameObject*, DirectionType)>;
    using InitCellCallback = std::function<void(engine::GameObject*, engine::GameObject*)>;

    // The slots come from obj1's position and width now; the first reset (and init callback) runs here.
    StageMapCellData(engine::GameObject* obj1, engine::GameObject* obj2, InitCellCallback initCellCallback,
                     DirectionTypeDelegate moveStartCallback, DirectionTypeDelegate moveFinishCallback);

    void Refresh();
    void ResetPos();
    void SetMoveTime(float seconds);
    void SetTollgateType(TollgateType type);
    // No slide running and the chapters are of the kind that pages.
    bool CheckIsCanMove();
    // Left: the next page comes in from the right. isReset slides back to the resting places.
    void LeftMove(bool fromCurrentPosition, bool isReset);
    void RightMove(bool fromCurrentPosition, bool isReset);
    // Places both holders for a drag offset x from the middle slot.
    void DragMove(float x);

    // [0] the holder in the middle, [1] the waiting one.
    engine::GameObject* GetListObj(size_t index);
    engine::Vector3 GetSlot(size_t index);

private:
    // The completion (finish not None) ends the slide.
    void Slide(engine::GameObject* obj, engine::Vector3 to, DirectionType finish, bool isReset);
    void MoveFinished(DirectionType direction, bool isReset);

    float moveTime = 0.25f;
    bool isMoveStatus = false;
    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;
    std::vector<engine::Ref<engine::GameObject>> listObj;
    std::vector<engine::Vector3> listPos;
    DirectionTypeDelegate moveFinishCallback;
    DirectionTypeDelegate moveStartCallback;
    InitCellCallback initCellCallback;
    TollgateType tollgateType = TollgateType::Normal;
    // Lets a slide's completion find out that this object is gone.
    std::shared_ptr<StageMapCellData*> mAlive;
};

}  // namespace client
