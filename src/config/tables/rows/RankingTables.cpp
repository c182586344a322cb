/*
 * Emits the codec and operations code for the four ranking tables and their arrays, eight types
 * per template. A type added to the first block belongs in the second too, and in no other source
 * file.
 */
#include "config/tables/rows/RankingTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<GENERALRANK>;
template struct TableCodec<GENERALRANK_ARRAY>;
template struct TableCodec<RANK_TAB>;
template struct TableCodec<RANK_TAB_ARRAY>;
template struct TableCodec<RANKING>;
template struct TableCodec<RANKING_ARRAY>;
template struct TableCodec<RANKING_GROUP>;
template struct TableCodec<RANKING_GROUP_ARRAY>;

template struct TableOpsOf<GENERALRANK>;
template struct TableOpsOf<GENERALRANK_ARRAY>;
template struct TableOpsOf<RANK_TAB>;
template struct TableOpsOf<RANK_TAB_ARRAY>;
template struct TableOpsOf<RANKING>;
template struct TableOpsOf<RANKING_ARRAY>;
template struct TableOpsOf<RANKING_GROUP>;
template struct TableOpsOf<RANKING_GROUP_ARRAY>;

}  // namespace tvrtemplate
