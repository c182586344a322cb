#pragma once
// The paging of the chapter map between the chapters of one kind: the index of the middle
// chapter, page turns by drag, arrows and jumps, and the refill of the two page holders through
// the map view's callbacks. Only Normal chapters page.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/global/Delegate.h"
#include "engine/base/Math.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/stage/TollgateType.h"

namespace engine {
class ScrollRect;
}

namespace client {

class StageMapCellData;
enum class DirectionType : int32_t;

class StageMapMove : public engine::Behaviour {
public:
    enum class DragDirectionType : int32_t { None = 0, UpDown = 1, LeftRight = 2 };
    enum class DragStatusType : int32_t { Doing = 0, Done = 1 };
    enum class MoveStatusType : int32_t { None = 0, LoadingAndLeftMove = 1, LoadingAndRightMove = 2 };
    using MiddleIndexUpdateCallback = Delegate<void()>;
    using RefreshMapShowByIndexCallback = Delegate<void(engine::GameObject*, int32_t, bool)>;

    StageMapMove();
    ~StageMapMove() override;
    static void RegisterComponent();

    void Init(engine::GameObject* holder1, engine::GameObject* holder2);
    void SetRewardBoxObj(engine::GameObject* node);
    void SetRewardBoxObjStatus(bool status);
    void SetRefreshMapShowByIndexCallback(RefreshMapShowByIndexCallback callback);
    void SetMiddleIndexUpdateCallback(MiddleIndexUpdateCallback callback);
    void SetTollgateType(TollgateType type);
    // The open chapters of the kind, and all of them.
    int32_t GetMapCount();
    int32_t GetMapTemplateCount();
    int32_t GetNowMiddleIndex();
    void SetNowMiddleIndex(int32_t index);
    void SetMiddleOrder(uint32_t order);
    void RefreshCell();
    void Refresh();
    void RefreshMiddleCell(engine::GameObject* holder, int32_t index, bool isShowLoading);
    // orderId is the 1-based chapter position of a jump (with isShowLoading); 0 for one page.
    void LeftMove(int32_t orderId, bool isShowLoading);
    void RightMove(int32_t orderId, bool isShowLoading);
    void OnTeamMemberBeginDragCallBack(engine::GameObject* holder);
    void DragUpdate();
    void OnTeamMemberEndDragCallBack(engine::GameObject* holder);
    void SetIconStatus(engine::GameObject* node, bool status);
    void RegisterEvent();
    bool CheckIsCanMove();
    // The pointer in the holder's anchored coordinates; (0, 0) when it cannot be placed.
    engine::Vector2 ScreenPointToLocalPointInRectangle(engine::GameObject* holder, engine::Vector2 screenPoint);

    float moveParam = 0.3f;
    float moveTime = 0.25f;

private:
    void InitCell(engine::GameObject* a, engine::GameObject* b);
    void MoveStartCallback(engine::GameObject* a, engine::GameObject* b, DirectionType direction);
    void MoveFinishCallback(engine::GameObject* a, engine::GameObject* b, DirectionType direction);
    void SetDragDirectionType(DragDirectionType type);
    void SetAnchoredPosition(engine::GameObject* holder, engine::Vector2 pos);
    void Move(engine::GameObject* holder, engine::Vector2 end);
    engine::Vector2 PointerFor(engine::GameObject* holder);

    MiddleIndexUpdateCallback middleIndexUpdateCallback;
    RefreshMapShowByIndexCallback refreshMapShowByIndexCallback;
    engine::Ref<engine::GameObject> RewardBoxObj;
    engine::Ref<engine::ScrollRect> dragScrollRect;
    TollgateType tollgateType = TollgateType::Normal;
    int32_t nowMiddleIndex = -1;
    std::unique_ptr<StageMapCellData> stageMapCellData;
    engine::Vector2 beginPos;
    DragDirectionType dragDirectionType = DragDirectionType::None;
    engine::Ref<engine::GameObject> dragObj;
    DirectionType nowDirectionType{};
    DragStatusType dragStatus = DragStatusType::Done;
    MoveStatusType moveStatusType = MoveStatusType::None;
};

// On a chapter map's drag area: hands each drag to the area's own scrolling and to the paging.
class StageMapDrag : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    StageMapDrag();
    static void RegisterComponent();
    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<StageMapMove> stageMapMove;
    engine::Ref<engine::GameObject> parentObj;
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace client
