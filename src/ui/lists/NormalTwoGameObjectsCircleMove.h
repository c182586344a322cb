#pragma once
// A swipeable carousel over any number of pages built from one designed page object and a copy
// of it. The swipe mover slides the pages; this component wires the view's callbacks to it, keeps
// the left and right buttons in step and drives an optional navigation bar (a NormalCircleList
// whose entries mark the current page with "OpenedPage" / "ClosedPage").
#include <cstdint>
#include <memory>

#include "core/global/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class GameObjectMove;
class NormalCircleList;

class NormalTwoGameObjectsCircleMove : public engine::Behaviour {
public:
    using RefreshShowByIndexCallback = Delegate<void(engine::GameObject*, int32_t)>;

    NormalTwoGameObjectsCircleMove();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();
    ~NormalTwoGameObjectsCircleMove() override;

    void SetRefreshShowByIndexCallback(RefreshShowByIndexCallback callback);
    void SetMoveInitCallback(RefreshShowByIndexCallback callback);
    void SetMoveStartCallback(RefreshShowByIndexCallback callback);
    void SetMoveFinishCallback(RefreshShowByIndexCallback callback);
    void SetNavigationBarObjCallback(RefreshShowByIndexCallback callback);

    void Init();
    void SetCount(int32_t count);
    void SetMiddleIndex(int32_t index);
    // -1 before Init.
    int32_t GetMiddleIndex();
    int32_t GetMiddleObj();
    engine::GameObject* GetBgByMoveObj(engine::GameObject* obj);
    void LeftMove(engine::GameObject* go);
    void RightMove(engine::GameObject* go);
    void ListCellCallback(int32_t index);

    GameObjectMove* gameObjectMove();
    NormalCircleList* normalCircleList();
    uint32_t count();

    // Editor values.
    float moveCriticalValue = 0.3f;
    float moveTime = 0.25f;
    engine::Ref<engine::GameObject> moveImportantObj;
    engine::Ref<engine::GameObject> moveBgObj;
    engine::Ref<engine::GameObject> leftButtonObj;
    engine::Ref<engine::GameObject> rightButtonObj;
    engine::Ref<engine::GameObject> navigationBarObj;

protected:
    void Update() override;

private:
    void RegisterEvent();
    engine::GameObject* CopyGameObject(engine::GameObject* original);
    void CreatemMoveCellData();
    void InitCell(engine::GameObject* a, engine::GameObject* b, int32_t i, int32_t j);
    void MoveStartCallback(engine::GameObject* a, engine::GameObject* b, int32_t i, int32_t j);
    void MoveFinishCallback(engine::GameObject* a, engine::GameObject* b, int32_t i, int32_t j);
    void Callback(const RefreshShowByIndexCallback& callback, engine::GameObject* a, engine::GameObject* b, int32_t i,
                  int32_t j);
    void RefreshMoveObjCallback(engine::GameObject* a, engine::GameObject* b, int32_t i, int32_t j);
    void SetLefRightButtonStatus();
    void OnRefreshNormalCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitNormalCircleListCellCallback(engine::GameObject* cell);
    void OnClickNavigationCell(engine::GameObject* cell);

    std::unique_ptr<GameObjectMove> m_gameObjectMove;
    engine::Ref<NormalCircleList> m_normalCircleList;
    uint32_t m_count = 0;
    RefreshShowByIndexCallback m_refreshShowByIndexCallback;
    RefreshShowByIndexCallback m_moveInitCallback;
    RefreshShowByIndexCallback m_moveStartCallback;
    RefreshShowByIndexCallback m_moveFinishCallback;
    RefreshShowByIndexCallback m_navigationBarCallback;
};

}  // namespace client
