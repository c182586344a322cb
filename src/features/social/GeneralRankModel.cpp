/*
 * Keeps the latest rank answers for the server and friends ranges, keyed by GENERALRANK id, and
 * works out the player's own standing from them. A request goes out through RankMsgProxy under the
 * row's ranking_id; the id in the answer is matched back to a GENERALRANK row, the answer is
 * stored, and the delegates are told with 0 for server or 1 for friends. The standing methods read
 * what is stored and send nothing themselves, so until an answer arrives they give null or a
 * neutral number. Tabs and reward tiers come from the tables and are cached on first use.
 */
#include "features/social/GeneralRankModel.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/RankingTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/player/UserDataModel.h"
#include "features/social/RankMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Rows looked up silently: a missing row only gives a neutral answer.
const tvrtemplate::GENERALRANK* GeneralRankRow(uint32_t id) {
    const auto* row = TemplateManager::GetInstance()->GetGeneralRankDict().Find(id);
    return row ? row->get() : nullptr;
}

// An entry may lack its user, and a user its uid, so both are tested before the comparison; an
// entry without a uid matches nobody.
bool IsPlayer(const std::shared_ptr<tvrprotocol::PBRoleRank>& entry, const std::string& uid) {
    return entry && entry->user && entry->user->uid.has_value() && *entry->user->uid == uid;
}

}  // namespace

GeneralRankModel::GeneralRankModel() { HOTFIX_CTOR(GeneralRankModel, 0); }

void GeneralRankModel::Enter(GeneralRankRangeType type) {
    HOTFIX_VOID(GeneralRankModel, Enter, 0, type);
    UIManager::GetInstance()->Show("UIRank_Main", std::any(type));
}

// Turns the GENERALRANK id into its ranking group id, which is what the reward dialog works with.
// The cast fixes the type held in the any: the dialog's any_cast accepts exactly uint32_t and
// would reject another integer type.
void GeneralRankModel::EnterReward(uint32_t GeneralRankID) {
    HOTFIX_VOID(GeneralRankModel, EnterReward, 0, GeneralRankID);
    const tvrtemplate::GENERALRANK* row = GeneralRankRow(GeneralRankID);
    if (!row) return;
    UIManager::GetInstance()->Show("UIRank_Reward", std::any(static_cast<uint32_t>(row->ranking_id)));
}

const GeneralRankModel::RankData& GeneralRankModel::RankData_Server() {
    HOTFIX_FN(GeneralRankModel, RankData_Server, 0);
    return mDictRankData_Server;
}

const GeneralRankModel::RankCD& GeneralRankModel::RankCD_Server() {
    HOTFIX_FN(GeneralRankModel, RankCD_Server, 0);
    return mDictRankCD_Server;
}

const GeneralRankModel::RankData& GeneralRankModel::RankData_Friends() {
    HOTFIX_FN(GeneralRankModel, RankData_Friends, 0);
    return mDictRankData_Friends;
}

const GeneralRankModel::RankCD& GeneralRankModel::RankCD_Friends() {
    HOTFIX_FN(GeneralRankModel, RankCD_Friends, 0);
    return mDictRankCD_Friends;
}

const GeneralRankModel::RankTabList& GeneralRankModel::RankTabTemplate() {
    HOTFIX_FN(GeneralRankModel, RankTabTemplate, 0);
    // An empty table is read again at the next call.
    if (!mListRankTab.empty()) return mListRankTab;
    // The list holds plain pointers to rows the table owns, so it is valid only as long as those
    // rows stay loaded.
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetRankTabDict())
        if (row) mListRankTab.push_back(row.get());
    return mListRankTab;
}

std::shared_ptr<GeneralRankModel::RankItemList> GeneralRankModel::GetRankGroupItemList(uint32_t RankGroup_ID) {
    HOTFIX_FN(GeneralRankModel, GetRankGroupItemList, 0, RankGroup_ID);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::RANKING_GROUP* group = tables->GetRANKING_GROUPById(RankGroup_ID);
    // The group row is checked before the cache, so a group without a row gives null even if a
    // list was cached for it. Ids without a RANKING row are skipped: members 11, 12 and 13 with 12
    // missing give two tiers, and 13 sits at index 1. Callers share the cached vector, so a change
    // made through one pointer shows in all of them.
    if (!group) return nullptr;
    if (auto it = mDictRankItemTemplate.find(RankGroup_ID); it != mDictRankItemTemplate.end()) return it->second;
    auto list = std::make_shared<RankItemList>();
    for (uint32_t id : group->ranking_member)
        if (tvrtemplate::RANKING* tier = tables->GetRANKINGById(id)) list->push_back(tier);
    mDictRankItemTemplate[RankGroup_ID] = list;
    return list;
}

std::shared_ptr<tvrprotocol::PBRoleRank> GeneralRankModel::GetMyRankInfo(uint32_t GeneralRankID, GeneralRankRangeType type) {
    HOTFIX_FN(GeneralRankModel, GetMyRankInfo, 0, GeneralRankID, type);
    const RankData* data = nullptr;
    if (type == GeneralRankRangeType::Friends)
        data = &mDictRankData_Friends;
    else if (type == GeneralRankRangeType::Server)
        data = &mDictRankData_Server;
    else
        return nullptr;
    auto it = data->find(GeneralRankID);
    if (it == data->end() || !it->second) return nullptr;
    // Friends keep every entry in top; the server's own entry is in side, never in top.
    const auto& list = type == GeneralRankRangeType::Friends ? it->second->top : it->second->side;
    const std::string uid = ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
    std::shared_ptr<tvrprotocol::PBRoleRank> mine;
    // The scan runs to the end, so the last entry with the player's uid wins. The result points
    // into the stored answer and is not a copy.
    for (const auto& entry : list)
        if (IsPlayer(entry, uid)) mine = entry;
    return mine;
}

