/*
 * Shows one ranking as a recycled list, with titles above it and the player's own entry in a
 * separate row. SetGeneralRankData takes the titles and the assist settings from the template row,
 * then the entries from GeneralRankModel, and the list calls back to fill its cells from the
 * page's own copy. The list rows and the own row are both drawn by RankNode. Besides this, Update
 * watches the scroll position and fires a one-time callback once the content passes a threshold.
 */
#include "features/social/RankPageShow.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/RankingTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "features/player/PlayerAvatar.h"
#include "features/social/GeneralRankModel.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

std::string RankPageText(uint32_t key) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- one entry

void RankPageShow::RankNode::Init(engine::GameObject* go) {
    // Binds the child nodes by name and must run before SetData, which writes to them.
    if (!engine::IsAlive(go)) return;
    mRoot = go;
    mRankNumberText = Global::GetGameObjectNoErrorLog(go, "RankText");
    mAvatar = Global::GetGameObjectNoErrorLog(go, "HeadNode");
    mNameText = Global::GetGameObjectNoErrorLog(go, "NameText");
    mAssistText = Global::GetGameObjectNoErrorLog(go, "ObjectText");
    mValueText = Global::GetGameObjectNoErrorLog(go, "ValueText");
    mRankIcon_1 = Global::GetGameObjectNoErrorLog(go, "RankIcon_1");
    mRankIcon_2 = Global::GetGameObjectNoErrorLog(go, "RankIcon_2");
    mRankIcon_3 = Global::GetGameObjectNoErrorLog(go, "RankIcon_3");
}

void RankPageShow::RankNode::SetData(const std::shared_ptr<tvrprotocol::PBRoleRank>& data, uint32_t rankAssistId,
                                     bool showAssist) {
    if (!data) return;
    const uint32_t rank = data->rank;
    Global::ShowItem(mRankIcon_1.get(), rank == 1);
    Global::ShowItem(mRankIcon_2.get(), rank == 2);
    Global::ShowItem(mRankIcon_3.get(), rank == 3);
    // The first three ranks show an icon in place of the number: rank 2 shows RankIcon_2 alone,
    // rank 7 shows the text "7". The number is also used for rank 0.
    const bool iconed = rank >= 1 && rank <= 3;
    Global::ShowItem(mRankNumberText.get(), !iconed);
    if (!iconed) Global::SetItemText(mRankNumberText.get(), std::to_string(rank));
    // An entry without a user, or a user without a name, gets an empty name, which also clears the
    // name a recycled row showed before.
    Global::SetItemText(mNameText.get(), data->user ? data->user->name.value_or("") : std::string());
    SetAssistText(data, rankAssistId, showAssist);
    Global::SetItemText(mValueText.get(), std::to_string(data->score));
    if (auto* avatar = mAvatar ? mAvatar->GetComponent<PlayerAvatar>() : nullptr)
        avatar->SetAvatar(data->user ? data->user->avatar : nullptr);
}

void RankPageShow::RankNode::SetAssistText(const std::shared_ptr<tvrprotocol::PBRoleRank>& data, uint32_t rankAssistId,
                                           bool showAssist) {
    if (!data) return;
    Global::ShowItem(mAssistText.get(), showAssist);
    // For kAssistBattle the assist value is a battle id and is shown as that battle's name, or as
    // empty text if no row has the id; otherwise the number itself is shown.
    if (rankAssistId == kAssistBattle) {
        const tvrtemplate::BATTLE* battle = TemplateManager::GetInstance()->GetBattleById(data->assist);
        Global::SetItemText(mAssistText.get(), battle ? RankPageText(battle->txt_language_list) : std::string());
    } else {
        Global::SetItemText(mAssistText.get(), std::to_string(data->assist));
    }
}

// ---------------------------------------------------------------- the page

RankPageShow::RankPageShow() { HOTFIX_CTOR(RankPageShow, 0); }

void RankPageShow::Awake() {
    HOTFIX_VOID(RankPageShow, Awake, 0);
    engine::GameObject* root = gameObject();
    TitleNode = Global::GetGameObjectNoErrorLog(root, "TitleNode");
    ContentView = Global::GetGameObjectNoErrorLog(root, "ScrollView0");
    MyRankNode = Global::GetGameObjectNoErrorLog(root, "MyRankNode");
    mTitle3 = Global::GetGameObjectNoErrorLog(TitleNode.get(), "Title3");
    mTitle4 = Global::GetGameObjectNoErrorLog(TitleNode.get(), "Title4");
    if (engine::GameObject* content = Global::GetGameObjectNoErrorLog(ContentView.get(), "Content"))
        ContentRT = content->GetComponent<engine::RectTransform>();
    mCircleListRankNodes = ContentView ? ContentView->GetComponent<NormalCircleList>() : nullptr;
    if (mCircleListRankNodes) {
        // Registered before the first refresh, because that refresh needs the callback to fill its
        // cells. Entries set before Awake are already stored and get drawn here.
        mCircleListRankNodes->RegisterCellRefresh(
            NormalCircleList::ListCellCallback::Method(this, &RankPageShow::OnCircleListCellCallback_RankNode));
        mCircleListRankNodes->RefreshListByCellCount(static_cast<int32_t>(mListPBRoleRank.size()), false, false);
    }
    mDicRankNodeGO.clear();
}

