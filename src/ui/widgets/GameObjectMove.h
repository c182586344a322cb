#pragma once
// Pages through `count` logical pages with two page objects: slot 0 shows the middle page, slot 1
// waits beside it (a screen's width away) and is filled with the neighbour when a move starts; a
// mask that keeps the waiting page from view is the scene's. Drags turn the page when
// they exceed moveCriticalValue of its width, otherwise it slides back; code moves go one page
// or straight to an index in one slide. The owner calls Update once per frame and is told which
// object shows which index (object A always the lower index).
#include <array>
#include <cstdint>

#include "core/global/Delegate.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace client {

class GameObjectMove {
public:
    enum class DragStatusType : int32_t { Doing = 0, Done = 1 };
    enum class DirectionType : int32_t { None = 0, Left = 1, Right = 2 };
    using MoveCellCallback = Delegate<void(engine::GameObject*, engine::GameObject*, int32_t, int32_t)>;

    GameObjectMove(engine::GameObject* first, engine::GameObject* second, MoveCellCallback initCallback,
                   MoveCellCallback startCallback, MoveCellCallback finishCallback);
    ~GameObjectMove();
    GameObjectMove(const GameObjectMove&) = delete;
    GameObjectMove& operator=(const GameObjectMove&) = delete;

    void SetMoveTime(float seconds);
    void SetMoveCriticalValue(float fraction);
    void SetCount(int32_t n);
    int32_t GetCount();
    int32_t GetMiddleIndex();
    void SetMoveBg(engine::GameObject* bg1, engine::GameObject* bg2);
    engine::GameObject* GetBgByMoveObj(engine::GameObject* obj);
    void Refresh();
    void ResetPos();
    void SetMiddleIndex(int32_t i);
    void MoveTo(int32_t i);
    // Towards the next page (left) or the previous one (right); −1 as nextMiddleIndex: one page.
    void LeftMove(bool isFormNowPosMove, bool isReset, int32_t nextMiddleIndex);
    void RightMove(bool isFormNowPosMove, bool isReset, int32_t nextMiddleIndex);
    bool CheckIsCanMove();
    void Update();

    // The drag handlers of the two pages.
    void OnBeginDrag(engine::GameObject* page, engine::Vector2 screenPoint);
    void OnEndDrag(engine::GameObject* page, engine::Vector2 screenPoint);

private:
    void RegisterDrag(engine::GameObject* page);
    void OnSlideEnd(bool left, bool isReset, int32_t nextMiddleIndex);
    void Slide(engine::GameObject* go, engine::Vector3 to, bool ends, bool left, bool isReset,
               int32_t nextMiddleIndex);
    void SetAnchoredPosition(engine::GameObject* obj, engine::Vector3 pos);
    // The screen point in the page's anchored coordinates; (0, 0) on failure.
    engine::Vector2 ToAnchored(engine::GameObject* obj, engine::Vector2 screenPoint);
    static engine::Vector2 PointerPosition();
    void Swap();

    float moveTime = 0.25f;
    float moveCriticalValue = 0.25f;
    int32_t count = 0;
    int32_t middleIndex = 0;
    engine::Vector2 beginPos;
    engine::Ref<engine::GameObject> dragObj;
    bool isMoveStatus = false;
    DragStatusType dragStatus = DragStatusType::Done;
    DirectionType nowDragDirection = DirectionType::None;
    engine::Ref<engine::GameObject> obj1, obj2, objBg1, objBg2;
    std::array<engine::Ref<engine::GameObject>, 2> listObj;
    std::array<engine::Vector3, 3> listPos;  // left, middle, right rest positions
    MoveCellCallback initCellCallback, moveStartCallback, moveFinishCallback;
    // Stays valid for the drag handlers and slide completions that outlive a moved-from object.
    std::shared_ptr<GameObjectMove*> mSelf;
};

}  // namespace client
