#pragma once
// "UIRank_Main", the ranking screen of one range (the server or the player's friends): tabs of
// rankings, a list of the rankings under the selected tab, and the rank page of the one chosen.
// A ranking is asked for when it is chosen (the model throttles), and redrawn when its reply comes.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/social/RankModel.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct GENERALRANK;
struct RANK_TAB;
}  // namespace tvrtemplate

namespace client {

class GeneralRankModel;
class NormalCircleList;
class RankPageShow;

enum class GeneralRankState : int32_t { top = 0, side = 1 };

class GeneralRankView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIRank_Main";

    // One category cell: the ranking it names, highlighted alone when chosen.
    class UICategoryItem : public engine::Behaviour {
    public:
        void Init(engine::GameObject* RootGO);
        void SetData(const tvrtemplate::GENERALRANK* GeneralRankNode);
        void ToggleIsOn(bool ison);
        const tvrtemplate::GENERALRANK* RankData = nullptr;

    private:
        engine::Ref<engine::GameObject> mRootGO, mContentGO, mToggleText;
    };

    GeneralRankView();

    void Init(std::any param) override;
    void InitTags();
    void SelectTagToggle(engine::GameObject* toggle);
    void RefreshCategoryView(engine::GameObject* TagToggle);
    void ResetCategoryView();
    void OnCircleListCellCallback_Category(engine::GameObject* obj, int32_t index);
    void SelectRankToggle(engine::GameObject* toggle);
    void SendRankDataRequest(uint32_t GeneralRankID);
    void UpdateRankPage_Top(uint32_t GeneralRankID, bool ForceRefresh);
    void UpdateRankPage_ShowMyTop();
    void UpdateRankPage_Side();
    void OnClickMyRank(engine::GameObject* go);
    void GeneralRankRefresh(int32_t ty, std::any param);
    void RegisterEvent();

    // Read by tests.
    uint32_t CurrentGeneralRankID() {
        HOTFIX_FN(GeneralRankView, CurrentGeneralRankID, 0);
        return mCurrentGeneralRankID;
    }
    GeneralRankState State() {
        HOTFIX_FN(GeneralRankView, State, 0);
        return mState;
    }

    // Shared by every instance of the screen: a category has been highlighted since the last tab change.
    static inline bool mCategoryRefresh = false;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(GeneralRankView);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t mCurrentGeneralRankID = 0;
    GeneralRankRangeType mRangeType = GeneralRankRangeType::Server;
    std::shared_ptr<GeneralRankModel> mModel;
    GeneralRankState mState = GeneralRankState::top;
    engine::Ref<engine::GameObject> mButtonBack, mButtonRewards, mRankTagToggleGroup, mRankTagToggleProto, mCategoryScrollView,
        mRankPage, mMyRank;
    engine::Ref<NormalCircleList> mCircleListCategory;
    std::map<engine::GameObject*, engine::Ref<UICategoryItem>> mDicCategoryItemGO;
    std::map<engine::GameObject*, const tvrtemplate::RANK_TAB*> mDictTagToggle;
    std::vector<const tvrtemplate::GENERALRANK*> mListGeneralRank;
    engine::Ref<RankPageShow> rankShowComp;
};

}  // namespace client
