#pragma once
// The 2D chapter map's layout root: binds the view's nodes once (cloning the second page holder
// from the first), loads and caches one chapter map per chapter, and draws the info bar: the star
// bar, the three star chests and the page dots' count.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "features/stage/TollgateType.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class AssetBundleLoadAssetOperation;
class NormalCircleList;
class SingleScenarioData;
class StageMapMove;
class StageMap_InfoNode;
class StageMap_InputParam;
class StageMap_UI_ChestNode;
class StageMap_UI_PagesNode;

class StageMap_UI_GameObjects : public BaseComponent {
public:
    explicit StageMap_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);

    engine::Ref<engine::GameObject> UI_InfoNode, UILevel_Stage2, UILevel_Stage1, ButtonBack;
};

class StageMap_UIRoot {
public:
    using InstantiateStageMapFinishCallback = Delegate<void(engine::GameObject*, uint32_t)>;
    static constexpr const char* kMapFolder = "assets/allresources/ui/prefabs";

    explicit StageMap_UIRoot(engine::GameObject* root);
    ~StageMap_UIRoot();

    StageMapMove* GetStageMapMove();
    StageMap_UI_GameObjects* GetStageMap_UI_GameObjects();
    NormalCircleList* GetNormalCircleList_Page();
    StageMap_InfoNode* GetStageMap_InfoNode();
    StageMap_UI_PagesNode* GetStageMap_UI_PagesNode();
    StageMap_UI_ChestNode* GetStageMap_UI_ChestNode();
    NormalCircleList* GetNormalCircleList_ChestRewards();
    float PageCountDownTime();
    float PageButtonDownCountDownTime();
    void SetTollgateType(TollgateType type);
    TollgateType GetTollgateType();

    // The chapter's map asset path; empty for a chapter kind without maps.
    static std::string GetStageMapAssetName(uint32_t chapterType, uint32_t scenarioOrder);
    // The cached map, or null; with a callback a missing map starts loading (one load per chapter at a time).
    engine::GameObject* GetStageMapObjs(uint32_t sceId, engine::GameObject* holder, InstantiateStageMapFinishCallback callback);
    void OnLoadStageCallback(int32_t bundleId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param);
    void SetStageMapObjs(uint32_t sceId, engine::GameObject* mapRoot);
    void SetStageMapStatus(uint32_t sceId, bool active);
    void SetStageMapTrue(engine::GameObject* holder, engine::GameObject* mapRoot);

    void RefeshShowUI();
    void RefeshShowRewardBoxUI();
    void RefreshRewardBoxButton(uint32_t index);
    void SetBox_NowStar(SingleScenarioData* chapter, engine::GameObject* node);
    void SetBox(SingleScenarioData* chapter, engine::GameObject* node, uint32_t index);

private:
    std::shared_ptr<SingleScenarioData> CurrentChapter();

    std::map<uint32_t, InstantiateStageMapFinishCallback> mInstantiateStageMapFinishCallbackDict;
    std::unique_ptr<StageMap_UI_GameObjects> mStageMap_UI_GameObjects;
    std::map<uint32_t, engine::Ref<engine::GameObject>> stageMapObjs;
    engine::Ref<StageMap_InputParam> stageMap_InputParam;
    engine::Ref<NormalCircleList> normalCircleList_Page;
    engine::Ref<StageMapMove> stageMapMove;
    std::unique_ptr<StageMap_InfoNode> stageMap_InfoNode;
    std::unique_ptr<StageMap_UI_PagesNode> stageMap_UI_PagesNode;
    std::unique_ptr<StageMap_UI_ChestNode> stageMap_UI_ChestNode;
    engine::Ref<NormalCircleList> normalCircleList_ChestRewards;
    TollgateType tollgateType = TollgateType::Normal;
    // Chapters whose map load is under way: a request meanwhile starts no second load.
    std::set<uint32_t> mLoadingIds;
    // Lets a load that completes after the view is gone find out.
    std::shared_ptr<StageMap_UIRoot*> mAlive;
};

}  // namespace client
