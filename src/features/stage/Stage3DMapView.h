#pragma once
// "UILevel_3DMap": the 3D chapter map. One chapter at a time is a scene whose ground carries a
// stage point per stage; the view puts a stage model and a floating info node on each point and
// turns the ground about its x axis as the player drags vertically over a full-screen drag area.
// After a stage result the map turns from the finished stage to the next and then opens it.
// Chapters change through the chapter list or the point after the last stage, by loading the
// other chapter's scene; the info bar (star bar, chests) and the chapter list are Normal-only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/tween/Tweener.h"
#include "features/stage/TollgateType.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Bundle;
class SingleScenarioData;
class Stage3DMap_UIRoot;

class Stage3DMapView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UILevel_3DMap";
    static constexpr const char* ENTRY_VIEW_NAME = "uistage_entry";
    static constexpr int32_t UILevel_NodeModel = 11191;   // the info node over a stage model
    static constexpr int32_t UILevel_Entry = 82;
    static constexpr int32_t UILevel_StoryName = 10805;
    static constexpr uint32_t Normal_Stage_IconId = 967;
    static constexpr uint32_t Story_Stage_IconId = 968;
    static constexpr uint32_t kStoryConfirmText = 270;
    static constexpr uint32_t kPageNameErrorText = 302;
    static constexpr int32_t kChapterToggleRedDot = 303;

    // The calls waiting on the phone, shown when the map starts.
    using ShowFaceTimeStoryHook = Hook<void()>;
    static inline ShowFaceTimeStoryHook sShowFaceTimeStoryHook{"Stage3DMapView:ShowFaceTimeStory"};

    Stage3DMapView();
    ~Stage3DMapView() override;
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void EveryTimeRegisterEvent();
    void RefreshMapCallback(uint32_t sceId, uint32_t stageId, uint32_t preStageId);
    void RefreshMapCallback(std::shared_ptr<Bundle> bag);
    void SceneSpecialInit();
    void RefreshStageStatus();
    void RefreshStageInfo(uint32_t stageId, uint32_t preStageId);
    float GetDegreeByStageId(uint32_t stageId);
    float GetDegreeByIndex(uint32_t index);
    float GetMaxDegree();
    void SetDragContentHeight(uint32_t stageId, uint32_t preStageId);
    void StageMoveFinish();
    void OnScrollRectValueChangedCallBack(engine::Vector2 position);
    void OnMouseTouchCallBack(float y);
    void OnMapDrag_ScrollViewCallBack(engine::GameObject* go);
    void StageNodeCallback(uint32_t point);
    void GotoScenarioByOrder(uint32_t order);
    void OnLoadSceneFinish(uint32_t order);
    void OnSelectPageButtonCallBack(engine::GameObject* go);
    void OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitRewardNodeListCellCallback(engine::GameObject* cell);
    void PageNodeCallback(engine::GameObject* cell);
    void onLongPressRewardEnterCallback(engine::GameObject* chest);
    void onLongPressRewardCanelCallback(engine::GameObject* chest);
    void OnButtonChestRewardCallBack(uint32_t index, bool show);
    void OnRefreshChestRewardsCallback(engine::GameObject* cell, int32_t index);
    void OnInitChestRewardsCallback(engine::GameObject* cell);
    void OnButtonChestIconCallBack(engine::GameObject* chest);
    void TollgateModelRefresh(int32_t kind, std::any param);
    void StageMapModelRefresh(int32_t kind, std::any param);
    void Update_StageNodeLookAtScreen();
    void OnButtonBackCallBack(engine::GameObject* go);
    void OnButtonEnterCallBack(engine::GameObject* go, uint32_t stageIndex);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetSprite(engine::GameObject* node, uint32_t assetId, bool nativeSize);
    void SetSprite(engine::GameObject* node, int32_t assetId);

    Stage3DMap_UIRoot* GetStageMap_UIRoot();
    TollgateType GetTollgateType();
    SingleScenarioData* GetScenarioData();
    uint32_t GetRewardIndex();
    bool IsMoving();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(Stage3DMapView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // The chest (1 to 3) a node is, 0 for any other node.
    uint32_t ChestIndexOf(engine::GameObject* chest);
    // The first stage of the chapter not yet completed; 0 when all are.
    uint32_t FirstIncompleteStage(SingleScenarioData* chapter);
    engine::GameObject* InfoNodeAt(uint32_t index);
    void ShowLock(bool show);
    // Moves the drag area's content to the stage shown, then arrives.
    void MoveContent(float target, bool hideLockAfter);
    void KillMove();

    bool isInitData = false;
    std::unique_ptr<Stage3DMap_UIRoot> mStageMap_UIRoot;
    TollgateType tollgateType = TollgateType::Normal;
    uint32_t rewardIndex = 0;
    std::shared_ptr<SingleScenarioData> mSingleScenarioData;
    float contentY = 0;
    float contentAngle = 0;
    std::shared_ptr<engine::Tweener> tweener;
    // Read by loads and tweens that may come after the view is gone.
    std::shared_ptr<Stage3DMapView*> mAlive;
};

}  // namespace client
