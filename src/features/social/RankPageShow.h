#pragma once
// The rank page of the ranking screen: the titles of the ranking shown, its entries in a recycled
// list, the player's own row, and a pull-down past the list's start that returns to the top list.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/social/RankModel.h"

namespace tvrprotocol {
struct PBRoleRank;
}

namespace engine {
class RectTransform;
}

namespace client {

class NormalCircleList;

enum class RankPageType : int32_t { top = 0, side = 1 };

class RankPageShow : public engine::Behaviour {
public:
    using MoveToTopDelegate = Delegate<void(uint32_t, bool)>;
    using RankList = std::vector<std::shared_ptr<tvrprotocol::PBRoleRank>>;
    static constexpr uint32_t kAssistBattle = 11;
    static constexpr float kPullDownDistance = -100;

    // One entry: rank icon or number, name, extra column, score and head.
    class RankNode : public engine::Behaviour {
    public:
        void Init(engine::GameObject* go);
        void SetData(const std::shared_ptr<tvrprotocol::PBRoleRank>& data, uint32_t rankAssistId, bool showAssist);
        void SetAssistText(const std::shared_ptr<tvrprotocol::PBRoleRank>& data, uint32_t rankAssistId, bool showAssist);

    private:
        engine::Ref<engine::GameObject> mRoot, mRankNumberText, mAvatar, mNameText, mAssistText, mValueText;
        engine::Ref<engine::GameObject> mRankIcon_1, mRankIcon_2, mRankIcon_3;
    };

    RankPageShow();

    void SetGeneralRankData(uint32_t GeneralRankID, RankPageType type, GeneralRankRangeType rangeType);
    void MoveToRankIndex(int32_t index);
    void SetMoveToTopCallBack(MoveToTopDelegate cb, uint32_t GeneralRankid);
    void SetRankAssistID(uint32_t id);
    void SetPBRoleRankList(const RankList* list);
    void OnCircleListCellCallback_RankNode(engine::GameObject* obj, int32_t index);
    void SetTitles();

    // Read by tests.
    bool IsShowAssist() {
        HOTFIX_FN(RankPageShow, IsShowAssist, 0);
        return isShowAssist;
    }
    bool EnableMoveToTopCB() {
        HOTFIX_FN(RankPageShow, EnableMoveToTopCB, 0);
        return enableMoveToTopCB;
    }

    HOTFIX_EXPOSED(RankPageShow);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> TitleNode, ContentView, MyRankNode, mTitle3, mTitle4;
    engine::Ref<engine::RectTransform> ContentRT;
    engine::Ref<NormalCircleList> mCircleListRankNodes;
    std::map<engine::GameObject*, engine::Ref<RankNode>> mDicRankNodeGO;
    RankList mListPBRoleRank;
    uint32_t Rank_Assist_ID = 0;
    uint32_t GeneralRankID = 0;
    bool enableMoveToTopCB = false;
    bool isShowAssist = true;
    MoveToTopDelegate MoveToTopCallback;
};

}  // namespace client
