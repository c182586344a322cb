#pragma once
// "UIRank_Reward": the reward tiers of a general ranking group, each with its rank range and the
// items it gives. Nothing is claimed here.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct RANKING;
}

namespace client {

class NormalCircleList;

class GeneralRankRewardView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIRank_Reward";

    // The nodes of one tier row.
    class GeneralRankReward_ItemNode : public BaseComponent {
    public:
        explicit GeneralRankReward_ItemNode(engine::GameObject* root);
        void Set(std::any obj);
        void Set(const std::vector<std::any>& objs);
        engine::Ref<engine::GameObject> ScrollView, RankText, CanReceiveImage, AlreadyReceive;
    };

    GeneralRankRewardView();

    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnBgCallBack(engine::GameObject* obj);
    void OnInitRankCellCallback(engine::GameObject* obj);
    void OnRefreshRankCellCallback(engine::GameObject* obj, int32_t index);
    void OnInitRewardCellCallback(engine::GameObject* obj);
    void OnRefreshRewardCellCallback(engine::GameObject* parent, engine::GameObject* obj, int32_t index);

    // A tier's range as shown: "a", "a-b", or "a~" for no upper end; none for another count of values.
    static std::optional<std::string> RangeText(const std::vector<uint32_t>& range);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(GeneralRankRewardView);

protected:
    void Awake() override;
    void Update() override;

private:
    uint32_t mRankingGroupID = 0;
    std::shared_ptr<std::vector<tvrtemplate::RANKING*>> mBonusListTemplate;
    engine::Ref<engine::GameObject> mScrollView, mButtonBack;
    engine::Ref<NormalCircleList> mCircleListRankData;
};

}  // namespace client