void RankPageShow::Update() {
    HOTFIX_VOID(RankPageShow, Update, 0);
    if (!enableMoveToTopCB || !ContentRT) return;
    // Nothing happens until the content's y position falls below kPullDownDistance; a value equal
    // to it does not count.
    if (ContentRT->anchoredPosition().y >= kPullDownDistance) return;
    // Disarmed and moved out before the call, so the callback runs once per arming and may itself
    // call SetMoveToTopCallBack without its new callback being wiped afterwards.
    enableMoveToTopCB = false;
    MoveToTopDelegate callback = std::move(MoveToTopCallback);
    MoveToTopCallback = {};
    if (callback) Global::SafelyInvoke(callback, GeneralRankID, true);
}

void RankPageShow::SetGeneralRankData(uint32_t id, RankPageType type, GeneralRankRangeType rangeType) {
    HOTFIX_VOID(RankPageShow, SetGeneralRankData, 0, id, type, rangeType);
    const auto* found = TemplateManager::GetInstance()->GetGeneralRankDict().Find(id);
    // Without a row the titles and assist settings stay as they were. This step comes before the
    // entries are set, as the cells drawn then read Rank_Assist_ID and isShowAssist.
    if (const tvrtemplate::GENERALRANK* row = found ? found->get() : nullptr) {
        Rank_Assist_ID = row->rank_assist;
        const std::string assist = RankPageText(row->txt_assist_name);
        // A text of "0" marks a ranking without an assist column: its title and the rows' assist
        // texts are hidden.
        isShowAssist = assist != "0";
        Global::ShowItem(mTitle3.get(), isShowAssist);
        Global::SetItemText(mTitle3.get(), assist);
        Global::SetItemText(mTitle4.get(), RankPageText(row->txt_name));
    }
    auto model = ModelManager::GetRequired<GeneralRankModel>();
    const GeneralRankModel::RankData& stored =
        rangeType == GeneralRankRangeType::Friends ? model->RankData_Friends() : model->RankData_Server();
    // One stored reply holds two lists, and the page type picks which of them to show.
    if (auto it = stored.find(id); it != stored.end() && it->second)
        SetPBRoleRankList(type == RankPageType::top ? &it->second->top : &it->second->side);
    if (!MyRankNode) return;
    // The row component is added and bound on the first call and reused after that.
    auto* own = MyRankNode->GetComponent<RankNode>();
    if (!own) {
        own = MyRankNode->AddComponent<RankNode>();
        own->Init(MyRankNode.get());
    }
    std::shared_ptr<tvrprotocol::PBRoleRank> mine = model->GetMyRankInfo(id, rangeType);
    // The own row is hidden when the model has no entry for the player in this ranking and range.
    Global::ShowItem(MyRankNode.get(), mine != nullptr);
    if (mine) own->SetData(mine, Rank_Assist_ID, isShowAssist);
}

void RankPageShow::SetPBRoleRankList(const RankList* list) {
    HOTFIX_VOID(RankPageShow, SetPBRoleRankList, 0, list);
    // A null list leaves the shown entries alone; an empty one clears them.
    if (!list) return;
    // A copy of the entries: the stored reply may be replaced while the page shows them.
    mListPBRoleRank = *list;
    if (mCircleListRankNodes) mCircleListRankNodes->RefreshListByCellCount(static_cast<int32_t>(mListPBRoleRank.size()), false, false);
    // Dropping the cached rows is harmless to the cells: the next callback finds the component
    // still on the cell and binds it again.
    mDicRankNodeGO.clear();
}

// Does not redraw; the new id shows when cells are next filled, and SetGeneralRankData replaces it
// if the ranking has a row.
void RankPageShow::SetRankAssistID(uint32_t id) {
    HOTFIX_VOID(RankPageShow, SetRankAssistID, 0, id);
    Rank_Assist_ID = id;
}

void RankPageShow::OnCircleListCellCallback_RankNode(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(RankPageShow, OnCircleListCellCallback_RankNode, 0, obj, index);
    if (!engine::IsAlive(obj) || index < 0 || static_cast<size_t>(index) >= mListPBRoleRank.size()) return;
    const auto& entry = mListPBRoleRank[static_cast<size_t>(index)];
    // The fast path for a recycled cell, whose nodes are already bound and need only new data.
    if (auto it = mDicRankNodeGO.find(obj); it != mDicRankNodeGO.end() && it->second) {
        it->second->SetData(entry, Rank_Assist_ID, isShowAssist);
        return;
    }
    // A cell may carry a RankNode even though the cache was cleared, so look for it before adding
    // a second one.
    auto* node = obj->GetComponent<RankNode>();
    if (!node) node = obj->AddComponent<RankNode>();
    node->Init(obj);
    node->SetData(entry, Rank_Assist_ID, isShowAssist);
    mDicRankNodeGO[obj] = node;
}

void RankPageShow::MoveToRankIndex(int32_t index) {
    HOTFIX_VOID(RankPageShow, MoveToRankIndex, 0, index);
    // The index counts from 1 while the list position counts from 0: index 5 moves to position 4.
    if (mCircleListRankNodes) mCircleListRankNodes->SetContentPos(index - 1, false);
}

void RankPageShow::SetMoveToTopCallBack(MoveToTopDelegate cb, uint32_t GeneralRankid) {
    HOTFIX_VOID(RankPageShow, SetMoveToTopCallBack, 0, cb, GeneralRankid);
    // Replaces any callback still waiting and arms Update again; the id is handed to the callback
    // when it fires.
    MoveToTopCallback = std::move(cb);
    GeneralRankID = GeneralRankid;
    enableMoveToTopCB = true;
}

// The title texts are filled by SetGeneralRankData, not here.
void RankPageShow::SetTitles() { HOTFIX_VOID(RankPageShow, SetTitles, 0); }

HOTFIX_EXPOSE(RankPageShow, Rank_Assist_ID, GeneralRankID, enableMoveToTopCB, isShowAssist);

}  // namespace client