// Gives the player's offset in the side list, counted from the lowest rank met up to the own
// entry. With side ranks 48, 49 and 50 and the player at 50, lowest settles at 48 and the result
// is 2. It relies on the list being in ascending rank order. Without stored data the result is -1;
// without an own entry, or for another range than Server, it is 0.
int32_t GeneralRankModel::GetMySideRankIndex(uint32_t GeneralRankID, GeneralRankRangeType type) {
    HOTFIX_FN(GeneralRankModel, GetMySideRankIndex, 0, GeneralRankID, type);
    if (type != GeneralRankRangeType::Server) return 0;
    auto it = mDictRankData_Server.find(GeneralRankID);
    if (it == mDictRankData_Server.end() || !it->second) return -1;
    const std::string uid = ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
    uint32_t lowest = 99999;
    for (const auto& entry : it->second->side) {
        if (!entry) continue;
        lowest = std::min(lowest, entry->rank);
        if (IsPlayer(entry, uid)) return static_cast<int32_t>(entry->rank - lowest);
    }
    return 0;
}

// Compares the own server rank with two limits of the ranking group, both inclusive. With
// default_amount 50 and rank_amount 100, rank 50 gives 0, rank 51 gives 1 and rank 101 gives 2.
// Friends give 0 without a lookup, because their whole list is in top.
uint32_t GeneralRankModel::GetMyRankStatus(uint32_t GeneralRankID, GeneralRankRangeType type) {
    HOTFIX_FN(GeneralRankModel, GetMyRankStatus, 0, GeneralRankID, type);
    if (type == GeneralRankRangeType::Friends) return 0;
    if (type != GeneralRankRangeType::Server) return 2;
    const tvrtemplate::GENERALRANK* row = GeneralRankRow(GeneralRankID);
    if (!row) return 2;
    const tvrtemplate::RANKING_GROUP* group = TemplateManager::GetInstance()->GetRANKING_GROUPById(row->ranking_id);
    if (!group) return 2;
    // Without an own entry there is nothing of the player's to show.
    auto mine = GetMyRankInfo(GeneralRankID, GeneralRankRangeType::Server);
    if (!mine) return 2;
    if (mine->rank <= group->default_amount) return 0;
    if (mine->rank <= group->rank_amount) return 1;
    return 2;
}

const tvrtemplate::GENERALRANK* GeneralRankModel::FirstGeneralRankOf(uint32_t rankingGroupId) {
    HOTFIX_FN(GeneralRankModel, FirstGeneralRankOf, 0, rankingGroupId);
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetGeneralRankDict())
        if (row && row->ranking_id == rankingGroupId) return row.get();
    return nullptr;
}

void GeneralRankModel::OnPBRankInfoACK(std::shared_ptr<tvrprotocol::PBRankInfoACK> ack) {
    HOTFIX_VOID(GeneralRankModel, OnPBRankInfoACK, 0, ack);
    if (!ack) return;
    // The answer names a ranking group while the map is keyed by GENERALRANK id, hence the
    // translation. The data is stored before the delegates run, so a listener that reads the map
    // finds the new answer.
    const tvrtemplate::GENERALRANK* row = FirstGeneralRankOf(ack->id);
    if (!row) return;
    mDictRankData_Server[row->id] = ack;
    InvokeDelegates(0, std::any(static_cast<uint32_t>(row->id)));
}

void GeneralRankModel::OnPBFriendRankACK(std::shared_ptr<tvrprotocol::PBFriendRankACK> ack) {
    HOTFIX_VOID(GeneralRankModel, OnPBFriendRankACK, 0, ack);
    if (!ack) return;
    const tvrtemplate::GENERALRANK* row = FirstGeneralRankOf(ack->id);
    if (!row) return;
    // The friends list is repacked as a PBRankInfoACK with only top filled, so both ranges share
    // one map type and GetMyRankInfo can read either.
    auto info = std::make_shared<tvrprotocol::PBRankInfoACK>();
    info->id = ack->id;
    info->top = ack->list;
    mDictRankData_Friends[row->id] = info;
    InvokeDelegates(1, std::any(static_cast<uint32_t>(row->id)));
}

// Asks for fresh data unless the same ranking and range was asked for less than MaxRequestCD ago:
// after a request at 1000, one at 1059 is dropped and one at 1060 goes out. The time is noted only
// once the request is handed to the proxy, so an id without a row leaves no mark.
void GeneralRankModel::SendRankDataRequest(uint32_t GeneralRankID, GeneralRankRangeType type) {
    HOTFIX_VOID(GeneralRankModel, SendRankDataRequest, 0, GeneralRankID, type);
    RankCD* times = nullptr;
    if (type == GeneralRankRangeType::Friends)
        times = &mDictRankCD_Friends;
    else if (type == GeneralRankRangeType::Server)
        times = &mDictRankCD_Server;
    else
        return;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // The throttle runs from the request, per ranking and range.
    if (auto it = times->find(GeneralRankID); it != times->end() && now - it->second < MaxRequestCD) return;
    const tvrtemplate::GENERALRANK* row = GeneralRankRow(GeneralRankID);
    if (!row) return;
    auto proxy = MsgProxyManager::GetRequired<RankMsgProxy>();
    if (type == GeneralRankRangeType::Friends)
        proxy->SendPBFriendRankREQ(row->ranking_id);
    else
        proxy->SendPBRankInfoREQ(row->ranking_id);
    (*times)[GeneralRankID] = now;
}

HOTFIX_EXPOSE(GeneralRankModel, mDictRankData_Server, mDictRankCD_Server, mDictRankData_Friends, mDictRankCD_Friends,
              mDictRankItemTemplate, mListRankTab);

}  // namespace client
