#pragma once
// Two pages switched by two arrow buttons: a press slides the pages by one page width
// (StageMapCellData) and reports the new page index through currentIndexChange.
#include <cstdint>
#include <memory>

#include "core/global/DelegateUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class StageMapCellData;
enum class DirectionType : int32_t;

class ScrollRectMove : public engine::Behaviour {
public:
    ScrollRectMove();
    ~ScrollRectMove() override;
    static void RegisterComponent();

    void Start() override;
    // The next page slides in from the right (index up), the previous from the left (index down).
    void LeftMove();
    void RightMove();
    // Steps the index by one without a slide, for callers that draw the pages themselves.
    void MoveLeft();
    void MoveRight();
    int32_t GetCurrentIndex();
    int32_t GetNowMiddleIndex();
    int32_t GetMapCount();
    void Refresh();
    void SetMiddleOrder(int32_t order);
    bool CheckIsCanMove();

    DelegateUtils::IntDelegate currentIndexChange;
    engine::Ref<engine::GameObject> moveObj1;
    engine::Ref<engine::GameObject> moveObj2;
    engine::Ref<engine::GameObject> leftObj;
    engine::Ref<engine::GameObject> rightObj;
    float moveParam = 0.3f;
    float moveTime = 0.25f;

private:
    void SetNowMiddleIndex(int32_t index);
    void OnLeftButton(engine::GameObject* button);
    void OnRightButton(engine::GameObject* button);
    void MoveFinishCallback(engine::GameObject* a, engine::GameObject* b, DirectionType direction);

    int32_t nowMiddleIndex = 0;
    std::unique_ptr<StageMapCellData> stageMapCellData;
};

}  // namespace client
