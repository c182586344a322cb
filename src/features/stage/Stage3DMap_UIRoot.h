#pragma once
// The 3D chapter map's layout root and its binders: the view's nodes, the chapter scene's ground,
// stage points and map camera, the angle of each stage point around the ground, the info bar's
// star bar and chests (shared binders with the 2D map), the chapter list and four tuning values.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/stage/TollgateType.h"
#include "ui/bindings/BaseComponent.h"

namespace engine {
class Camera;
class ScrollRect;
}  // namespace engine

namespace client {

class NormalCircleList;
class SingleScenarioData;
class StageMap_InfoNode;
class StageMap_UI_ChestNode;
class StageMap_UI_PagesNode;

class Stage3DMap_InputParam : public engine::Behaviour {
public:
    Stage3DMap_InputParam();
    static void RegisterComponent();
    float GetDragParam();
    float GetMoveToNewBattleTime();
    float GetMaxDragOutDegree();
    float GetLastStageExcursionAngle();

    float dragParam = 20;                 // layout units of vertical drag per degree of turn
    float moveToNewBattleTime = 2;        // seconds of the move to the next stage
    float maxDragOutDegree = 5.7f;        // how far the ground may be dragged past its open range
    float lastStageExcursionAngle = 10;   // subtracted from a stage's angle to show that stage
};

class Stage3DMap_UI_GameObjects : public BaseComponent {
public:
    explicit Stage3DMap_UI_GameObjects(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    // Binds the chapter scene (made active when the id names one): ground, points, camera, angles.
    void Extrainit(int32_t sceneAssetId);

    engine::Ref<engine::GameObject> UI_InfoNode, ButtonBack, Button, ScrollView_NormalCircleList, MapDrag_ScrollView;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> Scene_level_Ground, FullScreenLockEvent;
    engine::Ref<engine::Camera> mapCamera;
    // Points by their number, in the order they were found.
    std::vector<std::pair<uint32_t, engine::Ref<engine::GameObject>>> stageGameObjectDict;
    std::map<uint32_t, float> stageGameObjectAngleDict;
    std::map<uint32_t, engine::Ref<engine::GameObject>> stageInfoNodeGameObjectDict;
};

class Stage3DMap_UI_PageItem : public BaseComponent {
public:
    explicit Stage3DMap_UI_PageItem(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    engine::Ref<engine::GameObject> Text, Chapter;
};

class Stage3DMap_UIRoot {
public:
    static constexpr float TotalDegree = 360;
    static constexpr int32_t kStageBoxRedDot = 304;

    explicit Stage3DMap_UIRoot(engine::GameObject* root);
    ~Stage3DMap_UIRoot();
    float GetDragParam();
    float GetMoveToNewBattleTime();
    float GetMaxDragOutDegree();
    float GetLastStageExcursionAngle();
    float GetMapScrollRectHeight();
    Stage3DMap_UI_GameObjects* GetStageMap_UI_GameObjects();
    NormalCircleList* GetNormalCircleList_Page();
    StageMap_InfoNode* GetStageMap_InfoNode();
    StageMap_UI_PagesNode* GetStageMap_UI_PagesNode();
    StageMap_UI_ChestNode* GetStageMap_UI_ChestNode();
    NormalCircleList* GetNormalCircleList_ChestRewards();
    void SetTollgateType(TollgateType type);
    void SetScenarioData(std::shared_ptr<SingleScenarioData> chapter);
    void RefeshShowUI();
    void RefeshShowRewardBoxUI(uint32_t sceId);
    void SetBox_NowStar(SingleScenarioData* chapter, engine::GameObject* node);
    void SetBox(SingleScenarioData* chapter, engine::GameObject* node, uint32_t index);
    void RefreshRewardBoxButton(uint32_t sceId, uint32_t index);
    void RefreshPageList();
    void Refesh3DShow();

private:
    std::unique_ptr<Stage3DMap_UI_GameObjects> mStageMap_UI_GameObjects;
    engine::Ref<Stage3DMap_InputParam> stageMap_InputParam;
    engine::Ref<NormalCircleList> normalCircleList_Page;
    std::unique_ptr<StageMap_InfoNode> stageMap_InfoNode;
    std::unique_ptr<StageMap_UI_ChestNode> stageMap_UI_ChestNode;
    engine::Ref<NormalCircleList> normalCircleList_ChestRewards;
    TollgateType tollgateType = TollgateType::Normal;
    std::shared_ptr<SingleScenarioData> mSingleScenarioData;
};

}  // namespace client
