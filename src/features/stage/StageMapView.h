#pragma once
// "uilevel_map": the 2D chapter map. The chapters of one kind are pages the player slides
// between (StageMapMove); the middle page shows the current chapter's map with its stage nodes,
// scrolled to the stage asked for or the first one not yet cleared. For Normal chapters the info
// bar shows the star bar, three star chests (held: a preview of the rewards; tapped when claimable:
// the claim) and the page dots, which jump to their chapter when held.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "features/stage/TollgateType.h"
#include "ui/framework/UIDialog.h"

namespace client {

class AssetBundleLoadAssetOperation;
class StageMap_UIRoot;

class StageMapView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uilevel_map";
    static constexpr uint32_t kNormalStageIconId = 967;
    static constexpr uint32_t kStoryStageIconId = 968;
    static constexpr uint32_t kStageEffectAssetId = 10333;

    // The calls waiting on the phone, shown when the map starts.
    using ShowFaceTimeStoryHook = Hook<void()>;
    static inline ShowFaceTimeStoryHook sShowFaceTimeStoryHook{"StageMapView:ShowFaceTimeStory"};
    // A page dot's two-state picture: whether its chapter is open.
    using PageStatusHook = Hook<void(engine::GameObject* node, bool open)>;
    static inline PageStatusHook sPageStatusHook{"StageMapView:ActivityInnerLinkButtonStatus"};

    StageMapView();
    ~StageMapView() override;
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void Onloaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param);
    void RegisterEvent();
    void RefreshShowUI();
    void RefreshMapShowByIndexCallback(engine::GameObject* holder, int32_t index, bool isMiddle);
    void InstantiateStageMapFinishCallbackCallback(engine::GameObject* holder, uint32_t sceId);
    void ResetMap(engine::GameObject* holder, engine::GameObject* map);
    void RegisterMapNodeButtonClick(engine::GameObject* holder, engine::GameObject* map);
    void RefreshMapShowByOrder(engine::GameObject* holder, engine::GameObject* map, uint32_t sceId, bool existing);
    void SetMapPos(engine::GameObject* holder, engine::GameObject* map, uint32_t sceId, bool existing);
    void SatgeMapPageMiddleIndexUpdateCallback();
    void OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitRewardNodeListCellCallback(engine::GameObject* cell);
    void OnButtonRewardNodeListLongPressCallBack(engine::GameObject* cell, bool down, float time);
    void PagePointCountDownCallback(std::any param);
    void onLongPressRewardEnterCallback(engine::GameObject* chest);
    void onLongPressRewardCanelCallback(engine::GameObject* chest);
    void OnButtonChestRewardCallBack(uint32_t index, bool show);
    void OnRefreshChestRewardsCallback(engine::GameObject* cell, int32_t index);
    void OnInitChestRewardsCallback(engine::GameObject* cell);
    void OnButtonChestIconCallBack(engine::GameObject* chest);
    void TollgateModelRefresh(int32_t kind, std::any param);
    void StageMapModelRefresh(int32_t kind, std::any param);
    void OnButtonLeftArrowCallBack(engine::GameObject* go);
    void OnButtonRightArrowCallBack(engine::GameObject* go);
    void OnButtonBackCallBack(engine::GameObject* go);
    void OnButtonEnterCallBack(engine::GameObject* go, uint32_t stageIndex);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetSprite(engine::GameObject* node, uint32_t assetId, bool nativeSize);
    void SetSprite(engine::GameObject* node, int32_t assetId);

    StageMap_UIRoot* GetStageMap_UIRoot();
    TollgateType GetTollgateType();
    uint32_t GetInputStageId();
    uint32_t GetRewardIndex();
    engine::GameObject* GetEffectObj();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(StageMapView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // The chest (1 to 3) a node is, 0 for any other node.
    uint32_t ChestIndexOf(engine::GameObject* chest);
    void Vibrate();

    bool isInitData = false;
    std::unique_ptr<StageMap_UIRoot> mStageMap_UIRoot;
    TollgateType tollgateType = TollgateType::Normal;
    uint32_t inputStageId = 0;
    uint32_t rewardIndex = 0;
    engine::Ref<engine::GameObject> effectObj;
    DelegateUtils::ObjectDelegate mPageTimer;
    // Read by loads and timers that may come after the view is gone.
    std::shared_ptr<StageMapView*> mAlive;
};

}  // namespace client
