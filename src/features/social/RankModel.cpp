/*
 * Reads a ranking group's template row to tell which side owns the group, keeping no state.
 */
#include "features/social/RankModel.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/RankingTables.h"
#include "core/Hotfix.h"

namespace client {

RankModel::RankModel() { HOTFIX_CTOR(RankModel, 0); }

RankModelType RankModel::GetRankModelType(uint32_t RankingGroupID) {
    HOTFIX_STATIC_FN(RankModel, GetRankModelType, 0, RankingGroupID);
    const tvrtemplate::RANKING_GROUP* row = TemplateManager::GetInstance()->GetRANKING_GROUPById(RankingGroupID);
    if (!row) return RankModelType::None;
    // The row's number is cast as it stands: 0 becomes General, 1 becomes Activity.
    return static_cast<RankModelType>(row->ranking_type);
}

}  // namespace client
